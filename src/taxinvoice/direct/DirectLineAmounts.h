#pragma once
// Supply and VAT of one line of a directly entered tax invoice, from its quantity and unit price.
// A line that already has a unit price and a supply keeps its own VAT kind; otherwise the
// window's choice decides (the exempt box, else "부가세 포함" / "부가세 별도").
#include <optional>

namespace directtax {

// The window's VAT option: 0 included in the total, 1 separate on top.
enum class VatOption { Included = 0, Separate = 1 };

struct LineValues {
    double quantity = 0, price = 0, supply = 0, vat = 0;  // as the row holds them now
};

struct LineAmounts {
    double supply = 0, vat = 0;
};

// Empty when the quantity and unit price in effect equal the old ones (nothing changed).
// A quantity of 0 counts as 1; a unit price of 0 takes the supply as unit price.
std::optional<LineAmounts> calcLineAmounts(const LineValues& row, double oldQuantity, double oldPrice,
                                           bool exempt, VatOption option, int vatRounding,
                                           int amountDecimals = 0);

}  // namespace directtax
