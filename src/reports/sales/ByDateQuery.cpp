/*
 * Builds and reads a list of deals by date at four levels: single lines (kind 0), or sums per date
 * by customer (1), by product (2) or by both (3), the sums also split by gatype. byDateStatement
 * joins one shared FROM and WHERE text to the SELECT of the kind, and readByDateLines streams the
 * result into DateLine records. The reader goes by column number, so a SELECT list and its branch
 * in the reader have to change together.
 */
#include "reports/sales/ByDateQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"

namespace {
// Begins with a comma because it follows COUNT(*) in the grouped statements. The order of the five
// sums is the one the sums lambda reads.
const char* kSums =
    ", SUM(s.qnt) AS sumqnt, SUM(s.dc) AS sumdc, SUM(s.tax) AS sumtax, SUM(s.amount) AS sumamt,"
    " SUM(s.total) AS sumtot";

// "Bolt" with "M8" gives "Bolt(M8)"; an empty specification gives "Bolt" without brackets.
QString withNorm(const QString& name, const QString& norm) {
    return norm.isEmpty() ? name : name + QLatin1Char('(') + norm + QLatin1Char(')');
}
}  // namespace

// The table name becomes part of the SQL text, as it cannot be bound as a parameter, so callers
// must pass a fixed name and not typed input.
SqlCondition byDateStatement(const QString& table, const SalesFilter& f, const ByDateOptions& o) {
    const SqlCondition common = buildSalesCondition(f);
    QString w = QStringLiteral(" FROM ") + table;
    QVariantList params;
    if (productDetailJoined(f)) {
        w += QStringLiteral(
            " AS s, product_m AS p, product_d AS d, customer AS c, pclass AS pc"
            " WHERE s.pcode = p.code AND s.ccode = c.code AND p.code = d.pcode AND p.classcode = pc.code"
            " AND d.ocode = ?");
        // This question mark stands before those of the common conditions, so its value goes in
        // first. The office condition keeps a product with details for several offices from
        // repeating its lines and raising the sums.
        params << f.currentOffice;
    } else {
        w += QStringLiteral(
            " AS s, product_m AS p, customer AS c, pclass AS pc"
            " WHERE s.pcode = p.code AND s.ccode = c.code AND p.classcode = pc.code");
    }
    // The common text follows a finished condition directly, so it has to bring its own leading
    // AND. It may use the aliases s, p, c and pc, but d only in the branch that joins product_d.
    w += common.sql;
    params += common.params;
    // Tests single lines before grouping: the grouped kinds then sum the zero lines, and a group
    // whose other lines merely cancel out is not selected by this.
    if (o.zeroOnly) w += QStringLiteral(" AND s.total = 0");
    if (!o.memo.isEmpty()) {
        // the memo holds the text literally
        QString m = o.memo;
        // The backslash must be doubled first, or the ones added for % and _ would be doubled as
        // well. The memo 50%_a becomes 50\%\_a and is then searched for anywhere in the field.
        m.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        w += QStringLiteral(" AND s.prnbigo LIKE ? ESCAPE '\\'");
        params << QLatin1Char('%') + m + QLatin1Char('%');
    }
    QString sql;
    switch (o.kind) {
        case 0: {
            // Sort 0 orders a day by customer, 1 by time, other values by line code alone. The
            // code also closes the first two orders, so equal entries keep a fixed sequence.
            const char* tail = o.sort == 0   ? ", c.compalias, c.compname, s.ccode"
                               : o.sort == 1 ? ", s.dealtime"
                                             : "";
            sql = QStringLiteral(
                      "SELECT s.dealdate, s.ccode, c.compsn, c.compalias, s.pname, s.pnorm, s.code,"
                      " p.code, p.code2, p.bcode, p.unit, p.packqnt, s.qnt, s.price, s.dc, s.tax, s.amount,"
                      " s.total, s.gatype, s.prnbigo, s.scode, s.dealtime") +
                  w + QStringLiteral(" ORDER BY s.dealdate") + QLatin1String(tail) +
                  QStringLiteral(", s.code");
            break;
        }
        case 1:
            // the product of each group's first line read in the same statement
            sql =
                QStringLiteral(
                    "SELECT g.dealdate, g.ccode, g.compsn, g.compalias, g.gatype, g.cnt, g.sumqnt, g.sumdc,"
                    " g.sumtax, g.sumamt, g.sumtot, f.pname, f.pnorm FROM (SELECT s.dealdate, s.ccode,"
                    " c.compsn, c.compalias, c.compname, s.gatype, MIN(s.code) AS mincode, COUNT(*) AS cnt") +
                QLatin1String(kSums) + w +
                QStringLiteral(
                    " GROUP BY s.dealdate, c.compsn, c.compalias, c.compname, s.ccode, s.gatype) AS g"
                    " LEFT JOIN ") +
                table +
                QStringLiteral(
                    " AS f ON f.code = g.mincode"
                    " ORDER BY g.dealdate, g.compalias, g.compname, g.ccode, g.gatype");
            break;
        case 2:
            sql = QStringLiteral(
                      "SELECT s.dealdate, s.pname, s.pnorm, p.code, p.code2, p.bcode, p.packqnt, p.unit,"
                      " s.gatype, COUNT(*)") +
                  QLatin1String(kSums) + w +
                  QStringLiteral(
                      " GROUP BY s.dealdate, s.pname, s.pnorm, p.code, p.code2, p.bcode, p.unit,"
                      " p.packqnt, s.gatype ORDER BY s.dealdate, s.pname, s.pnorm, s.gatype");
            break;
        // c.compname is grouped but not selected, so that ORDER BY can use it.
        case 3:
            sql = QStringLiteral(
                      "SELECT s.dealdate, s.ccode, c.compsn, c.compalias, s.pname, s.pnorm, p.code, p.code2,"
                      " p.bcode, p.unit, p.packqnt, s.gatype, COUNT(*)") +
                  QLatin1String(kSums) + w +
                  QStringLiteral(
                      " GROUP BY s.dealdate, s.ccode, c.compsn, c.compalias, c.compname, p.code,"
                      " p.code2, p.bcode, s.pname, s.pnorm, p.unit, p.packqnt, s.gatype"
                      " ORDER BY s.dealdate, c.compalias, c.compname, s.ccode, s.pname, s.pnorm,"
                      " s.gatype");
            break;
        // An unknown kind leaves the SQL empty, which readByDateLines takes as the sign to return
        // no rows.
        default:
            break;
    }
    return {sql, params};
}

std::vector<DateLine> readByDateLines(Connection& db, const QString& table, const SalesFilter& f,
                                      const ByDateOptions& o) {
    std::vector<DateLine> out;
    const SqlCondition st = byDateStatement(table, f, o);
    if (st.sql.isEmpty()) return out;
    // The rows are read while the transaction is open and the commit follows the last one. An
    // exception on the way skips the commit, and the rows collected so far are not returned.
    Transaction tr(db);
    forEachRow(db, st.sql, st.params, [&](const RowView& r) {
        DateLine l;
        l.dealdate = r.text(0);
        // Takes the column of the first sum: sums(6) reads columns 6 to 10, so the next free
        // column is 11.
        auto sums = [&](int at) {
            l.qnt = r.toDouble(at);
            l.dc = r.toDouble(at + 1);
            l.tax = r.toDouble(at + 2);
            l.amount = r.toDouble(at + 3);
            l.total = r.toDouble(at + 4);
        };
        switch (o.kind) {
            case 0:
                l.ccode = r.text(1);
                l.compsn = r.text(2);
                l.compalias = r.text(3);
                l.pname = r.text(4);
                l.pnorm = r.text(5);
                // Two codes stand side by side: column 6 is the sales line's, column 7 the
                // product's.
                l.code = r.text(6);
                l.pcode = r.text(7);
                l.code2 = r.text(8);
                l.bcode = r.text(9);
                l.unit = r.text(10);
                l.packqnt = r.toDouble(11);
                l.qnt = r.toDouble(12);
                l.price = r.toDouble(13);
                l.dc = r.toDouble(14);
                l.tax = r.toDouble(15);
                l.amount = r.toDouble(16);
                l.total = r.toDouble(17);
                l.gatype = int(r.toInt(18));
                l.prnbigo = r.text(19);
                l.scode = int(r.toInt(20));
                l.dealtime = r.text(21);
                break;
            case 1:
                l.ccode = r.text(1);
                l.compsn = r.text(2);
                l.compalias = r.text(3);
                l.gatype = int(r.toInt(4));
                l.count = int(r.toInt(5));
                sums(6);
                // The name comes from the group's first line; with a count above 1 it stands for
                // the others too.
                l.firstName = withNorm(r.text(11), r.text(12));
                break;
            case 2:
                l.pname = r.text(1);
                l.pnorm = r.text(2);
                l.pcode = r.text(3);
                l.code2 = r.text(4);
                l.bcode = r.text(5);
                // packqnt comes before unit here, the reverse of kinds 0 and 3, as in the SELECT
                // of this kind.
                l.packqnt = r.toDouble(6);
                l.unit = r.text(7);
                l.gatype = int(r.toInt(8));
                l.count = int(r.toInt(9));
                sums(10);
                break;
            // Only kind 3 gets here, because other values have already returned with the empty
            // statement.
            default:
                l.ccode = r.text(1);
                l.compsn = r.text(2);
                l.compalias = r.text(3);
                l.pname = r.text(4);
                l.pnorm = r.text(5);
                l.pcode = r.text(6);
                l.code2 = r.text(7);
                l.bcode = r.text(8);
                l.unit = r.text(9);
                l.packqnt = r.toDouble(10);
                l.gatype = int(r.toInt(11));
                l.count = int(r.toInt(12));
                sums(13);
                break;
        }
        out.push_back(std::move(l));
    });
    tr.commit();
    return out;
}
