#include "slips/SlipWindows.h"

#include "services/WindowRegistry.h"
#include "slips/FrmSlip_sale.h"

void registerSlipWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmSlip_sale"), [] { return new FrmSlip_sale; });
}
