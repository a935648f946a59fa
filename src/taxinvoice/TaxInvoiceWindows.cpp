#include "taxinvoice/TaxInvoiceWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "taxinvoice/FrmPrn_tax.h"

void registerTaxInvoiceWindows() {
    // the slip window's link comes with the print flow, which registers the opener
    windowRegistry().registerWindow(QStringLiteral("FrmPrn_tax"), [] { return new FrmPrn_tax; });
}
