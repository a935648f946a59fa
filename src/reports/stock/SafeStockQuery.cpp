#include "reports/stock/SafeStockQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"

std::vector<SafeStockLine> readSafeStock(Connection& db, const SafeStockFilter& f) {
    QString sql = QStringLiteral(
        "SELECT i.pcode, p.code2, p.bcode, p.name, p.norm, p.packqnt, pd.buyprice,"
        " MAX(COALESCE(pd.safeqnt, 0)), MAX(COALESCE(pd.safeqntmax, 0)), SUM(i.qnt)"
        " FROM invn_real i INNER JOIN product_m p ON i.pcode = p.code"
        " INNER JOIN product_d pd ON p.code = pd.pcode AND i.ocode = pd.ocode"
        " INNER JOIN pclass pc ON p.classcode = pc.code"
        " WHERE p.bmanage = 1 AND i.pcode <> '000000' AND p.hidden = 0");
    QVariantList p;
    if (f.office > 0) {
        sql += QStringLiteral(" AND i.ocode = ?");
        p << f.office;
    }
    if (f.storehouse > 0) {
        sql += QStringLiteral(" AND i.scode = ?");
        p << f.storehouse;
    }
    if (!f.classPath.isEmpty()) {
        sql += QStringLiteral(" AND pc.fullpath LIKE ?");
        p << f.classPath + QLatin1Char('%');
    }
    if (f.kind != SafeListKind::All) sql += QStringLiteral(" AND pd.safeqnt > 0");
    const bool shortOnly = f.kind == SafeListKind::Short;
    if (shortOnly && f.storehouse > 0) sql += QStringLiteral(" AND i.qnt < pd.safeqnt");
    if (!f.supplier.isEmpty()) {
        sql += QStringLiteral(" AND p.ccode = ?");
        p << f.supplier;
    }
    sql += QStringLiteral(" GROUP BY i.pcode, p.code2, p.bcode, p.name, p.norm, p.packqnt, pd.buyprice");
    if (shortOnly && f.storehouse == 0) sql += QStringLiteral(" HAVING SUM(i.qnt) < MAX(pd.safeqnt)");
    sql += QStringLiteral(" ORDER BY p.name, p.norm, i.pcode");
    std::vector<SafeStockLine> out;
    forEachRow(db, sql, p, [&](const RowView& r) {
        SafeStockLine l;
        l.pcode = r.text(0);
        l.code2 = r.text(1);
        l.bcode = r.text(2);
        l.pname = r.text(3);
        l.norm = r.text(4);
        l.packqnt = r.toDouble(5);
        l.buyprice = r.toDouble(6);
        l.safeqnt = r.toDouble(7);
        l.safeqntmax = r.toDouble(8);
        l.sumqnt = r.toDouble(9);
        out.push_back(std::move(l));
    });
    return out;
}

double safeTarget(const SafeStockLine& l) { return l.safeqntmax > 0 ? l.safeqntmax : l.safeqnt; }

std::optional<double> safeOrderQty(const SafeStockLine& l) {
    const double need = safeTarget(l) - l.sumqnt;
    if (need > 0) return need;
    return std::nullopt;
}
