/*
 * Maps a row of the sale or buy table onto a SlipLine by column name, so one reader serves both
 * tables although their columns differ. Loading by code selects the whole row and hands it to the
 * same mapper, which leaves a member's default standing wherever a column is absent or NULL.
 */
#include "slips/store/SlipLine.h"

#include "db/Connection.h"

QString slipTable(int side) { return side == 0 ? QStringLiteral("buy") : QStringLiteral("sale"); }

namespace {
template <class T>
void take(const Recordset& rs, int r, const char* name, T& out) {
    const int c = rs.columnIndex(QLatin1String(name));
    // Keeps the default, so a NULL dealtime stays "0000" and a NULL tcode stays 1.
    if (c < 0 || rs.isNull(r, c)) return;
    if constexpr (std::is_same_v<T, QString>)
        out = rs.text(r, c);
    else if constexpr (std::is_same_v<T, double>)
        out = rs.toDouble(r, c);
    else
        out = T(rs.toInt(r, c));
}
}  // namespace

SlipLine slipLineFromRow(const Recordset& rs, int r) {
    SlipLine l;
// The member's name doubles as the column name; renaming a member without its column would
// silently leave it at its default.
#define TAKE(col) take(rs, r, #col, l.col)
    TAKE(code);
    TAKE(ocode);
    TAKE(ccode);
    TAKE(scode);
    TAKE(pcode);
    TAKE(pname);
    TAKE(pnorm);
    TAKE(qnt);
    TAKE(weight);
    TAKE(price);
    TAKE(amount);
    TAKE(tax);
    TAKE(dc);
    TAKE(total);
    TAKE(dealdate);
    TAKE(charge);
    TAKE(regucode);
    TAKE(boxqnt);
    TAKE(piceqnt);
    TAKE(delcarcode);
    TAKE(cartage);
    TAKE(tcode);
    TAKE(gcode);
    TAKE(gatype);
    TAKE(dealtime);
    TAKE(prnbigo);
    TAKE(deallistno);
    TAKE(taxlistno);
    TAKE(input_type);
    TAKE(cost);
    TAKE(bonus_amount);
    TAKE(receipttype);
    TAKE(delivertype);
    TAKE(message);
    TAKE(dename);
    TAKE(denick);
    TAKE(dezip);
    TAKE(deaddr1);
    TAKE(deaddr2);
    TAKE(detel);
    TAKE(dehp);
#undef TAKE
    return l;
}

std::optional<SlipLine> loadSlipLine(Connection& db, int side, const QString& code) {
    Recordset rs = db.query(
        QStringLiteral("SELECT * FROM ") + slipTable(side) + QStringLiteral(" WHERE code = ?"), {code});
    if (rs.rowCount() == 0) return std::nullopt;
    return slipLineFromRow(rs, 0);
}
