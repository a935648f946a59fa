#include <QDir>
#include <QFile>

#include "db/ConnectedPcs.h"
#include "db/Databases.h"
#include "db/MainDb.h"
#include "db/SchemaFiles.h"
#include "db/SchemaMain.h"
#include "db/SqlExec.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(Databases, StartCreatesTheMainDatabaseAndTheScratchCopyExitRemovesTheCopy) {
    TestFolder f;
    RecordingPresenter rec;
    ASSERT_TRUE(openDatabases());
    const QString dbs = f.path("DBS");
    EXPECT_EQ(appState().dbFolder, dbs);
    const QString mainPath = QDir(dbs).filePath(QStringLiteral("dbMain.db"));
    EXPECT_TRUE(QFile::exists(mainPath));
    EXPECT_EQ(getScalar(QStringLiteral("SELECT ver FROM dbversion WHERE dbid = 'main'")).toInt(), CurrentDbVersion);
    EXPECT_TRUE(rptDb().isOpen());
    QString list;
    EXPECT_EQ(getConnectedDBUsersNum(mainPath, list), 1);
    closeDatabases();
    EXPECT_FALSE(QFile::exists(QDir(dbs).filePath(QStringLiteral("dbReport.db"))));
    EXPECT_FALSE(mainDb().isOpen());
    EXPECT_EQ(getConnectedDBUsersNum(mainPath, list), -1);
    // a second start opens the existing file and keeps its rows
    ASSERT_TRUE(openDatabases());
    executeSQL(QStringLiteral("UPDATE dbversion SET ver = ver WHERE dbid = 'main'"));
    EXPECT_EQ(mainDb().path(), mainPath);
    closeDatabases();
    EXPECT_TRUE(rec.entries.empty());
}

TEST(Databases, ANewDatabaseKeepsTheConfiguredPassword) {
    TestFolder f;
    RecordingPresenter rec;
    appState().values.insert(QStringLiteral("DbPassword"), QStringLiteral("zr2024"));
    ASSERT_TRUE(openDatabases());
    closeDatabases();
    appState().values.insert(QStringLiteral("DbPassword"), QStringLiteral("other"));
    EXPECT_FALSE(openDatabases());
    closeDatabases();
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("DB 연결 실패")));
}

TEST(Databases, ArchiveTemplateCarriesTheColumnsOfTheMainTables) {
    TestFolder f;
    Connection c;
    c.open(f.path("dbDelete.db"), Connection::Mode::Create);
    createArchiveSchema(c);
    for (const QString& t : archiveTables()) {
        ASSERT_TRUE(c.tableExists(t)) << t.toStdString();
        const SchemaTable* m = mainTable(t);
        ASSERT_NE(m, nullptr);
        for (const SchemaColumn& col : m->columns) EXPECT_TRUE(c.columnExists(t, col.name)) << col.name.toStdString();
    }
    // no keys: old rows go in as they are
    c.exec(QStringLiteral("INSERT INTO sale (code) VALUES ('x')"));
    c.exec(QStringLiteral("INSERT INTO sale (code) VALUES ('x')"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sale")).toInt(), 2);
}

}  // namespace
