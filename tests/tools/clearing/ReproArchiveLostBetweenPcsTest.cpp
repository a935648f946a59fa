// A cleared month lost between two PCs.
// It prints one line "PASS ..." or "FAIL ..." and fails while the fault is there.
//
// PC 1 clears up to 2024-03-15 into its own archive folder and is killed between the commit and
// the rename of its archive (the worker's "name archive" step): its archive stays as .db.part.
// PC 2 (its own program folder, so its own archive folder) clears up to 2024-04-01 and its archive
// becomes the books' record of the last committed archive. PC 1 clears again (up to 2024-04-15).
// The slips PC 1's first clearing took out of the books must still be in an archive.
#include <QDateTime>
#include <QProcess>

#include "ClearingWorker.h"

namespace {

struct ReproArchiveLostBetweenPcs : clearpart::ClearingWorkerTest {
    static qint64 salesIn(const QString& path, const QString& where) {
        Connection c;
        c.open(path, Connection::Mode::ReadOnly);
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE ") + where).toLongLong();
    }
};

TEST_F(ReproArchiveLostBetweenPcs, TheArchiveOfACommittedClearingSurvivesAnotherPcsClearing) {
    books();
    ASSERT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    const QString early = QStringLiteral("dealdate < '2024-03-15'");
    const qint64 earlySales = qint64(num(QStringLiteral("SELECT COUNT(*) FROM sale WHERE ") + early));
    ASSERT_GT(earlySales, 0);
    const QString pc1 = archiveFolder();
    const QString pc2 = folder.path(QStringLiteral("pc2/DBS"));
    QDir().mkpath(pc2);

    // PC 1, killed after its commit, before the rename
    ASSERT_NO_FATAL_FAILURE(killWorkerAt(QStringLiteral("name archive"), pc1));
    ASSERT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM sale WHERE ") + early), 0)
        << "PC 1's clearing committed";
    const QStringList parts = QDir(pc1).entryList({QStringLiteral("dbDelete_*.db.part")}, QDir::Files);
    ASSERT_EQ(parts.size(), 1);
    ASSERT_TRUE(systemLock(mainDb(), LockNone));  // as PC 1's next login lifts the lock it left

    // PC 2 clears into its own folder, then PC 1 again into its own, each at its own second
    QDateTime at(QDate(2030, 1, 2), QTime(12, 0, 0));
    clearpart::setArchiveClockForTests([&at] { return at; });
    ASSERT_FALSE(
        run(clearingRequest(QStringLiteral("2024-04-01"), {clearpart::Slips}, pc2)).archivePath.isEmpty());
    at = at.addSecs(1);
    ASSERT_FALSE(
        run(clearingRequest(QStringLiteral("2024-04-15"), {clearpart::Slips}, pc1)).archivePath.isEmpty());

    qint64 kept = 0;
    QStringList seen;
    for (const QString& dir : {pc1, pc2})
        for (const QString& f :
             QDir(dir).entryList({QStringLiteral("dbDelete_*")}, QDir::Files | QDir::Hidden)) {
            seen << QDir(dir).dirName() + QLatin1Char('/') + f;
            if (f.endsWith(QLatin1String(".db")) || f.endsWith(QLatin1String(".db.part")))
                kept += salesIn(QDir(dir).filePath(f), early);
        }
    seen.prepend(
        QStringLiteral("pc1:") + QDir(pc1).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')) +
        QStringLiteral(" pc2:") + QDir(pc2).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')));
    const qint64 inBooks = qint64(num(QStringLiteral("SELECT COUNT(*) FROM sale WHERE ") + early));
    const bool pass = inBooks + kept == earlySales;
    std::printf(
        "%s clearing-archive-lost-between-pcs: %lld sale lines before 2024-03-15 cleared by PC 1's "
        "killed run; books hold %lld, archives hold %lld; %s\n",
        pass ? "PASS" : "FAIL", (long long)earlySales, (long long)inBooks, (long long)kept,
        qPrintable(seen.value(0)));
    EXPECT_TRUE(pass);
}

}  // namespace
