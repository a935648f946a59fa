/*
 * Runs the two queries behind the estimate search list: the estimates themselves, and the people
 * in charge of their sites. Both take their conditions from one helper, so they cover the same
 * office, period and customer. The names come back keyed by site code, the same code each list row
 * carries, so a caller can match the two results.
 */
#include "estimates/EstimateList.h"

#include "db/Connection.h"

QString estimateStateText(int state) {
    switch (state) {
        case 1:
            return QStringLiteral("매출");
        case 2:
            return QStringLiteral("주문");
        default:
            return QString();
    }
}

namespace {
// Resets params and fills them in the order of the question marks: office, first date, last date,
// then the customer code if there is one. The returned condition must therefore follow the other
// three in the SQL text.
QString customerCondition(const EstimateFilter& f, QVariantList& params) {
    params = {f.office, f.fromDate, f.toDate};
    if (f.customerCode.isEmpty()) return QString();
    params << f.customerCode;
    return QStringLiteral(" AND m.ccode = ?");
}
}  // namespace

std::vector<EstimateListRow> EstimateList::query(const EstimateFilter& f) {
    QVariantList params;
    const QString cust = customerCondition(f, params);
    // the lines are counted in a subquery: an estimate without lines, or whose customer is
    // gone, is not listed
    const Recordset rs = m_db.query(
        QStringLiteral("SELECT m.estidate, m.ccode, c.compname, m.amount, d.cnt, m.title, m.derivedate,"
                       " m.code, m.state, m.gcode"
                       " FROM estimate_m AS m"
                       " JOIN (SELECT mcode, COUNT(*) AS cnt FROM estimate_d GROUP BY mcode) AS d"
                       " ON d.mcode = m.code"
                       " JOIN customer AS c ON c.code = m.ccode"
                       " WHERE m.ocode = ? AND m.estidate BETWEEN ? AND ?") +
            cust + QStringLiteral(" ORDER BY m.code"),
        params);
    std::vector<EstimateListRow> rows;
    rows.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        // Columns are read by position, so a change to the select list must be matched by the
        // indexes here.
        EstimateListRow r;
        r.estimateDate = rs.text(i, 0);
        r.customerCode = rs.text(i, 1);
        r.customerName = rs.text(i, 2);
        r.amount = rs.toDouble(i, 3);
        r.lineCount = int(rs.toInt(i, 4));
        r.title = rs.text(i, 5);
        r.deliveryDate = rs.text(i, 6);
        r.code = rs.text(i, 7);
        r.state = int(rs.toInt(i, 8));
        r.siteCode = rs.toInt(i, 9);
        rows.push_back(std::move(r));
    }
    return rows;
}

QHash<qint64, QString> EstimateList::siteCharges(const EstimateFilter& f) {
    QVariantList params;
    const QString cust = customerCondition(f, params);
    // An estimate whose site or user row is missing drops out of the join. Grouping folds a site
    // used by several estimates into one row per user name.
    const Recordset rs =
        m_db.query(QStringLiteral("SELECT g.code, u.name FROM estimate_m AS m, constrt AS g, local_user AS u"
                                  " WHERE m.gcode = g.code AND g.charge = u.code AND g.charge <> ''"
                                  " AND m.ocode = ? AND m.estidate BETWEEN ? AND ?") +
                       cust + QStringLiteral(" GROUP BY g.code, u.name"),
                   params);
    // a site without a person (charge empty, the schema's placeholder user) is not named
    QHash<qint64, QString> names;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const qint64 code = rs.toInt(i, 0);
        // the first row of a site wins, as a search from the top finds it
        if (!names.contains(code)) names.insert(code, rs.text(i, 1));
    }
    return names;
}
