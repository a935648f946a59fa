/*
 * Moves a received note between its states and keeps the cash book in step, with both changes in
 * one transaction. Each public change hands its statements to run, which opens the transaction,
 * commits it and turns exceptions into a NoteResult. The guarded UPDATE on billnote decides
 * whether the note may change; cash rows are written or deleted after it has succeeded.
 * billnote_cash carries the cash row's code from mature or discount to a later undo.
 */
#include "money/NoteProcessStore.h"

#include "common/RecordNotices.h"
#include "db/Connection.h"
#include "db/LoggedStatement.h"
#include "money/NoteCashRow.h"
#include "money/NoteRecord.h"
#include "services/ServiceSql.h"

namespace {
// Thrown inside the work of run when the guarded UPDATE or SELECT does not hit exactly one note;
// it skips the commit and becomes Unchanged without a message.
struct NotChanged {};
}  // namespace

// The work must throw to report a failure, since any normal return is committed and counted as
// Done. DbError is shown to the user here, so callers need only count the result.
template <class F>
NoteResult NoteProcessStore::run(const QString& code, F&& work) {
    try {
        Transaction t(m_db);
        work();
        t.saved(RecordKind::Note, code, ChangeMode::Edited);
        t.commit();
    } catch (const NotChanged&) {
        return NoteResult::Unchanged;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return NoteResult::Failed;
    }
    return NoteResult::Done;
}

// Also called with cashCode 0 when no cash row was written. That link tells undo there is nothing
// to delete and keeps it from searching the cash book by note number. REPLACE lets a note that is
// processed again take a new link.
void NoteProcessStore::linkCashRow(const QString& code, qint64 cashCode) {
    execLogged(m_db,
               QStringLiteral("INSERT OR REPLACE INTO billnote_cash (notecode, cashcode) VALUES (?, ?)"),
               {code, cashCode});
}

qint64 NoteProcessStore::writeCashRow(const QString& code, const QString& date, double income,
                                      const NoteCashChoice& cash) {
    if (!cash.on) return 0;
    NoteCashRow row;
    row.ocode = m_office;
    row.sdate = date;
    row.ctype = cash.ctype;
    row.subcode = cash.subcode;
    row.acntname = cash.account;
    // The undo deletes by this value as well as by the row's code, so it has to stay the plain
    // note number.
    row.detail = code;
    row.income = income;
    row.regucode = m_user;
    return insertNoteCashRow(m_db, row);
}

NoteResult NoteProcessStore::mature(const QString& code, const NoteCashChoice& cash) {
    return run(code, [&] {
        const int n = execLogged(
            m_db,
            QStringLiteral(
                "UPDATE billnote SET outtype = ?, outdate = expiredate WHERE code = ? AND outtype = ?"),
            {BillMatured, code, BillHeld});
        // Past this point the note is known to exist, so row 0 of the next query can be read
        // without a count check.
        if (n != 1) throw NotChanged{};
        const Recordset rs =
            m_db.query(QStringLiteral("SELECT expiredate, amount FROM billnote WHERE code = ?"), {code});
        linkCashRow(code, writeCashRow(code, rs.text(0, 0), rs.toDouble(0, 1), cash));
    });
}

NoteResult NoteProcessStore::discount(const QString& code, const NoteDiscount& d,
                                      const NoteCashChoice& cash) {
    return run(code, [&] {
        // The maturity date and face amount are needed before the UPDATE, because the fee, net and
        // fee text it stores are computed from them.
        const Recordset rs = m_db.query(
            QStringLiteral("SELECT expiredate, amount FROM billnote WHERE code = ? AND outtype = ?"),
            {code, BillHeld});
        if (rs.rowCount() != 1) throw NotChanged{};
        const qint64 days = daysBetween(d.date, rs.text(0, 0));
        const DiscountFee fee = discountFee(rs.toDouble(0, 1), d.rate, days, d.rounding);
        const int n = execLogged(
            m_db,
            QStringLiteral("UPDATE billnote SET outtype = ?, outdate = ?, outamount = ?, outbigo = ?"
                           " WHERE code = ? AND outtype = ?"),
            {BillDiscounted, d.date, fee.net, discountFeeText(fee.fee, d.rateText, days, d.bank), code,
             BillHeld});
        // The UPDATE repeats the held condition, so the cash row depends on the write itself and
        // not on the earlier read.
        if (n != 1) throw NotChanged{};
        linkCashRow(code, writeCashRow(code, d.date, fee.net, cash));
    });
}

qint64 NoteProcessStore::unlinkedCashRows(const QString& code, const QString& account) const {
    // A link with cash code 0 counts too, so -1 means "linked" and 0 means "no link and no
    // matching row".
    if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM billnote_cash WHERE notecode = ?"), {code})
            .toLongLong() > 0)
        return -1;
    return m_db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM cashbook WHERE detail = ? AND acntname = ?"),
                {code, account})
        .toLongLong();
}

NoteResult NoteProcessStore::undo(const QString& code, int fromState, const NoteCashChoice& cash,
                                  bool deleteAllMatches) {
    return run(code, [&] {
        // The CASE expressions see outtype as it was before this UPDATE, so a discounted note
        // loses its net amount and fee text, while a matured one keeps both columns, which mature
        // did not write.
        const int n =
            execLogged(m_db,
                       QStringLiteral("UPDATE billnote SET outtype = ?, outdate = '', outamount = CASE WHEN"
                                      " outtype = ? THEN 0 ELSE outamount END, outbigo = CASE WHEN"
                                      " outtype = ? THEN '' ELSE outbigo END WHERE code = ? AND outtype = ?"),
                       {BillHeld, BillDiscounted, BillDiscounted, code, fromState});
        if (n != 1) throw NotChanged{};
        const Recordset link =
            m_db.query(QStringLiteral("SELECT cashcode FROM billnote_cash WHERE notecode = ?"), {code});
        if (link.rowCount() > 0) {
            const qint64 cashCode = link.toInt(0, 0);
            // With the cash fields off the cash row stays in the book, but the link below is
            // removed either way, so the next processing starts fresh.
            if (cash.on && cashCode > 0)
                execLogged(m_db, QStringLiteral("DELETE FROM cashbook WHERE code = ? AND detail = ?"),
                           {cashCode, code});
            execLogged(m_db, QStringLiteral("DELETE FROM billnote_cash WHERE notecode = ?"), {code});
        } else if (cash.on) {
            const qint64 rows = unlinkedCashRows(code, cash.account);
            // With three matches and deleteAllMatches false nothing is deleted, yet the note still
            // goes back to held.
            if (rows == 1 || (rows > 1 && deleteAllMatches)) deleteNoteCashRows(m_db, code, cash.account);
        }
    });
}

NoteResult NoteProcessStore::dishonour(const QString& code, const QString& date) {
    return run(code, [&] {
        const int n = execLogged(
            m_db,
            QStringLiteral(
                "UPDATE billnote SET outtype = ?, outdate = ? WHERE code = ? AND outtype IN (?, ?)"),
            {BillDishonoured, date, code, BillHeld, BillHandedOver});
        if (n != 1) throw NotChanged{};
    });
}

NoteResult NoteProcessStore::undoDishonour(const QString& code) {
    return run(code, [&] {
        // the payment that handed the note over: settled by a note kind and naming this note
        const Recordset pay =
            m_db.query(QStringLiteral("SELECT dealdate FROM payment WHERE subcode = ? AND type IN"
                                      " (2, 3, 4) ORDER BY code LIMIT 1"),
                       {code});
        const bool handedOver = pay.rowCount() > 0;
        // Dishonour overwrote outdate, so a handed-over note gets its date back from the
        // lowest-coded matching payment; a held note has an empty one.
        const int n = execLogged(
            m_db,
            QStringLiteral("UPDATE billnote SET outtype = ?, outdate = ? WHERE code = ? AND outtype = ?"),
            {handedOver ? BillHandedOver : BillHeld, handedOver ? pay.text(0, 0) : QStringLiteral(""), code,
             BillDishonoured});
        if (n != 1) throw NotChanged{};
    });
}
