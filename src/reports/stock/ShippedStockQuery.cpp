#include "reports/stock/ShippedStockQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"

std::vector<ShippedStockLine> readShippedStock(Connection& db, const ShippedStockFilter& f) {
    // the shipped quantity of the lines whose office, storehouse and product hold a stock row
    QString shipped = QStringLiteral(
        "SELECT s.pcode, s.scode, SUM(s.qnt) AS outqnt FROM sale s"
        " WHERE s.dealdate >= ? AND s.dealdate <= ? AND s.gatype <> 1"
        " AND EXISTS (SELECT 1 FROM invn_real r WHERE r.ocode = s.ocode AND r.scode = s.scode AND r.pcode = "
        "s.pcode)");
    QVariantList p{f.from, f.to};
    if (f.office > 0) {
        shipped += QStringLiteral(" AND s.ocode = ?");
        p << f.office;
    }
    if (f.storehouse > 0) {
        shipped += QStringLiteral(" AND s.scode = ?");
        p << f.storehouse;
    }
    if (!f.pcode.isEmpty()) {
        shipped += QStringLiteral(" AND s.pcode = ?");
        p << f.pcode;
    }
    shipped += QStringLiteral(" GROUP BY s.pcode, s.scode");
    QString stock =
        QStringLiteral("SELECT SUM(i.qnt) FROM invn_real i WHERE i.pcode = sh.pcode AND i.scode = sh.scode");
    QVariantList params;  // in the order of the text: the stock, the shipped lines, the rest
    if (f.office > 0) {
        stock += QStringLiteral(" AND i.ocode = ?");
        params << f.office;
    }
    params += p;
    p = params;
    QString sql = QStringLiteral(
                      "SELECT p.classcode, c.name, sh.pcode, p.name, p.norm, p.unit, sh.scode, h.name,"
                      " p.packqnt, sh.outqnt, (") +
                  stock + QStringLiteral(") FROM (") + shipped +
                  QStringLiteral(
                      ") sh INNER JOIN product_m p ON p.code = sh.pcode"
                      " INNER JOIN pclass c ON c.code = p.classcode"
                      " INNER JOIN storehouse h ON h.code = sh.scode WHERE p.bmanage = 1");
    if (f.pcode.isEmpty()) {
        if (!f.namePattern.isEmpty()) {
            sql += QStringLiteral(" AND p.name LIKE ?");
            p << f.namePattern;
        }
        sql += QStringLiteral(" AND sh.pcode <> '000000'");
        if (!f.classPath.isEmpty()) {
            sql += QStringLiteral(" AND c.fullpath LIKE ?");
            p << f.classPath + QLatin1Char('%');
        }
        if (!f.loadPlace.isEmpty()) {
            sql += QStringLiteral(
                " AND EXISTS (SELECT 1 FROM product_d d WHERE d.pcode = p.code AND d.ocode = ? AND "
                "UPPER(d.loadplace) = ?)");
            p << f.userOffice << f.loadPlace.toUpper();
        }
    }
    sql += QStringLiteral(" ORDER BY c.name, p.classcode, p.name, p.norm, sh.pcode, h.name, sh.scode");
    std::vector<ShippedStockLine> out;
    forEachRow(db, sql, p, [&](const RowView& r) {
        ShippedStockLine l;
        l.clscode = r.text(0);
        l.clsname = r.text(1);
        l.pcode = r.text(2);
        l.pname = r.text(3);
        l.norm = r.text(4);
        l.unit = r.text(5);
        l.scode = int(r.toInt(6));
        l.sname = r.text(7);
        l.packqnt = r.toDouble(8);
        l.outqnt = r.toDouble(9);
        l.curqnt = r.toDouble(10);
        out.push_back(std::move(l));
    });
    return out;
}

std::vector<ShippedStockRow> shippedStockRows(const std::vector<ShippedStockLine>& lines, bool useBoxes) {
    std::vector<ShippedStockRow> out;
    if (lines.empty()) return out;
    out.reserve(lines.size() + 1);
    ShippedStockRow total;
    total.kind = StockRowKind::Total;
    total.line.clsname = QStringLiteral("[합 계]");
    for (const ShippedStockLine& l : lines) {
        ShippedStockRow r;
        r.line = l;
        if (r.line.norm.isEmpty()) r.line.norm = QStringLiteral(" ");
        if (useBoxes && l.packqnt >= 1) r.boxes = boxesAndPieces(l.curqnt, l.packqnt);
        total.line.outqnt += l.outqnt;
        total.line.curqnt += l.curqnt;
        out.push_back(std::move(r));
    }
    out.push_back(std::move(total));
    return out;
}
