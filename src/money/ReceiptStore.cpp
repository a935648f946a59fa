/*
 * Writes, changes and deletes receipts and payments together with their effects on the customer's
 * balance, his points and the billnote row. save reads the stored row, checks closed month,
 * customer and note, writes the row and then books the difference between old and new. removeRows
 * loads one or two rows and lets deleteRow undo them. Refusals leave the scope of the Transaction
 * as exceptions before the commit, and the message box opens after that. applyNote and deleteRow
 * start no transaction and rely on their caller's.
 */
#include "money/ReceiptStore.h"

#include <QTime>

#include "common/CrLf.h"
#include "common/KoreanText.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/LoggedStatement.h"
#include "money/NoteRecord.h"
#include "services/MonthClosing.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"

namespace {
// The record kind of a side's notices
RecordKind moneyKind(int side) { return side == 0 ? RecordKind::Payment : RecordKind::Receipt; }

// A refusal: its message is shown after the rollback.
struct ReceiptRefused {
    QString text;
    // True shows the text with msgWarn, false with msgInfo. Deletion refusals set it, except the
    // one for a closed month.
    bool warn = false;
};
// A running value that failed has shown its box already.
struct RunningValueFailed {};

// fromRow reads these columns by name, so their order is free, but a name dropped here can no
// longer be read there.
const QString kColumns = QStringLiteral(
    "code, ocode, dealdate, ccode, amount, dc, type, expiredate, fee, subcode, submemo, charge, bigo, "
    "regucode,"
    " deallistno, gcode, savepoint, usepoint, dealtime, userstype");

// Reads row 0 without looking at the row count, so the caller must rule out an empty result first.
// The side is no column of the row; it follows from the table that was queried.
ReceiptRecord fromRow(const Recordset& rs, int side) {
    ReceiptRecord r;
    r.side = side;
    r.code = rs.toInt(0, "code");
    r.ocode = int(rs.toInt(0, "ocode"));
    r.dealdate = rs.text(0, "dealdate");
    r.ccode = rs.text(0, "ccode");
    r.amount = rs.toDouble(0, "amount");
    r.dc = rs.toDouble(0, "dc");
    r.type = int(rs.toInt(0, "type"));
    r.expiredate = rs.text(0, "expiredate");
    r.fee = rs.toDouble(0, "fee");
    r.subcode = rs.text(0, "subcode");
    r.submemo = rs.text(0, "submemo");
    r.charge = rs.text(0, "charge");
    r.bigo = rs.text(0, "bigo");
    r.regucode = rs.text(0, "regucode");
    r.deallistno = rs.text(0, "deallistno");
    r.gcode = rs.toInt(0, "gcode");
    r.savepoint = rs.toDouble(0, "savepoint");
    r.usepoint = rs.toDouble(0, "usepoint");
    r.dealtime = rs.text(0, "dealtime");
    r.userstype = rs.text(0, "userstype");
    return r;
}

// The amount is added with the sign given: save passes minus the total, deleteRow plus the total.
// A false result becomes an exception, so that the row is not committed without its balance.
void balance(const QString& cust, double amount, int side) {
    if (!addCustBalance(cust, amount, side)) throw RunningValueFailed{};
}
// A positive value gives points back: undoing a row with usepoint 50 and savepoint 20 passes 30,
// saving it as a new row passes -30.
void points(const QString& cust, double pts) {
    if (!addCustPoint(cust, pts)) throw RunningValueFailed{};
}

// The kind-specific columns of a new row.
void kindColumns(ReceiptRecord& r) {
    // Cash and notes carry neither an expiry day nor a fee on the row, whatever the entry holds.
    if (r.type == PayCash || isNoteKind(r.type)) {
        r.expiredate = QStringLiteral("0000-00-00");
        r.fee = 0;
        // Must come before the copy below: cash ends with both columns empty, while a note has its
        // number in both.
        if (r.type == PayCash) r.subcode.clear();
        r.submemo = r.subcode;
    } else {
        // A card row keeps the expiry day entered; bank and set-off rows get the zero date. The
        // fee of these kinds stays as entered.
        if (r.type != PayCard || r.expiredate.isEmpty()) r.expiredate = QStringLiteral("0000-00-00");
        r.submemo = leftB(r.submemo, 30, true);
    }
}
}  // namespace

QString closedMonthText() {
    return QStringLiteral("마감된 월이기 때문에 전표를 변경,등록 및 삭제할 수 없습니다.") + kCrLf +
           QStringLiteral("전표를 처리하실려면 마감을 풀어주세요.");
}
// Both sides are six digits, year before month, so comparing text is comparing time. "2024-03-15"
// becomes "202403": closed when the closing month is "202403" or later, open when it is "202402".
// With an empty closing month a dated row is open; an empty date counts as closed.
bool isClosedMonth(const QString& date, const QString& closingMonth) {
    const QString month = date.left(4) + date.mid(5, 2);
    return month <= closingMonth;
}
QString receiptGoneText() {
    return QStringLiteral("이 입출금 자료는 다른 PC에서 삭제되어 더 이상 없습니다.") + kCrLf +
           QStringLiteral("새 자료로 입력하세요.");
}

QString receiptNotSavedText() { return QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."); }
QString receiptNotDeletedText() {
    return QStringLiteral("자료를 삭제 할 수 없습니다.") + kCrLf + kCrLf +
           QStringLiteral("이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}

std::optional<ReceiptRecord> ReceiptStore::load(int side, qint64 code) {
    const Recordset rs = m_db.query(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM ") +
                                        moneyTable(side) + QStringLiteral(" WHERE code = ?"),
                                    {code});
    if (rs.rowCount() == 0) return std::nullopt;
    return fromRow(rs, side);
}

SaveResult<ReceiptRecord> ReceiptStore::save(const ReceiptRecord& entry, int mode) {
    // The copy is filled from the stored row and the database on the way, and is what the caller
    // gets back on success.
    ReceiptRecord r = entry;
    const QString table = moneyTable(r.side);
    try {
        // Needs nothing from the database, so it runs before the transaction is opened.
        const QString bad = unstorableNumberRefusal({{"금액", r.amount},
                                                     {"할인", r.dc},
                                                     {"수수료", r.fee},
                                                     {"적립포인트", r.savepoint},
                                                     {"사용포인트", r.usepoint}});
        if (!bad.isEmpty()) throw ReceiptRefused{bad};
        Transaction t(m_db);
        const QString closing = MonthClosing(m_db).storedClosingMonth();
        std::optional<ReceiptRecord> before;
        if (mode == 2) {
            before = load(r.side, r.code);
            if (!before) throw ReceiptRefused{receiptGoneText()};
            // The stored day is tested here and the new day further down: the first keeps a row
            // from being moved out of a closed month, the second from being moved into one.
            if (isClosedMonth(before->dealdate, closing)) throw ReceiptRefused{closedMonthText()};
            // the kind and the note of a row are fixed once it exists
            r.type = before->type;
            r.ocode = before->ocode;
            r.regucode = before->regucode;
            r.dealtime = before->dealtime;
            // Card and bank rows take these four columns from the entry. For the other kinds the
            // stored values win, so another note number in the entry has no effect on an edit.
            if (r.type != PayCard && r.type != PayBank) {
                r.expiredate = before->expiredate;
                r.fee = before->fee;
                r.subcode = before->subcode;
                r.submemo = before->submemo;
            }
            // The list number belongs to the day: an edit from 2024-03-05 to 2024-03-06 empties
            // it, an edit within the day keeps it.
            r.deallistno = before->dealdate == r.dealdate ? before->deallistno : QString();
        }
        if (isClosedMonth(r.dealdate, closing)) throw ReceiptRefused{closedMonthText()};
        const Recordset cust =
            m_db.query(QStringLiteral("SELECT compname FROM customer WHERE code = ?"), {r.ccode});
        // An empty code is refused on its own account, even if a customer row with an empty code
        // should exist.
        if (r.ccode.isEmpty() || cust.rowCount() == 0)
            throw ReceiptRefused{QStringLiteral("거래처 코드가 입력되지 않았습니다.")};
        // applyNote writes this name into outbigo of a note handed over, so a caller that leaves
        // it empty still gets the customer's name there.
        if (r.custName.isEmpty()) r.custName = cust.text(0, 0);
        if (isNoteKind(r.type)) {
            const Recordset note =
                m_db.query(QStringLiteral("SELECT part, outtype FROM billnote WHERE code = ?"), {r.subcode});
            if (r.subcode.isEmpty() || note.rowCount() == 0)
                throw ReceiptRefused{QStringLiteral("어음정보가 입력되지 않았습니다.")};
            // This test and the next apply to new rows only. On an edit the stored payment has
            // already set the note to outtype 2 and would be found by the count itself, so the row
            // would be refused because of its own note.
            if (mode == 1 && r.side == 1 && note.toInt(0, 0) == BillPayable)
                throw ReceiptRefused{QStringLiteral("지급어음은 입금처리할 수 없습니다.")};
            // a received note settles one payment: it must still be held (a changed row keeps its own)
            if (mode == 1 && r.side == 0 && note.toInt(0, 0) == BillReceivable &&
                (note.toInt(0, 1) != BillHeld ||
                 m_db.scalar(QStringLiteral(
                                 "SELECT COUNT(*) FROM payment WHERE subcode = ? AND type IN (2, 3, 4)"),
                             {r.subcode})
                         .toLongLong() > 0))
                throw ReceiptRefused{noteNotHeldText(r.subcode)};
        }
        if (mode == 1) {
            // A new row starts without a list number, whatever the entry carries, and is stamped
            // with the present time; an edit has taken both from the stored row above.
            r.deallistno.clear();
            r.dealtime = QTime::currentTime().toString(QStringLiteral("HHmm"));
            // Has to run before the INSERT, as it settles expiredate, fee, subcode and submemo for
            // the kind.
            kindColumns(r);
            execLogged(
                m_db,
                QStringLiteral("INSERT INTO ") + table +
                    QStringLiteral(
                        " (ocode, dealdate, ccode, amount, dc, type, expiredate, fee, subcode, submemo,"
                        " charge, bigo, regucode, deallistno, gcode, savepoint, usepoint, dealtime,"
                        " userstype) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {r.ocode, r.dealdate, r.ccode, r.amount, r.dc, r.type, r.expiredate, r.fee, r.subcode,
                 r.submemo, r.charge, r.bigo, r.regucode, r.deallistno, r.gcode, r.savepoint, r.usepoint,
                 r.dealtime, r.userstype});
            // Taken before the running values and the note are written; the notice below and the
            // returned record need this code.
            r.code = m_db.lastInsertId();
        } else {
            // The other kinds had these columns restored from the stored row, so they are left
            // alone here.
            if (r.type == PayCard || r.type == PayBank) kindColumns(r);
            const int n = execLogged(
                m_db,
                QStringLiteral("UPDATE ") + table +
                    QStringLiteral(
                        " SET dealdate = ?, ccode = ?, amount = ?, dc = ?, charge = ?, bigo = ?, gcode = ?,"
                        " savepoint = ?, usepoint = ?, userstype = ?, deallistno = ?, expiredate = ?,"
                        " fee = ?, subcode = ?, submemo = ? WHERE code = ?"),
                {r.dealdate, r.ccode, r.amount, r.dc, r.charge, r.bigo, r.gcode, r.savepoint, r.usepoint,
                 r.userstype, r.deallistno, r.expiredate, r.fee, r.subcode, r.submemo, r.code});
            // Stops before the balance, points or note are touched, so they cannot move without
            // the row.
            if (n == 0) throw ReceiptRefused{receiptNotSavedText()};
        }
        double pointsChange = 0;
        // With a new customer the two accounts are booked separately: if the old total was 100 and
        // the new one is 130, the old customer gets 100 back and the new one loses 130.
        if (before && before->ccode != r.ccode) {
            balance(before->ccode, before->total(), r.side);
            points(before->ccode, before->netPoints());
            balance(r.ccode, -r.total(), r.side);
            pointsChange = r.netPoints();
        } else {
            // With the same customer only the difference is booked: from 100 to 130 passes -30. A
            // new row has no earlier total, so the whole 130 is passed as -130.
            balance(r.ccode, -(r.total() - (before ? before->total() : 0.0)), r.side);
            pointsChange = r.netPoints() - (before ? before->netPoints() : 0.0);
        }
        // pointsChange says how far the points go down, hence the minus. After a change of
        // customer it holds the full netPoints of the new row, as the old customer was settled
        // above.
        points(r.ccode, -pointsChange);
        // Uses r.custName and the stored day in before, so it has to follow the checks that fill
        // them.
        if (isNoteKind(r.type)) applyNote(r, before);
        t.saved(moneyKind(r.side), QString::number(r.code),
                mode == 2 ? ChangeMode::Edited : ChangeMode::Added);
        t.commit();
    } catch (const ReceiptRefused& e) {
        if (e.warn)
            msgWarn(e.text);
        else
            msgInfo(e.text);
        return SaveResult<ReceiptRecord>::refused(e.text);
    } catch (const RunningValueFailed&) {
        msgInfo(receiptNotSavedText());
        return SaveResult<ReceiptRecord>::refused(receiptNotSavedText());
    } catch (const DbError& e) {
        // A busy database gets its own text alone; other database errors show the failed statement
        // first and then the general refusal.
        if (svc::isBusy(e)) {
            msgInfo(svc::busySavingText());
            return SaveResult<ReceiptRecord>::refused(svc::busySavingText());
        }
        svc::showStatementFailure(e);
        msgInfo(receiptNotSavedText());
        return SaveResult<ReceiptRecord>::refused(receiptNotSavedText());
    }
    return SaveResult<ReceiptRecord>::ok(r);
}

void ReceiptStore::applyNote(const ReceiptRecord& r, const std::optional<ReceiptRecord>& before) {
    // a saved-again row touches its note only for a new day, and never once the note was
    // cashed, discounted or dishonoured
    if (before && before->dealdate == r.dealdate) return;
    // On an edit the UPDATE matches only a note in state 0 or 2; in another state it changes no
    // row, and that is not treated as an error. A new row sets no such condition.
    const QString held = before ? QStringLiteral(" AND outtype IN (0, 2)") : QString();
    // A receipt moves only the note's deal date; its state stays as it is.
    if (r.side == 1) {
        execLogged(m_db, QStringLiteral("UPDATE billnote SET dealdate = ? WHERE code = ?") + held,
                   {r.dealdate, r.subcode});
        return;
    }
    // The receipt record does not carry the note's part, so it is read here to choose between the
    // two updates.
    const int part =
        int(m_db.scalar(QStringLiteral("SELECT part FROM billnote WHERE code = ?"), {r.subcode}).toInt());
    // A received note that is handed over gets the day in outdate and the customer's name in
    // outbigo. A payable note takes the day as its dealdate, and its outdate and outbigo are not
    // touched.
    if (part != BillPayable)
        execLogged(
            m_db,
            QStringLiteral("UPDATE billnote SET outtype = 2, outdate = ?, outbigo = ? WHERE code = ?") + held,
            {r.dealdate, r.custName, r.subcode});
    else
        execLogged(m_db,
                   QStringLiteral("UPDATE billnote SET dealdate = ?, outtype = 2 WHERE code = ?") + held,
                   {r.dealdate, r.subcode});
}

// Undoes one stored row in the caller's transaction. r must be the row as loaded, because its
// total, points, kind and note number decide what is reversed.
void ReceiptStore::deleteRow(const ReceiptRecord& r) {
    if (execLogged(m_db,
                   QStringLiteral("DELETE FROM ") + moneyTable(r.side) + QStringLiteral(" WHERE code = ?"),
                   {r.code}) == 0)
        throw ReceiptRefused{receiptNotDeletedText(), true};
    if (isNoteKind(r.type)) {
        // Counted after the DELETE, so the row itself is no longer included. Only kinds 2 to 4
        // count, since subcode of the other kinds need not be a note number. The single bound
        // value serves both ?1 places.
        const qint64 named =
            m_db.scalar(QStringLiteral(
                            "SELECT (SELECT COUNT(*) FROM receive WHERE subcode = ?1 AND type IN (2, 3, 4))"
                            " + (SELECT COUNT(*) FROM payment WHERE subcode = ?1 AND type IN (2, 3, 4))"),
                        {r.subcode})
                .toLongLong();
        // With no row left naming it, the note goes too. If the DELETE matches nothing though the
        // note exists, its state has kept it, and its number is remembered for the message after
        // the commit.
        if (named == 0) {
            // a note cashed, discounted or dishonoured keeps its history
            if (execLogged(m_db, QStringLiteral("DELETE FROM billnote WHERE code = ? AND outtype IN (0, 2)"),
                           {r.subcode}) == 0 &&
                m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM billnote WHERE code = ?"), {r.subcode})
                        .toLongLong() > 0)
                m_keptNotes << r.subcode;
        } else if (r.side == 0) {
            // The payment is gone but another row still names the note, for example the receipt it
            // came in with: it goes from 2 back to held (0) and loses its outgoing day and name.
            // Other states are left. Deleting a receipt while a payment names the note changes
            // nothing on it.
            execLogged(
                m_db,
                QStringLiteral("UPDATE billnote SET outtype = 0, outdate = '', outbigo = '' WHERE code = ?"
                               " AND outtype = 2"),
                {r.subcode});
        }
    }
    // Opposite signs to save: a deleted row of total 130 gives 130 back to the balance.
    balance(r.ccode, r.total(), r.side);
    points(r.ccode, r.netPoints());
}

bool ReceiptStore::remove(int side, qint64 code) { return removeRows(side, code, false); }

// The code must be that of the payment half; the receipt half is looked up from it.
bool ReceiptStore::removeOffsetPair(qint64 paymentCode) { return removeRows(0, paymentCode, true); }

bool ReceiptStore::removeRows(int side, qint64 code, bool offsetPair) {
    m_keptNotes.clear();
    QList<ReceiptRecord> rows;
    try {
        Transaction t(m_db);
        const std::optional<ReceiptRecord> row = load(side, code);
        // In pair mode a row of another kind is refused like a missing one, so an ordinary payment
        // cannot be deleted this way.
        if (!row || (offsetPair && row->type != PayOffset))
            throw ReceiptRefused{receiptNotDeletedText(), true};
        // One test covers a pair as well, because the receipt is looked up by the same day.
        if (isClosedMonth(row->dealdate, MonthClosing(m_db).storedClosingMonth()))
            throw ReceiptRefused{closedMonthText()};
        rows << *row;
        if (offsetPair) {
            const QVariant other = m_db.scalar(
                QStringLiteral(
                    "SELECT code FROM receive WHERE dealdate = ? AND ccode = ? AND ocode = ? AND type = 7"
                    " ORDER BY code LIMIT 1"),
                {row->dealdate, row->ccode, row->ocode});
            if (!other.isValid() || other.isNull()) throw ReceiptRefused{offsetHalfMissingText(), true};
            // The code was read just before in the same transaction, so the row is taken as
            // present and the optional is not tested.
            rows << *load(1, other.toLongLong());
        }
        // The payment is undone before its receipt. An exception from either leaves the loop
        // before the commit, so both stay.
        for (const ReceiptRecord& r : rows) {
            deleteRow(r);
            t.removed(moneyKind(r.side), QString::number(r.code));
        }
        t.commit();
    } catch (const ReceiptRefused& e) {
        // The notes were not kept by a finished deletion, so the list is emptied on each failing
        // path.
        m_keptNotes.clear();
        if (e.warn)
            msgWarn(e.text);
        else
            msgInfo(e.text);
        return false;
    } catch (const RunningValueFailed&) {
        m_keptNotes.clear();
        msgWarn(receiptNotDeletedText());
        return false;
    } catch (const DbError& e) {
        m_keptNotes.clear();
        svc::showStatementFailure(e);
        msgWarn(receiptNotDeletedText());
        return false;
    }
    // Shown only after the commit, when the deletion is final; a kept note does not make the
    // result false.
    for (const QString& note : m_keptNotes) msgInfo(keptNoteText(note));
    return true;
}

QString offsetHalfMissingText() {
    return QStringLiteral("상계처리의 입금자료를 찾을 수 없습니다.") + kCrLf +
           QStringLiteral("출금자료와 입금자료를 모두 삭제할 수 없어 아무것도 삭제하지 않았습니다.");
}
QString noteNotHeldText(const QString& noteCode) {
    return QStringLiteral("『") + noteCode +
           QStringLiteral("』 어음은 보관중인 어음이 아니므로 지급할 수 없습니다.") + kCrLf +
           QStringLiteral("(이미 지급되었거나 만기, 할인 또는 부도 처리된 어음입니다.)");
}
QString keptNoteText(const QString& noteCode) {
    return QStringLiteral("『") + noteCode +
           QStringLiteral("』 어음은 만기, 할인 또는 부도 처리된 어음이므로") + kCrLf +
           QStringLiteral("어음자료는 삭제하지 않았습니다.");
}
