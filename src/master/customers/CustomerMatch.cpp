/*
 * Lists products or small classes with the assignment of one customer and side, and adds or
 * removes such assignments. The kind given to the constructor selects the table and key column, so
 * the same assign and unassign code serves both kinds. list() builds its statement piece by piece
 * and must add values in the order of the placeholders. In its result a non-null cpcode marks an
 * assigned row.
 */
#include "master/customers/CustomerMatch.h"

#include <QDateTime>

#include "common/SqlSearch.h"
#include "db/Connection.h"

namespace {
QString stamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
// marks(3) gives "?,?,?". Both callers return early on an empty list, so an empty IN () is never
// built.
QString marks(qsizetype n) {
    QStringList l;
    for (qsizetype i = 0; i < n; ++i) l << QStringLiteral("?");
    return l.join(QLatin1Char(','));
}
}  // namespace

// This name and keyColumn() come from fixed literals and are formatted into the SQL text; they
// must stay a matching pair, since each table has its own key column.
QString CustomerMatchStore::table() const {
    return m_kind == MatchKind::Product ? QStringLiteral("custprodmatch") : QStringLiteral("custpclassmatch");
}
QString CustomerMatchStore::keyColumn() const {
    return m_kind == MatchKind::Product ? QStringLiteral("pcode") : QStringLiteral("pccode");
}

Recordset CustomerMatchStore::list(const MatchFilter& f) {
    // The INNER JOIN drops rows without an assignment. The LEFT JOIN keeps them with a null
    // cpcode, which All shows as it is and Unassigned then picks out with IS NULL.
    const QString join =
        f.state == MatchState::Assigned ? QStringLiteral(" INNER JOIN ") : QStringLiteral(" LEFT JOIN ");
    QVariantList params;
    QString sql;
    if (m_kind == MatchKind::Product) {
        sql = QStringLiteral(
                  "SELECT p.code, p.code2, p.bcode, p.name AS pname, p.norm, p.bigo, d.buyprice, d.saleprice,"
                  " p.bmanage, cp.pcode AS cpcode FROM product_m AS p"
                  " INNER JOIN pclass AS c ON p.classcode = c.code"
                  " INNER JOIN product_d AS d ON p.code = d.pcode") +
              join +
              QStringLiteral(
                  "custprodmatch AS cp ON cp.pcode = p.code AND cp.ccode = ? AND cp.btype = ?"
                  " WHERE d.ocode = ? AND p.hidden = 0");
        // Customer and side belong to the ON clause of the join and office to WHERE. If the first
        // two were tested in WHERE, the LEFT JOIN would lose its unassigned rows.
        params << f.customer << f.side << f.office;
        if (f.state == MatchState::Unassigned) sql += QStringLiteral(" AND cp.pcode IS NULL");
        if (!f.withSets) sql += QStringLiteral(" AND p.bmanage <> 2");
        if (!f.smallClass.isEmpty()) {
            sql += QStringLiteral(" AND p.classcode = ?");
            params << f.smallClass;
        }
    } else {
        // The names of the upper classes are found through the path: a small class whose fullpath
        // begins with "0102" takes the level 0 class beginning with "01" and the level 1 class
        // beginning with "0102". Both joins are inner, so a class lacking either one is not
        // listed.
        sql = QStringLiteral(
                  "SELECT cb.name AS bname, cm.name AS mname, c.name, c.code, cp.pccode AS cpcode FROM "
                  "pclass AS c"
                  " INNER JOIN pclass AS cb ON substr(cb.fullpath, 1, 2) = substr(c.fullpath, 1, 2)"
                  " AND cb.plevel = 0"
                  " INNER JOIN pclass AS cm ON substr(cm.fullpath, 1, 4) = substr(c.fullpath, 1, 4)"
                  " AND cm.plevel = 1") +
              join +
              QStringLiteral(
                  "custpclassmatch AS cp ON cp.pccode = c.code AND cp.ccode = ? AND cp.btype = ?"
                  " WHERE c.plevel = 2");
        params << f.customer << f.side;
        if (f.state == MatchState::Unassigned) sql += QStringLiteral(" AND cp.pccode IS NULL");
    }
    // A given small class takes precedence: the path prefix is applied only when none is set.
    if (f.smallClass.isEmpty())
        appendAnd(sql, params, startsWithCondition(QStringLiteral("c.fullpath"), f.pathPrefix));
    if (!f.findText.isEmpty()) {
        // This call adds its own values to params, so it has to stay after the prefix condition
        // and before the supplier, as the placeholders do.
        const QString cond = findConditionParams(f.findColumns, f.findText, f.findMode, params);
        if (!cond.isEmpty()) sql += QStringLiteral(" AND ") + cond;
    }
    if (m_kind == MatchKind::Product) {
        if (!f.supplier.isEmpty()) {
            sql += QStringLiteral(" AND p.ccode = ?");
            params << f.supplier;
        }
        sql += f.orderBy == 0 ? QStringLiteral(" ORDER BY p.code, p.name, p.norm")
                              : QStringLiteral(" ORDER BY p.name, p.norm, p.code");
    } else {
        sql += f.orderBy == 0 ? QStringLiteral(" ORDER BY c.code, c.name")
                              : QStringLiteral(" ORDER BY c.name, c.code");
    }
    return m_db.query(sql, params);
}

// Rows that exist already are left alone, lastmodify included. The several-customer form does this
// in one statement, the other with a count before the insert.
bool CustomerMatchStore::assign(const QStringList& customers, bool multiple, const QString& key, int side) {
    if (customers.isEmpty()) return false;
    const QString now = stamp();
    if (multiple) {
        // The first three values fill the SELECT list, the next two the join, and the customer
        // codes the IN list. The join with "cp.ccode IS NULL" leaves out customers that have the
        // row: of three codes with one assigned, two rows are inserted. Codes not found in
        // customer insert nothing.
        QVariantList params{key, side, now, key, side};
        for (const QString& c : customers) params << c;
        m_db.exec(
            QStringLiteral(
                "INSERT INTO %1 (ccode, %2, btype, lastmodify) SELECT c.code, ?, ?, ? FROM customer AS c"
                " LEFT JOIN %1 AS cp ON c.code = cp.ccode AND cp.%2 = ? AND cp.btype = ?"
                " WHERE c.code IN (%3) AND cp.ccode IS NULL")
                .arg(table(), keyColumn(), marks(customers.size())),
            params);
        return true;
    }
    // Without multiple only the first code of the list is used, whatever its length.
    const QString& customer = customers.first();
    if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ccode = ? AND %2 = ? AND btype = ?")
                        .arg(table(), keyColumn()),
                    {customer, key, side})
            .toLongLong() > 0)
        return true;
    return m_db.exec(QStringLiteral("INSERT INTO %1 (ccode, %2, btype, lastmodify) VALUES (?, ?, ?, ?)")
                         .arg(table(), keyColumn()),
                     {customer, key, side, now}) > 0;
}

int CustomerMatchStore::unassign(const QStringList& customers, const QString& key, int side) {
    if (customers.isEmpty()) return 0;
    // Key and side come before the codes because their placeholders stand before the IN list.
    QVariantList params{key, side};
    for (const QString& c : customers) params << c;
    return m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND btype = ? AND ccode IN (%3)")
                         .arg(table(), keyColumn(), marks(customers.size())),
                     params);
}
