/*
 * Enters the report windows of this group in the window registry, each with a factory that creates
 * the window when it is called.
 */
#include "reports/other/OtherReportWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "reports/other/FrmRPT_Deliver.h"
#include "reports/other/FrmRPT_NoSaleList.h"
#include "reports/other/FrmRPT_lastprice.h"
#include "reports/other/FrmRPT_spec_price.h"

// The windows are created without a parent, so no parent widget deletes them.
void registerOtherReportWindows() {
    WindowRegistry& r = windowRegistry();
    r.registerWindow(QStringLiteral("FrmRPT_Deliver"), [] { return new FrmRPT_Deliver; });
    r.registerWindow(QStringLiteral("FrmRPT_NoSaleList"), [] { return new FrmRPT_NoSaleList; });
    r.registerWindow(QStringLiteral("FrmRPT_lastprice"), [] { return new FrmRPT_lastprice; });
    r.registerWindow(QStringLiteral("FrmRPT_spec_price"), [] { return new FrmRPT_spec_price; });
}
