// The files of the backup's and the clearing's runs, ended by the next run of each tool: only a
// run whose lock file is free of every lock (held by a run, an flock or a record lock of another
// process), empty and of a run's name loses its files; every other set stays byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <memory>
#include <vector>

#include "db/MainDb.h"
#include "support/NewMainDb.h"
#include "support/TempDir.h"
#include "support/WorkerLines.h"
#include "tools/backupjobs/BackupRunFiles.h"
#include "tools/clearing/ClearPartArchiveFile.h"
#include "tools/runfiles/RunFiles.h"

namespace {

struct Tool {
    const char* name;
    QStringList files;  // a run's files, after its stem
    std::function<void(const QString& folder)> endRuns;
};

const Tool kBackup{"backup",
                   {QStringLiteral(".copy"), QStringLiteral(".copy-journal"), QStringLiteral(".part")},
                   [](const QString& folder) { removeStaleBackupFiles(folder); }};
const Tool kClearing{"clearing",
                     {QStringLiteral(".part"), QStringLiteral(".part-journal")},
                     [](const QString& folder) { clearpart::endStaleArchives(mainDb(), folder); }};

enum class Holder { None, KilledRun, LiveRun, Flock, Record };

struct RunFilesTest : ::testing::Test {
    TestFolder folder;
    std::vector<std::unique_ptr<QProcess>> holders;

    void SetUp() override { openNewMainDb(); }
    void TearDown() override {
        for (auto& h : holders) {
            h->kill();
            h->waitForFinished(60000);
        }
        mainDb().close();
    }
    QProcess& hold(const QString& path, const char* how) {
        holders.push_back(std::make_unique<QProcess>());
        QProcess& p = *holders.back();
        p.start(QStringLiteral(ZORIM_RUN_LOCK_HOLDER), {path, QLatin1String(how)});
        EXPECT_TRUE(p.waitForStarted(60000));
        EXPECT_EQ(readWorkerLines(p, 1), QStringList{QStringLiteral("held")});
        return p;
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QMap<QString, QByteArray> contents(const QDir& dir) {
        QMap<QString, QByteArray> out;
        for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile in(dir.filePath(f));
            out[f] = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("?");
        }
        return out;
    }
};

TEST_F(RunFilesTest, OnlyTheFilesOfARunThatEndedGo) {
    const struct {
        const char* backupStem;
        const char* clearingStem;
        Holder holder;
        const char* lockText;  // nullptr: no lock file
        bool ended;
    } cases[] = {
        {"zorim-20261213-120000.zip", "dbDelete_261213120000.db", Holder::KilledRun, "", true},
        // the second backup of one second
        {"zorim-20261213-120000-2.zip", "dbDelete_261213120001.db", Holder::KilledRun, "", true},
        {"zorim-20261213-120100.zip", "dbDelete_261213120100.db", Holder::LiveRun, "", false},
        {"zorim-20261213-120200.zip", "dbDelete_261213120200.db", Holder::Flock, "", false},
        {"zorim-20261213-120300.zip", "dbDelete_261213120300.db", Holder::Record, "", false},
        // the user's: a lock with text, the run's files without a lock, names no run takes
        {"zorim-20261213-120400.zip", "dbDelete_261213120400.db", Holder::None, "지우지 마세요\n", false},
        {"zorim-20261213-120500.zip", "dbDelete_261213120500.db", Holder::None, nullptr, false},
        {"zorim-20261213-1206.zip", "dbDelete_2612131206.db", Holder::None, "", false},
        {"zorim-20261213-120700.zip.old", "dbDelete_261213120700.db.old", Holder::None, "", false},
    };
    for (const Tool* tool : {&kBackup, &kClearing}) {
        SCOPED_TRACE(tool->name);
        const QDir dir(folder.path(QLatin1String(tool->name)));
        ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
        QStringList ended;
        for (const auto& c : cases) {
            const QString stem =
                dir.filePath(QLatin1String(tool == &kBackup ? c.backupStem : c.clearingStem));
            for (const QString& end : tool->files) write(stem + end, (stem + end).toUtf8());
            if (c.holder == Holder::KilledRun || c.holder == Holder::LiveRun) {
                QProcess& p = hold(stem, "run");
                if (c.holder == Holder::KilledRun) {
                    p.kill();
                    ASSERT_TRUE(p.waitForFinished(60000));
                }
            } else if (c.lockText) {
                write(runfiles::lockOf(stem), QByteArray(c.lockText));
                if (c.holder != Holder::None)
                    hold(runfiles::lockOf(stem), c.holder == Holder::Flock ? "flock" : "record");
            }
            if (c.ended) ended << QFileInfo(stem).fileName();
        }
        ASSERT_FALSE(ended.isEmpty());
        QMap<QString, QByteArray> want = contents(dir);
        for (const QString& stem : ended) {
            for (const QString& end : tool->files)
                ASSERT_EQ(want.remove(stem + end), 1) << stem.toStdString();
            ASSERT_EQ(want.remove(stem + QStringLiteral(".lock")), 1) << stem.toStdString();
        }

        tool->endRuns(dir.path());
        const QMap<QString, QByteArray> left = contents(dir);
        EXPECT_EQ(left.keys(), want.keys());
        EXPECT_TRUE(left == want);
    }
}

// A run names its files after a new lock file of its own: a name whose lock file is there, even
// free and empty, is another's, and the run's end removes only the lock it made.
TEST_F(RunFilesTest, ARunTakesOnlyALockFileItMakes) {
    const QString stem = folder.path(QStringLiteral("zorim-20261213-120000.zip"));
    write(runfiles::lockOf(stem), QByteArray());
    {
        runfiles::RunLock taken;
        EXPECT_FALSE(taken.take(stem));
    }
    EXPECT_TRUE(QFileInfo::exists(runfiles::lockOf(stem)));
    const QString other = folder.path(QStringLiteral("zorim-20261213-120001.zip"));
    {
        runfiles::RunLock run;
        ASSERT_TRUE(run.take(other));
        EXPECT_EQ(QFileInfo(runfiles::lockOf(other)).size(), 0);
        runfiles::RunLock second;
        EXPECT_FALSE(second.take(other));
    }
    EXPECT_FALSE(QFileInfo::exists(runfiles::lockOf(other)));
    EXPECT_TRUE(QFileInfo::exists(runfiles::lockOf(stem)));
}

// Another run's end may come between a run's making of its lock file and its lock, find the file
// free and remove it: the run then makes a new one, which it holds at the name.
TEST_F(RunFilesTest, ARunWhoseLockFileIsEndedBeforeItsLockMakesANewOne) {
    const QString stem = folder.path(QStringLiteral("zorim-20261213-120000.zip"));
    const QRegularExpression runName(QStringLiteral("^zorim-\\d{8}-\\d{6}\\.zip$"));
    int endedBetween = -1;
    OsFileLock::setOpenedHookForTests([&](const QString& path) {
        if (path != runfiles::lockOf(stem) || endedBetween >= 0) return;
        endedBetween = 0;
        endedBetween = runfiles::endEndedRuns(folder.path(), runName, [](const QString&) {});
    });
    runfiles::RunLock run;
    const bool taken = run.take(stem);
    OsFileLock::setOpenedHookForTests({});
    ASSERT_TRUE(taken);
    EXPECT_EQ(endedBetween, 1);
    EXPECT_TRUE(QFileInfo::exists(runfiles::lockOf(stem)));
    EXPECT_EQ(runfiles::endEndedRuns(folder.path(), runName, [](const QString&) {}), 0);
    runfiles::RunLock second;
    EXPECT_FALSE(second.take(stem));
    EXPECT_TRUE(QFileInfo::exists(runfiles::lockOf(stem)));
}

}  // namespace
