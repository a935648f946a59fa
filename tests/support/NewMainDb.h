#pragma once
// A new, empty business database in the test folder's database folder, opened as mainDb(), and
// readable texts in failure messages.
#include <QDir>
#include <QString>
#include <ostream>

#include "common/AppState.h"
#include "common/Credential.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void openNewMainDb() {
    QDir().mkpath(appState().dbFolder);
    mainDb().open(QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
    createMainSchema(mainDb());
}

// The administrator ("00") logged in, whose password is the one given.
inline void logInAsAdministrator(const QString& password) {
    mainDb().exec(QStringLiteral("UPDATE local_user SET loginpwd = ? WHERE code = '00'"),
                  {credential::protect(password, 1000)});
    appState().loginUserCode = QStringLiteral("00");
}
