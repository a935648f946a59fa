/*
 * Splits one line into supply and VAT: it settles the quantity and price in effect, stops if both
 * equal the old ones, picks the VAT kind and then divides the rounded product.
 */
#include "taxinvoice/direct/DirectLineAmounts.h"

#include "common/Rounding.h"

namespace directtax {

namespace {
enum class Kind { Separate, Included, None };
}  // namespace

std::optional<LineAmounts> calcLineAmounts(const LineValues& row, double oldQuantity, double oldPrice,
                                           bool exempt, VatOption option, int vatRounding,
                                           int amountDecimals) {
    const double q = row.quantity == 0 ? 1 : row.quantity;
    const double p = row.price == 0 ? row.supply : row.price;
    if (oldQuantity == q && oldPrice == p) return std::nullopt;
    Kind kind;
    // For an old 2 x 1000 = 2000, supply 2000 with VAT 200 exceeds 2000 and is Separate, while
    // 1818 with 182 does not and is Included.
    if (row.supply != 0 && row.price != 0) {
        // The line's own kind, read from its amounts before the change.
        if (row.supply + row.vat > roundHalfUp(oldQuantity * oldPrice, 0))
            kind = Kind::Separate;
        else
            kind = row.vat != 0 ? Kind::Included : Kind::None;
    } else {
        kind = exempt ? Kind::None : option == VatOption::Included ? Kind::Included : Kind::Separate;
    }
    const double t = roundHalfUp(p * q, 0);
    LineAmounts out;
    switch (kind) {
        case Kind::Separate:
            out.supply = t;
            out.vat = roundVat(t * 0.1, vatRounding);
            break;
        case Kind::Included:
            out.supply = roundHalfUp(t / 1.1, amountDecimals);
            // VAT is the remainder, so both parts add up to t: with no decimals, 1000 gives 909
            // and 91.
            out.vat = t - out.supply;
            break;
        case Kind::None:
            out.supply = t;
            out.vat = 0;
            break;
    }
    return out;
}

}  // namespace directtax
