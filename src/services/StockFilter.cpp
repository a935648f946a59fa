/*
 * Describes where stock moves and turns a StockFilter into SQL conditions for those places. Each
 * movement part names its table, columns, sign and side, and the side picks the office, storehouse
 * and product columns. placeConditions narrows by place and product code, and stockConditions adds
 * the list of allowed products to it. Conditions are appended to a statement whose main table has
 * the alias s, and their values go to the end of params in the same order.
 */
#include "services/StockFilter.h"

#include <QStringList>
#include <array>

namespace {

// Transfers stand here twice, once added to the receiving place and once taken from the sending
// one. Of makelist_m, maketype 1 only takes components, 2 only adds the product, and other values
// do both. The last field marks the parts whose lines have a gatype to leave out.
const std::array<StockMovementPart, 7> kParts = {{
    {"s.pcode", "s.qnt", "buy s", StockSide::Plain, "s.qnt <> 0", 1, true},
    {"s.pcode", "s.qnt", "sale s", StockSide::Plain, "s.qnt <> 0", -1, true},
    {"s.pcode", "s.qnt", "invn_edit s", StockSide::Plain, "s.qnt <> 0", 1, false},
    {"s.pcode", "s.qnt", "invn_move s", StockSide::TransferIn, "s.qnt <> 0", 1, false},
    {"s.pcode", "s.qnt", "invn_move s", StockSide::TransferOut, "s.qnt <> 0", -1, false},
    {"s.pcode", "s.qnt", "makelist_m s", StockSide::Plain, "s.maketype <> 1 AND s.qnt <> 0", 1, false},
    {"d.pcode", "d.qnt", "makelist_m s JOIN makelist_d d ON d.code = s.code", StockSide::Component,
     "s.maketype <> 2 AND d.qnt <> 0", -1, false},
}};

}  // namespace

std::span<const StockMovementPart> stockMovementParts() { return kParts; }

// Component lines fall under the default, since their place is that of the makelist_m row, which
// is s in the join.
QString officeColumn(StockSide side) {
    switch (side) {
        case StockSide::TransferIn:
            return QStringLiteral("s.ocode_i");
        case StockSide::TransferOut:
            return QStringLiteral("s.ocode_o");
        default:
            return QStringLiteral("s.ocode");
    }
}

QString storehouseColumn(StockSide side) {
    switch (side) {
        case StockSide::TransferIn:
            return QStringLiteral("s.scode_i");
        case StockSide::TransferOut:
            return QStringLiteral("s.scode_o");
        default:
            return QStringLiteral("s.scode");
    }
}

// A provisionalChoice of 0 leaves out kind 1, and 1 leaves out kind 2 and lets kind 1 in.
int excludedLineKind(const StockFilter& f) { return f.provisionalInUse ? f.provisionalChoice + 1 : 1; }

QString placeConditions(const StockFilter& f, StockSide side, QVariantList& params) {
    QString sql;
    // one product's few lines are read by the product index, never by the place indexes
    const QString place = f.pcode.isEmpty() ? QStringLiteral(" AND %1 = ?") : QStringLiteral(" AND +%1 = ?");
    // An office or storehouse of 0 sets no condition. Office 2 alone on the TransferIn side gives
    // " AND s.ocode_i = ?" with the value 2.
    if (f.office > 0) {
        sql += place.arg(officeColumn(side));
        params << f.office;
    }
    if (f.storehouse > 0) {
        sql += place.arg(storehouseColumn(side));
        params << f.storehouse;
    }
    const QString product =
        side == StockSide::Component ? QStringLiteral("d.pcode") : QStringLiteral("s.pcode");
    if (!f.pcode.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(product);
        params << f.pcode;
    } else {
        sql += QStringLiteral(" AND %1 <> '000000'").arg(product);
    }
    return sql;
}

QString productListSql(const StockFilter& f, QVariantList& params) {
    // the product must exist with its class; hidden, name and class narrow it
    QStringList products;
    if (!f.includeHidden) products << QStringLiteral("p.hidden = 0");
    // A given product code overrides name and class, but a hidden product still needs
    // includeHidden, or the list is empty.
    if (!f.pcode.isEmpty()) {
        products << QStringLiteral("p.code = ?");
        params << f.pcode;
    } else {
        if (!f.namePattern.isEmpty()) {
            products << QStringLiteral("p.name LIKE ?");
            params << f.namePattern;
        }
        if (!f.classPath.isEmpty()) {
            products << QStringLiteral("pc.fullpath LIKE ?");
            params << f.classPath + QLatin1Char('%');
        }
    }
    return QStringLiteral("SELECT p.code FROM product_m p JOIN pclass pc ON pc.code = p.classcode") +
           (products.isEmpty() ? QString()
                               : QStringLiteral(" WHERE ") + products.join(QStringLiteral(" AND ")));
}

QString stockConditions(const StockFilter& f, StockSide side, QVariantList& params) {
    // The place values must enter params before those of the product list, as their conditions
    // come first in the text.
    QString sql = placeConditions(f, side, params);
    const QString product =
        side == StockSide::Component ? QStringLiteral("d.pcode") : QStringLiteral("s.pcode");
    // "+" keeps the product list from choosing the table's product index: the date and place
    // indexes read a period's lines in order
    sql += QStringLiteral(" AND +%1 IN (").arg(product) + productListSql(f, params) + QLatin1Char(')');
    return sql;
}
