/*
 * Carries what lies before the cut-off into opening figures, so that the old rows can go without
 * changing later balances, points, cash and stock. The transfer functions and readStockBefore
 * compute from the old rows, so they have to run before those are deleted. writeStockOpenings runs
 * after the deletion and takes the quantities read earlier from StockCarry. None of them opens a
 * transaction of its own; errors leave as DbError, so undoing a half-done carry is up to the
 * caller's transaction.
 */
#include <QDateTime>
#include <cmath>

#include "db/Connection.h"
#include "services/BalanceAtDate.h"
#include "services/MonthBase.h"
#include "services/StockAtDate.h"
#include "tools/clearing/ClearPartRun.h"

namespace clearpart {

namespace {

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The sink's callbacks may be left empty, and calling an empty std::function throws, hence the
// test here and in bar0.
void step(const RunSink& sink, const QString& name) {
    if (sink.checkpoint) sink.checkpoint(name);
}
void bar0(const RunSink& sink, int value, int maximum) {
    if (sink.progress) sink.progress(0, value, maximum);
}

// Turns a service's false return into a DbError, so that it stops the run the same way as a
// failing statement.
[[noreturn]] void failed(const QString& what) { throw DbError(DbError::Kind::Other, 0, what); }

// The condition on base months that the cleared rows fed: months whose first day is before the
// cut-off (the opening month and, for a cut-off inside a month, that month too).
QString oldBaseMonths(const QString& cutOff, QVariantList& params) {
    // A cut-off of 2024-03-01 gives yyyymm < 202403, and the March base stays because it starts on
    // that very day. A cut-off of 2024-03-15 gives yyyymm <= 202403, because the March base is
    // older than the cut-off. The opening month '000000' sorts below real months and so matches in
    // both cases.
    const QString month = monthbase::monthOfDate(cutOff);
    params << month;
    if (cutOff.endsWith(QLatin1String("-01"))) return QStringLiteral("yyyymm < ?");
    return QStringLiteral("yyyymm <= ?");
}

// Rounds to four decimals, which drops the noise of adding doubles: 0.1 + 0.2 becomes 0.3 again.
double round4(double v) { return std::round(v * 10000.0) / 10000.0; }

}  // namespace

// Payments and receipts also count as cash movements, so their sums are kept as cashbook rows.
// These are dated on the cut-off itself: transferCashBook sums rows with sdate before it, so it
// does not count them a second time, whichever of the two runs first.
void transferRecvPay(Connection& db, const RunRequest& req, const RunSink& sink) {
    step(sink, QStringLiteral("Transfer_RecvPay"));
    for (const char* table : {"payment", "receive"}) {
        const bool receipts = QLatin1String(table) == QLatin1String("receive");
        // only the rows that this run deletes are carried
        QString sql = QStringLiteral(
                          "SELECT ocode, type, subcode, SUM(amount) FROM %1 WHERE dealdate < ?"
                          " AND type IN (1, 5, 6)")
                          .arg(QLatin1String(table));
        QVariantList params{req.cutOff};
        if (!req.custCode.isEmpty()) {
            sql += QStringLiteral(" AND ccode = ?");
            params << req.custCode;
        }
        const Recordset rs = db.query(
            sql + QStringLiteral(" GROUP BY ocode, type, subcode ORDER BY ocode, type, subcode"), params);
        bar0(sink, 0, rs.rowCount());
        for (int r = 0; r < rs.rowCount(); ++r) {
            const int type = int(rs.toInt(r, 1));
            // Type 1 stays 1, 5 becomes 3 and 6 becomes 2; the query lets no other type through,
            // so the last branch stands for 6.
            const int ctype = type == 1 ? 1 : type == 5 ? 3 : 2;
            QString sub = rs.text(r, 2).trimmed();
            // A blank subcode is booked under "1". The grouping is done by then, so a blank group
            // and a "1" group give two rows, not one merged row.
            if (sub.isEmpty()) sub = QStringLiteral("1");
            const double sum = rs.toDouble(r, 3);
            // The side follows the table and not the sign: receipts of 300 give income 300 and
            // outlay 0, payments of 300 the reverse, and a negative sum stays negative in its
            // column.
            db.exec(
                QStringLiteral("INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, income, outlay,"
                               " regucode) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {rs.value(r, 0), req.cutOff, ctype, sub, QStringLiteral("전기이월(입출전표)"),
                 receipts ? sum : 0.0, receipts ? 0.0 : sum, req.userCode});
            bar0(sink, r + 1, rs.rowCount());
        }
    }
}

// Replaces the opening balance of each customer with the balance before the cut-off. That balance
// is read into prev before cust_base is touched, and the order must stay so, since the deletions
// below remove old base rows.
void transferBaln(Connection& db, Connection& rpt, const RunRequest& req, const RunSink& sink) {
    step(sink, QStringLiteral("Transfer_Baln"));
    CustPrevRequest cp;
    cp.date = req.cutOff;
    cp.custCode = req.custCode;
    cp.side = 2;
    cp.office = 0;
    cp.currentOffice = req.currentOffice;
    // The result is left in the prevbaln table of the report connection, which the next query
    // reads.
    if (!getCustPrev(db, rpt, cp)) failed(QStringLiteral("GetCustPrev"));
    QString sql = QStringLiteral("SELECT ccode, baln_buy, baln_sale FROM prevbaln");
    QVariantList params;
    if (!req.custCode.isEmpty()) {
        sql += QStringLiteral(" WHERE ccode = ?");
        params << req.custCode;
    }
    const Recordset prev = rpt.query(sql, params);
    QVariantList monthParams;
    const QString months = oldBaseMonths(req.cutOff, monthParams);
    int deleted = 0;
    if (req.custCode.isEmpty()) {
        // The opening month falls under this condition too, so the inserts below do not double its
        // rows.
        deleted = db.exec(QStringLiteral("DELETE FROM cust_base WHERE ") + months, monthParams);
    } else {
        // Other customers keep their month bases, so this customer's old months stay too, set to the
        // carried balance (the base month of a later date is looked up over every customer).
        deleted = db.exec(QStringLiteral("DELETE FROM cust_base WHERE yyyymm = '000000' AND ccode = ?"),
                          {req.custCode});
        // The opening row is already deleted here, so the update reaches just the real months. The
        // month condition stands last in the statement, which is why monthParams is appended last.
        for (int r = 0; r < prev.rowCount(); ++r) {
            db.exec(QStringLiteral("UPDATE cust_base SET baln_buy = ?, baln_sale = ? WHERE ccode = ? AND ") +
                        months,
                    QVariantList{prev.toDouble(r, 1), prev.toDouble(r, 2), prev.value(r, 0)} + monthParams);
        }
    }
    if (sink.log)
        sink.log(QStringLiteral("[자료삭제]: %1건의 [거래처 기초잔액]자료가 삭제되었습니다.").arg(deleted));
    const QString stamp = now();
    bar0(sink, 0, prev.rowCount());
    for (int r = 0; r < prev.rowCount(); ++r) {
        const QVariant code = prev.value(r, 0);
        const double buy = prev.toDouble(r, 1), sale = prev.toDouble(r, 2);
        // Both places get the same figures: the opening row in cust_base and the copy on the
        // customer. Changing one without the other would leave them apart.
        db.exec(QStringLiteral(
                    "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', ?, ?, ?)"),
                {code, buy, sale});
        db.exec(
            QStringLiteral(
                "UPDATE customer SET cust_base_buy = ?, cust_base_sale = ?, lastmodify = ? WHERE code = ?"),
            {buy, sale, stamp, code});
        bar0(sink, r + 1, prev.rowCount());
    }
}

// Adds the points saved and used before the cut-off to each customer's base points, since the
// receipts they came from are about to go. When points are not in use, the step is still reported
// but nothing is changed.
void transferPoint(Connection& db, const RunRequest& req, const RunSink& sink) {
    step(sink, QStringLiteral("Transfer_Point"));
    if (!req.usePoints) return;
    QString custWhere;
    QVariantList custParams;
    if (!req.custCode.isEmpty()) {
        custWhere = QStringLiteral(" AND ccode = ?");
        custParams << req.custCode;
    }
    const Recordset customers =
        db.query(QStringLiteral("SELECT code, basepoint FROM customer WHERE (part = 2 OR part = 1)") +
                     (req.custCode.isEmpty() ? QString() : QStringLiteral(" AND code = ?")) +
                     QStringLiteral(" ORDER BY code"),
                 custParams);
    // Keyed by the upper-case code, so a receipt whose customer code differs in case still finds
    // its customer.
    QHash<QString, double> moved;
    // A customer can come back twice, once with points saved and once with points used as a
    // negative number. The cut-off and the optional customer code are bound once for each half, in
    // that order.
    const Recordset sums = db.query(
        QStringLiteral("SELECT ccode, SUM(savepoint) FROM receive WHERE savepoint <> 0 AND dealdate < ?") +
            custWhere +
            QStringLiteral(" GROUP BY ccode UNION ALL SELECT ccode, SUM(usepoint) * -1 FROM receive"
                           " WHERE usepoint <> 0 AND dealdate < ?") +
            custWhere + QStringLiteral(" GROUP BY ccode"),
        QVariantList{req.cutOff} + custParams + QVariantList{req.cutOff} + custParams);
    for (int r = 0; r < sums.rowCount(); ++r) moved[sums.text(r, 0).toUpper()] += sums.toDouble(r, 1);
    const QString stamp = now();
    if (customers.rowCount() > 0) bar0(sink, 0, customers.rowCount());
    for (int r = 0; r < customers.rowCount(); ++r) {
        // Base points of 100 with 50 saved and 30 used give 120. A customer without movements gets
        // 0 from the map and keeps the base points, rounded.
        const double points = round4(customers.toDouble(r, 1) + moved.value(customers.text(r, 0).toUpper()));
        db.exec(QStringLiteral("UPDATE customer SET basepoint = ?, lastmodify = ? WHERE code = ?"),
                {points, stamp, customers.value(r, 0)});
        bar0(sink, r + 1, customers.rowCount());
    }
}

// Condenses the cashbook before the cut-off into one row for each office, ctype and subcode. The
// customer code plays no part here. The new rows are dated on the cut-off, so a condition of sdate
// before it does not match them.
void transferCashBook(Connection& db, const RunRequest& req, const RunSink& sink) {
    step(sink, QStringLiteral("Transfer_CashBook"));
    const Recordset rs = db.query(
        QStringLiteral("SELECT ocode, ctype, subcode, SUM(income), SUM(outlay) FROM cashbook WHERE sdate < ?"
                       " GROUP BY ocode, ctype, subcode ORDER BY ocode, ctype, subcode"),
        {req.cutOff});
    bar0(sink, 0, rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        // Only the net is kept, on the side of its sign: income 500 and outlay 700 give -200,
        // written as income 0 and outlay 200. A net of zero still writes a row, with both sides 0.
        const double net = rs.toDouble(r, 3) - rs.toDouble(r, 4);
        db.exec(QStringLiteral("INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, income, outlay,"
                               " regucode) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {rs.value(r, 0), req.cutOff, rs.value(r, 1), rs.value(r, 2), QStringLiteral("전기이월"),
                 net >= 0 ? net : 0.0, net >= 0 ? 0.0 : -net, req.userCode});
        bar0(sink, r + 1, rs.rowCount());
    }
}

// Takes the stock before the cut-off while the old slips are still there and holds it in memory,
// so that writeStockOpenings can use it once they are gone.
StockCarry readStockBefore(Connection& db, Connection& rpt, const RunRequest& req, const RunSink& sink) {
    step(sink, QStringLiteral("Transfer_Stock"));
    StockCarry out;
    // A cross join: two offices and three storehouses give six pairs, including pairs that never
    // had stock.
    const Recordset pairs = db.query(
        QStringLiteral("SELECT o.code, s.code FROM office AS o, storehouse AS s ORDER BY o.code, s.code"));
    for (int p = 0; p < pairs.rowCount(); ++p) {
        StockCarry::Pair pair;
        pair.office = int(pairs.toInt(p, 0));
        pair.storehouse = int(pairs.toInt(p, 1));
        // every customer's slips: the quantity before the cut-off as the books give it
        if (!getStockList(db, rpt, req.cutOff, pair.office, pair.storehouse, QString(), req.currentOffice,
                          true))
            failed(QStringLiteral("GetStockList"));
        // There is no office or storehouse condition, so this relies on invnlist holding just the
        // pair asked for above and has to be read inside the loop. The sum merges several rows of
        // one product.
        const Recordset rs = rpt.query(QStringLiteral(
            "SELECT i.pcode, SUM(i.preqnt) FROM invnlist AS i GROUP BY i.pcode ORDER BY i.pcode"));
        for (int r = 0; r < rs.rowCount(); ++r) pair.quantities.push_back({rs.text(r, 0), rs.toDouble(r, 1)});
        out.pairs.push_back(std::move(pair));
        bar0(sink, p + 1, pairs.rowCount());
    }
    return out;
}

// Sets the opening stock so that it and the slips left before the cut-off together give the
// quantities read earlier. It must run after the deletion, because stockAtDate has to see just the
// slips that stay.
void writeStockOpenings(Connection& db, const StockCarry& carry, const RunRequest& req, const RunSink& sink) {
    step(sink, QStringLiteral("Transfer_Stock write"));
    QVariantList monthParams;
    const QString months = oldBaseMonths(req.cutOff, monthParams);
    // The opening month is spared because its lots keep their rows, with price and date, and just
    // have their quantity reset below.
    db.exec(QStringLiteral("DELETE FROM invn_base WHERE yyyymm <> '000000' AND ") + months, monthParams);
    // After the deletions, lots of the opening month set to 0 and no base month left before the
    // cut-off, the stock before it is what the old slips kept (another customer's) give.
    db.exec(QStringLiteral("UPDATE invn_base SET qnt = 0 WHERE yyyymm = '000000'"));
    const QString base = monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), req.cutOff);
    // If the last base month is a real month, kept stays empty and the whole quantity read earlier
    // becomes the opening.
    const bool fromOpening = base.isEmpty() || base == monthbase::kOpeningMonth;
    int counter = 0;
    for (const StockCarry::Pair& pair : carry.pairs) {
        QHash<QString, double> kept;
        if (fromOpening) {
            for (const auto& r : stockAtDate(db, req.cutOff, pair.office, pair.storehouse, QString(),
                                             req.currentOffice, true))
                kept[r.pcode.toUpper()] = r.qnt;
        }
        // every product of the books' list, and those only the kept slips move
        std::vector<std::pair<QString, double>> openings;
        for (const auto& [pcode, qnt] : pair.quantities) {
            // If the books gave 10 and the remaining slips still give 4, the opening is 6, and 6 +
            // 4 is 10 again.
            openings.push_back({pcode, qnt - kept.value(pcode.toUpper())});
            // Taken out once handled, so that the loop below meets just the products missing from
            // the list.
            kept.remove(pcode.toUpper());
        }
        // A product missing from the list counts as 0 before the cut-off: remaining slips giving 4
        // need an opening of -4.
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) openings.push_back({it.key(), -it.value()});
        bar0(sink, 0, int(openings.size()));
        for (const auto& [pcode, opening] : openings) {
            // A product may have several opening lots, all set to 0 above. The whole opening goes
            // onto the one with the lowest rowid, so their sum is right. MIN over no rows gives
            // NULL, which leads to the insert.
            const QVariant first = db.scalar(
                QStringLiteral(
                    "SELECT MIN(rowid) FROM invn_base WHERE ocode = ? AND scode = ? AND yyyymm = '000000'"
                    " AND pcode = ?"),
                {pair.office, pair.storehouse, pcode});
            if (!first.isNull() && first.isValid()) {
                db.exec(QStringLiteral("UPDATE invn_base SET qnt = ? WHERE rowid = ?"), {opening, first});
            } else {
                db.exec(
                    QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                                   " VALUES ('000000', ?, ?, ?, 0, '0000-00-00', ?)"),
                    {pair.office, pair.storehouse, pcode, opening});
            }
            // The counter runs on through all pairs, while the bar starts again for each pair.
            if (sink.caption) sink.caption(QString::number(++counter));
        }
    }
}

}  // namespace clearpart
