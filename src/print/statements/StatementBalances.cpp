/*
 * Reads customer, slip and receipt tables and turns them into the balances, remainders and price
 * marks of one statement; no results are kept between calls. calcStatementBalances settles the
 * current balance first, and apart from layout 25 derives the previous one from it, taking off the
 * statement's total and, depending on the method, adding money back. Table names cannot be bound
 * in SQL, so each public function reduces its table argument to one of two literals before it
 * enters a query; the values themselves travel as parameters.
 */
#include "print/statements/StatementBalances.h"

#include <QDate>
#include <cmath>

#include "common/NumberFormat.h"
#include "db/Connection.h"
#include "print/statements/StatementRow.h"
#include "services/BalanceAtDate.h"

namespace {
// Rows with these prefixes carry no slip number that could be looked up, so the caller blanks
// theirs before querying.
bool balanceOnlyNumber(const QString& n) {
    return n.startsWith(QStringLiteral("미수-")) || n.startsWith(QStringLiteral("입금-"));
}
// "2024-03-01" gives "2024-02-29". A text that does not parse stays an invalid date throughout and
// comes back empty.
QString dayBefore(const QString& date) {
    return QDate::fromString(date, QStringLiteral("yyyy-MM-dd"))
        .addDays(-1)
        .toString(QStringLiteral("yyyy-MM-dd"));
}
// Takes the balance stored on the customer, so no date plays a part. An unknown code counts as 0.
double runningBalance(Connection& db, const QString& ccode, bool net) {
    const Recordset rs = db.query(
        QStringLiteral("SELECT curn_baln_sale, curn_baln_buy FROM customer WHERE code = ?"), {ccode});
    if (rs.rowCount() == 0) return 0;
    return net ? rs.toDouble(0, 0) - rs.toDouble(0, 1) : rs.toDouble(0, 0);
}
// table and where become part of the SQL text, so pass only fixed text there and put values in p.
// IFNULL works per column: 1000 with a NULL dc still adds 1000 rather than dropping the row. A sum
// over no rows is NULL and reads as 0.
double moneySum(Connection& db, const QString& table, const QString& where, const QVariantList& p) {
    return db
        .scalar(QStringLiteral("SELECT SUM(IFNULL(amount, 0) + IFNULL(dc, 0) + IFNULL(usepoint, 0)) FROM ") +
                    table + QStringLiteral(" WHERE ") + where,
                p)
        .toDouble();
}
}  // namespace

StatementBalances calcStatementBalances(Connection& db, const BalanceInputs& in, const StatementRow& row) {
    StatementBalances b;
    if (in.printBalance == 0) return b;
    const QString money =
        in.moneyTable == QLatin1String("payment") ? QStringLiteral("payment") : QStringLiteral("receive");
    const bool unpaidRow = row.dealNo.startsWith(QStringLiteral("미수-"));
    const QString number = balanceOnlyNumber(row.dealNo) ? QString() : row.dealNo;
    // An unpaid-balance row is reckoned up to today, not to the statement's last date.
    const QString toDate = unpaidRow ? in.today : in.dateTo;
    const bool bothSides = row.custSide.value_or(0) == 2;
    const bool offset = in.autoOffset == 1;
    if (in.finalBalance != 0) {
        b.current = runningBalance(db, row.ccode, bothSides && offset);
    } else {
        const QString d = in.prevBalanceMethod == 2 ? in.periodTo : toDate;
        b.current = getCustBalanceAt(db, row.ccode, 1, d, QString(), number);
        // The second side is taken off only for a customer on both sides with set-off on;
        // otherwise the receivable stands alone.
        if (offset && bothSides) b.current -= getCustBalanceAt(db, row.ccode, 0, d);
    }
    // Without a slip number there is nothing to match receipts by, so the caller's sum for the
    // dates stands in.
    const double received =
        number.isEmpty() ? in.sumRecv : moneySum(db, money, QStringLiteral("deallistno = ?"), {number});
    // Tested first, so this layout ignores prevBalanceMethod.
    if (in.layout == 25) {
        b.previous = getCustBalanceAt(db, row.ccode, 1, dayBefore(in.dateTo));
    } else if (in.prevBalanceMethod == 1) {
        b.previous = b.current - in.sumTotal;
        // A current balance of 50,000 with a total of 70,000 gives -20,000, printed as 0 unless
        // set-off is on, where a negative balance is meaningful.
        if (!offset && b.previous < 0) b.previous = 0;
    } else if (in.prevBalanceMethod == 2) {
        const double period = moneySum(db, money, QStringLiteral("dealdate BETWEEN ? AND ? AND ccode = ?"),
                                       {in.periodFrom, in.periodTo, row.ccode});
        // Receipts of the period already lowered the current balance, so they go back on: 30,000 -
        // 50,000 + 40,000 = 20,000.
        b.previous = b.current - in.sumTotal + period;
        if (!offset && b.previous < 0) b.previous = 0;
    } else {
        // An unpaid row sells nothing itself, so both balances are equal. Here a negative result
        // is kept.
        b.previous = unpaidRow ? b.current : b.current - in.sumTotal + received;
    }
    return b;
}

QString prnLeftVirtualSale(Connection& db, const QString& table, const QString& dealListNo) {
    if (dealListNo.trimmed().isEmpty()) return QString();
    const QString t = table == QLatin1String("buy") ? QStringLiteral("buy") : QStringLiteral("sale");
    // The grouping makes a product on several lines of the slip appear once.
    const Recordset products =
        db.query(QStringLiteral("SELECT s.pcode, p.name, p.norm, s.ccode FROM %1 AS s, product_m AS p"
                                " WHERE s.pcode = p.code AND s.deallistno = ? AND s.gatype <> 0"
                                " GROUP BY s.pcode, p.name, p.norm, s.ccode ORDER BY p.name, p.norm")
                     .arg(t),
                 {dealListNo});
    if (products.rowCount() == 0) return QString();
    // Neither slip nor date is a condition here, so earlier and later deliveries to the same
    // customer count too.
    const QString sums = QStringLiteral(
                             "SELECT s.gatype, SUM(s.qnt) FROM %1 AS s WHERE s.pcode = ? AND s.gatype <> 0"
                             " AND s.ccode = ? GROUP BY s.gatype")
                             .arg(t);
    QStringList items;
    for (int i = 0; i < products.rowCount(); ++i) {
        const Recordset rs = db.query(sums, {products.text(i, 0), products.text(i, 3)});
        double left = 0;
        for (int k = 0; k < rs.rowCount(); ++k)
            left += rs.toInt(k, 0) == 1 ? rs.toDouble(k, 1) : -rs.toDouble(k, 1);
        // With 10 under kind 1 and 4 under kind 2, left is 6. Format 'g' drops trailing zeros, so
        // 6 and 2.5 print as such.
        items << appendParenthesized(products.text(i, 1), products.value(i, 2)) + QLatin1Char(':') +
                     QString::number(left, 'g', 15);
    }
    return QStringLiteral("[잔량]") + items.join(QLatin1Char(','));
}

// mark is written only when there is something to show. A sample, an unchanged price or a first
// deal with the mark switched off leaves its old text, so clear it before the call.
double getPrevSalePrice(Connection& db, const PrevPriceQuery& q, QString& mark) {
    if (q.sample || q.pcode == QLatin1String("000000")) return 0;
    const QString t = q.table == QLatin1String("buy") ? QStringLiteral("buy") : QStringLiteral("sale");
    const double prev =
        db.scalar(
              QStringLiteral("SELECT price FROM %1 WHERE dealdate < ? AND qnt > 0 AND ccode = ? AND pcode = ?"
                             " AND tcode = 1 ORDER BY dealdate DESC, code DESC LIMIT 1")
                  .arg(t),
              {q.dealDate, q.ccode, q.pcode})
            .toDouble();
    // A stored price of 0 and no earlier deal look alike here, and both count as a first deal.
    if (prev == 0) {
        if (q.firstTradeMark) mark = QStringLiteral("첫거래");
        return 0;
    }
    // The sign tells how the new price moved: 900 before and 1,000 now gives "(+)" with 100.
    if (prev < q.price)
        mark = QStringLiteral("(+)") + formatAmount(std::abs(q.price - prev), q.priceDecimals, true, true);
    else if (prev > q.price)
        mark = QStringLiteral("(-)") + formatAmount(std::abs(q.price - prev), q.priceDecimals, true, true);
    return prev;
}
