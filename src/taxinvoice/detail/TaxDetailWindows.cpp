/*
 * Registers a factory that makes a new, parentless detail list on each call.
 */
#include "taxinvoice/detail/TaxDetailWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "taxinvoice/detail/FrmTax_list.h"

void registerTaxDetailWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmTax_list"), [] { return new FrmTax_list; });
}
