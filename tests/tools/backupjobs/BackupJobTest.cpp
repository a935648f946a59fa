// Backups of a database in use, and the server backup through a real FTP server with TLS.
#include <QThread>
#include <atomic>
#include <functional>

#include "BackupFixture.h"
#include "DamagedBooks.h"
#include "support/FtpTestServer.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/BackupRun.h"

namespace {

// Makes backups with backupDatabase and runBackupJob and checks both the result they return and
// what lies in the folders afterwards. Archives are unpacked and read back through the fixture,
// mostly by the marker "old" it wrote into the database. For damaged books the expected error
// comes from SQLite's own check of the same file, and the backup folder must stay empty, hidden
// files included. runBackupJob adds the message for the user and, for the server kind, the upload,
// which is tested against a running FTP server.
struct BackupJobTest : BackupFixture {};

TEST_F(BackupJobTest, ABackupWhileAnotherConnectionWritesIsOneCommittedState) {
    {
        Connection c;
        c.open(places.dbPath);
        // total gets its one row here, since the writer updates it and never inserts.
        c.execScript(
            QStringLiteral("CREATE TABLE probe (n INTEGER); CREATE TABLE total (s INTEGER);"
                           "INSERT INTO total VALUES (0);"));
    }
    // each commit adds a row and its number to the total: a torn copy breaks the equality
    std::atomic<bool> stop = false;
    // Counted in the writer's thread and read in this one, hence atomic, like stop.
    std::atomic<int> commits = 0;
    // The writer opens a connection of its own inside its thread, so the backup meets it as it
    // would another program.
    QThread* writer = QThread::create([&] {
        Connection w;
        w.open(places.dbPath);
        for (int n = 1; !stop; ++n) {
            // The row and the new sum are committed together, so no committed state has one
            // without the other.
            Transaction tr(w);
            w.exec(QStringLiteral("INSERT INTO probe VALUES (?)"), {n});
            w.exec(QStringLiteral("UPDATE total SET s = s + ?"), {n});
            tr.commit();
            ++commits;
        }
    });
    writer->start();
    // More than 20 commits first, so the copy has rows to compare and the writer is known to be
    // running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return commits > 20; }, 10000));
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    // Read after the backup has returned: five further commits show that the writer went on and
    // was not stopped by it.
    const int before = commits;
    ASSERT_TRUE(QTest::qWaitFor([&] { return commits > before + 5; }, 10000));  // still writing
    stop = true;
    writer->wait();
    delete writer;
    // Asserted once the writer has ended, as a return from here would otherwise leave a thread
    // using this function's variables.
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_TRUE(QFileInfo(b.archive).fileName().startsWith(QStringLiteral("zorim-")));
    Connection copy;
    copy.open(unpacked(b.archive), Connection::Mode::ReadOnly);
    const qint64 rows = copy.scalar(QStringLiteral("SELECT COUNT(*) FROM probe")).toLongLong();
    EXPECT_GT(rows, 0);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT COALESCE(SUM(n), 0) FROM probe")).toLongLong(),
              copy.scalar(QStringLiteral("SELECT s FROM total")).toLongLong());
    // The numbers run from 1 without gaps, so 25 rows must add up to 25 * 26 / 2 = 325. This finds
    // a lost commit that the comparison above misses: rows 1, 2 and 4 agree with a total of 7, but
    // three rows should give 6.
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT s FROM total")).toLongLong(), rows * (rows + 1) / 2);
    EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files), QStringList{QFileInfo(b.archive).fileName()});
}

TEST_F(BackupJobTest, AnAfterServiceCopyGoesIntoItsOwnFolder) {
    // No server and no remote folder are given, as this kind of job sends nothing.
    const JobOutcome o = runBackupJob(BackupJobKind::AfterService, places, {}, {});
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(QFileInfo(o.archive).absolutePath(), QDir(places.afterServiceFolder()).absolutePath());
    EXPECT_EQ(archivedMarker(o.archive), QStringLiteral("old"));
}

TEST_F(BackupJobTest, ANewerDatabaseIsNotKeptAsABackup) {
    // One version above the program's own is the smallest step that counts as newer.
    makeDatabase(places.dbPath, QStringLiteral("newer"), CurrentDbVersion + 1);
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files), QStringList());
}

// Damage only SQLite's full check finds: refused with its first problem, nothing left behind.
TEST_F(BackupJobTest, BooksWithAnIndexOutOfOrderOrABrokenConstraintAreNotKept) {
    for (const damaged::Damage& d : damaged::damages()) {
        SCOPED_TRACE(d.name);
        // The database is written anew in each pass, so one kind of damage does not carry over
        // into the next.
        damaged::makeDamaged(places.dbPath, d);
        // The expected text is taken from SQLite's tool at run time. value(0) gives an empty
        // string when the list is empty, where an index would abort the test.
        const QString first = damaged::sqliteToolCheck(places.dbPath).value(0);
        const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.error, QStringLiteral("데이터베이스 검사에 실패했습니다: ") + first);
        // Hidden files are listed too, so a working copy left under a dotted name would show up.
        EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(BackupJobTest, TheStoredDamagedBooksAreNotKept) {
    for (const damaged::StoredDamage& d : damaged::storedDamages()) {
        SCOPED_TRACE(d.file);
        damaged::copyStored(d, places.dbPath);
        // First makes sure that SQLite still reports the recorded problem for this file; otherwise
        // a failure below would say little about the backup.
        ASSERT_EQ(damaged::sqliteToolCheck(places.dbPath).value(0), QString::fromUtf8(d.first));
        const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.error, QStringLiteral("데이터베이스 검사에 실패했습니다: ") + QString::fromUtf8(d.first));
        EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// Damage of pages, which SQLite's check reports under the heading "*** in database main ***": the
// refusal names the first problem under it.
TEST_F(BackupJobTest, APageLevelRefusalNamesTheProblemNotTheHeading) {
    const struct {
        const char* name;
        std::function<void(const QString&)> damage;
    } cases[] = {
        {"an index page written over",
         [](const QString& p) {
             damaged::makeBooks(p);
             // The first leaf page of the index, so the damage hits entries and not the pages that
             // lead to them.
             const int root =
                 damaged::pagesOf(p, QStringLiteral("ix_cust_base_yyyymm"), QStringLiteral("leaf")).value(0);
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // SQLite numbers its pages from 1, so page 5 of 4096 bytes starts at 4 * 4096 =
             // 16384. The 8 bytes skipped are the header of a leaf page; the cell pointers behind
             // it are what gets overwritten.
             ASSERT_TRUE(f.seek(qint64(root - 1) * damaged::pageSizeOf(p) + 8));
             f.write(QByteArray(64, '\x7f'));
         }},
        {"a table's first page written over",
         [](const QString& p) {
             damaged::makeBooks(p);
             Connection c;
             c.open(p);
             const int root =
                 c.scalar(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'cust_base'"))
                     .toInt();
             const int size = damaged::pageSizeOf(p);
             // Closed before the file is changed directly, so SQLite neither holds it nor writes
             // to it afterwards.
             c.close();
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // If this root is a leaf, offset 8 is where the cell pointers begin. If it is an
             // interior page, whose header has 12 bytes, the damage begins with its right-most
             // child pointer.
             ASSERT_TRUE(f.seek(qint64(root - 1) * size + 8));
             f.write(QByteArray(64, '\x7f'));
         }},
        {"a free list longer than the file", [](const QString& p) { damaged::makeFreeListTooLong(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage(places.dbPath);
        const QStringList sqlite = damaged::sqliteToolCheck(places.dbPath);
        ASSERT_EQ(sqlite.value(0), QStringLiteral("*** in database main ***"));
        // Guards the use of sqlite[1] below: the heading must be followed by at least one problem.
        ASSERT_GT(sqlite.size(), 1);
        const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.error, QStringLiteral("데이터베이스 검사에 실패했습니다: ") + sqlite[1]);
        EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// Books whose rows lost their parent are kept as a backup (the only copy of them may be this one),
// and the message names the tables.
TEST_F(BackupJobTest, ABackupOfBooksWithRowsWithoutTheirParentIsKeptAndSaysWhichTable) {
    {
        Connection c;
        c.open(places.dbPath);
        // Foreign keys are switched off for this connection so that SQLite accepts two rows whose
        // products are not in product_m. They are the "2행" of the expected message.
        c.execScript(
            QStringLiteral("PRAGMA foreign_keys = OFF;"
                           "INSERT INTO invn_chk (dealdate, ocode, scode, pcode, qnt) VALUES ('2024-01-05', "
                           "1, 1, 'NONE01', 1),"
                           " ('2024-01-06', 1, 1, 'NONE02', 2);"));
    }
    const JobOutcome o = runBackupJob(BackupJobKind::Disk, places, {}, {});
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(o.message,
              QStringLiteral("백업이 완료되었습니다: ") + QDir::toNativeSeparators(o.archive) +
                  QStringLiteral("\r\n상위 자료가 없는 행이 있는 테이블: invn_chk (2행, 상위 테이블 "
                                 "product_m)"));
    EXPECT_EQ(archivedMarker(o.archive), QStringLiteral("old"));
}

// Books whose foreign key check cannot run are kept (the check of their pages passed), and the
// message names SQLite's error.
TEST_F(BackupJobTest, ABackupOfBooksWhoseKeyCheckFailsIsKeptAndSaysWhy) {
    damaged::unpackKeyCheckFails(places.dbPath);
    const JobOutcome o = runBackupJob(BackupJobKind::Disk, places, {}, {});
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // warned is set while ok stays true: the backup counts as made, and the flag says that its
    // message holds more than the success.
    EXPECT_TRUE(o.warned);
    EXPECT_EQ(o.message, QStringLiteral("백업이 완료되었습니다: ") + QDir::toNativeSeparators(o.archive) +
                             QStringLiteral("\r\n상위 자료를 검사할 수 없습니다: ") +
                             QString::fromUtf8(damaged::kKeyCheckFails));
    // Compares the complete SQL dump of the packed copy with that of the source, so the failing
    // key check is shown to have cost no data.
    EXPECT_EQ(damaged::sqliteTool(unpacked(o.archive), QStringLiteral(".dump")),
              damaged::sqliteTool(places.dbPath, QStringLiteral(".dump")));
}

// Books kept in WAL mode: the backup's folder holds the archive alone, and the books in it are in
// the program's journal mode.
TEST_F(BackupJobTest, BooksInWalModeLeaveNoSideFileAndArePackedInTheProgramsJournalMode) {
    ASSERT_EQ(damaged::sqliteTool(places.dbPath, QStringLiteral("PRAGMA journal_mode = WAL")),
              QStringList{QStringLiteral("wal")});
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    // A -wal or -shm file left beside the copy would appear in this list.
    EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(b.archive).fileName()});
    // A copied WAL database would report "wal" here, so "delete" shows that the copy was switched
    // before it was packed.
    EXPECT_EQ(damaged::sqliteTool(unpacked(b.archive), QStringLiteral("PRAGMA journal_mode")),
              QStringList{QStringLiteral("delete")});
}

// A backup starting while another one packs into the same folder leaves the other's files alone:
// both archives are whole.
TEST_F(BackupJobTest, ABackupLeavesTheFilesOfARunningBackupAlone) {
    BackupResult inner;
    QStringList outerFiles, outerFilesAfter;
    // Lists the working files alone. Finished archives are left out because the inner backup adds
    // one, which would make the lists before and after it differ.
    const auto runFiles = [this] {
        QStringList l = QDir(places.backupFolder).entryList(QDir::Files | QDir::Hidden);
        l.removeIf([](const QString& f) { return f.endsWith(QLatin1String(".zip")); });
        return l;
    };
    // The second backup runs inside the first one's progress callback, so the two overlap at the
    // same point in each run without threads or timing.
    const BackupResult outer = backupDatabase(places.dbPath, places.backupFolder, [&](int step) {
        if (step != 2) return;  // packed, its archive unfinished
        outerFiles = runFiles();
        inner = backupDatabase(places.dbPath, places.backupFolder);
        outerFilesAfter = runFiles();
    });
    ASSERT_TRUE(inner.ok) << inner.error.toStdString();
    ASSERT_TRUE(outer.ok) << outer.error.toStdString();
    // While it is being packed, the archive bears its final name with .part added.
    EXPECT_TRUE(outerFiles.contains(QFileInfo(outer.archive).fileName() + QStringLiteral(".part")))
        << outerFiles.join('|').toStdString();
    EXPECT_EQ(outerFilesAfter, outerFiles);
    // Two backups made so close together must still get different names, or one would replace the
    // other.
    EXPECT_NE(inner.archive, outer.archive);
    EXPECT_EQ(archivedMarker(outer.archive), QStringLiteral("old"));
    EXPECT_EQ(archivedMarker(inner.archive), QStringLiteral("old"));
    QStringList archives{QFileInfo(inner.archive).fileName(), QFileInfo(outer.archive).fileName()};
    // Which of the two names sorts first is not settled here, so the expected list is sorted to
    // match the order by name asked of entryList.
    archives.sort();
    EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name), archives);
}

TEST_F(BackupJobTest, ACopyFailingItsIntegrityCheckIsNotKept) {
    {
        // two indexes of one table swapped under their names: the rows no longer match the index
        Connection c;
        c.open(places.dbPath);
        // Fills 500 rows in which a and b never hold the same pair of values as their swapped
        // indexes: in row 1, a is 1 and b is 999, so after the swap probe_a holds 999 for it.
        c.execScript(
            QStringLiteral("CREATE TABLE probe (a INTEGER, b INTEGER); CREATE INDEX probe_a ON probe (a);"
                           "CREATE INDEX probe_b ON probe (b);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
                           " INSERT INTO probe SELECT i, 1000 - i FROM n;"));
        // Both root pages are read before either is changed; reading the second after the first
        // update would not give a swap.
        const int rootA =
            c.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'probe_a'")).toInt();
        const int rootB =
            c.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'probe_b'")).toInt();
        // SQLite refuses changes to sqlite_master unless this is on. The pages themselves stay
        // well formed, so the damage shows only when the indexes are compared with the rows.
        c.execScript(QStringLiteral("PRAGMA writable_schema = ON;"));
        c.exec(QStringLiteral("UPDATE sqlite_master SET rootpage = ? WHERE name = 'probe_a'"), {rootB});
        c.exec(QStringLiteral("UPDATE sqlite_master SET rootpage = ? WHERE name = 'probe_b'"), {rootA});
    }
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    EXPECT_FALSE(b.ok);
    EXPECT_TRUE(b.error.contains(QStringLiteral("검사에 실패"))) << b.error.toStdString();
    EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The server the test script started; the test fails without it.
FtpsServer testServer() { return ftpTestServer(); }

TEST_F(BackupJobTest, AServerBackupIsUploadedOverTlsAndReadsBack) {
    const FtpsServer server = testServer();
    ASSERT_FALSE(server.host.isEmpty()) << "no FTP test server: source scripts/ftp-test-server.sh";
    const JobOutcome o = runBackupJob(BackupJobKind::Server, places, server, QStringLiteral("zorim/backups"));
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    const QString remote = QStringLiteral("zorim/backups/") + QFileInfo(o.archive).fileName();
    // Looks into the server's own folder on disk, so the upload is proved without relying on the
    // program's FTP code.
    EXPECT_TRUE(QFileInfo::exists(QDir(qEnvironmentVariable("ZORIM_TEST_FTP_ROOT")).filePath(remote)));
    const QString back = folder.path(QStringLiteral("read-back.zip"));
    // An empty text means success; a failed download returns its error, which the test then
    // prints.
    EXPECT_EQ(ftpsDownload(server, remote, back), QString());
    EXPECT_EQ(bytes(back), bytes(o.archive));
    // bytes() gives an empty array for a file it cannot open, so two unreadable files would
    // compare equal above; reading the marker rules that out.
    EXPECT_EQ(archivedMarker(back), QStringLiteral("old"));
}

TEST_F(BackupJobTest, AServerWhoseCertificateIsNotTrustedGetsNothing) {
    FtpsServer server = testServer();
    ASSERT_FALSE(server.host.isEmpty()) << "no FTP test server: source scripts/ftp-test-server.sh";
    // With a CA file that does not exist, the server's certificate cannot be verified and the
    // connection has to fail before anything is sent.
    server.caFile = folder.path(QStringLiteral("no-such-ca.pem"));
    // The remote folder is named in this test alone, so finding it on the server would mean that
    // the refused connection had created something.
    const JobOutcome o = runBackupJob(BackupJobKind::Server, places, server, QStringLiteral("untrusted"));
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.message.startsWith(QStringLiteral("백업 서버로 보내지 못했습니다")))
        << o.message.toStdString();
    // The message is shown to the user and must not carry the password.
    EXPECT_FALSE(o.message.contains(server.password));
    EXPECT_FALSE(QFileInfo::exists(
        QDir(qEnvironmentVariable("ZORIM_TEST_FTP_ROOT")).filePath(QStringLiteral("untrusted"))));
    // Takes the settings afresh, which brings the valid CA file back and leaves the wrong password
    // as the one cause of failure.
    server = testServer();
    server.password = QStringLiteral("wrong");
    EXPECT_FALSE(runBackupJob(BackupJobKind::Server, places, server, {}).ok);
}

TEST_F(BackupJobTest, AServerBackupWithoutAServerSaysSo) {
    // A default server has an empty host, which the job must report as a missing setting and not
    // as a failed transfer.
    const JobOutcome o = runBackupJob(BackupJobKind::Server, places, {}, {});
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.message.contains(QStringLiteral("백업 서버가 설정되지 않았습니다")));
}

}  // namespace
