#pragma once
#include <functional>

class FrmPrn_sale;

void registerStatementWindows();
// The slip window's statement link "FrmPrn_sale" (arguments of the slip links: owner, side, date,
// customer code, customer name, statement number): a fresh window from make, purchases for side
// 0, the slip's day; with a customer, that customer and AutoPrint, the window closed when it
// answers false; without one the window only waits.
// Registered only while a layout offers its bands. make empty: a window of its own.
void registerStatementOpener(std::function<FrmPrn_sale*()> make = {});
