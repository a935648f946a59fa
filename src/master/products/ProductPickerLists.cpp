/*
 * Runs three small look-ups for the picker, each from fixed SQL text with the caller's values
 * bound in the order of their marks.
 */
#include "master/products/ProductPickerLists.h"

#include "master/products/ProductPickerQuery.h"

Recordset pickerClassList(Connection& db, const QString& pathPrefix, bool assignedOnly,
                          const QString& customer, int side, bool byName) {
    QString sql = QStringLiteral("SELECT pc.code, pc.name, pc.fullpath FROM pclass AS pc");
    QVariantList params;
    // This join stands before the WHERE, so its customer and side must enter the parameter list
    // ahead of the path pattern.
    if (assignedOnly) {
        sql += QStringLiteral(
            " JOIN custpclassmatch AS cp2 ON cp2.pccode = pc.code AND cp2.ccode = ? AND cp2.btype = ?");
        params << customer << side;
    }
    sql += QStringLiteral(" WHERE pc.plevel = 2");
    if (!pathPrefix.isEmpty()) {
        sql += QStringLiteral(" AND pc.fullpath LIKE ?") + likeEscapeClause();
        // A prefix of "01" is bound as "01%", which finds the class at that path itself as well as
        // those beneath it.
        params << likeLiteral(pathPrefix) + QLatin1Char('%');
    }
    sql += byName ? QStringLiteral(" ORDER BY pc.name, pc.fullpath, pc.code")
                  : QStringLiteral(" ORDER BY pc.fullpath, pc.code, pc.name");
    return db.query(sql, params);
}

QStringList earlierTradedProducts(Connection& db, int side, const QString& customer, const QString& word,
                                  bool all) {
    if (side != 0 && side != 1) return {};
    QString sql =
        side == 1 ? QStringLiteral("SELECT pcode FROM sale") : QStringLiteral("SELECT pcode FROM buy");
    // The rows are not made distinct: a product on three matching lines comes back three times, at
    // the place of each line.
    sql += QStringLiteral(
        " WHERE ccode = ? AND pname LIKE ? ESCAPE '\\' AND pcode <> '000000' AND qnt > 0"
        " ORDER BY dealdate DESC, code DESC");
    if (!all) sql += QStringLiteral(" LIMIT 1");
    const Recordset rs = db.query(sql, {customer, QLatin1Char('%') + likeLiteral(word) + QLatin1Char('%')});
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) out << rs.text(r, 0);
    return out;
}

std::optional<double> purchasePriceChange(Connection& db, const QString& productCode) {
    // Among purchases of one day the higher code counts as newer. Prices of 1200 and then 1000
    // before it give +200; the reverse gives -200.
    const Recordset rs = db.query(QStringLiteral("SELECT price FROM buy WHERE pcode = ? AND qnt > 0"
                                                 " ORDER BY dealdate DESC, code DESC LIMIT 2"),
                                  {productCode});
    if (rs.rowCount() != 2) return std::nullopt;
    const double change = rs.toDouble(0, 0) - rs.toDouble(1, 0);
    if (change == 0) return std::nullopt;
    return change;
}
