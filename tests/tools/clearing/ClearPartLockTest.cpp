// The maintenance lock of a clearing running in another process on this computer: a second
// clearing is refused with the lock's box and changes nothing, and a start of the program keeps
// the lock; once that process is gone (killed), both go ahead and the lock is lifted.
#include <QProcess>

#include "ClearingWorker.h"
#include "db/ConnectedPcs.h"
#include "db/OsFileLock.h"
#include "support/WorkerLines.h"

namespace {

using namespace clearpart;

struct ClearPartLock : ClearingWorkerTest {
    static QString lockBoxLine() { return QStringLiteral("과거 전표자료 삭제 중 입니다."); }
};

TEST_F(ClearPartLock, AClearingOfAnotherRunOnThisComputerHoldsItsLockWhileItLives) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "running");
        ASSERT_NO_FATAL_FAILURE(freshBooks());
        ASSERT_NO_FATAL_FAILURE(holdWorker());
        const SystemLockState held = readSystemLock(mainDb());
        ASSERT_EQ(held.reason, int(LockOldSlipClearing));
        ASSERT_NE(held.token, systemLockSessionToken());
        if (killed) {
            worker.kill();
            ASSERT_TRUE(worker.waitForFinished(60000));
        }
        const QString before = dump();

        // a second clearing here, as a second program on this computer
        rec.clear();
        rec.answer(MsgYes);
        clearpart::RunSink sink;
        const RunResult second =
            runClearing(mainDb(), rptDb(), request(QStringLiteral("2024-04-01"), {Slips}), sink);
        const QString said = rec.texts().join(QLatin1Char(' '));
        if (killed) {
            EXPECT_EQ(second.check.outcome, Outcome::Passed) << said.toStdString();
            EXPECT_FALSE(second.archivePath.isEmpty());
            EXPECT_EQ(readSystemLock(mainDb()).reason, int(LockNone));
            continue;
        }
        EXPECT_NE(second.check.outcome, Outcome::Passed);
        EXPECT_TRUE(second.archivePath.isEmpty());
        EXPECT_TRUE(said.contains(lockBoxLine())) << said.toStdString();
        EXPECT_EQ(dump(), before);
        const SystemLockState after = readSystemLock(mainDb());
        EXPECT_EQ(after.reason, int(LockOldSlipClearing));
        EXPECT_EQ(after.token, held.token);
        // a start of the program, however many PCs it counts
        rec.clear();
        EXPECT_FALSE(checkSystemLockAtStartup(mainDb(), [](QString& names) {
            names = QStringLiteral("THISPC\r\n");
            return 1;
        }));
        EXPECT_TRUE(rec.texts().join(QLatin1Char(' ')).contains(lockBoxLine()));
        EXPECT_EQ(readSystemLock(mainDb()).token, held.token);

        worker.write("go\n");
        const QStringList done = readWorkerLines(worker, 1);
        ASSERT_TRUE(worker.waitForFinished(60000));
        ASSERT_TRUE(done.value(0).startsWith(QLatin1String("DONE "))) << done.value(0).toStdString();
        EXPECT_EQ(archives(), QStringList{QFileInfo(done.value(0).mid(5)).fileName()});
        EXPECT_EQ(readSystemLock(mainDb()).reason, int(LockNone));
    }
}

// The lock a killed run of this computer left is lifted at the next start, and its run file goes.
TEST_F(ClearPartLock, TheStartLiftsTheLockOfAKilledRunOfThisComputer) {
    books();
    ASSERT_NO_FATAL_FAILURE(killWorkerAt(QStringLiteral("archive")));
    const SystemLockState left = readSystemLock(mainDb());
    ASSERT_EQ(left.reason, int(LockOldSlipClearing));
    const QDir pcs(connectedPcsFolder(mainDb().path()));
    ASSERT_EQ(pcs.entryList({QStringLiteral("*.run")}, QDir::Files),
              QStringList{left.token + QStringLiteral(".run")});
    rec.clear();
    // other PCs connected: a lock without its run's file would stay
    EXPECT_TRUE(checkSystemLockAtStartup(mainDb(), [](QString& names) {
        names = QStringLiteral("THISPC\r\nOTHERPC\r\n");
        return 2;
    }));
    EXPECT_EQ(readSystemLock(mainDb()).reason, int(LockNone));
    EXPECT_EQ(pcs.entryList({QStringLiteral("*.run")}, QDir::Files), QStringList());
}

// Clearings killed one after another on this computer: each next one takes the lock the last left
// and removes that run's file. A start then removes every run file no run holds (as older
// programs left them beside a lock they lifted), and leaves a held one and one of no run's name.
TEST_F(ClearPartLock, TheRunFilesOfKilledRunsGo) {
    books();
    ASSERT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    const QDir pcs(connectedPcsFolder(mainDb().path()));
    auto runFiles = [&pcs] { return pcs.entryList({QStringLiteral("*.run")}, QDir::Files | QDir::Hidden); };
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(killWorkerAt(QStringLiteral("archive")));
    const SystemLockState left = readSystemLock(mainDb());
    ASSERT_EQ(left.reason, int(LockOldSlipClearing));
    EXPECT_EQ(runFiles(), QStringList{left.token + QStringLiteral(".run")});

    // lifted the way older programs did, its run file left
    ASSERT_TRUE(systemLock(mainDb(), LockNone));
    OsFileLock held;
    const QString heldName = QStringLiteral("0123456789abcdef0123456789abcdef.run");
    ASSERT_TRUE(held.tryLock(pcs.filePath(heldName)));
    {
        QFile notes(pcs.filePath(QStringLiteral("notes.run")));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    }
    rec.clear();
    EXPECT_TRUE(checkSystemLockAtStartup(mainDb(), [](QString& names) {
        names = QStringLiteral("THISPC\r\n");
        return 1;
    }));
    EXPECT_EQ(runFiles(), (QStringList{heldName, QStringLiteral("notes.run")}));
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join(QLatin1Char(' ')).toStdString();
}

}  // namespace
