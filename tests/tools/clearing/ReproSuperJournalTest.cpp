// A clearing killed inside its archive's commit leaves SQLite's super-journal for good.
// It prints one line "PASS ..." or "FAIL ..." and fails while the fault is there.
//
// The archive is filled in one transaction with the books attached, so SQLite commits it through a
// super-journal "dbDelete_<time>.db.part-mj<hex>" beside the part, which a kill inside that commit
// leaves behind (seen with kill -9 at random moments: 1 kill in about 40). No step of the run lies
// inside SQLite's commit, so the worker is killed at its last archive step (the part, its journal
// and its lock left, as at a kill in the commit) and the super-journal the commit writes first is
// put beside them, named and filled as SQLite does. The next clearing ends the killed run's files:
// the super-journal must go with them.
#include <QDateTime>
#include <QProcess>

#include "ClearingWorker.h"
#include "db/SchemaFiles.h"

namespace {

using ReproSuperJournal = clearpart::ClearingWorkerTest;

TEST_F(ReproSuperJournal, TheNextClearingRemovesTheSuperJournalOfAKilledOne) {
    books();
    ASSERT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    const QString last = archiveTables().constLast();
    ASSERT_NO_FATAL_FAILURE(killWorkerAt(QStringLiteral("archive ") + last));
    const QStringList parts = clearingFiles().filter(QRegularExpression(QStringLiteral("\\.db\\.part$")));
    ASSERT_EQ(parts.size(), 1) << clearingFiles().join(QLatin1Char(' ')).toStdString();
    {
        const QString part = QDir(archiveFolder()).filePath(parts[0]);
        QFile mj(part + QStringLiteral("-mj4516049D1"));
        ASSERT_TRUE(mj.open(QIODevice::WriteOnly));
        mj.write((part + QStringLiteral("-journal")).toUtf8() + '\0' +
                 (mainDb().path() + QStringLiteral("-journal")).toUtf8() + '\0');
    }
    const QStringList afterKill = clearingFiles();
    ASSERT_TRUE(systemLock(mainDb(), LockNone));  // as its PC's next login lifts the lock it left
    clearpart::setArchiveClockForTests([] { return QDateTime(QDate(2030, 1, 2), QTime(12, 0, 0)); });

    const clearpart::RunResult res = run(request(QStringLiteral("2024-04-01"), {clearpart::Slips}));
    ASSERT_FALSE(res.archivePath.isEmpty());
    const QStringList left = clearingFiles();
    const bool pass = left.filter(QStringLiteral("-mj")).isEmpty();
    std::printf(
        "%s clearing-super-journal-left: killed in the archive's commit the folder held [%s]; after "
        "the next clearing it holds [%s]\n",
        pass ? "PASS" : "FAIL", qPrintable(afterKill.join(QLatin1Char(' '))),
        qPrintable(left.join(QLatin1Char(' '))));
    EXPECT_TRUE(pass);
}

}  // namespace
