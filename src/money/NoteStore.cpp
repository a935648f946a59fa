/*
 * Loads, saves and searches notes in the billnote table, keyed by note number. save validates,
 * writes in one transaction, shows any refusal to the user and returns the row as stored. A
 * refusal travels as a NoteRefused exception, so it leaves the transaction before the commit, just
 * as a DbError does. load reads a whole record, while search fills just the fields a list needs.
 */
#include "money/NoteStore.h"

#include <QStringList>

#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/LoggedStatement.h"
#include "money/ReceiptStore.h"
#include "services/ServiceSql.h"

namespace {
// Carries the message for the user from the point of refusal to the handler in save, which both
// shows it and returns it.
struct NoteRefused {
    QString text;
};
}  // namespace

QString noteCodeExistsText(const QString& code) {
    return QStringLiteral("『") + code + QStringLiteral("』") +
           QStringLiteral("는 이미 존재하는 코드입니다.");
}
QString noteNumberExistsText(const QString& code) {
    return QStringLiteral("『") + code + QStringLiteral("』") +
           QStringLiteral("는 이미 존재하는 어음번호입니다.");
}

// The indexes below follow the order of the SELECT list, so a column inserted in the middle shifts
// all later ones. Hidden notes are found as well, since hidden is not part of the condition.
std::optional<NoteRecord> NoteStore::load(const QString& code) {
    const Recordset rs = m_db.query(
        QStringLiteral(
            "SELECT code, ocode, part, type, bkname, amount, publisher, expiredate, issuedate, ccode,"
            " dealdate, bigo, backsign, outtype, outdate, outamount, outbigo FROM billnote WHERE code = ?"),
        {code});
    if (rs.rowCount() == 0) return std::nullopt;
    NoteRecord r;
    r.code = rs.text(0, 0);
    r.ocode = int(rs.toInt(0, 1));
    r.part = int(rs.toInt(0, 2));
    r.type = int(rs.toInt(0, 3));
    r.bkname = rs.text(0, 4);
    r.amount = rs.toDouble(0, 5);
    r.publisher = rs.text(0, 6);
    r.expiredate = rs.text(0, 7);
    r.issuedate = rs.text(0, 8);
    r.ccode = rs.text(0, 9);
    r.dealdate = rs.text(0, 10);
    r.bigo = rs.text(0, 11);
    r.backsign = rs.text(0, 12);
    r.outtype = int(rs.toInt(0, 13));
    r.outdate = rs.text(0, 14);
    r.outamount = rs.toDouble(0, 15);
    r.outbigo = rs.text(0, 16);
    return r;
}

// Counts hidden notes too, so a hidden note's number cannot be registered again.
bool NoteStore::exists(const QString& code) {
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM billnote WHERE code = ?"), {code}).toLongLong() >
           0;
}

// Mode 1 inserts; any other mode updates the note with the given code. The code itself cannot be
// changed here, as it is the key of the UPDATE.
SaveResult<NoteRecord> NoteStore::save(const NoteRecord& input, int mode) {
    NoteRecord r = input;
    try {
        // Both amounts are checked before the transaction opens, so a refused number costs no
        // database work.
        const QString bad = unstorableNumberRefusal({{"금액", r.amount}, {"처리금액", r.outamount}});
        if (!bad.isEmpty()) throw NoteRefused{bad};
        Transaction t(m_db);
        if (mode == 1) {
            if (exists(r.code)) throw NoteRefused{noteCodeExistsText(r.code)};
            // dealdate starts empty, and outtype, outdate, outamount and outbigo are left to the
            // table's defaults; values the caller put in those fields are not stored.
            execLogged(
                m_db,
                QStringLiteral("INSERT INTO billnote (code, ocode, part, type, bkname, amount, publisher,"
                               " expiredate, issuedate, ccode, dealdate, bigo, backsign, hidden)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, 0)"),
                {r.code, r.ocode, r.part, r.type, r.bkname, r.amount, r.publisher, r.expiredate, r.issuedate,
                 r.ccode, r.bigo, r.backsign});
        } else {
            // Office, side, customer, dealdate and the processing columns are not written, so
            // editing a note cannot alter its state. Those belong to other operations, such as the
            // ones in NoteProcessStore.
            const int n =
                execLogged(m_db,
                           QStringLiteral("UPDATE billnote SET bkname = ?, amount = ?, publisher = ?,"
                                          " expiredate = ?, issuedate = ?, bigo = ?, backsign = ?, type = ?"
                                          " WHERE code = ?"),
                           {r.bkname, r.amount, r.publisher, r.expiredate, r.issuedate, r.bigo, r.backsign,
                            r.type, r.code});
            // No row means the note is no longer there, and throwing keeps the change notice and
            // commit from running.
            if (n == 0) throw NoteRefused{receiptNotSavedText()};
        }
        t.saved(RecordKind::Note, r.code, mode == 2 ? ChangeMode::Edited : ChangeMode::Added);
        t.commit();
    } catch (const NoteRefused& e) {
        msgInfo(e.text);
        return SaveResult<NoteRecord>::refused(e.text);
    } catch (const DbError& e) {
        // another PC registered the same number between the check and the insert
        const QString text = mode == 1 && e.kind() == DbError::Kind::Constraint ? noteCodeExistsText(r.code)
                                                                                : receiptNotSavedText();
        // A duplicate number gets its plain message alone; other database errors first show the
        // statement failure, then the general text.
        if (text != noteCodeExistsText(r.code)) svc::showStatementFailure(e);
        msgInfo(text);
        return SaveResult<NoteRecord>::refused(text);
    }
    // Reads the note back so the caller sees the stored values, including columns this save
    // ignored. If the note cannot be found, the input is returned instead.
    if (std::optional<NoteRecord> stored = load(r.code)) r = *stored;
    return SaveResult<NoteRecord>::ok(r);
}

// Results hold six fields and the rest keep their defaults, so outtype reads as held even for a
// matured note. Call load before editing a result, or save would write empty fields over the
// stored ones.
QList<NoteRecord> NoteStore::search(const NoteSearch& s) {
    QString sql = QStringLiteral(
        "SELECT code, amount, publisher, expiredate, bigo, part FROM billnote WHERE hidden = 0");
    QVariantList params;
    if (s.heldOnly) sql += QStringLiteral(" AND outtype = 0");
    if (!s.word.isEmpty()) {
        QStringList parts;
        for (const NoteSearch::Field& f : s.fields) {
            const SqlCondition c = searchCondition(f.columns, s.word, f.mode);
            // Skipping an empty condition keeps the text and the parameters in step. If every
            // field is skipped, the word does not restrict the search at all.
            if (c.isEmpty()) continue;
            parts << c.sql;
            params += c.params;
        }
        // The brackets matter: with two fields the filter reads hidden = 0 AND (a OR b). Without
        // them a match on b would bring back hidden notes.
        if (!parts.isEmpty())
            sql += QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    sql += QStringLiteral(" ORDER BY code");
    // Zero or a negative limit means all rows. Because sorting comes first, a limit of 50 gives
    // the 50 lowest codes.
    if (s.rowLimit > 0) {
        sql += QStringLiteral(" LIMIT ?");
        params << s.rowLimit;
    }
    const Recordset rs = m_db.query(sql, params);
    QList<NoteRecord> out;
    for (int i = 0; i < rs.rowCount(); ++i) {
        NoteRecord r;
        r.code = rs.text(i, 0);
        r.amount = rs.toDouble(i, 1);
        r.publisher = rs.text(i, 2);
        r.expiredate = rs.text(i, 3);
        r.bigo = rs.text(i, 4);
        r.part = int(rs.toInt(i, 5));
        out << r;
    }
    return out;
}
