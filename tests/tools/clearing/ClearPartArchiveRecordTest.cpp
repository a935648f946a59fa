// The books' record of a clearing's archive names its run: the part of a clearing killed after its
// commit is named by its own run's record alone, never by another run's of the same name (another
// PC's archive folder names by its own clock), and books of older programs, which record a name
// alone, still name an older program's part. Archives are named by a clock the tests set.
#include <QDateTime>

#include "ClearingWorker.h"
#include "common/FolderSync.h"

namespace {

using namespace clearpart;

const QDateTime kNoon(QDate(2030, 1, 2), QTime(12, 0, 0));

struct ClearPartArchiveRecord : ClearingWorkerTest {
    void TearDown() override {
        setFolderSyncHookForTests({});
        ClearingWorkerTest::TearDown();
    }
    // A clearing killed after its commit, before its archive's rename: the part's name.
    QString killedAfterCommit() {
        [&] {
            ASSERT_NO_FATAL_FAILURE(freshBooks());
            ASSERT_NO_FATAL_FAILURE(killWorkerAt(QStringLiteral("name archive")));
        }();
        const QStringList parts = clearingFiles().filter(QRegularExpression(QStringLiteral("\\.db\\.part$")));
        EXPECT_EQ(parts.size(), 1) << clearingFiles().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(systemLock(mainDb(), LockNone));  // as its PC's next start lifts it
        return parts.value(0).chopped(5);
    }
    static void onPart(const QString& name, const QString& sql) {
        Connection part;
        part.open(QDir(archiveFolder()).filePath(name + QStringLiteral(".part")));
        part.exec(sql);
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(ClearPartArchiveRecord, AKilledRunsPartIsNamedOnlyByARecordOfItsRun) {
    enum Part { Ours, Older };
    const struct {
        const char* name;
        Part part;          // Older: the part as an older program made it, without its run's token
        const char* books;  // the books' records, made from the run's; %1 the part's name
        bool named;
    } cases[] = {
        {"its run's record", Ours, "", true},
        {"another run's record of its name", Ours,
         "UPDATE options SET optname = 'ClearingArchiveRun:0123456789abcdef0123456789abcdef' "
         "WHERE optname LIKE 'ClearingArchiveRun:%'",
         false},
        {"no record", Ours, "DELETE FROM options WHERE optname LIKE 'ClearingArchiveRun:%'", false},
        {"a record of the name alone, for a part of this program", Ours,
         "UPDATE options SET optname = 'ClearingArchive:%1' WHERE optname LIKE 'ClearingArchiveRun:%'",
         false},
        {"older books' last archive", Older,
         "UPDATE options SET optname = 'LastClearingArchive' WHERE optname LIKE 'ClearingArchiveRun:%'",
         true},
        {"older books' record of the name", Older,
         "UPDATE options SET optname = 'ClearingArchive:%1' WHERE optname LIKE 'ClearingArchiveRun:%'", true},
        {"older books' last archive of another name", Older,
         "UPDATE options SET optname = 'LastClearingArchive', optvalue = 'dbDelete_070101000000.db' "
         "WHERE optname LIKE 'ClearingArchiveRun:%'",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = killedAfterCommit();
        ASSERT_FALSE(name.isEmpty());
        if (c.part == Older) onPart(name, QStringLiteral("DROP TABLE zorim_clearing_run"));
        if (*c.books) exec(QString::fromUtf8(c.books).arg(name));
        const qint64 archived = [&] {
            Connection part;
            part.open(QDir(archiveFolder()).filePath(name + QStringLiteral(".part")),
                      Connection::Mode::ReadOnly);
            return part.scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toLongLong();
        }();
        ASSERT_GT(archived, 0);

        endStaleArchives(mainDb(), archiveFolder());
        EXPECT_EQ(clearingFiles(), c.named ? QStringList{name} : QStringList());
    }
}

// SQLite's files a killed run left beside a part it committed go once the part is named.
TEST_F(ClearPartArchiveRecord, TheNamedPartsJournalAndSuperJournalGo) {
    const QString name = killedAfterCommit();
    ASSERT_FALSE(name.isEmpty());
    const QString part = QDir(archiveFolder()).filePath(name + QStringLiteral(".part"));
    ASSERT_NO_FATAL_FAILURE(write(part + QStringLiteral("-journal"), QByteArray()));
    ASSERT_NO_FATAL_FAILURE(write(part + QStringLiteral("-mj4516049D1"),
                                  QFile::encodeName(part + QStringLiteral("-journal")) + '\0'));
    endStaleArchives(mainDb(), archiveFolder());
    EXPECT_EQ(clearingFiles(), QStringList{name});
}

// PC 2's archive folder holds an archive of the same name as PC 1's part (its clock set so): PC 1's
// part is named when its own run committed, and never when only PC 2's did.
TEST_F(ClearPartArchiveRecord, AnArchiveOfTheSameNameOnAnotherPcNamesNothingHere) {
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "PC 1 killed after its commit" : "PC 1 killed before its commit");
        ASSERT_NO_FATAL_FAILURE(freshBooks());
        ASSERT_NO_FATAL_FAILURE(
            killWorkerAt(committed ? QStringLiteral("name archive") : QStringLiteral("commit 3")));
        const QStringList parts = clearingFiles().filter(QRegularExpression(QStringLiteral("\\.db\\.part$")));
        ASSERT_EQ(parts.size(), 1);
        const QString name = parts.value(0).chopped(5);
        ASSERT_TRUE(systemLock(mainDb(), LockNone));
        const QString pc2 = folder.path(QStringLiteral("pc2/DBS"));
        QDir(pc2).removeRecursively();
        QDir().mkpath(pc2);
        const QDateTime partTime =
            QDateTime::fromString(name.mid(9, 12), QStringLiteral("yyMMddHHmmss")).addYears(100);
        ASSERT_TRUE(partTime.isValid()) << name.toStdString();
        setArchiveClockForTests([partTime] { return partTime; });
        const RunResult second = run(clearingRequest(QStringLiteral("2024-04-01"), {Slips}, pc2));
        ASSERT_EQ(QFileInfo(second.archivePath).fileName(), name);

        endStaleArchives(mainDb(), archiveFolder());
        EXPECT_EQ(clearingFiles(), committed ? QStringList{name} : QStringList());
    }
}

// New archives are named by the clock to the second, a second later while that name is taken.
TEST_F(ClearPartArchiveRecord, ArchivesAreNamedByTheClock) {
    books();
    setArchiveClockForTests([] { return kNoon; });
    QStringList named;
    for (const char* cut : {"2024-02-01", "2024-03-01"}) {
        const RunResult res = run(request(QLatin1String(cut), {Slips}));
        named << QFileInfo(res.archivePath).fileName();
    }
    EXPECT_EQ(named, (QStringList{QStringLiteral("dbDelete_300102120000.db"),
                                  QStringLiteral("dbDelete_300102120001.db")}));
}

// Each rename of a part to its archive's name is synced to its folder while the archive is there:
// the clearing's own, and a killed run's named by the next one.
TEST_F(ClearPartArchiveRecord, EachArchiveRenameIsSyncedToItsFolder) {
    const QString killed = killedAfterCommit();
    ASSERT_FALSE(killed.isEmpty());
    QStringList synced;
    setFolderSyncHookForTests([&synced](const QString& folder, bool ok) {
        QStringList archives = QDir(folder).entryList({QStringLiteral("dbDelete_*.db")}, QDir::Files);
        synced << QDir(folder).dirName() + QLatin1Char(':') + archives.join(QLatin1Char(',')) +
                      (ok ? QString() : QStringLiteral(" (failed)"));
    });
    setArchiveClockForTests([] { return kNoon; });
    const RunResult res = run(request(QStringLiteral("2024-04-01"), {Slips}));
    ASSERT_EQ(QFileInfo(res.archivePath).fileName(), QStringLiteral("dbDelete_300102120000.db"));
    EXPECT_EQ(synced,
              (QStringList{QStringLiteral("DBS:") + killed,
                           QStringLiteral("DBS:") + killed + QStringLiteral(",dbDelete_300102120000.db")}));
}

}  // namespace
