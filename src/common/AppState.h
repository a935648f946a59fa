#pragma once
// Shared program state: what the start-up, the login and the settings loaders
// fill and the rest of the program reads. One instance, reached through appState().
#include <QHash>
#include <QString>
#include <QVariant>

#include "common/ProgramOptions.h"

// The administrator is the user of code "00" (login ID "ADMIN").
inline bool isAdministratorCode(const QString& code) { return code == QLatin1String("00"); }

struct AppState {
    // Program and data locations
    QString regAppName = QStringLiteral("Zorim 판매관리");
    QString programFolder;     // folder of the program's own files (DBS, FormIni, logs)
    QString dbFolder;          // folder of dbMain.db
    int clientServerType = 0;  // CSType: 0 stand-alone or server, 1 network client
    bool dbReadOnly = false;
    bool sqlLogEnabled = false;
    bool reinstallNeeded = false;  // the database is newer than the program
    QString rptFolder;             // folder of the report definition files (program folder + RPT)
    QString rptFilePath;           // the report scratch database of this run

    // Login
    QString loginUserCode;
    QString loginUserId;
    QString loginUserName;
    int loginOffice = 1;      // office code of the logged-in user
    int loginStorehouse = 1;  // storehouse code of the logged-in user
    QString companyName;
    bool denyExcelExport = false;  // DenyExcelExport: the user may not export grids

    // Month closing: "yyyymm" of the last closed month, "000000" when none
    QString closingMonth = QStringLiteral("000000");

    // Whole numbers keep their decimal zeros on display (per-PC "소수이하0표시")
    bool showTrailingZeros = false;

    // Folder of the file last chosen in the open-file dialog (not saved)
    QString lastOpenFolder;

    // The database file of this run and its password setting (never shown or logged)
    QString dbFilePath;
    QString dbPassword;

    // Memo of the special price that the last price look-up chose
    QString lastSpecialPriceMemo;

    // Option values and feature switches, loaded once at start-up by the settings loaders
    ProgramOptions options;
    bool isAdmin() const { return isAdministratorCode(loginUserCode); }
};

AppState& appState();
// Puts a fresh default state in place (tests and the start-up).
void resetAppState();
