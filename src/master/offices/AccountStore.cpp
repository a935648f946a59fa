/*
 * Reads, saves and deletes the items of the accounts table over a connection borrowed from the
 * caller. query and load pass a DbError on to the caller, while save and remove catch it, tell the
 * user and answer with nothing or false. A save runs in the order duplicate question, transaction,
 * statement, change notice, commit.
 */
#include "master/offices/AccountStore.h"

#include "common/RecordNotices.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/LoggedStatement.h"
#include "db/SqlExec.h"
#include "master/offices/OfficeStore.h"
#include "services/ServiceSql.h"

// A section other than 0 and 1 stays visible as its number: 7 gives "7".
QString sectionText(int section) {
    return section == 0   ? QStringLiteral("수입")
           : section == 1 ? QStringLiteral("지출")
                          : QString::number(section);
}

QList<AccountRecord> AccountStore::query(int section, const QString& word) {
    QString sql = QStringLiteral("SELECT code, name, `section` FROM accounts");
    QVariantList params;
    // The first condition takes WHERE and switches the glue to AND. Section 1 with the word "A"
    // gives WHERE `section` = ? AND name LIKE ?; with section -1 the name condition takes the
    // WHERE itself.
    QString glue = QStringLiteral(" WHERE");
    if (section >= 0) {
        sql += glue + QStringLiteral(" `section` = ?");
        params << section;
        glue = QStringLiteral(" AND");
    }
    if (!word.isEmpty()) {
        bool number = false;
        const double n = word.trimmed().toDouble(&number);
        if (number) {
            sql += glue + QStringLiteral(" code = ?");
            params << n;
        } else {
            bool esc = false;
            const QString lit = sqlLikeLiteral(word, &esc);
            sql += glue + QStringLiteral(" name LIKE ?");
            if (esc) sql += likeEscapeClause();
            params << QLatin1Char('%') + lit + QLatin1Char('%');
        }
    }
    sql += QStringLiteral(" ORDER BY `section` DESC, name");
    const Recordset rs = m_db.query(sql, params);
    QList<AccountRecord> out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out.push_back(AccountRecord{int(rs.toInt(i, 0)), rs.text(i, 1), int(rs.toInt(i, 2))});
    return out;
}

std::optional<AccountRecord> AccountStore::load(int code) {
    const Recordset rs =
        m_db.query(QStringLiteral("SELECT code, name, `section` FROM accounts WHERE code = ?"), {code});
    if (rs.rowCount() == 0) return std::nullopt;
    return AccountRecord{int(rs.toInt(0, 0)), rs.text(0, 1), int(rs.toInt(0, 2))};
}

std::optional<AccountRecord> AccountStore::save(const AccountRecord& input, int mode) {
    AccountRecord r = input;
    // An edited account is left out of the count by its own code; otherwise saving it under an
    // unchanged name would raise the question each time.
    const bool edit = mode == 2;
    try {
        // the question before the transaction: no question waits while the books are held
        const qint64 same =
            m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE name = ? AND code <> ?"),
                        {r.name, edit ? r.code : -1})
                .toLongLong();
        if (same > 0 &&
            msgAsk(QStringLiteral("『") + r.name + QStringLiteral("』는 이미 등록된 계정명입니다.") +
                       QStringLiteral("\r\n\r\n그래도, 등록하시겠습니까?"),
                   QStringLiteral("동일 계정명 발견")) != MsgYes)
            return std::nullopt;
        Transaction t(m_db);
        const int n =
            edit ? execLogged(m_db,
                              QStringLiteral("UPDATE accounts SET name = ?, `section` = ? WHERE code = ?"),
                              {r.name, r.section, r.code})
                 : execLogged(m_db, QStringLiteral("INSERT INTO accounts (name, `section`) VALUES (?, ?)"),
                              {r.name, r.section});
        // An update touches no row when the account has been deleted in the meantime. This returns
        // before the notice and the commit.
        if (n == 0) {
            msgInfo(notSavedText());
            return std::nullopt;
        }
        // The new code has to be read before the notice, which carries it, and also goes back to
        // the caller in r.
        if (!edit) r.code = int(m_db.lastInsertId());
        t.saved(RecordKind::Account, QString::number(r.code), edit ? ChangeMode::Edited : ChangeMode::Added);
        t.commit();
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgInfo(notSavedText());
        return std::nullopt;
    }
    return r;
}

// A code that matches no row and a statement that fails both end in the same refusal; the failure
// is shown in detail first.
bool AccountStore::remove(int code) {
    const QString refused = QStringLiteral("코드[") + QString::number(code) +
                            QStringLiteral("]에 해당하는 자료를 삭제 할 수 없습니다.");
    try {
        if (execLogged(m_db, QStringLiteral("DELETE FROM accounts WHERE code = ?"), {code}) > 0) return true;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    msgWarn(refused);
    return false;
}
