// The maintenance lock of books backed up while a clearing or an upgrade runs: the archive holds
// none, the books keep theirs, and the books a restore puts in place hold none, whatever archive
// they come from.
#include "BackupFixture.h"
#include "db/SystemLock.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/BackupRun.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

struct BackupLockRows : BackupFixture {
    struct Lock {
        int reason = 0;
        int tokens = 0;
        QString marker;
    };
    static Lock lockOf(const QString& path) {
        Connection c;
        c.open(path, Connection::Mode::ReadOnly);
        Lock l;
        l.reason = readSystemLock(c).reason;
        l.tokens =
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM options WHERE optname = ?"), {lockTokenOption()})
                .toInt();
        l.marker =
            c.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = 'marker'")).toString();
        return l;
    }
    void setLock(const QString& path, int reason) {
        Connection c;
        c.open(path);
        ASSERT_TRUE(systemLock(c, reason));
    }
};

TEST_F(BackupLockRows, TheArchiveOfLockedBooksHoldsNoLockAndTheBooksKeepTheirs) {
    for (const int reason : {int(LockUpgrade), int(LockOldSlipClearing)}) {
        SCOPED_TRACE(reason);
        setLock(places.dbPath, reason);
        const JobOutcome o = runBackupJob(BackupJobKind::Disk, places, {}, {});
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        const Lock books = lockOf(places.dbPath);
        EXPECT_EQ(books.reason, reason);
        EXPECT_EQ(books.tokens, 1);

        const QString inside = folder.path(QStringLiteral("inside.db"));
        QFile::remove(inside);
        QString error;
        ASSERT_TRUE(unpackFile(o.archive, archivedDatabaseName(), inside, error)) << error.toStdString();
        const Lock archived = lockOf(inside);
        EXPECT_EQ(archived.reason, int(LockNone));
        EXPECT_EQ(archived.tokens, 0);
        EXPECT_EQ(archived.marker, QStringLiteral("old"));
        setLock(places.dbPath, LockNone);
        QFile::remove(o.archive);
    }
}

// An archive packed from books holding the lock (as a backup of an older program is).
TEST_F(BackupLockRows, BooksRestoredFromAnArchiveHoldingTheLockHoldNone) {
    const QString made = folder.path(QStringLiteral("made.db"));
    makeDatabase(made, QStringLiteral("new"));
    setLock(made, LockOldSlipClearing);
    ASSERT_EQ(lockOf(made).tokens, 1);
    const QString zip = folder.path(QStringLiteral("locked.zip"));
    QString error;
    ASSERT_TRUE(packFile(made, archivedDatabaseName(), zip, error)) << error.toStdString();
    setLock(made, LockNone);

    const RestoreResult r = restoreDatabase(zip, places.dbPath, RestoreOptions{});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const Lock restored = lockOf(places.dbPath);
    EXPECT_EQ(restored.reason, int(LockNone));
    EXPECT_EQ(restored.tokens, 0);
    EXPECT_EQ(restored.marker, QStringLiteral("new"));
}

}  // namespace
