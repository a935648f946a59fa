/*
 * Builds the price sheet of one product in three steps: title and base price, then a row list
 * sized by the highest price number of the side, then the names and the product's own prices laid
 * into it. Row n sits at index n - 1 throughout, and the base price has to be read before the unit
 * prices computed from it.
 */
#include "master/products/MultiPrices.h"

#include "common/NumberFormat.h"
#include "common/ProgramOptions.h"
#include "common/Val.h"
#include "db/Connection.h"
#include "master/products/IncentiveCalc.h"

namespace {
// The result goes into the SQL text as a column name, which a bound parameter cannot supply; any
// basis other than 1 or 2 falls back to buyprice.
QString basisColumn(int basis) {
    switch (basis) {
        case 1:
            return QStringLiteral("d.saleprice");
        case 2:
            return QStringLiteral("d.baseprice");
        default:
            return QStringLiteral("d.buyprice");
    }
}
}  // namespace

MultiPriceSheet loadMultiPrices(Connection& db, const QString& prodCode, int side, int office,
                                const ProgramOptions& options) {
    MultiPriceSheet s;
    Recordset p =
        db.query(QStringLiteral("SELECT p.name, p.norm, %1 FROM product_m AS p INNER JOIN product_d AS d"
                                " ON p.code = d.pcode WHERE p.code = ? AND d.ocode = ?")
                     .arg(basisColumn(options.multiPriceBasis())),
                 {prodCode, office});
    if (p.rowCount() > 0) {
        s.productFound = true;
        s.title = appendParenthesized(p.text(0, 0), p.value(0, 1));
        s.basePrice = p.toDouble(0, 2);
    }
    const int count =
        int(val(db.scalar(QStringLiteral("SELECT MAX(pseq) FROM multy_price WHERE part = ?"), {side})));
    // Clamped because a negative count would turn into a huge size_t.
    s.rows.resize(size_t(qMax(0, count)));
    Recordset names =
        db.query(QStringLiteral("SELECT optname, optvalue FROM options WHERE optname LIKE ? ESCAPE '\\'"
                                " ORDER BY optname"),
                 {QStringLiteral("다중단가명\\_%")});
    for (int i = 0; i < names.rowCount(); ++i) {
        const int n = int(val(names.text(i, 0).right(3)));
        // The names come sorted, so with three-digit suffixes the first number above count ends
        // the useful part: with count 5, "006" stops the loop.
        if (n > count) break;
        if (n >= 1) s.rows[size_t(n - 1)].name = names.text(i, 1);
    }
    for (int n = 1; n <= count; ++n)
        if (s.rows[size_t(n - 1)].name.isEmpty())
            s.rows[size_t(n - 1)].name = QString::number(n) + QStringLiteral("번 단가");
    Recordset rs = db.query(QStringLiteral("SELECT pseq, price, pricetype FROM multy_price"
                                           " WHERE pcode = ? AND part = ? AND ocode = ? ORDER BY pseq"),
                            {prodCode, side, office});
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int n = int(rs.toInt(i, 0));
        // n becomes a vector index, so a number outside 1..count is skipped.
        if (n < 1 || n > count) continue;
        MultiPriceRow& r = s.rows[size_t(n - 1)];
        r.stored = true;
        r.rule = int(rs.toInt(i, 2));
        r.value = rs.toDouble(i, 1);
        r.unitPrice = multiPriceUnitPrice(r.rule, r.value, s.basePrice, options.priceDecimals(),
                                          options.wonRounding(), options.wonRoundingDigits());
    }
    return s;
}
