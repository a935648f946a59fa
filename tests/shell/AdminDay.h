#pragma once
// A new database in the test's folder with the administrator logged in and the main window's
// start-up quiet (no personal menu, schedule reminder or start screen), in the program's fonts.
#include "common/AppState.h"
#include "common/Settings.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "shell/Fonts.h"
#include "support/TempDir.h"

// A new database with the administrator logged in and the personal menu kept from start-up.
inline void openAdminBooks(TestFolder& folder) {
    mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
    createMainSchema(mainDb());
    mainDb().exec("UPDATE office SET compname = '조림상사' WHERE code = 1");
    AppState& s = appState();
    s.loginUserCode = "00";
    s.loginUserId = "ADMIN";
    s.loginUserName = "관리자";
    s.companyName = "조림상사";
    saveSetting("Config", "MyMenuStartUp", "0");
}

inline void openAdminDay(TestFolder& folder) {
    installKoreanFontSubstitutes();
    openAdminBooks(folder);
    appState().dbFolder = folder.path("DBS");
    saveSetting("Config", "스케줄알림", "0");
    saveSetting("Config", "시작화면", "0");
}
