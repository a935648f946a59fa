/*
 * Ties two window names to factories, each making a new window object whenever the registry calls
 * it.
 */
#include "estimates/EstimateWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "estimates/FrmEsti_sel.h"
#include "estimates/FrmSlip_esti.h"

void registerEstimateWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmSlip_esti"), [] { return new FrmSlip_esti; });
    windowRegistry().registerWindow(QStringLiteral("FrmEsti_sel"), [] { return new FrmEsti_sel; });
}
