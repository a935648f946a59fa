/*
 * SetUp builds the file over a connection of its own and then reopens it through dbConnect, so
 * tests work on the program's shared connection; TearDown closes the report file and then that
 * connection. A derived fixture that overrides SetUp has to call this one first.
 */
#pragma once
// A business database of a few small tables in a temporary folder, opened as mainDb().
#include <gtest/gtest.h>

#include <QDir>

#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "db/SqlExec.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct DbFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    QString dbPath;

    void SetUp() override {
        // SQLite creates a missing file but not a missing folder.
        QDir().mkpath(appState().dbFolder);
        dbPath = QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db"));
        {
            Connection c;
            c.open(dbPath, Connection::Mode::Create);
            c.execScript(QStringLiteral(
                "CREATE TABLE customer (code VARCHAR(6) PRIMARY KEY, compname VARCHAR(100), telno1 TEXT,"
                " telno2 TEXT, hpno TEXT, charge TEXT DEFAULT '');"
                "CREATE TABLE sale (id INTEGER PRIMARY KEY AUTOINCREMENT, code VARCHAR(12), ccode TEXT,"
                " pcode TEXT, total REAL);"
                "CREATE INDEX idx_sale_code ON sale (code);"
                "CREATE TABLE office (code INTEGER PRIMARY KEY, name TEXT);"));
        }
        ASSERT_TRUE(dbConnect(dbPath, QString(), false, false));
    }
    void TearDown() override {
        // Also runs for tests that opened no report file, where it has nothing to do.
        closeRPTFile();
        dbTerminate();
    }
};
