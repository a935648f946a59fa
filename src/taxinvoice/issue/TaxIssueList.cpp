/*
 * Builds one SQL query over the sale lines still without an invoice and turns each result row into
 * a TaxIssueRow. listUnissuedTaxLines picks one of two query builders: a row per line, or a row
 * per group of customer and tax class, optionally split by site and product. Both builders append
 * the text of lineFilter while it pushes the bound values, so placeholders and params stay in
 * step. The result is read by column number, which ties each SELECT list to the indexes used in
 * the matching loop.
 */
#include "taxinvoice/issue/TaxIssueList.h"

#include <QVariantList>

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "db/Connection.h"

namespace {
using tax::Grouping;

// The conditions every grouping shares, as the line filter of the list.
QString lineFilter(const TaxIssueFilter& f, QVariantList& params) {
    // The values must be pushed in the order of the question marks, here and in the branches
    // below.
    QString w = QStringLiteral(
        " AND s.dealdate BETWEEN ? AND ? AND s.taxlistno = '' AND s.ocode = ? AND s.tcode = 1 AND s.gatype "
        "<> 2");
    params << f.fromDate << f.toDate << f.office;
    if (!f.custCode.isEmpty()) {
        w += QStringLiteral(" AND s.ccode = ?");
        params << f.custCode;
        // A site limits the list only together with its customer; without custCode the siteCode is
        // ignored and chargeCode is tried instead.
        if (f.siteCode != 0) {
            w += QStringLiteral(" AND s.gcode = ?");
            params << f.siteCode;
        }
    } else if (!f.chargeCode.isEmpty()) {
        w += QStringLiteral(" AND c.charge = ?");
        params << f.chargeCode;
    }
    // per line, a line of total 0 is left out; the sums keep it only among the codes they mark
    if (f.skipZero && f.grouping == Grouping::PerLine) w += QStringLiteral(" AND s.total <> 0");
    // The two vat filters split the lines exactly as kTaxClass does: 1 keeps class 1 and 2 keeps
    // class 0.
    if (f.vat == 1) w += QStringLiteral(" AND (s.tax <> 0 OR s.total = 0)");
    if (f.vat == 2) w += QStringLiteral(" AND s.tax = 0 AND s.total <> 0");
    return w;
}

// Class 0 needs a nonzero total without tax, such as total 5000 and tax 0. A line of total 0 falls
// into class 1, so its code joins the customer's taxed group.
const QString kTaxClass = QStringLiteral("CASE WHEN s.tax = 0 AND s.total <> 0 THEN 0 ELSE 1 END");

// Columns named after their use; the grouped queries take only shown lines into their sums.
QString groupedSql(const TaxIssueFilter& f, QVariantList& params) {
    const bool perProduct = f.grouping == Grouping::PerProduct;
    // The CASE has no ELSE, so with skipZero a line of total 0 yields NULL, which COUNT, MIN, SUM
    // and MAX pass over.
    const auto shown = [&](const QString& x) {
        return f.skipZero ? QStringLiteral("CASE WHEN s.total <> 0 THEN ") + x + QStringLiteral(" END") : x;
    };
    const QString site = f.bySite ? QStringLiteral(", s.gcode") : QString();
    // Result columns: 0 tax class, 1 to 4 customer and site, 5 line count, 6 lowest code, 7 to 10
    // amounts, 11 latest date, 12 codes. Without bySite the constants 0 and NULL hold places 3 and
    // 4, so the later numbers do not move. GROUP_CONCAT is deliberately not wrapped in shown and
    // thus keeps the codes of lines of total 0.
    QString sql = QStringLiteral("SELECT ") + kTaxClass + QStringLiteral(" AS taxtf, s.ccode, c.compname") +
                  (f.bySite ? QStringLiteral(", s.gcode, MAX(g.constname)") : QStringLiteral(", 0, NULL")) +
                  QStringLiteral(", COUNT(") + shown(QStringLiteral("1")) + QStringLiteral("), MIN(") +
                  shown(QStringLiteral("s.code")) + QStringLiteral("), SUM(") +
                  shown(QStringLiteral("s.amount")) + QStringLiteral("), SUM(") +
                  shown(QStringLiteral("s.tax")) + QStringLiteral("), SUM(") + shown(QStringLiteral("s.dc")) +
                  QStringLiteral("), SUM(") + shown(QStringLiteral("s.total")) + QStringLiteral("), MAX(") +
                  shown(QStringLiteral("s.dealdate")) + QStringLiteral("), GROUP_CONCAT(s.code)");
    // These become columns 13 to 18 and must stay at the end, behind the columns both groupings
    // share.
    if (perProduct)
        sql += QStringLiteral(", s.pcode, s.pname, s.pnorm, s.price, p.unit, SUM(") +
               shown(QStringLiteral("s.qnt")) + QLatin1Char(')');
    sql += QStringLiteral(" FROM sale AS s JOIN customer AS c ON s.ccode = c.code");
    if (perProduct) sql += QStringLiteral(" JOIN product_m AS p ON s.pcode = p.code");
    // A left join, because a line whose gcode has no constrt row must still be listed.
    if (f.bySite) sql += QStringLiteral(" LEFT JOIN constrt AS g ON g.code = s.gcode");
    sql += QStringLiteral(" WHERE 1 = 1") + lineFilter(f, params);
    sql += QStringLiteral(" GROUP BY taxtf, s.ccode, c.compname") + site;
    // The price is part of the key: one product sold at 100 and at 120 gives two rows.
    if (perProduct) sql += QStringLiteral(", s.pcode, s.pname, s.pnorm, s.price, p.unit");
    // Drops a group made up of nothing but lines of total 0, which would otherwise appear as a row
    // with count 0.
    if (f.skipZero)
        sql += QStringLiteral(" HAVING COUNT(") + shown(QStringLiteral("1")) + QStringLiteral(") > 0");
    sql += QStringLiteral(" ORDER BY c.compname, s.ccode") + site;
    if (perProduct) sql += QStringLiteral(", s.pname, s.pnorm, s.price");
    sql += QStringLiteral(", taxtf");
    return sql;
}

// The customer and site columns start at 0 here but at 1 in groupedSql, hence the first argument
// of fillCustomer.
QString perLineSql(const TaxIssueFilter& f, QVariantList& params) {
    return QStringLiteral("SELECT s.ccode, c.compname, ") +
           (f.bySite ? QStringLiteral("s.gcode, g.constname") : QStringLiteral("0, NULL")) +
           QStringLiteral(
               ", s.dealdate, s.pname, s.pnorm, s.qnt, s.price, s.amount, s.tax, s.dc, s.total, s.code, "
               "p.unit, ") +
           kTaxClass +
           QStringLiteral(
               ", s.pcode FROM sale AS s JOIN customer AS c ON s.ccode = c.code"
               " JOIN product_m AS p ON s.pcode = p.code") +
           (f.bySite ? QStringLiteral(" LEFT JOIN constrt AS g ON g.code = s.gcode") : QString()) +
           QStringLiteral(" WHERE 1 = 1") + lineFilter(f, params) +
           QStringLiteral(" ORDER BY c.compname, s.ccode") +
           (f.bySite ? QStringLiteral(", s.gcode") : QString()) + QStringLiteral(", s.dealdate, s.code");
}

// Customer, name and site of columns 2, 3, 14 and 25.
void fillCustomer(TaxIssueRow& r, const Recordset& rs, int i, int first) {
    r.custCode = rs.text(i, first);
    r.custName = rs.text(i, first + 1);
    const qint64 site = rs.toInt(i, first + 2);
    // Without a site name the row keeps its default siteCode and remark, and the customer name
    // gets no suffix.
    if (site != 0 && !rs.isNull(i, first + 3)) {
        r.remark = rs.text(i, first + 3);
        r.custName += QStringLiteral(" - ") + r.remark;
        r.siteCode = site;
    }
}

// A discount makes the split again from the total.
void fillAmounts(TaxIssueRow& r, double amount, double tax, double dc, double total) {
    r.total = total;
    if (dc == 0) {
        r.supply = amount;
        r.vat = tax;
    } else if (tax == 0) {
        r.supply = total;
        r.vat = 0;
    } else {
        // The tax is the remainder, so both parts add up to the total: 10000 gives 9091 and 909.
        r.supply = roundHalfUp(total / 1.1, 0);
        r.vat = total - r.supply;
    }
}
}  // namespace

std::vector<TaxIssueRow> listUnissuedTaxLines(Connection& db, const TaxIssueFilter& f) {
    QVariantList params;
    std::vector<TaxIssueRow> rows;
    if (f.grouping == Grouping::PerLine) {
        const Recordset rs = db.query(perLineSql(f, params), params);
        rows.reserve(size_t(rs.rowCount()));
        for (int i = 0; i < rs.rowCount(); ++i) {
            TaxIssueRow r;
            fillCustomer(r, rs, i, 0);
            r.dealDate = rs.text(i, 4);
            r.item = appendParenthesized(rs.text(i, 5), rs.text(i, 6));
            r.qnt = rs.toDouble(i, 7);
            r.price = rs.toDouble(i, 8);
            fillAmounts(r, rs.toDouble(i, 9), rs.toDouble(i, 10), rs.toDouble(i, 11), rs.toDouble(i, 12));
            r.key = rs.text(i, 13);
            r.lineCodes = QStringList{r.key};
            r.unit = rs.text(i, 14);
            r.taxClass = int(rs.toInt(i, 15));
            r.pcode = rs.text(i, 16);
            rows.push_back(std::move(r));
        }
        return rows;
    }
    const bool perProduct = f.grouping == Grouping::PerProduct;
    const Recordset rs = db.query(groupedSql(f, params), params);
    // Prepared once and bound again for each group that needs the name of its first item.
    PreparedStatement firstItem = db.prepare(QStringLiteral("SELECT pname, pnorm FROM sale WHERE code = ?"));
    rows.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        TaxIssueRow r;
        r.taxClass = int(rs.toInt(i, 0));
        fillCustomer(r, rs, i, 1);
        const qint64 count = rs.toInt(i, 5);
        const QString maxDate = rs.text(i, 11);
        // A one-day period shows that day; a longer one shows the year and month of the latest
        // line, "2024-03-15" becoming "2024-03".
        r.dealDate = f.fromDate == f.toDate ? f.fromDate : maxDate.left(7);
        fillAmounts(r, rs.toDouble(i, 7), rs.toDouble(i, 8), rs.toDouble(i, 9), rs.toDouble(i, 10));
        r.lineCodes = rs.text(i, 12).split(QLatin1Char(','), Qt::SkipEmptyParts);
        r.lineCodes.sort();
        r.key = QStringLiteral("1");
        if (perProduct) {
            r.pcode = rs.text(i, 13);
            r.pname = rs.text(i, 14);
            r.pnorm = rs.text(i, 15);
            r.price = rs.toDouble(i, 16);
            r.unit = rs.text(i, 17);
            r.qnt = rs.toDouble(i, 18);
            r.item = appendParenthesized(r.pname, r.pnorm);
        } else {
            // Column 6 holds the lowest code among the shown lines, and that line names the whole
            // group.
            const Recordset first = firstItem.bindAll({rs.text(i, 6)}).query();
            if (first.rowCount() > 0) r.item = appendParenthesized(first.text(0, 0), first.text(0, 1));
            // Three shown lines read as the first item followed by " 외 2건"; a single line gets no
            // suffix.
            if (count > 1)
                r.item += QStringLiteral(" 외 ") + QString::number(count - 1) + QStringLiteral("건");
        }
        rows.push_back(std::move(r));
    }
    return rows;
}
