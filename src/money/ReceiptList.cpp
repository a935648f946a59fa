/*
 * Builds one SELECT over the receive or payment table joined to customer, runs it with bound
 * values and copies the result into list rows. The SQL text and the parameter list grow side by
 * side, so their order must agree. The column positions in the SELECT are the indexes read in the
 * loop.
 */
#include "money/ReceiptList.h"

#include "db/Connection.h"

QList<ReceiptListRow> ReceiptList::query(const ReceiptFilter& f) {
    // Set-off rows are read from payment whatever f.side says, so a set-off pair shows once, as
    // its payment half.
    const int side = f.offsetOnly ? 0 : f.side;
    QString sql =
        QStringLiteral(
            "SELECT r.code, r.dealdate, r.ccode, c.compname, r.amount, r.dc, r.type, r.submemo, r.subcode,"
            " r.usepoint, r.savepoint, r.bigo FROM ") +
        moneyTable(side) +
        QStringLiteral(
            " AS r, customer AS c WHERE r.ccode = c.code AND r.ocode = ?"
            " AND r.dealdate BETWEEN ? AND ?");
    QVariantList params{f.office, f.fromDate, f.toDate};
    // Condition and value are added together; a placeholder without its value would break the
    // query.
    if (!f.ccode.isEmpty()) {
        sql += QStringLiteral(" AND r.ccode = ?");
        params << f.ccode;
    }
    sql += f.offsetOnly ? QStringLiteral(" AND r.type = 7") : QStringLiteral(" AND r.type <> 7");
    sql += QStringLiteral(" ORDER BY r.dealdate, c.compname, r.code");
    const Recordset rs = m_db.query(sql, params);
    QList<ReceiptListRow> out;
    out.reserve(rs.rowCount());
    for (int i = 0; i < rs.rowCount(); ++i) {
        ReceiptListRow l;
        l.row.side = side;
        l.row.code = rs.toInt(i, 0);
        l.row.dealdate = rs.text(i, 1);
        l.row.ccode = rs.text(i, 2);
        l.compname = rs.text(i, 3);
        l.row.amount = rs.toDouble(i, 4);
        l.row.dc = rs.toDouble(i, 5);
        l.row.type = int(rs.toInt(i, 6));
        l.row.submemo = rs.text(i, 7);
        l.row.subcode = rs.text(i, 8);
        l.row.usepoint = rs.toDouble(i, 9);
        l.row.savepoint = rs.toDouble(i, 10);
        l.row.bigo = rs.text(i, 11);
        out << l;
    }
    return out;
}
