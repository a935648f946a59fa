// The backup program started as the business program starts it: it waits for the release of the
// database, and a restore stopped dead after any of its steps leaves the old or the new database.
#include <QProcess>

#include "BackupFixture.h"
#include "db/ConnectedPcs.h"
#include "tools/backupjobs/BackupJob.h"

namespace {

struct BackupProgramTest : BackupFixture {
    QProcess program;

    void TearDown() override {
        releaseConnectedPC();
        setComputerNameForTests(QString());
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kWait);
        }
    }
    static constexpr int kWait = 60000;

    void start(const QStringList& args, int stopAfterStep = 0) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZORIM_SETTINGS_FOLDER"), folder.path(QStringLiteral("settings")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (stopAfterStep > 0)
            env.insert(QStringLiteral("ZORIM_BACKUP_TEST_STOP_AFTER_STEP"), QString::number(stopAfterStep));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORIM_BACKUP_PROGRAM), args);
        ASSERT_TRUE(program.waitForStarted(kWait));
    }
    // Waits until the program says it waits for the database.
    bool saysItWaits() {
        QByteArray out;
        while (!out.contains("waiting for the database")) {
            if (!program.waitForReadyRead(kWait)) return false;
            out += program.readAllStandardOutput();
        }
        return true;
    }
    QStringList backups() const {
        return QDir(places.backupFolder).entryList({QStringLiteral("*.zip")}, QDir::Files);
    }
    QString newArchive() {
        const QString db = folder.path(QStringLiteral("made.db"));
        makeDatabase(db, QStringLiteral("new"));
        const QString zip = folder.path(QStringLiteral("new.zip"));
        QString error;
        EXPECT_TRUE(packFile(db, archivedDatabaseName(), zip, error));
        return zip;
    }
};

TEST_F(BackupProgramTest, TheAutomaticBackupWaitsUntilThisPcsProgramLetsGo) {
    ASSERT_TRUE(registerConnectedPC(places.dbPath));  // the business program, still ending
    start({QStringLiteral("HDDAUTO")});
    ASSERT_TRUE(saysItWaits());
    EXPECT_EQ(backups(), QStringList());
    releaseConnectedPC();
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(BackupProgramTest, ABackupDoesNotWaitForAnotherPcButARestoreDoes) {
    setComputerNameForTests(QStringLiteral("OTHERPC"));
    ASSERT_TRUE(registerConnectedPC(places.dbPath));
    start({QStringLiteral("HDDAUTO")});
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(backups().size(), 1);

    start({QStringLiteral("UNZIP"), newArchive()});
    ASSERT_TRUE(saysItWaits());
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("old"));
    releaseConnectedPC();
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("new"));
}

TEST_F(BackupProgramTest, ARestoreKilledAfterAnyStepLeavesTheOldOrTheNewDatabase) {
    const QString zip = newArchive();
    // steps: 1 unpacked, 2 checked, 3 dated copy made, 4 swapped in; 0 runs to the end
    const struct {
        int stopAfter;
        const char* expect;
    } cases[] = {{1, "old"}, {2, "old"}, {3, "old"}, {4, "new"}, {0, "new"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopAfter);
        makeDatabase(places.dbPath, QStringLiteral("old"));
        for (const QString& f : leftovers()) QFile::remove(QDir(appState().dbFolder).filePath(f));
        start({QStringLiteral("UNZIP"), zip}, c.stopAfter);
        ASSERT_TRUE(program.waitForFinished(kWait));
        if (c.stopAfter > 0)
            EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
        else
            EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(marker(places.dbPath), QString::fromLatin1(c.expect));
        // the dated copy, once made, is the whole old database
        for (const QString& f : leftovers())
            if (f.endsWith(QLatin1String(".bak"))) {
                EXPECT_EQ(marker(QDir(appState().dbFolder).filePath(f)), "old");
            }
        // a new restore after the stop goes through
        start({QStringLiteral("UNZIP"), zip});
        ASSERT_TRUE(program.waitForFinished(kWait));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(marker(places.dbPath), QStringLiteral("new"));
    }
}

}  // namespace
