/*
 * Reads the last deal per product and customer of one side within a period. The WHERE text and the
 * parameter list grow in step, and a window function then keeps one line of a group.
 */
#include "reports/other/LastPriceQuery.h"

#include "common/SqlSearch.h"
#include "db/Connection.h"

std::vector<LastPriceRecord> readLastPrices(Connection& db, const LastPriceFilter& f) {
    QString where = QStringLiteral(" WHERE s.tcode = 1 AND s.dealdate BETWEEN ? AND ?");
    QVariantList params{f.dateFrom, f.dateTo};
    // A chosen customer lifts the office condition, so that customer's lines from other offices
    // count too.
    if (!f.custCode.isEmpty()) {
        where += QStringLiteral(" AND s.ccode = ?");
        params << f.custCode;
    } else if (f.custCodes.isEmpty()) {
        where += QStringLiteral(" AND s.ocode = ?");
        params << f.office;
    } else {
        appendAnd(where, params, inCondition(QStringLiteral("s.ccode"), f.custCodes));
    }
    if (!f.productCode.isEmpty()) {
        where += QStringLiteral(" AND s.pcode = ?");
        params << f.productCode;
    } else if (!f.productPattern.isEmpty()) {
        where += QStringLiteral(" AND s.pname LIKE ?");
        params << f.productPattern;
    }
    // the newest line of each group: its date is the group's last date, its code the greatest of
    // that date
    const QString sql =
        QStringLiteral(
            "SELECT pcode, pname, pnorm, ccode, compalias, price, dealdate, qnt FROM ("
            "SELECT s.pcode, s.pname, s.pnorm, s.ccode, c.compalias, s.price, s.dealdate, s.qnt,"
            " ROW_NUMBER() OVER (PARTITION BY s.pcode, s.pname, s.pnorm, s.ccode"
            " ORDER BY s.dealdate DESC, s.code DESC) AS n FROM ") +
        QLatin1String(f.side == 0 ? "buy" : "sale") +
        QStringLiteral(" AS s JOIN customer AS c ON s.ccode = c.code") + where +
        QStringLiteral(") WHERE n = 1 ORDER BY pname, pnorm, pcode, compalias, ccode");
    const Recordset rs = db.query(sql, params);
    std::vector<LastPriceRecord> out;
    out.reserve(size_t(rs.rowCount()));
    // The record is filled by position: the SELECT list and the members of LastPriceRecord must
    // keep the same order.
    for (int r = 0; r < rs.rowCount(); ++r)
        out.push_back({rs.text(r, 0), rs.text(r, 1), rs.text(r, 2), rs.text(r, 3), rs.text(r, 4),
                       rs.toDouble(r, 5), rs.text(r, 6), rs.toDouble(r, 7)});
    return out;
}
