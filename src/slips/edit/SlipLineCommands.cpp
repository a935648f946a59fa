/*
 * Changes the deal date or the storehouse of one stored slip line, and finds the date and customer
 * behind a statement number. Both changes load the line by its code, refuse a closed month, update
 * the row and only then correct stock or set making from the values loaded before the update. Each
 * early return comes before the commit and leaves ok false. Database errors become text in the
 * date change but pass up to the caller from the other two.
 */
#include "slips/edit/SlipLineCommands.h"

#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "services/MonthClosing.h"
#include "services/ServiceSql.h"
#include "services/SetMaking.h"
#include "slips/store/LineCode.h"
#include "slips/store/LineEffects.h"
#include "slips/store/SlipCopy.h"
#include "slips/store/SlipLine.h"

LineDateChange changeLineDate(Connection& db, int side, const QString& code, const QString& newDate,
                              const QString& userCode) {
    LineDateChange r;
    const QString table = slipTable(side);
    try {
        Transaction t(db);
        const std::optional<SlipLine> line = loadSlipLine(db, side, code);
        if (!line) return r;
        // Both months count, since the change takes the line out of one and puts it into the
        // other.
        if (isStoredClosedMonth(db, line->dealdate) || isStoredClosedMonth(db, newDate)) {
            r.why = slipClosedMonthText();
            return r;
        }
        r.newCode = makeLineCode(db, table, newDate, userCode);
        if (r.newCode.isEmpty()) {
            r.why = lineCodeFullText();
            return r;
        }
        // From here newCode is filled even when the update finds no line, so a caller must test ok
        // before using it.
        if (svc::write(db,
                       QStringLiteral("UPDATE ") + table +
                           QStringLiteral(" SET dealdate = ?, code = ? WHERE code = ?"),
                       {newDate, r.newCode, code}) == 0)
            return r;
        // Product, quantity and storehouse stay the same, so only the dated set making moves: a
        // quantity of 5 is booked as -5 on the old date and +5 on the new one.
        if (line->gatype != 1 && line->dealdate != newDate && slipfx::setMakingOn(side)) {
            svc::applySetMaking(line->dealdate, line->pcode, -line->qnt, line->scode, line->ocode);
            svc::applySetMaking(newDate, line->pcode, line->qnt, line->scode, line->ocode);
        }
        t.commit();
        r.ok = true;
    } catch (const DbError& e) {
        r.why = svc::isBusy(e) ? svc::busySavingText() : shownText(e);
    }
    return r;
}

LineMove moveLineStorehouse(Connection& db, int side, const QString& code, int newHouse) {
    LineMove r;
    Transaction t(db);
    const std::optional<SlipLine> line = loadSlipLine(db, side, code);
    if (!line) return r;
    if (isStoredClosedMonth(db, line->dealdate)) {
        r.why = slipClosedMonthText();
        return r;
    }
    if (svc::write(
            db, QStringLiteral("UPDATE ") + slipTable(side) + QStringLiteral(" SET scode = ? WHERE code = ?"),
            {newHouse, code}) == 0)
        return r;
    // Lines of gatype 1 move no stock, and the same storehouse would only book the quantity out
    // and in again.
    if (line->gatype != 1 && line->scode != newHouse) {
        slipfx::moveStock(side, line->pcode, -line->qnt, line->scode, line->ocode, line->dealdate);
        slipfx::moveStock(side, line->pcode, line->qnt, newHouse, line->ocode, line->dealdate);
    }
    t.commit();
    r.ok = true;
    return r;
}

std::optional<DealNoHit> findDealNo(Connection& db, int side, const QString& dealNo) {
    Recordset rs =
        db.query(QStringLiteral("SELECT s.dealdate, s.ccode, c.compname FROM ") + slipTable(side) +
                     QStringLiteral(" s INNER JOIN customer c ON s.ccode = c.code WHERE s.deallistno = ?"
                                    " GROUP BY s.dealdate, s.ccode, c.compname"),
                 {dealNo});
    if (rs.rowCount() == 0) return std::nullopt;
    return DealNoHit{rs.text(0, 0), rs.text(0, 1), rs.text(0, 2)};
}
