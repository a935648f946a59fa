/*
 * Saves and deletes stock adjustments in invn_edit and moves the stock by the same quantity in one
 * transaction. save checks month, password, numbers and product before it writes, then books the
 * difference to the stored row. removeAll deletes a list of adjustments as a whole, and remove is
 * the same with one code. Refusals in save are exceptions with a message box, while removeAll
 * hands back a result and the position where it stopped.
 */
#include "money/StockAdjustStore.h"

#include "common/KoreanText.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/LoggedStatement.h"
#include "money/ReceiptStore.h"
#include "money/StockAdjustPassword.h"
#include "services/MonthClosing.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"

namespace {
struct AdjustRefused {
    QString text;
    // The input field the refusal concerns, handed on to the caller; -1 when it belongs to none.
    int field = -1;
};
}  // namespace

QString stockGateClosedText() { return QStringLiteral("재고조정 암호가 확인되지 않아 저장할 수 없습니다."); }

QString stockAdjustNoProductText() { return QStringLiteral("조정할 상품이 지정되지 않았습니다."); }

std::optional<StockAdjustRecord> StockAdjustStore::load(qint64 code) {
    const Recordset rs = m_db.query(
        QStringLiteral(
            "SELECT code, dealdate, ocode, scode, pcode, qnt, price, bigo FROM invn_edit WHERE code = ?"),
        {code});
    if (rs.rowCount() == 0) return std::nullopt;
    StockAdjustRecord r;
    r.code = rs.toInt(0, 0);
    r.dealdate = rs.text(0, 1);
    r.ocode = int(rs.toInt(0, 2));
    r.scode = int(rs.toInt(0, 3));
    r.pcode = rs.text(0, 4);
    r.qnt = rs.toDouble(0, 5);
    r.price = rs.toDouble(0, 6);
    r.bigo = rs.text(0, 7);
    return r;
}

SaveResult<StockAdjustRecord> StockAdjustStore::save(const StockAdjustRecord& entry, int mode) {
    StockAdjustRecord r = entry;
    // Shortened before anything else, so the returned record shows the remark as stored.
    r.bigo = leftB(r.bigo, 50, true);
    try {
        Transaction t(m_db);
        const QString closing = MonthClosing(m_db).storedClosingMonth();
        std::optional<StockAdjustRecord> before;
        if (mode == 2) {
            before = load(r.code);
            if (!before) throw AdjustRefused{receiptNotSavedText()};
            if (isClosedMonth(before->dealdate, closing)) throw AdjustRefused{closedMonthText(), FieldDate};
            // Office and product of an adjustment are fixed once stored. This has to come before
            // the password check, which then asks for the password of the stored row's office and
            // not of the one in the entry.
            r.ocode = before->ocode;
            r.pcode = before->pcode;
        }
        if (isClosedMonth(r.dealdate, closing)) throw AdjustRefused{closedMonthText(), FieldDate};
        // Read again inside the transaction, so a password set since the window was opened counts.
        // An office without an option row gives a null value, which is taken as not locked.
        const QVariant gate = m_db.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"),
                                          {stockPasswordOption(r.ocode)});
        if (!stockGateOpen(gate.isNull() ? QString() : gate.toString(), m_gateEntry))
            throw AdjustRefused{stockGateClosedText()};
        // a NaN would pass the zero check and make the stock row NULL for good
        const QString bad = unstorableNumberRefusal({{"조정수량", r.qnt}, {"단가", r.price}});
        // Points to the quantity field when the quantity is at fault; a bad price alone gives -1.
        if (!bad.isEmpty()) throw AdjustRefused{bad, isStorableNumber(r.qnt) ? -1 : int(FieldQty)};
        if (r.qnt == 0) throw AdjustRefused{receiptNotSavedText(), FieldQty};
        if (r.pcode.trimmed().isEmpty()) throw AdjustRefused{stockAdjustNoProductText()};
        if (mode == 1) {
            execLogged(
                m_db,
                QStringLiteral("INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price, bigo)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {r.dealdate, r.ocode, r.scode, r.pcode, r.qnt, r.price, r.bigo});
            r.code = m_db.lastInsertId();
        } else if (execLogged(m_db,
                              QStringLiteral(
                                  "UPDATE invn_edit SET dealdate = ?, scode = ?, qnt = ?, price = ?, bigo = ?"
                                  " WHERE code = ?"),
                              {r.dealdate, r.scode, r.qnt, r.price, r.bigo, r.code}) == 0) {
            // Refused before the stock is touched.
            throw AdjustRefused{receiptNotSavedText()};
        }
        // Product and office cannot differ here, so an equal scode means the same stock: changing
        // 5 to 8 books +3.
        if (before && before->scode == r.scode) {
            svc::applyStock(r.pcode, r.qnt - before->qnt, r.scode, r.ocode);
        } else {
            // With another scode the old quantity is taken out where it was and the new one put
            // in: 5 in scode 1 changed to 8 in scode 2 books -5 and +8. A new adjustment books
            // only its own quantity.
            if (before) svc::applyStock(before->pcode, -before->qnt, before->scode, before->ocode);
            svc::applyStock(r.pcode, r.qnt, r.scode, r.ocode);
        }
        t.saved(RecordKind::StockAdjust, QString::number(r.code),
                mode == 2 ? ChangeMode::Edited : ChangeMode::Added);
        t.commit();
    } catch (const AdjustRefused& e) {
        msgInfo(e.text);
        return SaveResult<StockAdjustRecord>::refused(e.text, e.field);
    } catch (const svc::ReportedDbError&) {
        msgInfo(receiptNotSavedText());
        return SaveResult<StockAdjustRecord>::refused(receiptNotSavedText());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgInfo(receiptNotSavedText());
        return SaveResult<StockAdjustRecord>::refused(receiptNotSavedText());
    }
    return SaveResult<StockAdjustRecord>::ok(r);
}

StockAdjustStore::Removal StockAdjustStore::remove(qint64 code) { return removeAll({code}).result; }

StockAdjustStore::Removals StockAdjustStore::removeAll(const std::vector<qint64>& codes) {
    // Declared outside the try so that the handlers can tell which code failed. It equals
    // codes.size() when the commit itself throws.
    size_t i = 0;
    try {
        Transaction t(m_db);
        const QString closing = MonthClosing(m_db).storedClosingMonth();
        for (; i < codes.size(); ++i) {
            const std::optional<StockAdjustRecord> r = load(codes[i]);
            // The early returns leave without a commit, so adjustments deleted earlier in the list
            // stay too. A code listed twice ends here: for 7, 9, 7 the result is Missing at
            // position 2.
            if (!r) return {Removal::Missing, i};
            if (isClosedMonth(r->dealdate, closing)) return {Removal::ClosedMonth, i};
            if (execLogged(m_db, QStringLiteral("DELETE FROM invn_edit WHERE code = ?"), {codes[i]}) == 0)
                return {Removal::Missing, i};
            // Takes back what the adjustment had added: one of -3 gives 3 back to the stock. The
            // values come from the row loaded before the DELETE.
            svc::applyStock(r->pcode, -r->qnt, r->scode, r->ocode);
            t.removed(RecordKind::StockAdjust, QString::number(codes[i]));
        }
        t.commit();
    } catch (const svc::ReportedDbError&) {
        return {Removal::Failed, i};
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return {Removal::Failed, i};
    }
    // Reached after the commit, also for an empty list, where the loop does not run.
    return {};
}
