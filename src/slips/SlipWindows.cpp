/*
 * Gives the window registry a factory that creates a new FrmSlip_sale.
 */
#include "slips/SlipWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "slips/FrmSlip_sale.h"

void registerSlipWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmSlip_sale"), [] { return new FrmSlip_sale; });
}
