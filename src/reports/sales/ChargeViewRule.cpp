/*
 * Checks the login code before touching the options, then writes 1 or 0 to the option the box
 * selects and passes on the result of storeOption.
 */
#include "reports/sales/ChargeViewRule.h"

#include "common/AppState.h"
#include "common/messages.h"
#include "services/Authority.h"
#include "services/Options.h"

bool storeChargeViewRule(ChargeViewBox box, bool on, const QString& loginUserCode) {
    if (!isAdministratorCode(loginUserCode)) {
        msgWarn(adminOnlyRightText());
        return false;
    }
    ProgramOptions& o = appState().options;
    return storeOption(box == ChargeViewBox::OwnLinesOnly ? o.rptSalesChargeView : o.rptSalesCvAdmin,
                       on ? 1 : 0);
}
