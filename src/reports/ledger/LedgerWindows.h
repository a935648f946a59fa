#pragma once
// The customer ledger for the menu (side as the argument) and its opener for a customer; the
// receivables and payables list (side) and the archived-slip ledger.
#include <functional>

class FrmRPT_ledger;

void registerLedgerWindows();
// The opener "FrmRPT_ledger": owner, side, date ("" keeps this month), customer code, customer
// name and optionally the period's end; a fresh window from make (by default a shown top-level
// one), queried when the code is not empty.
void registerLedgerOpener(std::function<FrmRPT_ledger*()> make = {});
