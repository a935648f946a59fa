#pragma once
// Price, discount and person-in-charge rules shared by the new line and the changed product.
#include <QString>

#include "slips/store/SlipInput.h"

namespace linepricing {

// The price of the product for the line: the special price valid on the deal date when special
// prices are used (-1 standing for 0; its memo into row.memo when asked for), else the unit
// price of the office (or the price picked in the multiple-price picker). special tells whether a special
// price applied. With askPercent, a special price may be taken as a percentage of the product's price (asking
// as the settings say).
double linePrice(const SlipContext& ctx, SlipRow& row, bool askPercent, bool& special);
// amount raised by the VAT tenth when the VAT kind box shows "separate" and the product is taxable.
double discountBase(const SlipContext& ctx, const QString& prodCode, double amount);
// The customer's discount of a discount base (0 without a rate).
double customerDiscount(const SlipContext& ctx, double base);
// The product's person in charge when the setting asks for it; row.chargeCode/Name follow.
void applyProductCharge(const SlipContext& ctx, SlipRow& row);
// Quantity of the customer's latest sales line of the product (0 when none).
double lastDealQty(const QString& custCode, const QString& prodCode);

}  // namespace linepricing
