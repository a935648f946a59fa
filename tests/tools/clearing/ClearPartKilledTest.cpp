// A clearing of old slips killed in another process: it leaves no archive the list offers and
// changes nothing unless it committed; the next clearing removes its parts, or names the archive
// of a run that committed; a clearing still running keeps its files.
#include <QComboBox>
#include <QProcess>

#include "ClearingWorker.h"
#include "reports/ledger/FrmRPT_ledgerDel.h"
#include "support/WorkerLines.h"

namespace {

using namespace clearpart;

struct ClearPartKilled : ClearingWorkerTest {
    // The archives the list of cleared slips offers.
    static QStringList offered() {
        return QDir(archiveFolder()).entryList({QStringLiteral("dbDelete_*.db")}, QDir::Files);
    }
    static qint64 archivedSales(const QString& archive) {
        Connection c;
        c.open(QDir(archiveFolder()).filePath(archive), Connection::Mode::ReadOnly);
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toLongLong();
    }
};

TEST_F(ClearPartKilled, AKilledClearingLeavesNoArchiveOfferedAndTheNextOneEndsItsFiles) {
    // while the archive is written, once it is written, once the clearing committed
    const struct {
        const char* step;
        bool committed;
    } cases[] = {{"archive makelist_d", false}, {"commit 3", false}, {"name archive", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_NO_FATAL_FAILURE(freshBooks());
        const QString before = dump();
        const qint64 sales =
            qint64(num(QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate < '2024-03-15'")));
        ASSERT_GT(sales, 0);

        ASSERT_NO_FATAL_FAILURE(killWorkerAt(QLatin1String(c.step)));
        const QStringList left = clearingFiles();
        ASSERT_EQ(left.filter(QRegularExpression(QStringLiteral("\\.db\\.part$"))).size(), 1)
            << left.join('|').toStdString();
        ASSERT_EQ(left.filter(QRegularExpression(QStringLiteral("\\.db\\.lock$"))).size(), 1);
        const QString killed =
            left.filter(QRegularExpression(QStringLiteral("\\.db\\.part$"))).value(0).chopped(5);
        EXPECT_EQ(offered(), QStringList());
        if (!c.committed) EXPECT_EQ(dump(), before);
        // the lock the killed run left, as its PC's next login clears it
        ASSERT_TRUE(systemLock(mainDb(), LockNone));

        rec.clear();
        const RunResult res = run(request(QStringLiteral("2024-04-01"), {Slips}));
        ASSERT_FALSE(res.archivePath.isEmpty());
        QStringList want{QFileInfo(res.archivePath).fileName()};
        if (c.committed) want.prepend(killed);
        want.sort();
        EXPECT_EQ(clearingFiles(), want);
        EXPECT_EQ(offered(), want);
        if (c.committed) EXPECT_EQ(archivedSales(killed), sales);
    }
}

// Books that hold the records of earlier committed clearings: a killed run is judged by its own
// record, so a part that never committed goes and one that committed is named beside them.
TEST_F(ClearPartKilled, AKilledClearingIsJudgedByItsOwnRecordAmongEarlierOnes) {
    const struct {
        const char* step;
        bool committed;
    } cases[] = {{"archive makelist_d", false}, {"commit 3", false}, {"name archive", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_NO_FATAL_FAILURE(freshBooks());
        QStringList earlier;
        for (const char* cut : {"2024-02-01", "2024-03-01"}) {
            const RunResult res = run(request(QLatin1String(cut), {Slips}));
            ASSERT_FALSE(res.archivePath.isEmpty()) << cut;
            earlier << QFileInfo(res.archivePath).fileName();
        }
        ASSERT_EQ(offered(), earlier);

        ASSERT_NO_FATAL_FAILURE(killWorkerAt(QLatin1String(c.step)));
        const QStringList parts = clearingFiles().filter(QRegularExpression(QStringLiteral("\\.db\\.part$")));
        ASSERT_EQ(parts.size(), 1) << clearingFiles().join('|').toStdString();
        const QString killed = parts.value(0).chopped(5);
        const qint64 sales = qint64(num(QStringLiteral(
            "SELECT COUNT(*) FROM sale WHERE dealdate >= '2024-03-01' AND dealdate < '2024-03-15'")));
        EXPECT_EQ(sales == 0, c.committed);
        ASSERT_TRUE(systemLock(mainDb(), LockNone));

        const RunResult res = run(request(QStringLiteral("2024-04-01"), {Slips}));
        ASSERT_FALSE(res.archivePath.isEmpty());
        QStringList want = earlier;
        want << QFileInfo(res.archivePath).fileName();
        if (c.committed) want << killed;
        want.sort();
        EXPECT_EQ(clearingFiles(), want);
        EXPECT_EQ(offered(), want);
        if (c.committed) EXPECT_GT(archivedSales(killed), 0);
    }
}

// The archived ledger offers the archive of a clearing killed after its commit, named as it opens;
// the part of one killed before its commit is neither offered nor kept.
TEST_F(ClearPartKilled, TheArchivedLedgerOffersTheArchiveOfAClearingKilledAfterItsCommit) {
    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed);
        ASSERT_NO_FATAL_FAILURE(freshBooks());
        ASSERT_NO_FATAL_FAILURE(
            killWorkerAt(committed ? QStringLiteral("name archive") : QStringLiteral("commit 3")));
        const QStringList parts = clearingFiles().filter(QRegularExpression(QStringLiteral("\\.db\\.part$")));
        ASSERT_EQ(parts.size(), 1);
        const QString killed = parts.value(0).chopped(5);
        ASSERT_EQ(FrmRPT_ledgerDel::archiveFolder(), archiveFolder());

        const auto ledger = std::make_unique<FrmRPT_ledgerDel>();
        ledger->show();
        QStringList listed;
        for (int i = 0; i < ledger->cmbDBPath->count(); ++i) listed << ledger->cmbDBPath->itemText(i);
        EXPECT_EQ(listed, committed ? QStringList{killed} : QStringList());
        EXPECT_EQ(clearingFiles(), committed ? QStringList{killed} : QStringList());
        if (committed) EXPECT_GT(archivedSales(killed), 0);
    }
}

// A killed clearing's super-journal goes with its run's files unless another journal it names
// still points to it: the books that journal belongs to roll that commit back on their next open,
// which needs it.
TEST_F(ClearPartKilled, ASuperJournalAnotherJournalStillPointsToStays) {
    const struct {
        const char* name;
        bool pointedTo;
    } cases[] = {{"pointed to", true}, {"no longer pointed to", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stem = QDir(archiveFolder()).filePath(QStringLiteral("dbDelete_240101120000.db"));
        const QString part = stem + QStringLiteral(".part");
        const QString super = part + QStringLiteral("-mj4516049D1");
        const QString other = folder.path(QStringLiteral("other.db-journal"));
        auto write = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write(stem + QStringLiteral(".lock"), {});
        write(part, "part");
        write(part + QStringLiteral("-journal"), "journal");
        write(other, QByteArray(600, '\1') +
                         (c.pointedTo ? QFile::encodeName(super) : QByteArray("elsewhere")) +
                         QByteArray(20, '\0'));
        write(super,
              QFile::encodeName(part + QStringLiteral("-journal")) + '\0' + QFile::encodeName(other) + '\0');

        endStaleArchives(mainDb(), archiveFolder());
        EXPECT_EQ(clearingFiles(), c.pointedTo ? QStringList{QFileInfo(super).fileName()} : QStringList());
        QFile::remove(super);
        QFile::remove(other);
    }
}

TEST_F(ClearPartKilled, TheFilesOfAClearingRunningElsewhereAreLeftAlone) {
    books();
    ASSERT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    startWorker(QStringLiteral("hold"), QStringLiteral("archive makelist_d"));
    ASSERT_EQ(readWorkerLines(worker, 1), QStringList{QStringLiteral("HOLD")});
    const QStringList running = clearingFiles();
    ASSERT_EQ(running.filter(QRegularExpression(QStringLiteral("\\.db\\.part$"))).size(), 1)
        << running.join('|').toStdString();
    endStaleArchives(mainDb(), archiveFolder());
    EXPECT_EQ(clearingFiles(), running);
    worker.write("go\n");
    const QStringList done = readWorkerLines(worker, 1);
    ASSERT_TRUE(worker.waitForFinished(60000));
    ASSERT_EQ(done.size(), 1);
    ASSERT_TRUE(done.value(0).startsWith(QLatin1String("DONE "))) << done.value(0).toStdString();
    const QString archive = QFileInfo(done.value(0).mid(5)).fileName();
    EXPECT_EQ(running.filter(QRegularExpression(QStringLiteral("\\.db\\.part$"))).value(0).chopped(5),
              archive);
    EXPECT_EQ(clearingFiles(), QStringList{archive});
}

}  // namespace
