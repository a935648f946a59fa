/*
 * Gives the window registry one factory per stock report window, under the class name as its key;
 * no window is created here, since a lambda builds one only when it is called.
 */
#include "reports/stock/StockReportWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "reports/stock/FrmRPT_InvnFast.h"
#include "reports/stock/FrmRPT_invn.h"
#include "reports/stock/FrmRPT_invnIO.h"
#include "reports/stock/FrmRPT_invnedit.h"
#include "reports/stock/FrmRPT_safeInvn.h"
#include "reports/stock/FrmRPT_todayInvn.h"

void registerStockReportWindows() {
    WindowRegistry& r = windowRegistry();
    // The lambdas capture nothing, so they can be called after this function has returned; every
    // call makes a new window.
    r.registerWindow(QStringLiteral("FrmRPT_invn"), [] { return new FrmRPT_invn; });
    r.registerWindow(QStringLiteral("FrmRPT_invnIO"), [] { return new FrmRPT_invnIO; });
    r.registerWindow(QStringLiteral("FrmRPT_InvnFast"), [] { return new FrmRPT_InvnFast; });
    r.registerWindow(QStringLiteral("FrmRPT_todayInvn"), [] { return new FrmRPT_todayInvn; });
    r.registerWindow(QStringLiteral("FrmRPT_safeInvn"), [] { return new FrmRPT_safeInvn; });
    // no menu entry: the daily stock report opens it
    r.registerWindow(QStringLiteral("FrmRPT_invnedit"), [] { return new FrmRPT_invnedit; });
}
