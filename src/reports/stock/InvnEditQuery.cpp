/*
 * Reads stock adjustments with one SELECT that grows by a condition for each filter field in use,
 * its bound values appended in the same order as their placeholders.
 */
#include "reports/stock/InvnEditQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"

std::vector<InvnEditLine> readInvnEdits(Connection& db, const InvnEditFilter& f) {
    QString sql = QStringLiteral(
        "SELECT i.code, i.dealdate, i.pcode, p.name, p.norm, i.scode, s.name, i.price, i.qnt, i.bigo"
        " FROM invn_edit i INNER JOIN product_m p ON i.pcode = p.code INNER JOIN storehouse s ON i.scode = "
        "s.code"
        " WHERE i.dealdate >= ? AND i.dealdate <= ?");
    QVariantList p{f.from, f.to};
    if (f.office > 0) {
        sql += QStringLiteral(" AND i.ocode = ?");
        p << f.office;
    }
    if (f.storehouse > 0) {
        sql += QStringLiteral(" AND i.scode = ?");
        p << f.storehouse;
    }
    if (!f.pcode.isEmpty()) {
        sql += QStringLiteral(" AND i.pcode = ?");
        p << f.pcode;
    }
    // Any other kind adds no condition, so adjustments with quantity 0 appear only when neither
    // direction is asked for.
    if (f.kind == 1) sql += QStringLiteral(" AND i.qnt > 0");
    if (f.kind == 2) sql += QStringLiteral(" AND i.qnt < 0");
    sql += QStringLiteral(" ORDER BY i.dealdate, p.name, p.norm, i.pcode, i.scode, i.code");
    std::vector<InvnEditLine> out;
    forEachRow(db, sql, p, [&](const RowView& r) {
        // Values are taken by position and must follow both the SELECT list and the field order of
        // InvnEditLine.
        out.push_back({r.toInt(0), r.text(1), r.text(2), r.text(3), r.text(4), int(r.toInt(5)), r.text(6),
                       r.toDouble(7), r.toDouble(8), r.text(9)});
    });
    return out;
}
