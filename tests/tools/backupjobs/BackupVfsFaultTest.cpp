// A backup and a restore with each read, write and sync SQLite makes of their files failing once
// (a fault VFS): a job that fails says why, leaves no archive (no books) presented as good and
// nothing beside them, the books as they were byte for byte; one that goes through made a whole
// archive (put whole books in place).
#include <QDir>
#include <iostream>
#include <vector>

#include "BackupFixture.h"
#include "db/SystemLock.h"
#include "support/FailureSampling.h"
#include "support/FaultVfs.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

// The runs of a loop over `ops` operations (and a few more, below): every one, or for the reads
// of pages, which are all alike, the first and last kEnds and a fixed-seed sample of kSample
// between them (every read would take minutes on two cores).
constexpr int kEnds = 24, kSample = 48;
std::vector<int> runsOf(int ops, bool sampled) {
    return statementsToTry(ops + 4, sampled ? kEnds : ops + 4, sampled ? kSample : 0);
}

struct BackupVfsFault : BackupFixture {
    FaultVfs vfs;
    QStringList backupFiles() const {
        return QDir(places.backupFolder).entryList(QDir::Files | QDir::Hidden);
    }

    // Runs job with each operation of the kind failing in turn, after a counting run; failed(at)
    // checks a job that failed, whole(at) one that went through. The count of operations.
    int failEach(FaultVfs::Op op, const char* name, const std::function<QString()>& job,
                 const std::function<void(const std::string&)>& failed,
                 const std::function<void(const std::string&)>& whole) {
        vfs.arm(op, 0);
        const QString counted = job();
        vfs.disarm();
        EXPECT_TRUE(counted.isEmpty()) << name << ": " << counted.toStdString();
        whole(std::string(name) + " counting");
        const int ops = vfs.count(op);
        int fired = 0;
        // the check's threads read in no fixed order: a few more runs than counted reach every one
        const std::vector<int> runs = runsOf(ops, op == FaultVfs::Read);
        for (int n : runs) {
            const std::string at = std::string(name) + " #" + std::to_string(n) + " (of the runs " +
                                   triesText(runs) + ", seed " + std::to_string(kSampleSeed) + ")";
            vfs.arm(op, n);
            const QString error = job();
            vfs.disarm();
            if (!vfs.fired()) {
                EXPECT_TRUE(error.isEmpty()) << at << ": " << error.toStdString();
                if (error.isEmpty()) whole(at + " not reached");
                continue;
            }
            ++fired;
            if (error.isEmpty()) {
                whole(at + " went through");
            } else {
                failed(at);
            }
        }
        std::cout << "[ vfs ] " << name << ": " << ops << " operations, " << runs.size() << " runs, " << fired
                  << " failed\n";
        return ops;
    }
};

TEST_F(BackupVfsFault, EachFailingReadWriteOrSyncOfABackupLeavesNoArchivePresentedAsGood) {
    QDir().mkpath(places.backupFolder);
    const QByteArray books = bytes(places.dbPath);
    BackupResult made;
    auto job = [&] {
        made = backupDatabase(places.dbPath, places.backupFolder);
        return made.ok ? QString() : made.error.isEmpty() ? QStringLiteral("?") : made.error;
    };
    auto failed = [&](const std::string& at) {
        EXPECT_EQ(backupFiles(), QStringList()) << at;
        EXPECT_TRUE(bytes(places.dbPath) == books) << at;
        EXPECT_EQ(leftovers(), QStringList()) << at;
    };
    auto whole = [&](const std::string& at) {
        EXPECT_EQ(archivedMarker(made.archive), QStringLiteral("old")) << at;
        QFile::remove(made.archive);
        EXPECT_EQ(backupFiles(), QStringList()) << at;
        EXPECT_TRUE(bytes(places.dbPath) == books) << at;
    };
    EXPECT_GT(failEach(FaultVfs::Read, "backup read", job, failed, whole), 10);
    EXPECT_GT(failEach(FaultVfs::Write, "backup write", job, failed, whole), 10);
    // the copy is a scratch file SQLite never syncs; the archive is synced as it is packed
    failEach(FaultVfs::Sync, "backup sync", job, failed, whole);
}

struct RestoreVfsFault : BackupVfsFault {};

// The archive's books hold a clearing's lock, which the restore clears in a commit of its own.
TEST_F(RestoreVfsFault, EachFailingReadWriteOrSyncOfARestoreChangesNothing) {
    const QString made = folder.path(QStringLiteral("made.db"));
    makeDatabase(made, QStringLiteral("new"));
    {
        Connection c;
        c.open(made);
        c.exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, '2'), (?, 'a1b2')"),
               {lockReasonOption(), lockTokenOption()});
    }
    const QString zip = folder.path(QStringLiteral("new.zip"));
    QString error;
    ASSERT_TRUE(packFile(made, archivedDatabaseName(), zip, error)) << error.toStdString();
    const QByteArray books = bytes(places.dbPath);
    RestoreResult done;
    auto job = [&] {
        done = restoreDatabase(zip, places.dbPath);
        return done.ok ? QString() : done.error.isEmpty() ? QStringLiteral("?") : done.error;
    };
    auto failed = [&](const std::string& at) {
        EXPECT_TRUE(bytes(places.dbPath) == books) << at;
        EXPECT_EQ(leftovers(), QStringList()) << at;
    };
    auto whole = [&](const std::string& at) {
        EXPECT_EQ(marker(places.dbPath), QStringLiteral("new")) << at;
        {
            Connection c;
            c.open(places.dbPath, Connection::Mode::ReadOnly);
            EXPECT_EQ(readSystemLock(c).reason, int(LockNone)) << at;
        }
        EXPECT_TRUE(bytes(done.keptCopy) == books) << at;
        QFile::remove(places.dbPath);
        ASSERT_TRUE(QFile::rename(done.keptCopy, places.dbPath)) << at;
        EXPECT_EQ(leftovers(), QStringList()) << at;
    };
    EXPECT_GT(failEach(FaultVfs::Read, "restore read", job, failed, whole), 10);
    EXPECT_GT(failEach(FaultVfs::Write, "restore write", job, failed, whole), 0);
    EXPECT_GT(failEach(FaultVfs::Sync, "restore sync", job, failed, whole), 0);
}

}  // namespace
