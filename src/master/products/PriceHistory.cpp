/*
 * Fetches a product's own price and its slip lines for one customer, then marks or thins the lines
 * by price change. priceHistoryRows relies on the newest-first order that priceHistoryLines
 * returns. side picks the table or column in both queries, and any value but 0 means sales.
 */
#include "master/products/PriceHistory.h"

#include <optional>

#include "common/NumberFormat.h"
#include "db/Connection.h"

std::vector<ShownPriceLine> priceHistoryRows(const std::vector<PriceLine>& lines, bool onlyChanges) {
    std::vector<ShownPriceLine> out;
    // Empty until the first line, so that a first price of 0 still counts as changed.
    std::optional<double> last;
    for (const PriceLine& l : lines) {
        // Prices 120, 120, 100, 120 are marked yes, no, yes, yes; with onlyChanges three lines
        // remain, as a price that returns starts a new run.
        const bool changed = !last || *last != l.price;
        if (changed) last = l.price;
        if (onlyChanges && !changed) continue;
        out.push_back({l, changed});
    }
    return out;
}

PriceHistoryProduct priceHistoryProduct(Connection& db, const QString& prodCode, int side, int office) {
    PriceHistoryProduct p;
    Recordset rs =
        db.query(QStringLiteral("SELECT p.name, p.norm, d.%1 FROM product_m AS p INNER JOIN product_d AS d"
                                " ON p.code = d.pcode WHERE p.code = ? AND d.ocode = ?")
                     .arg(side == 0 ? QStringLiteral("buyprice") : QStringLiteral("saleprice")),
                 {prodCode, office});
    if (rs.rowCount() == 0) return p;
    p.found = true;
    p.title = appendParenthesized(rs.text(0, 0), rs.value(0, 1));
    p.price = rs.toDouble(0, 2);
    return p;
}

std::vector<PriceLine> priceHistoryLines(Connection& db, int side, const QString& custCode,
                                         const QString& prodCode, const QString& from, const QString& to) {
    Recordset rs =
        db.query(QStringLiteral("SELECT dealdate, qnt, price FROM %1 WHERE ccode = ? AND pcode = ?"
                                " AND dealdate >= ? AND dealdate <= ? ORDER BY dealdate DESC, code DESC")
                     .arg(side == 0 ? QStringLiteral("buy") : QStringLiteral("sale")),
                 {custCode, prodCode, from, to});
    std::vector<PriceLine> lines;
    lines.reserve(size_t(rs.rowCount()));
    // The query gives quantity before price but PriceLine holds price first, hence column 2 ahead
    // of column 1.
    for (int i = 0; i < rs.rowCount(); ++i)
        lines.push_back({rs.text(i, 0), rs.toDouble(i, 2), rs.toDouble(i, 1)});
    return lines;
}
