#pragma once
// What every database benchmark shares: a new business database in a temporary folder (the
// settings beside it), made once per program, finished with a login of office 1, and the
// program's main. No benchmark runs ANALYZE: the program itself keeps no statistics but those
// of PRAGMA optimize after a closing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"

namespace benchdb {

// Opens a new database "dbMain.db" in the folder as mainDb().
inline Connection& openNew(const QTemporaryDir& dir) {
    resetAppState();
    appState().programFolder = dir.path();
    setSettingsFolderForTests(dir.filePath(QStringLiteral("settings")));
    Connection& db = mainDb();
    db.open(dir.filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
    createMainSchema(db);
    return db;
}

// After the rows are in: the user logs in at office 1.
inline void finish(const QString& userCode) {
    appState().loginOffice = 1;
    appState().loginUserCode = userCode;
}

// The one database of a program, made on first use.
template <class D>
D& once() {
    static D d;
    return d;
}

inline int run(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchdb
