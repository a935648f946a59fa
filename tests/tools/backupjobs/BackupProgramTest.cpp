// The backup program started as the business program starts it: it waits for the release of the
// database, and a restore stopped dead after any of its steps leaves the old or the new database.
#include <QDateTime>
#include <QMap>
#include <QProcess>
#include <cstdio>
#include <filesystem>

#include "BackupFixture.h"
#include "RestorePc.h"
#include "db/ConnectedPcs.h"
#include "db/RestoreMark.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

struct BackupProgramTest : BackupFixture {
    QProcess program;

    void TearDown() override {
        setBackupClockForTests({});
        releaseConnectedPC();
        setComputerNameForTests(QString());
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kWait);
        }
    }
    static constexpr int kWait = 60000;
    // a second no backup of the program's own clock takes
    inline static const QDateTime kLater{QDate(2030, 1, 2), QTime(12, 0, 0)};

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
    // steps: 1 unpacked, 2 checked, 3 dated copy made, 4 no PC holds it, 5 swapped in; 0 runs to the end
    const struct {
        int stopAfter;
        const char* expect;
    } cases[] = {{1, "old"}, {2, "old"}, {3, "old"}, {4, "old"}, {5, "new"}, {0, "new"}};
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

// A backup killed after any of its steps leaves files in the backup folder (its copy, its
// unfinished archive); the next backup removes them and keeps its own archive alone.
TEST_F(BackupProgramTest, TheFilesOfAKilledBackupAreRemovedByTheNextOne) {
    // steps: 1 copied, 2 packed (the archive unfinished), 3 checked
    for (int stopAfter : {1, 2, 3}) {
        SCOPED_TRACE(stopAfter);
        start({QStringLiteral("HDDAUTO")}, stopAfter);
        ASSERT_TRUE(program.waitForFinished(kWait));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
        const QDir dir(places.backupFolder);
        const QStringList left = dir.entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left.filter(QStringLiteral(".zip.part")).size(), stopAfter >= 2 ? 1 : 0)
            << left.join('|').toStdString();
        ASSERT_EQ(backups(), QStringList());
        ASSERT_FALSE(left.isEmpty());
        // the next backup under another name than the killed one's (another second)
        const QString killed = left.value(0).left(left.value(0).indexOf(QLatin1String(".zip.")) + 4);
        setBackupClockForTests([] { return kLater; });
        ASSERT_NE(backupArchiveName(), killed);
        const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
        ASSERT_TRUE(b.ok) << b.error.toStdString();
        EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(b.archive).fileName()});
        QFile::remove(b.archive);
    }
}

// The second backup of one second ("zorim-<time>-2.zip") killed with its copy and unfinished
// archive: the next backup removes them as it does a first one's.
TEST_F(BackupProgramTest, TheFilesOfAKilledSecondBackupOfOneSecondAreRemovedByTheNextOne) {
    const QDir dir(places.backupFolder);
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    // the archives of this second and the next ones are there: the program's takes the second name
    QStringList taken;
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = 0; s < 60; ++s) {
        taken << QStringLiteral("zorim-") + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                     QStringLiteral(".zip");
        QFile f(dir.filePath(taken.last()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    start({QStringLiteral("HDDAUTO")}, 2);
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    const QStringList locks = dir.entryList({QStringLiteral("*.lock")}, QDir::Files);
    ASSERT_EQ(locks.size(), 1);
    const QString killed = locks.value(0).chopped(5);
    ASSERT_TRUE(killed.endsWith(QLatin1String("-2.zip"))) << killed.toStdString();
    ASSERT_TRUE(taken.contains(killed.chopped(6) + QStringLiteral(".zip")));
    for (const char* end : {".copy", ".part"})
        ASSERT_TRUE(QFileInfo::exists(dir.filePath(killed + QLatin1String(end)))) << end;

    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    QStringList want = taken;
    want << QFileInfo(b.archive).fileName();
    want.sort();
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), want);
}

// Files the user keeps in the backup folder under names that begin like a run's are not a run's:
// a backup after a killed one removes the killed run's set and leaves them byte for byte.
TEST_F(BackupProgramTest, TheUsersFilesNamedLikeAnArchiveSurviveABackup) {
    const QDir dir(places.backupFolder);
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    const QString archive = QStringLiteral("zorim-20261203-120000.zip");
    ASSERT_TRUE(QFile::copy(newArchive(), dir.filePath(archive)));
    const QStringList kept{QStringLiteral("zorim-20261201-120000.zip.zip"),
                           QStringLiteral("zorim-20261202-120000.zip.월말.zip"),
                           archive + QStringLiteral(".old"), archive + QStringLiteral(".sha256"),
                           archive + QStringLiteral(".txt"),
                           // a run's name without the lock every run makes first
                           QStringLiteral("zorim-20261204-120000.zip.part")};
    QMap<QString, QByteArray> before;
    for (const QString& f : kept) {
        QFile out(dir.filePath(f));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.toUtf8() + QByteArray(1000, 'x'));
    }
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden)) before[f] = bytes(dir.filePath(f));

    start({QStringLiteral("HDDAUTO")}, 2);  // killed with its copy and unfinished archive
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    const QStringList locks = dir.entryList({QStringLiteral("*.lock")}, QDir::Files);
    ASSERT_EQ(locks.size(), 1);
    const QString killed = locks.value(0).chopped(5);
    for (const char* end : {".copy", ".part"})
        ASSERT_TRUE(QFileInfo::exists(dir.filePath(killed + QLatin1String(end)))) << end;
    setBackupClockForTests([] { return kLater; });
    ASSERT_NE(backupArchiveName(), killed);

    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    QMap<QString, QByteArray> after;
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden))
        if (f != QFileInfo(b.archive).fileName()) after[f] = bytes(dir.filePath(f));
    EXPECT_EQ(after.keys(), before.keys());
    EXPECT_TRUE(after == before);
}

// A restore killed once its new file is written leaves that file; the next start of the program
// removes it, unless a restore is running then (another program holds the mark).
TEST_F(BackupProgramTest, TheFileAKilledRestoreLeftIsRemovedOnTheNextStart) {
    const QString left = restoringFile(places.dbPath);
    start({QStringLiteral("UNZIP"), newArchive()}, 1);
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(QFileInfo::exists(left));
    {
        const RestoreMark running(places.dbPath);
        ASSERT_TRUE(running.held());
        start({QStringLiteral("HDDAUTO")});
        ASSERT_TRUE(program.waitForFinished(kWait));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(QFileInfo::exists(left));
    }
    // (the next backup may come within the same second, under the same name)
    for (const QString& f : backups()) QFile::remove(QDir(places.backupFolder).filePath(f));
    start({QStringLiteral("HDDAUTO")});
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("old"));
}

// A restore killed after its dated copy and before the swap leaves that copy as a hard link of the
// books in use; the next start of the program removes it (unless a restore runs then) and leaves
// every other dated copy.
TEST_F(BackupProgramTest, TheLinkOfTheBooksAKilledRestoreLeftIsRemovedOnTheNextStart) {
    const QDir data(appState().dbFolder);
    const QString older = data.filePath(QStringLiteral("dbMain.db.20260101-120000.bak"));
    ASSERT_TRUE(QFile::copy(places.dbPath, older));
    const QByteArray olderBytes = bytes(older);
    start({QStringLiteral("UNZIP"), newArchive()}, 3);
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    QString link;
    for (const QString& f : leftovers())
        if (f.endsWith(QLatin1String(".bak")) && data.filePath(f) != older) link = data.filePath(f);
    ASSERT_FALSE(link.isEmpty());
    ASSERT_TRUE(std::filesystem::equivalent(link.toStdString(), places.dbPath.toStdString()));
    {
        const RestoreMark running(places.dbPath);
        ASSERT_TRUE(running.held());
        start({QStringLiteral("HDDAUTO")});
        ASSERT_TRUE(program.waitForFinished(kWait));
        EXPECT_TRUE(QFileInfo::exists(link));
    }
    for (const QString& f : backups()) QFile::remove(QDir(places.backupFolder).filePath(f));
    start({QStringLiteral("HDDAUTO")});
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(leftovers(), QStringList{QFileInfo(older).fileName()});
    EXPECT_EQ(bytes(older), olderBytes);
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("old"));
}

// PCs starting one after the other while the backup program restores, round after round: the
// program waits for another PC, and the PCs start as soon as that one lets go. Each is refused with
// the notice, or opens the database and saves its lines whole; after the restore one more PC
// saves. Every line a PC was told it saved is in the database the round leaves in use.
TEST_F(BackupProgramTest, PcsStartingWhileRestoresRunLoseNoSavedLine) {
    withMasterRows(places.dbPath);
    const QString made = folder.path(QStringLiteral("made.db"));
    makeDatabase(made, QStringLiteral("new"));
    withMasterRows(made);
    {
        // a backup of some size, so that unpacking and checking it take a while
        Connection c;
        c.open(made);
        c.exec(QStringLiteral("CREATE TABLE filler (b BLOB)"));
        for (int i = 0; i < 24; ++i)
            c.exec(QStringLiteral("INSERT INTO filler VALUES (randomblob(1048576))"));
    }
    const QString zip = folder.path(QStringLiteral("new.zip"));
    QString error;
    ASSERT_TRUE(packFile(made, archivedDatabaseName(), zip, error));

    const QString refusal = QStringLiteral("MSG ") + restoreRunningText();
    int duringRestores = 0, refused = 0, after = 0;
    setComputerNameForTests(QStringLiteral("OTHERPC"));
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(registerConnectedPC(places.dbPath));
        start({QStringLiteral("UNZIP"), zip});
        ASSERT_TRUE(saysItWaits());
        releaseConnectedPC();
        int saved = 0;
        // a PC saving three lines; false when it was refused
        auto pcSaves = [&] {
            Pc pc(places.dbPath, QStringLiteral("3"));
            const QStringList first = pc.step();
            if (first == QStringList({refusal, QStringLiteral("REFUSED")})) return false;
            EXPECT_EQ(first, QStringList{QStringLiteral("CONNECTED")});
            for (int i = 0; i < 3; ++i) {
                const QStringList l = pc.step();
                EXPECT_EQ(l.size(), 1) << l.join('|').toStdString();
                EXPECT_TRUE(l.value(0).startsWith(QLatin1String("SAVED "))) << l.join('|').toStdString();
                saved += l.value(0).startsWith(QLatin1String("SAVED "));
            }
            EXPECT_TRUE(pc.p.waitForFinished(60000));
            return true;
        };
        // (a wait of no time makes the process's state current)
        while (program.state() != QProcess::NotRunning && !program.waitForFinished(0)) {
            const int before = saved;
            if (!pcSaves()) ++refused;
            duringRestores += saved - before;
        }
        EXPECT_EQ(program.exitCode(), 0);
        const int before = saved;
        EXPECT_TRUE(pcSaves());
        after += saved - before;
        // the file the round leaves in use began without lines and holds every one saved
        EXPECT_EQ(marker(places.dbPath), QStringLiteral("new"));
        EXPECT_EQ(salesLines(places.dbPath), saved);
    }
    std::printf(
        "[ restore race ] %d PCs started while a restore ran: %d refused, %d lines saved meanwhile;"
        " %d saved after the restores; none lost\n",
        refused + duringRestores / 3, refused, duringRestores, after);
    EXPECT_GT(refused, 0);
}

}  // namespace
