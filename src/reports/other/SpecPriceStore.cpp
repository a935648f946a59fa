/*
 * Reads and deletes special prices and special discounts, which lie in two tables handled by the
 * same statements. The discounts flag selects the table through specPriceTable, and has to be the
 * same for reading a key and deleting by it.
 */
#include "reports/other/SpecPriceStore.h"

#include "common/SqlSearch.h"
#include "db/Connection.h"

// Both tables need the columns named in the statements below, since only the table name changes.
QString specPriceTable(bool discounts) {
    return discounts ? QStringLiteral("special_dc") : QStringLiteral("special_price");
}

std::vector<SpecPriceRecord> readSpecPrices(Connection& db, const SpecPriceFilter& f) {
    // The period is compared with the first day alone: a price that began before it is not listed,
    // even if it is still valid.
    QString sql = QStringLiteral(
                      "SELECT s.pcode, p.name, p.norm, s.ccode, c.compalias, s.amount, s.sdate, s.edate,"
                      " s.code FROM ") +
                  specPriceTable(f.discounts) +
                  QStringLiteral(
                      " AS s JOIN product_m AS p ON s.pcode = p.code JOIN customer AS c ON s.ccode = c.code"
                      " WHERE s.sdate BETWEEN ? AND ? AND s.part = ?");
    QVariantList params{f.dateFrom, f.dateTo, f.side};
    if (!f.custCode.isEmpty()) {
        sql += QStringLiteral(" AND s.ccode = ?");
        params << f.custCode;
    } else if (f.custCodes.isEmpty()) {
        // The office is the customer's here, and a chosen customer is not tied to it.
        sql += QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)");
        params << f.office;
    } else {
        appendAnd(sql, params, inCondition(QStringLiteral("s.ccode"), f.custCodes));
    }
    if (!f.productCode.isEmpty()) {
        sql += QStringLiteral(" AND s.pcode = ?");
        params << f.productCode;
    } else if (!f.productPattern.isEmpty()) {
        sql += QStringLiteral(" AND p.name LIKE ?");
        params << f.productPattern;
    }
    sql += QStringLiteral(" ORDER BY p.name, p.norm, p.code, c.compalias, c.compname, c.code");
    const Recordset rs = db.query(sql, params);
    std::vector<SpecPriceRecord> out;
    out.reserve(size_t(rs.rowCount()));
    // Filled by position, so the SELECT list and SpecPriceRecord must keep the same order.
    for (int r = 0; r < rs.rowCount(); ++r)
        out.push_back({rs.text(r, 0), rs.text(r, 1), rs.text(r, 2), rs.text(r, 3), rs.text(r, 4),
                       rs.toDouble(r, 5), rs.text(r, 6), rs.text(r, 7), rs.toInt(r, 8)});
    return out;
}

int deleteSpecPrice(Connection& db, bool discounts, qint64 code) {
    return db.exec(
        QStringLiteral("DELETE FROM ") + specPriceTable(discounts) + QStringLiteral(" WHERE code = ?"),
        {code});
}
