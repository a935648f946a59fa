// The clearing's lock does not hold on its own computer.
// It prints one line "PASS ..." or "FAIL ..." and fails while the fault is there.
//
// A clearing runs in another process on this computer, held at its "archive" step (its checks
// passed, the maintenance lock set). This process then starts as a second run of the program on the
// same computer does: it registers as a connected PC and checks the lock at start-up. A clearing
// that is still running must keep its lock: the start is refused and the lock stays.
#include <QProcess>

#include "ClearingWorker.h"
#include "db/ConnectedPcs.h"
#include "support/WorkerLines.h"

namespace {

using ReproLockSamePc = clearpart::ClearingWorkerTest;

TEST_F(ReproLockSamePc, ASecondStartOnTheClearingsComputerKeepsItsLock) {
    books();
    ASSERT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    ASSERT_NO_FATAL_FAILURE(holdWorker());
    const SystemLockState held = readSystemLock(mainDb());
    ASSERT_EQ(held.reason, int(LockOldSlipClearing));

    rec.clear();
    registerConnectedPC(mainDb().path());
    const bool started = checkSystemLockAtStartup(mainDb());
    const SystemLockState after = readSystemLock(mainDb());
    const QString said =
        rec.texts().join(QLatin1Char(' ')).replace(QStringLiteral("\r\n"), QStringLiteral(" "));

    worker.write("go\n");
    const QStringList done = readWorkerLines(worker, 1);
    ASSERT_TRUE(worker.waitForFinished(60000));
    const bool pass = !started && after.reason == int(LockOldSlipClearing);
    std::printf(
        "%s lock-same-pc: the clearing held the lock (reason %d, holder %s); a second start on this "
        "computer %s, the lock after it has reason %d; said: %s; the clearing ended: %s\n",
        pass ? "PASS" : "FAIL", held.reason, qPrintable(held.holder), started ? "was let in" : "was refused",
        after.reason, qPrintable(said.left(160)), qPrintable(done.value(0).left(80)));
    EXPECT_TRUE(pass);
}

}  // namespace
