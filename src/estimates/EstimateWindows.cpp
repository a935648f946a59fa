#include "estimates/EstimateWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "estimates/FrmSlip_esti.h"

void registerEstimateWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmSlip_esti"), [] { return new FrmSlip_esti; });
}
