/*
 * Reads statement lines from the slip tables and turns them into StatementRow records. There are
 * two paths: sale or purchase lines, whose SQL is put together piece by piece, and stock transfers
 * between storehouses, with a query of their own. Both fill the common part of a row through
 * SharedColumns, so both queries have to return the same names for those columns. Sort order
 * matters beyond display, because the statement count and the grid's subtotals compare
 * neighbouring lines only. Placeholders and bound values are added in step and must stay in the
 * same order.
 */
#include "print/statements/StatementList.h"

#include <cmath>

#include "common/Rounding.h"
#include "db/Connection.h"

namespace {
// "YYYY-MM-DD" -> "yymmdd", the date part of a statement number.
QString numberDate(const QString& date) { return date.mid(2, 2) + date.mid(5, 2) + date.mid(8, 2); }

// Binds the issued view's number-date range so that the deallistno index serves it: numbers
// from the first day's prefix up to the last day's prefix followed by anything.
void issuedRange(QString& sql, QVariantList& p, const StatementFilter& f) {
    // For 2024-03-01 to 2024-03-31 the bounds are 240301 and 240331~. The tilde sorts after digits
    // and letters in ASCII, so numbers that continue 240331 with those still fall inside.
    sql += QStringLiteral(" AND s.deallistno >= ? AND s.deallistno < ?");
    p << numberDate(f.fromDate) << numberDate(f.toDate) + QLatin1Char('~');
}

// A count of 3 gives "?, ?, ?". A count of 0 gives an empty text, so the caller checks for an
// empty list first.
QString placeholders(int n) {
    QStringList q;
    for (int i = 0; i < n; ++i) q << QStringLiteral("?");
    return q.join(QStringLiteral(", "));
}

QString misuText(qint64 v) {
    if (v == 1) return QStringLiteral("인쇄");
    if (v == 2) return QStringLiteral("공란");
    return QStringLiteral("기본");
}

}  // namespace

QString statementTable(const StatementFilter& f) {
    // Transfer is tested first and wins over busiMode. The result goes into the SQL text itself
    // and not through a bound value, so it has to remain one of these fixed names.
    if (f.transfer.active()) return QStringLiteral("invn_move");
    return f.busiMode == 1 ? QStringLiteral("sale") : QStringLiteral("buy");
}

QString statementMoneyTable(const StatementFilter& f) {
    // The || binds tighter than the ?:, so transfers and sales share receive and the rest use
    // payment.
    return f.transfer.active() || f.busiMode == 1 ? QStringLiteral("receive") : QStringLiteral("payment");
}

void applyBoxRule(StatementRow& r, double qnt, double packQnt, double boxQnt, double pieceQnt, int useBoxes,
                  int boxDirectInput) {
    // A pack size of at least 1 also rounds to at least 1, so the division and the remainder below
    // never meet a zero.
    if (useBoxes == 1 && packQnt >= 1) {
        if (boxDirectInput == 0) {
            const double q = roundHalfEven(qnt), p = roundHalfEven(packQnt);
            // Quantity 32 in packs of 10 gives 3 boxes and 2 pieces, and -32 gives -3 and -2,
            // since both steps cut toward zero.
            r.boxes = std::trunc(q / p);
            // fmod gives -0.0 for an even negative quantity such as -30 in packs of 10; adding 0.0
            // turns that into a plain zero.
            r.pieces = std::fmod(q, p) + 0.0;
        } else {
            // With direct input the stored counts are taken as they are, even if they don't
            // multiply out to the quantity.
            r.boxes = boxQnt;
            r.pieces = pieceQnt;
        }
    } else {
        // Without a usable pack size the whole quantity counts as pieces, and boxes is unset, not
        // zero.
        r.boxes.reset();
        r.pieces = qnt;
    }
}

std::vector<StatementRow> StatementList::query(const StatementFilter& f) {
    return f.transfer.active() ? transferLines(f) : saleLines(f);
}

// Inner joins written as CROSS JOIN: SQLite then reads the slip lines first, through the index
// of the office, number and date, the customer and date or the number, and looks the rest up by
// key.
QString StatementList::saleSql(const StatementFilter& f, QVariantList& p) {
    const QString table = statementTable(f);
    // The CROSS JOINs still drop a line whose customer, product, sale type or class is missing,
    // while a missing product_d row only leaves loadplace null. A second product_d row for the
    // same product and ocode 1 would list the line twice.
    QString sql = QStringLiteral(
        "SELECT s.ccode, c.compname, s.dealdate, s.pname, s.pnorm, s.qnt, s.weight, s.price, s.amount,"
        " s.tax, s.dc, s.total, s.gcode, s.prnbigo, s.code, s.deallistno, s.pcode, p.bcode, p.unit,"
        " p.packqnt, s.boxqnt, s.piceqnt, c.part, s.gatype, s.delcarcode, t.name AS typename, p.code2,"
        " c.endsalerate, c.whatcode, pc.name AS pcname, c.prnmisu, p.bigo AS prodbigo, pd.loadplace,"
        " %1 AS constname, %2 AS carno"
        " FROM %3 AS s"
        " CROSS JOIN customer AS c ON s.ccode = c.code"
        " CROSS JOIN product_m AS p ON s.pcode = p.code"
        " CROSS JOIN saletype AS t ON s.tcode = t.code"
        " CROSS JOIN pclass AS pc ON p.classcode = pc.code"
        " LEFT JOIN product_d AS pd ON (p.code = pd.pcode AND pd.ocode = 1)");
    // NULL stands in for a column whose table is not joined, so constname and carno exist in the
    // result either way and the lookup by name keeps working.
    sql = sql.arg(f.sites ? QStringLiteral("g.constname") : QStringLiteral("NULL"),
                  f.vehicleRemark ? QStringLiteral("v.carno") : QStringLiteral("NULL"), table);
    if (f.sites) sql += QStringLiteral(" LEFT JOIN constrt AS g ON (s.gcode <> 0 AND g.code = s.gcode)");
    if (f.vehicleRemark)
        sql += QStringLiteral(" LEFT JOIN delcar AS v ON (s.delcarcode <> 0 AND v.code = s.delcarcode)");
    // a number condition is served by the deallistno index, not by the office's lines
    const bool byNumber = f.issuedView || !f.autoDealNo.isEmpty();
    // The unary plus keeps SQLite from using an index for the office term, which leaves the choice
    // to the number condition.
    sql += byNumber ? QStringLiteral(" WHERE +s.ocode = ?") : QStringLiteral(" WHERE s.ocode = ?");
    p << f.office;
    sql += f.sample ? QStringLiteral(" AND s.tcode <> 1") : QStringLiteral(" AND s.tcode = 1");
    if (f.busiMode == 0) sql += QStringLiteral(" AND s.qnt < 0");
    // A given number replaces the date, customer and site conditions altogether; office, sample
    // and the quantity sign still apply.
    if (!f.autoDealNo.isEmpty()) {
        sql += QStringLiteral(" AND s.deallistno = ?");
        p << f.autoDealNo;
    } else {
        if (f.issuedView) {
            issuedRange(sql, p, f);
        } else {
            if (f.returnedView) {
                // Adds returns from before the period that carry no number yet: with a period
                // starting 2024-03-01, an unnumbered line of -2 from February is listed too. The
                // outer parentheses keep the OR from escaping the other conditions.
                sql += QStringLiteral(" AND (s.dealdate BETWEEN ? AND ? OR (s.dealdate < ? AND s.qnt < 0))");
                p << f.fromDate << f.toDate << f.fromDate;
            } else {
                sql += QStringLiteral(" AND s.dealdate BETWEEN ? AND ?");
                p << f.fromDate << f.toDate;
            }
            // served by the index of office, number and date
            sql += QStringLiteral(" AND s.deallistno = ''");
        }
        if (!f.customer.isEmpty()) {
            sql += QStringLiteral(" AND s.ccode = ?");
            p << f.customer;
            // The site narrows a single chosen customer only; 0 means no site condition, and a
            // list of customers ignores it.
            if (f.site != 0) {
                sql += QStringLiteral(" AND s.gcode = ?");
                p << f.site;
            }
        } else if (!f.customers.isEmpty()) {
            sql += QStringLiteral(" AND s.ccode IN (") + placeholders(int(f.customers.size())) +
                   QLatin1Char(')');
            for (const QString& c : f.customers) p << c;
        }
    }
    // ccode follows compname so that two customers of the same name don't mix, which would break
    // up their groups.
    sql += f.issuedView && f.firstSort == 1
               ? QStringLiteral(" ORDER BY s.deallistno, c.compname, s.ccode, s.gcode, s.dealdate")
               : QStringLiteral(" ORDER BY c.compname, s.ccode, s.deallistno, s.gcode, s.dealdate");
    // Each case ends in s.code, which settles ties between equal lines. In the default case
    // without registrationOrder nothing is added, so the order of lines within one date is left to
    // the database.
    switch (f.secondSort) {
        case 0:
            sql += QStringLiteral(", s.code");
            break;
        case 1:
            sql += QStringLiteral(", s.pname, s.pnorm, s.pcode, s.code");
            break;
        case 2:
            sql += QStringLiteral(", pd.loadplace, s.pname, s.pnorm, s.pcode, s.code");
            break;
        default:
            if (f.registrationOrder) sql += QStringLiteral(", s.dealtime, s.code");
            break;
    }
    return sql;
}

namespace {
// The columns both sides read, looked up once, and the part of a row they fill.
struct SharedColumns {
    // Indexes belong to the one result they were looked up in, so an object must not be used with
    // another Recordset.
    int dealNo, dealDate, className, productName, spec, qnt, price, remark, code, pcode, barcode, unit,
        packQnt, code2, prodRemark, boxQnt, pieceQnt;
    explicit SharedColumns(const Recordset& rs)
        : dealNo(rs.columnIndex(QStringLiteral("deallistno"))),
          dealDate(rs.columnIndex(QStringLiteral("dealdate"))),
          className(rs.columnIndex(QStringLiteral("pcname"))),
          productName(rs.columnIndex(QStringLiteral("pname"))),
          spec(rs.columnIndex(QStringLiteral("pnorm"))),
          qnt(rs.columnIndex(QStringLiteral("qnt"))),
          price(rs.columnIndex(QStringLiteral("price"))),
          remark(rs.columnIndex(QStringLiteral("prnbigo"))),
          code(rs.columnIndex(QStringLiteral("code"))),
          pcode(rs.columnIndex(QStringLiteral("pcode"))),
          barcode(rs.columnIndex(QStringLiteral("bcode"))),
          unit(rs.columnIndex(QStringLiteral("unit"))),
          packQnt(rs.columnIndex(QStringLiteral("packqnt"))),
          code2(rs.columnIndex(QStringLiteral("code2"))),
          prodRemark(rs.columnIndex(QStringLiteral("prodbigo"))),
          boxQnt(rs.columnIndex(QStringLiteral("boxqnt"))),
          pieceQnt(rs.columnIndex(QStringLiteral("piceqnt"))) {}

    void fill(StatementRow& r, const Recordset& rs, int i, const StatementFilter& f) const {
        r.dealNo = rs.text(i, dealNo);
        r.dealDate = rs.text(i, dealDate);
        r.className = rs.text(i, className);
        r.productName = rs.text(i, productName);
        r.spec = rs.text(i, spec);
        const double q = rs.toDouble(i, qnt), pack = rs.toDouble(i, packQnt);
        r.qnt = q;
        r.price = rs.toDouble(i, price);
        // With a typed remark the stored one is left empty here.
        r.remark = f.remarkTyped ? QString() : rs.text(i, remark);
        r.slipCode = rs.text(i, code);
        r.pcode = rs.text(i, pcode);
        r.barcode = rs.text(i, barcode);
        r.unit = rs.text(i, unit);
        r.packQnt = pack;
        r.code2 = rs.text(i, code2);
        r.prodRemark = rs.text(i, prodRemark);
        // Gets q and pack unrounded and sets boxes and pieces, the only two fields here that
        // depend on options beyond the stored values.
        applyBoxRule(r, q, pack, rs.toDouble(i, boxQnt), rs.toDouble(i, pieceQnt), f.useBoxes,
                     f.boxDirectInput);
    }
};
}  // namespace

std::vector<StatementRow> StatementList::saleLines(const StatementFilter& f) {
    QVariantList p;
    // Fills p while it builds the text, so it has to run before the query takes p.
    const QString sql = saleSql(f, p);
    const Recordset rs = m_db.query(sql, p);
    const SharedColumns shared(rs);
    const int f_weight = rs.columnIndex(QStringLiteral("weight"));
    const int f_amount = rs.columnIndex(QStringLiteral("amount"));
    const int f_tax = rs.columnIndex(QStringLiteral("tax"));
    const int f_dc = rs.columnIndex(QStringLiteral("dc"));
    const int f_total = rs.columnIndex(QStringLiteral("total"));
    const int f_ccode = rs.columnIndex(QStringLiteral("ccode"));
    const int f_compname = rs.columnIndex(QStringLiteral("compname"));
    const int f_gcode = rs.columnIndex(QStringLiteral("gcode"));
    const int f_constname = rs.columnIndex(QStringLiteral("constname"));
    const int f_delcarcode = rs.columnIndex(QStringLiteral("delcarcode"));
    const int f_carno = rs.columnIndex(QStringLiteral("carno"));
    const int f_prnmisu = rs.columnIndex(QStringLiteral("prnmisu"));
    const int f_part = rs.columnIndex(QStringLiteral("part"));
    const int f_gatype = rs.columnIndex(QStringLiteral("gatype"));
    const int f_typename = rs.columnIndex(QStringLiteral("typename"));
    const int f_endsalerate = rs.columnIndex(QStringLiteral("endsalerate"));
    const int f_whatcode = rs.columnIndex(QStringLiteral("whatcode"));
    const int f_loadplace = rs.columnIndex(QStringLiteral("loadplace"));
    std::vector<StatementRow> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        StatementRow r;
        shared.fill(r, rs, i, f);
        r.ccode = rs.text(i, f_ccode);
        r.customerText = r.ccode + QLatin1Char(' ') + rs.text(i, f_compname);
        r.site = int(rs.toInt(i, f_gcode));
        if (f.sites && r.site != 0 && !rs.isNull(i, f_constname))
            r.customerText += QStringLiteral(" - ") + rs.text(i, f_constname);
        r.weight = rs.toDouble(i, f_weight);
        r.amount = rs.toDouble(i, f_amount);
        r.tax = rs.toDouble(i, f_tax);
        r.dc = rs.toDouble(i, f_dc);
        r.total = rs.toDouble(i, f_total);
        // Has to come after the shared fill, whose remark it replaces. A line without a vehicle
        // gets an empty remark, not the stored one.
        if (f.vehicleRemark) r.remark = rs.toInt(i, f_delcarcode) != 0 ? rs.text(i, f_carno) : QString();
        r.misuText = misuText(rs.toInt(i, f_prnmisu));
        r.custSide = int(rs.toInt(i, f_part));
        // Decides which cells the grid puts in parentheses and leaves out of its sums. Transfers
        // don't set it and count there as kind 0.
        r.lineKind = int(rs.toInt(i, f_gatype));
        r.typeName = rs.text(i, f_typename);
        r.saleRate = rs.toDouble(i, f_endsalerate);
        r.whatCode = int(rs.toInt(i, f_whatcode));
        r.loadPlace = rs.text(i, f_loadplace);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<StatementRow> StatementList::transferLines(const StatementFilter& f) {
    // Names and specs come from product_m here, so a renamed product shows its present name, while
    // sale lines read the name stored on the slip. No weight, tax or total is selected, and those
    // fields stay unset in the rows.
    QString sql = QStringLiteral(
        "SELECT s.dealdate, s.ocode_i, s.scode_i, hi.name AS sname_i, fi.compname AS oname_i,"
        " s.pcode, p.name AS pname, p.norm AS pnorm, p.packqnt, s.code, p.bcode, p.unit, p.code2,"
        " s.boxqnt, s.piceqnt, s.qnt, s.price, s.prnbigo, s.deallistno, pc.name AS pcname,"
        " p.bigo AS prodbigo"
        " FROM invn_move AS s, product_m AS p, storehouse AS ho, storehouse AS hi,"
        " office AS fo, office AS fi, pclass AS pc"
        " WHERE s.pcode = p.code AND s.scode_o = ho.code AND s.scode_i = hi.code"
        " AND p.classcode = pc.code AND s.ocode_o = fo.code AND s.ocode_i = fi.code"
        " AND s.ocode_o = ? AND s.scode_o = ? AND s.ocode_i = ? AND s.scode_i = ?");
    // The four values follow the order of the last conditions above: office and storehouse out,
    // then office and storehouse in. Dates or number bounds are appended after them.
    QVariantList p{f.transfer.ocodeOut, f.transfer.scodeOut, f.transfer.ocodeIn, f.transfer.scodeIn};
    if (f.issuedView) {
        issuedRange(sql, p, f);
    } else {
        // The plus keeps an index on deallistno out of play for the empty number, so that it is
        // only a filter on the lines found.
        sql += QStringLiteral(" AND s.dealdate BETWEEN ? AND ? AND +s.deallistno = ''");
        p << f.fromDate << f.toDate;
    }
    sql +=
        f.issuedView && f.firstSort == 1
            ? QStringLiteral(" ORDER BY s.deallistno, fi.compname, s.ocode_i, hi.name, s.scode_i, s.dealdate")
            : QStringLiteral(
                  " ORDER BY fi.compname, s.ocode_i, hi.name, s.scode_i, s.deallistno, s.dealdate");
    // Modes 0 and 2 sort by slip code alone, since this query has no storage place to sort by;
    // other modes sort by product first.
    sql += f.secondSort != 0 && f.secondSort != 2 ? QStringLiteral(", p.name, p.norm, s.pcode, s.code")
                                                  : QStringLiteral(", s.code");
    const Recordset rs = m_db.query(sql, p);
    const SharedColumns shared(rs);
    const int f_oname_i = rs.columnIndex(QStringLiteral("oname_i"));
    const int f_sname_i = rs.columnIndex(QStringLiteral("sname_i"));
    std::vector<StatementRow> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        StatementRow r;
        shared.fill(r, rs, i, f);
        // Shows the receiving office and storehouse where sale lines show the customer.
        r.customerText = rs.text(i, f_oname_i) + QLatin1Char(' ') + rs.text(i, f_sname_i);
        r.custSide = 1;
        out.push_back(std::move(r));
    }
    return out;
}

int countStatements(const std::vector<StatementRow>& lines) {
    int n = 0;
    QString prev;
    for (const StatementRow& r : lines) {
        // Counts changes of number, not distinct numbers: A, A, B gives 2, but A, B, A gives 3, so
        // equal numbers must stand together. Leading lines without a number are not counted,
        // because prev starts empty.
        if (r.dealNo != prev) ++n;
        prev = r.dealNo;
    }
    return n;
}
