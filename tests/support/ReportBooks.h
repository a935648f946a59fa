#pragma once
// The books a report window test starts from: a new business database, the administrator logged
// in at office 1 of the firm "조림상사" with two offices, and the grids' layout file read as the
// start-up reads it.
#include <QString>

#include "common/AppState.h"
#include "grid/SpreadLayout.h"
#include "support/NewMainDb.h"

inline void openReportBooks() {
    openNewMainDb();
    AppState& s = appState();
    s.loginUserCode = QStringLiteral("00");
    s.loginUserName = QStringLiteral("관리자");
    s.loginOffice = 1;
    s.companyName = QStringLiteral("조림상사");
    s.options.officeCount.set(2);
    installSpreadLayoutLoader();
}
