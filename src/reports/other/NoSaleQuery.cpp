/*
 * Finds the customers for whom no sales line meets the given line conditions. readNoSaleList
 * collects the customer conditions, then sets the subquery built by countedLine behind NOT EXISTS.
 * Values are bound by position, so parameters have to be appended in the order in which their
 * question marks appear in the text.
 */
#include "reports/other/NoSaleQuery.h"

#include "common/SqlSearch.h"
#include "db/Connection.h"

namespace {

// A line counts when it is the customer's, in the period and meets every line condition; with a
// class chosen only lines of a product of that class count.
SqlCondition countedLine(const NoSaleFilter& f) {
    // This c is the condition being built; the c inside the SQL text is the customer of the
    // enclosing statement.
    SqlCondition c;
    c.sql = QStringLiteral("SELECT 1 FROM sale AS s");
    // The class tables are joined only when a class is chosen. Being inner joins, they drop lines
    // whose product or class has no master row.
    if (!f.classPath.isEmpty())
        c.sql += QStringLiteral(
            " JOIN product_m AS pm ON pm.code = s.pcode JOIN pclass AS pc ON pc.code = pm.classcode");
    // c.code refers to the outer query, so this text works only inside a statement that names the
    // customer table c.
    c.sql += QStringLiteral(" WHERE s.ccode = c.code AND s.dealdate BETWEEN ? AND ?");
    c.params << f.dateFrom << f.dateTo;
    // A narrower line condition makes the customer list longer: someone who bought only product A
    // is listed when product B is chosen.
    if (!f.productCode.isEmpty()) {
        c.sql += QStringLiteral(" AND s.pcode = ?");
        c.params << f.productCode;
    } else if (!f.productPattern.isEmpty()) {
        c.sql += QStringLiteral(" AND s.pname LIKE ?");
        c.params << f.productPattern;
    }
    if (!f.lineCharge.isEmpty()) {
        c.sql += QStringLiteral(" AND s.charge = ?");
        c.params << f.lineCharge;
    }
    if (f.storehouse > 0) {
        c.sql += QStringLiteral(" AND s.scode = ?");
        c.params << f.storehouse;
    }
    // The alias pc exists only through the join above, which depends on the same classPath.
    appendAnd(c.sql, c.params, startsWithCondition(QStringLiteral("pc.fullpath"), f.classPath));
    return c;
}

}  // namespace

std::vector<NoSaleRecord> readNoSaleList(Connection& db, const NoSaleFilter& f) {
    // The LEFT JOINs keep customers without a person in charge or a group; those names are then
    // NULL.
    QString sql = QStringLiteral(
        "SELECT c.code, c.compname, c.compalias, g.name AS gname, c.ceoname, u.name AS rname, c.telno1,"
        " c.hpno, c.fax, c.compsn, c.curn_baln_sale AS curn_baln, c.billday, c.zipcode, c.addr1, c.addr2,"
        " c.status, c.item, c.email, c.loginid, c.bigo, c.\"note\", c.taxmode, c.telno2, c.telno3,"
        " c.telno4, c.limitbaln"
        " FROM customer AS c LEFT JOIN local_user AS u ON c.charge = u.code"
        " LEFT JOIN custgroup AS g ON c.gcode = g.code"
        " WHERE c.part IN (1, 2) AND c.hidden = 0");
    QVariantList params;
    // This condition stays in force together with a chosen customer, so a customer of another
    // office appears only if shared.
    if (f.office > 0) {
        sql += QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)");
        params << f.office;
    }
    if (!f.custCode.isEmpty()) {
        sql += QStringLiteral(" AND c.code = ?");
        params << f.custCode;
    } else if (!f.custCodes.isEmpty()) {
        appendAnd(sql, params, inCondition(QStringLiteral("c.code"), f.custCodes));
    }
    if (f.group > 0) {
        sql += QStringLiteral(" AND c.gcode = ?");
        params << f.group;
    }
    if (!f.findWord.isEmpty() && !f.findColumns.isEmpty()) {
        // params is handed over at this point so that the search values stand between those of the
        // group and of the person in charge.
        const QString c = findConditionParams(f.findColumns, f.findWord, f.findMode, params);
        if (!c.isEmpty()) sql += QStringLiteral(" AND ") + c;
    }
    if (!f.custCharge.isEmpty()) {
        sql += QStringLiteral(" AND c.charge = ?");
        params << f.custCharge;
    }
    const SqlCondition line = countedLine(f);
    sql += QStringLiteral(" AND NOT EXISTS (") + line.sql + QStringLiteral(")");
    // The subquery is the last part with question marks, so its values come last.
    params << line.params;
    sql += QStringLiteral(" ORDER BY c.compalias, c.compname, c.code");

    const Recordset rs = db.query(sql, params);
    std::vector<NoSaleRecord> out;
    out.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        NoSaleRecord x;
        // The counter follows the SELECT list from code at 0 to limitbaln at 25. A column added in
        // the middle needs its assignment at the same place, or the later fields shift.
        int i = 0;
        x.code = rs.text(r, i++);
        x.compname = rs.text(r, i++);
        x.compalias = rs.text(r, i++);
        x.gname = rs.text(r, i++);
        x.ceoname = rs.text(r, i++);
        x.rname = rs.text(r, i++);
        x.telno1 = rs.text(r, i++);
        x.hpno = rs.text(r, i++);
        x.fax = rs.text(r, i++);
        x.compsn = rs.text(r, i++);
        x.balance = rs.toDouble(r, i++);
        x.billday = rs.toDouble(r, i++);
        x.zipcode = rs.text(r, i++);
        x.addr1 = rs.text(r, i++);
        x.addr2 = rs.text(r, i++);
        x.status = rs.text(r, i++);
        x.item = rs.text(r, i++);
        x.email = rs.text(r, i++);
        x.loginid = rs.text(r, i++);
        x.bigo = rs.text(r, i++);
        x.note = rs.text(r, i++);
        x.taxmode = rs.text(r, i++);
        x.telno2 = rs.text(r, i++);
        x.telno3 = rs.text(r, i++);
        x.telno4 = rs.text(r, i++);
        x.limitbaln = rs.toDouble(r, i++);
        out.push_back(std::move(x));
    }
    return out;
}
