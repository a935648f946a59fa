#pragma once
#include <functional>

class QWidget;

class FrmPrn_tax;
class FrmTax_buy;
class FrmTax_immd;

// The tax invoice issuing window "FrmPrn_tax" in the window registry, with the slip window's link.
void registerTaxInvoiceWindows();
// The slip window's link "FrmPrn_tax" (arguments: owner, date, customer code, customer name, the
// invoice code of the line under the cursor, the opener's name): a fresh window from make with
// that day, customer and invoice; its first activation lists, ticks and starts the issue.
// With three more arguments (direct mode, office, VAT filter) it lists the issued direct invoices.
// make empty: a window of its own.
void registerTaxInvoiceOpener(std::function<FrmPrn_tax*()> make = {});
// The issuing window's "가져오기": the batch issue window from make (open or loaded) to the
// front. make empty: one window of its own.
void registerBatchTaxOpener(std::function<QWidget*()> make = {});
// The purchase invoice window "FrmTax_buy" (arguments: owner, date, customer code, customer name,
// processed): a fresh window from make on that day and customer; with a customer it lists, marks
// and offers to make at its first activation; processed: the processed list, nothing offered.
void registerBuyTaxOpener(std::function<FrmTax_buy*()> make = {});
// The direct entry "FrmTax_immd" with a stored invoice (arguments: side, invoice code), fresh from make.
void registerDirectTaxOpener(std::function<FrmTax_immd*()> make = {});
