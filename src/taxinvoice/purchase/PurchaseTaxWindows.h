#pragma once
#include <functional>

class FrmTax_buy;

// The purchase invoice window "FrmTax_buy" in the window registry, with its link.
void registerPurchaseTaxWindows();
// The purchase invoice window "FrmTax_buy" (arguments: owner, date, customer code, customer name,
// processed): a fresh window from make on that day and customer; with a customer it lists, marks
// and offers to make at its first activation; processed: the processed list, nothing offered.
void registerBuyTaxOpener(std::function<FrmTax_buy*()> make = {});
