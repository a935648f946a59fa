// A backup taken during a clearing carries the clearing's maintenance lock.
// It prints one line "PASS ..." or "FAIL ..." and fails while the fault is there.
//
// The books hold the lock a clearing of old slips sets once its checks passed (reason 2, this
// computer, this run's token: the rows systemLock writes), as while that clearing runs. A disk
// backup is taken and restored over the books. Neither the backup nor the restored books may
// hold the lock: restored, they would turn away every PC's start but the clearing PC's.
#include "BackupFixture.h"
#include "db/SystemLock.h"
#include "tools/backupjobs/BackupRun.h"

namespace {

struct ReproBackupDuringClearing : BackupFixture {};

TEST_F(ReproBackupDuringClearing, NeitherTheBackupNorTheRestoredBooksHoldTheClearingsLock) {
    {
        Connection c;
        c.open(places.dbPath);
        ASSERT_TRUE(systemLock(c, LockOldSlipClearing));
        ASSERT_EQ(readSystemLock(c).reason, int(LockOldSlipClearing));
    }
    const JobOutcome o = runBackupJob(BackupJobKind::Disk, places, {}, {});
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    {
        Connection c;  // the clearing ends and lifts its lock
        c.open(places.dbPath);
        ASSERT_TRUE(systemLock(c, LockNone));
    }
    const RestoreResult r = restoreDatabase(o.archive, places.dbPath, RestoreOptions{});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    Connection c;
    c.open(places.dbPath, Connection::Mode::ReadOnly);
    const Recordset rows =
        c.query(QStringLiteral("SELECT optname, optvalue FROM options WHERE optname IN (?, ?, ?) ORDER BY 1"),
                {lockReasonOption(), lockHolderOption(), lockTokenOption()});
    QStringList seen;
    for (int i = 0; i < rows.rowCount(); ++i)
        seen << rows.text(i, 0) + QLatin1Char('=') + rows.text(i, 1).left(12);
    const SystemLockState st = readSystemLock(c);
    const bool token =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM options WHERE optname = ?"), {lockTokenOption()})
            .toInt() > 0;
    const bool pass = st.reason == LockNone && !token;
    std::printf(
        "%s backup-during-clearing-keeps-lock: the books restored from a backup taken while the clearing "
        "held its lock hold reason %d (%s)\n",
        pass ? "PASS" : "FAIL", st.reason, qPrintable(seen.join(QStringLiteral(", "))));
    EXPECT_TRUE(pass);
}

}  // namespace
