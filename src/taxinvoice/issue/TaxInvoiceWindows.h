#pragma once
#include <functional>

class FrmPrn_tax;

// The tax invoice issuing window "FrmPrn_tax" in the window registry, with the slip window's link.
void registerTaxInvoiceWindows();
// The slip window's link "FrmPrn_tax" (arguments: owner, date, customer code, customer name, the
// invoice code of the line under the cursor, the opener's name): a fresh window from make with
// that day, customer and invoice; its first activation lists, ticks and starts the issue.
// Without a customer the window opens on that day and waits.
// With three more arguments (direct mode, office, VAT filter) it lists the issued direct invoices.
// make empty: a window of its own.
void registerTaxInvoiceOpener(std::function<FrmPrn_tax*()> make = {});
