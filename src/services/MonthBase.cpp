/*
 * Rolls month bases forward: the state stored for the nearest earlier base month plus the
 * documents dated from then up to the day before the new month gives the new rows. Customer
 * balances are computed in a single INSERT ... SELECT, while stock lots are loaded into a
 * LotEngine, consumed there and written back. Months and dates are compared as fixed-width text,
 * so text order must equal time order. Each rebuild reads what an earlier one wrote, so successive
 * months have to be rebuilt from the oldest to the newest.
 */
#include "services/MonthBase.h"

#include <QDate>
#include <QHash>

#include "db/Connection.h"
#include "services/StockLots.h"

namespace monthbase {

QString nextMonth(const QString& yyyymm) {
    if (yyyymm == kOpeningMonth || yyyymm.size() != 6) return yyyymm;
    int y = yyyymm.left(4).toInt(), m = yyyymm.mid(4, 2).toInt() + 1;
    if (m > 12) m = 1, ++y;
    // Padding to four and two digits keeps text order equal to month order, which MAX(yyyymm) and
    // the month comparisons rely on.
    return QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

QString previousMonth(const QString& yyyymm) {
    if (yyyymm == kOpeningMonth || yyyymm.size() != 6) return yyyymm;
    int y = yyyymm.left(4).toInt(), m = yyyymm.mid(4, 2).toInt() - 1;
    // "201001" gives month 0, which becomes month 12 of the year before: "200912".
    if (m < 1) m = 12, --y;
    return QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

QString firstDayOfBase(const QString& yyyymm) {
    if (yyyymm.size() != 6) return QString();
    return yyyymm.left(4) + QLatin1Char('-') + yyyymm.mid(4, 2) + QStringLiteral("-01");
}

QString lastDayBefore(const QString& yyyymm) {
    // The calendar handles month lengths and leap years: "200803" gives "2008-02-29".
    const QDate first(yyyymm.left(4).toInt(), yyyymm.mid(4, 2).toInt(), 1);
    return first.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
}

QString monthOfDate(const QString& date) { return date.left(4) + date.mid(5, 2); }

QString dayBefore(const QString& date) {
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) : date;
}

QString lastBaseMonth(Connection& db, const QString& table, const QString& date) {
    // A table name cannot be bound as a value, so it is placed in the text; pass only fixed table
    // names.
    const QString sql = QStringLiteral("SELECT MAX(yyyymm) FROM %1").arg(table);
    const QVariant v = date.isEmpty()
                           ? db.scalar(sql)
                           : db.scalar(sql + QStringLiteral(" WHERE yyyymm <= ?"), {monthOfDate(date)});
    // MAX over no rows still returns one row holding NULL, which becomes the empty text meaning no
    // base month.
    return v.isNull() ? QString() : v.toString();
}

QString baseMonthBelow(Connection& db, const QString& table, const QString& month) {
    const QVariant v =
        db.scalar(QStringLiteral("SELECT MAX(yyyymm) FROM %1 WHERE yyyymm < ?").arg(table), {month});
    return v.isNull() ? QString() : v.toString();
}

void rebuildCustBase(Connection& db, const QString& month) {
    // Clearing the month first lets the rebuild be repeated without doubling rows. The source
    // month is strictly lower, so the deleted rows are never needed as input.
    db.exec(QStringLiteral("DELETE FROM cust_base WHERE yyyymm = ?"), {month});
    const QString prev = baseMonthBelow(db, QStringLiteral("cust_base"), month);
    // Without an earlier base month there is nothing to carry, and the month stays without rows.
    if (prev.isEmpty()) return;
    const QString from = firstDayOfBase(prev), to = lastDayBefore(month);
    // Each table is summed per customer before the join; joining the single lines of four tables
    // would multiply them with each other. The numbered placeholders let all four subqueries share
    // the same two dates.
    const QString slips = QStringLiteral(
        "(SELECT ccode, SUM(total) AS t FROM %1 WHERE dealdate >= ?1 AND dealdate <= ?2 AND gatype <> 2"
        " GROUP BY ccode)");
    const QString money = QStringLiteral(
        "(SELECT ccode, SUM(IFNULL(amount, 0) + IFNULL(dc, 0) + IFNULL(usepoint, 0)) AS t FROM %1"
        " WHERE dealdate >= ?1 AND dealdate <= ?2 GROUP BY ccode)");
    // The earlier base drives the joins, so a customer without movements is still carried, and one
    // without a row there gets none here. A sales balance of 1000 with slips of 300 and receipts
    // of 200 becomes 1100.
    db.exec(QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale)"
                           " SELECT ?3, b.ccode,"
                           " IFNULL(b.baln_buy, 0) + IFNULL(bs.t, 0) - IFNULL(pm.t, 0),"
                           " IFNULL(b.baln_sale, 0) + IFNULL(ss.t, 0) - IFNULL(rv.t, 0)"
                           " FROM cust_base b"
                           " LEFT JOIN %1 bs ON bs.ccode = b.ccode LEFT JOIN %2 ss ON ss.ccode = b.ccode"
                           " LEFT JOIN %3 pm ON pm.ccode = b.ccode LEFT JOIN %4 rv ON rv.ccode = b.ccode"
                           " WHERE b.yyyymm = ?4 ORDER BY b.ccode")
                .arg(slips.arg(QStringLiteral("buy")), slips.arg(QStringLiteral("sale")),
                     money.arg(QStringLiteral("payment")), money.arg(QStringLiteral("receive"))),
            {from, to, month, prev});
}

namespace {

// The closing's walk: lots per office, storehouse and product; purchases cost their price and
// consecutive purchases of one cost join; a zero cost or a shortage takes the office's
// purchase price.
class LotBuilder {
public:
    // The price callback captures this, so a copied or moved builder would still call the old
    // object. It reads m_buyPrices, which is constructed after m_engine and filled by
    // loadProducts.
    LotBuilder(Connection& db, const LotCosting& costing)
        : m_db(db),
          m_engine({QString(), costing.priceDecimals, false, true, true, 0},
                   [this](const QString& pcode, int ocode) { return buyPrice(pcode, ocode); }) {}

    void run(const QString& month) {
        m_db.exec(QStringLiteral("DELETE FROM invn_base WHERE yyyymm = ?"), {month});
        const QString prev = baseMonthBelow(m_db, QStringLiteral("invn_base"), month);
        const QString from = firstDayOfBase(prev), to = lastDayBefore(month);
        // Prices come first because the engine may ask for them while costing. Carried lots
        // precede the receipts, and the engine is settled before anything is issued.
        loadProducts();
        // Without an earlier base month, from is empty and sorts before every date, so the lots
        // are built from all documents up to the end date.
        if (!prev.isEmpty()) carry(prev);
        incoming(from, to);
        m_engine.settle();
        outgoing(from, to);
        write(month);
    }

private:
    double buyPrice(const QString& pcode, int ocode) const {
        // The separator keeps product "1" in office 23 apart from product "12" in office 3. A
        // missing price row costs 0.
        return m_buyPrices.value(pcode + QLatin1Char('\x1f') + QString::number(ocode), 0.0);
    }

    void loadProducts() {
        Recordset d = m_db.query(QStringLiteral("SELECT pcode, ocode, buyprice FROM product_d"));
        m_buyPrices.reserve(d.rowCount());
        for (int r = 0; r < d.rowCount(); ++r)
            m_buyPrices.insert(d.text(r, 0) + QLatin1Char('\x1f') + QString::number(d.toInt(r, 1)),
                               d.toDouble(r, 2));
    }

    void carry(const QString& prev) {
        // The test is for non-zero, not positive, so shortages are carried as well. Sorting by
        // indate within a group hands the engine the oldest lots first.
        Recordset rs = m_db.query(
            QStringLiteral("SELECT pcode, ocode, scode, price, indate, qnt FROM invn_base"
                           " WHERE yyyymm = ? AND qnt <> 0 ORDER BY pcode, ocode, scode, indate, code"),
            {prev});
        for (int r = 0; r < rs.rowCount(); ++r)
            m_engine.carry(rs.text(r, 0), int(rs.toInt(r, 1)), int(rs.toInt(r, 2)), rs.text(r, 4),
                           rs.toDouble(r, 3), rs.toDouble(r, 5));
    }

    void incoming(const QString& from, const QString& to) {
        // kind, group, quantity, line price, value, date, line code; per group by date, kind, code
        const QString period =
            QStringLiteral(" s.dealdate >= ?1 AND s.dealdate <= ?2 AND s.pcode <> '000000'");
        // Transfers count for the receiving office and storehouse. Sales returns are stored
        // negative and turned round: quantity -3 with total -300 comes in as 3 with value 300.
        // Purchase returns keep their negative quantity.
        const QString sql =
            QStringLiteral(
                "SELECT 1 AS kind, s.pcode, s.ocode, s.scode, s.qnt, s.price, s.total AS val, s.dealdate, "
                "s.code"
                " FROM buy s WHERE%1 AND s.gatype <> 1 AND s.qnt <> 0"
                " UNION ALL SELECT 2, s.pcode, s.ocode_i, s.scode_i, s.qnt, s.price, 0, s.dealdate, s.code"
                " FROM invn_move s WHERE%1 AND s.qnt <> 0"
                " UNION ALL SELECT 3, s.pcode, s.ocode, s.scode, s.qnt, s.price, 0, s.dealdate, s.code"
                " FROM invn_edit s WHERE%1 AND s.qnt > 0"
                " UNION ALL SELECT 4, s.pcode, s.ocode, s.scode, s.qnt, s.price, 0, s.dealdate, s.code"
                " FROM makelist_m s WHERE%1 AND s.maketype <> 1 AND s.qnt <> 0"
                " UNION ALL SELECT 5, s.pcode, s.ocode, s.scode, -s.qnt, s.price, -s.total, s.dealdate, "
                "s.code"
                " FROM sale s WHERE%1 AND s.gatype <> 1 AND s.qnt < 0"
                " ORDER BY 2, 3, 4, 8, 1, 9")
                .arg(period);
        Recordset rs = m_db.query(sql, {from, to});
        // The kind selected in SQL is cast straight to InKind, so the numbers 1 to 5 must stay in
        // step with that enum. ORDER BY counts columns from 1, these reads from 0; the ninth
        // column serves only the sorting.
        for (int r = 0; r < rs.rowCount(); ++r)
            m_engine.receive(stocklots::InKind(rs.toInt(r, 0)), rs.text(r, 1), int(rs.toInt(r, 2)),
                             int(rs.toInt(r, 3)), rs.text(r, 7), rs.toDouble(r, 4), rs.toDouble(r, 5),
                             rs.toDouble(r, 6));
    }

    void outgoing(const QString& from, const QString& to) {
        const QString period = QStringLiteral(" s.dealdate >= ?1 AND s.dealdate <= ?2");
        // Mirrors the incoming side so that no movement is counted twice: sales of zero or more
        // here, negative ones there; a transfer leaves its ocode_o and scode_o here. An adjustment
        // of -4 is issued as 4. A maketype of 1 only uses components, 2 only yields the product,
        // and other values do both.
        const QString sql =
            QStringLiteral(
                "SELECT s.pcode, s.ocode, s.scode, 1 AS kind, SUM(s.qnt) FROM sale s"
                " WHERE%1 AND s.pcode <> '000000' AND s.gatype <> 1 AND s.qnt >= 0 GROUP BY s.pcode, "
                "s.ocode, s.scode"
                " UNION ALL SELECT s.pcode, s.ocode_o, s.scode_o, 2, SUM(s.qnt) FROM invn_move s"
                " WHERE%1 AND s.pcode <> '000000' AND s.qnt <> 0 GROUP BY s.pcode, s.ocode_o, s.scode_o"
                " UNION ALL SELECT s.pcode, s.ocode, s.scode, 3, SUM(-s.qnt) FROM invn_edit s"
                " WHERE%1 AND s.pcode <> '000000' AND s.qnt < 0 GROUP BY s.pcode, s.ocode, s.scode"
                " UNION ALL SELECT d.pcode, s.ocode, s.scode, 4, SUM(d.qnt) FROM makelist_m s"
                " JOIN makelist_d d ON d.code = s.code"
                " WHERE%1 AND d.pcode <> '000000' AND s.maketype <> 2 AND d.qnt <> 0 GROUP BY d.pcode, "
                "s.ocode, s.scode"
                " ORDER BY 1, 2, 3, 4")
                .arg(period);
        Recordset rs = m_db.query(sql, {from, to});
        for (int r = 0; r < rs.rowCount(); ++r)
            m_engine.issue(rs.text(r, 0), int(rs.toInt(r, 1)), int(rs.toInt(r, 2)), true, rs.toDouble(r, 4));
    }

    void write(const QString& month) {
        // Prepared once and bound again for each lot, since a month can hold many.
        PreparedStatement ins = m_db.prepare(
            QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (const auto& [key, g] : m_engine.groups()) {
            for (const stocklots::Lot& b : g.lots) {
                // used-up lots are dropped; shortages (negative lots) are carried
                if (b.cur == 0) continue;
                // The engine keeps quantities in its own units, so they are converted back before
                // they are stored.
                ins.bindAll(
                    {month, g.ocode, g.scode, g.pcode, b.price, b.indate, stocklots::fromUnits(b.cur)});
                ins.exec();
            }
        }
    }

    Connection& m_db;
    stocklots::LotEngine m_engine;
    QHash<QString, double> m_buyPrices;
};

}  // namespace

void rebuildInvnBase(Connection& db, const QString& month, const LotCosting& costing) {
    // A new builder for each call keeps lots and prices of one rebuild out of the next.
    LotBuilder(db, costing).run(month);
}

}  // namespace monthbase
