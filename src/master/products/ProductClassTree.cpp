/*
 * Lists product classes and adds, renames and deletes small ones, putting questions and failures
 * to the user itself. A small class has level 2, and its path is a four-character prefix followed
 * by its own code, which save assembles with a number from nextCode. save and remove catch
 * database errors and show them, while classes and nextCode let them through to the caller.
 */
#include "master/products/ProductClassTree.h"

#include <QVariantList>

#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/SqlExec.h"

std::vector<ClassEntry> ProductClassTree::classes(int level, const QString& prefix, bool byName) {
    QString sql = QStringLiteral("SELECT code, name, fullpath, listview FROM pclass WHERE plevel = ?");
    QVariantList params{level};
    if (!prefix.isEmpty()) {
        bool esc = false;
        sql += QStringLiteral(" AND fullpath LIKE ?");
        params << sqlLikeLiteral(prefix, &esc) + QLatin1Char('%');
        if (esc) sql += likeEscapeClause();
    }
    sql += byName ? QStringLiteral(" ORDER BY name, fullpath, code")
                  : QStringLiteral(" ORDER BY fullpath, code");
    const Recordset rs = m_db.query(sql, params);
    std::vector<ClassEntry> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i)
        out.push_back({rs.text(i, 0), rs.text(i, 1), rs.text(i, 2), int(rs.toInt(i, 3))});
    return out;
}

QString ProductClassTree::nextCode() {
    // The codes compared all have four characters, so for digits the text maximum is also the
    // numeric one. No match gives "0001", and "0042" leads to "0043"; the zero padding keeps the
    // new code within the LEN = 4 filter next time.
    const QVariant v =
        m_db.scalar(QStringLiteral("SELECT MAX(code) FROM pclass WHERE LEN(code) = 4 AND ISNUMERIC(code)"));
    const int next = v.isNull() || !v.isValid() ? 1 : v.toString().toInt() + 1;
    return QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
}

bool ProductClassTree::save(QString& code, const QString& name, const QString& pathPrefix,
                            std::optional<int> listview) {
    if (name.isEmpty()) {
        msgInfo(
            formatMsg(QStringLiteral("%0은(는) 공백이 허용되지 않습니다."), {QStringLiteral("대분류명")}));
        return false;
    }
    // An empty code means a new class; listview is then not used and 0 is stored.
    const bool insert = code.isEmpty();
    try {
        QString dupSql = QStringLiteral("SELECT COUNT(*) FROM pclass WHERE name = ? COLLATE NOCASE");
        QVariantList dupParams{name};
        // A rename must not find the class itself as its duplicate. Other classes count at every
        // level, since plevel is not tested.
        if (!insert) {
            dupSql += QStringLiteral(" AND code <> ?");
            dupParams << code;
        }
        if (m_db.scalar(dupSql, dupParams).toInt() > 0 &&
            msgAsk(QStringLiteral("『") + name +
                       QStringLiteral("』 라는 분류명이 이미 존재 합니다.\r\n\r\n그래도 등록 하시겠습니까?"),
                   QStringLiteral("분류명 중복"), true) != MsgYes)
            return false;
        int changed = 0;
        QString newCode;
        if (insert) {
            newCode = nextCode();
            // Only the first four characters count: prefix "01020007" with new code "0043" gives
            // the path "01020043".
            const QString prefix = pathPrefix.isEmpty() ? kBaseMediumPrefix : pathPrefix.left(4);
            changed = m_db.exec(QStringLiteral("INSERT INTO pclass (code, name, plevel, fullpath, listview)"
                                               " VALUES (?, ?, 2, ?, 0)"),
                                {newCode, name, prefix + newCode});
        } else if (listview) {
            changed = m_db.exec(QStringLiteral("UPDATE pclass SET name = ?, listview = ? WHERE code = ?"),
                                {name, *listview, code});
        } else {
            // Without a listview the stored value stays; neither update touches the path.
            changed = m_db.exec(QStringLiteral("UPDATE pclass SET name = ? WHERE code = ?"), {name, code});
        }
        // Reached, for example, when the class to rename no longer exists.
        if (changed == 0) {
            showErrorInfo(QStringLiteral("대분류 자료저장을 실패하였습니다."), 0,
                          QStringLiteral("No row was stored"));
            return false;
        }
        // Written back only after the insert succeeded; after a failure code is still empty, so
        // another save inserts again.
        if (insert) code = newCode;
        return true;
    } catch (const DbError& e) {
        showErrorInfo(QStringLiteral("대분류 자료저장을 실패하였습니다."), e);
        return false;
    }
}

bool ProductClassTree::remove(const QString& code) {
    if (code.isEmpty()) {
        msgInfo(QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
        return false;
    }
    const QString notDeleted = QStringLiteral(
        "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
    try {
        // Counted before the question, so nobody confirms a deletion that is then refused.
        if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE classcode = ?"), {code})
                .toInt() > 0) {
            msgInfo(
                QStringLiteral("선택된 분류에 속하는 상품이 존재하므로 삭제할 수 없습니다.\r\n\r\n상품을 "
                               "먼저 삭제해 주세요."));
            return false;
        }
        if (msgAsk(QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"), QString(), false) != MsgYes)
            return false;
        // The level test keeps big and medium classes from being deleted; their codes end in the
        // same message as a missing one.
        if (m_db.exec(QStringLiteral("DELETE FROM pclass WHERE code = ? AND plevel = 2"), {code}) == 0) {
            msgInfo(notDeleted);
            return false;
        }
        return true;
    } catch (const DbError& e) {
        showErrorInfo(notDeleted, e);
        return false;
    }
}

// The path "01020043" shows as "0043" at level 2 and as "0102" at any other level.
QString classComboText(const ClassEntry& c, int level) {
    return (level == 2 ? c.fullpath.mid(4, 4) : c.fullpath.left(4)) + QLatin1Char(' ') + c.name;
}
