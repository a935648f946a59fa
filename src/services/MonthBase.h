#pragma once
// Month bases: cust_base holds each customer's balances and invn_base the stock lots (first in,
// first out) before the first day of a base month "yyyymm"; "000000" is the opening base.
// The rebuilds write base month M from the greatest base month below it plus the documents from
// that month's first day to the last day before M. They throw DbError; the caller's transaction
// decides what stays.
#include <QString>
#include <functional>

class Connection;

namespace monthbase {

inline const QString kOpeningMonth = QStringLiteral("000000");

// "200912" -> "201001"; "000000" stays "000000".
QString nextMonth(const QString& yyyymm);
QString previousMonth(const QString& yyyymm);
// First day of a base month: "2009-03-01"; "0000-00-01" for "000000"; "" (before every date)
// for no base month.
QString firstDayOfBase(const QString& yyyymm);
// The last day of the month before M: "200903" -> "2009-02-28".
QString lastDayBefore(const QString& yyyymm);
// "yyyymm" of a date "YYYY-MM-DD".
QString monthOfDate(const QString& date);
// The day before a date "YYYY-MM-DD" (the same text when it is not a date).
QString dayBefore(const QString& date);

// The greatest base month of table (cust_base or invn_base) not after the month of date (any
// month for an empty date); "" when there is none.
QString lastBaseMonth(Connection& db, const QString& table, const QString& date);
// The greatest base month of table below month; "" when there is none.
QString baseMonthBelow(Connection& db, const QString& table, const QString& month);

// How new lots are costed.
struct LotCosting {
    int priceDecimals = 0;  // decimals of unit costs
};

// Rewrites the cust_base rows of month M: every row of the previous base month carried, plus the
// slip totals (line kind not 2) less receipts and payments (amount + dc + usepoint) of the period.
void rebuildCustBase(Connection& db, const QString& month);

// Rewrites the invn_base lots of month M per office, storehouse and product: the non-empty lots
// of the previous base month, a lot per incoming movement of the period (purchases with returns at
// their line price, consecutive ones of one price joined; transfers in, positive adjustments, made
// products and sales returns at value / quantity or their price, else the purchase price), settled and
// consumed oldest first by the outgoing sums (sales, transfers out, negative adjustments, used components)
// the way the stock report consumes its batches. A shortage stays as a negative lot (the last lot, a lot at
// the purchase price, or a new lot dated "0000-00-00" at the purchase price) until a later receipt of the
// same product, office and storehouse covers it: receipts cover the open shortages first, whatever their
// dates. Lots that reach 0 are written in that month only. Line kind 1 never moves stock. Set products make
// no empty lots.
void rebuildInvnBase(Connection& db, const QString& month, const LotCosting& costing);

}  // namespace monthbase
