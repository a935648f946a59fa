// Restores that either put the backup in place whole or change nothing.
#include <unistd.h>

#include <QProcess>
#include <QStorageInfo>

#include "BackupFixture.h"
#include "DamagedBooks.h"
#include "db/DbPassword.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

struct RestoreJobTest : BackupFixture {
    // An archive of a database with the marker "new" (made and packed beside the test).
    QString archiveOf(const QString& marker, int version = CurrentDbVersion, const QString& password = {}) {
        const QString db = folder.path(QStringLiteral("made.db"));
        makeDatabase(db, marker, version);
        if (!password.isEmpty()) {
            Connection c;
            c.open(db);
            setDatabasePassword(c, password, 1000);
        }
        const QString zip = folder.path(marker + QStringLiteral(".zip"));
        QString error;
        EXPECT_TRUE(packFile(db, archivedDatabaseName(), zip, error)) << error.toStdString();
        return zip;
    }
};

TEST_F(RestoreJobTest, TheBackupReplacesTheDatabaseAndTheOldOneIsKeptDated) {
    const QByteArray old = bytes(places.dbPath);
    const RestoreResult r = restoreDatabase(archiveOf(QStringLiteral("new")), places.dbPath);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("new"));
    EXPECT_EQ(bytes(r.keptCopy), old);
    EXPECT_EQ(leftovers(), QStringList{QFileInfo(r.keptCopy).fileName()});
}

TEST_F(RestoreJobTest, RefusalsChangeNothing) {
    QFile notADatabase(folder.path(QStringLiteral("junk.db")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(8192, 'x'));
    notADatabase.close();
    QString error;
    const QString junk = folder.path(QStringLiteral("junk.zip"));
    ASSERT_TRUE(packFile(notADatabase.fileName(), archivedDatabaseName(), junk, error));
    const QString wrongName = folder.path(QStringLiteral("other.zip"));
    ASSERT_TRUE(packFile(notADatabase.fileName(), QStringLiteral("other.txt"), wrongName, error));

    struct Case {
        const char* name;
        QString archive;
        bool hotJournal;
        QString says;
    } cases[] = {
        {"newer structure", archiveOf(QStringLiteral("newer"), CurrentDbVersion + 1), false,
         QStringLiteral("더 새로운 버전")},
        {"failing its check", junk, false, QStringLiteral("데이터베이스를 열 수 없습니다")},
        {"no database inside", wrongName, false, QStringLiteral("데이터베이스가 없습니다")},
        {"no archive", folder.path(QStringLiteral("missing.zip")), false, QStringLiteral("열 수 없습니다")},
        {"hot journal", archiveOf(QStringLiteral("new")), true, QStringLiteral("저널")},
    };
    const QByteArray old = bytes(places.dbPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString journal = places.dbPath + QStringLiteral("-journal");
        if (c.hotJournal) {
            QFile j(journal);
            ASSERT_TRUE(j.open(QIODevice::WriteOnly));
            j.write(QByteArray(512, '\1'));
        }
        const RestoreResult r = restoreDatabase(c.archive, places.dbPath);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(c.says)) << r.error.toStdString();
        EXPECT_EQ(bytes(places.dbPath), old);
        QFile::remove(journal);
        EXPECT_EQ(leftovers(), QStringList());
    }
}

// The uncompressed size an archive states for its entry, written over in the local and the
// central header (the data stays as it is).
void stateEntrySize(const QString& zip, quint32 size) {
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i) b[at + i] = char((size >> (8 * i)) & 0xff);
    };
    ASSERT_TRUE(b.startsWith(QByteArray("PK\x03\x04", 4)));
    put(22);
    const qsizetype central = b.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    put(central + 24);
    f.seek(0);
    f.write(b);
}

// An archive of damaged books packed as they are: refused with SQLite's first problem, the books
// in use left as they were.
TEST_F(RestoreJobTest, AnArchiveOfBooksWithAnIndexOutOfOrderOrABrokenConstraintIsRefused) {
    const QString damagedFile = folder.path(QStringLiteral("damaged.db"));
    const QString zip = folder.path(QStringLiteral("damaged.zip"));
    const QByteArray old = bytes(places.dbPath);
    for (const damaged::Damage& d : damaged::damages()) {
        SCOPED_TRACE(d.name);
        damaged::makeDamaged(damagedFile, d);
        const QString first = damaged::sqliteToolCheck(damagedFile).value(0);
        QFile::remove(zip);
        QString error;
        ASSERT_TRUE(packFile(damagedFile, archivedDatabaseName(), zip, error)) << error.toStdString();
        const RestoreResult r = restoreDatabase(zip, places.dbPath);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error,
                  QStringLiteral("복원할 수 없는 백업입니다.\r\n데이터베이스 검사에 실패했습니다: ") + first);
        EXPECT_EQ(bytes(places.dbPath), old);
        EXPECT_EQ(leftovers(), QStringList());
    }
}

TEST_F(RestoreJobTest, AnArchiveOfTheStoredDamagedBooksIsRefused) {
    const QString damagedFile = folder.path(QStringLiteral("damaged.db"));
    const QString zip = folder.path(QStringLiteral("damaged.zip"));
    const QByteArray old = bytes(places.dbPath);
    for (const damaged::StoredDamage& d : damaged::storedDamages()) {
        SCOPED_TRACE(d.file);
        damaged::copyStored(d, damagedFile);
        QFile::remove(zip);
        QString error;
        ASSERT_TRUE(packFile(damagedFile, archivedDatabaseName(), zip, error)) << error.toStdString();
        const RestoreResult r = restoreDatabase(zip, places.dbPath);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error,
                  QStringLiteral("복원할 수 없는 백업입니다.\r\n데이터베이스 검사에 실패했습니다: ") +
                      QString::fromUtf8(d.first));
        EXPECT_EQ(bytes(places.dbPath), old);
        EXPECT_EQ(leftovers(), QStringList());
    }
}

// Books whose foreign key check cannot run take no write to the tables that refer to the broken
// key: refused, with SQLite's error.
TEST_F(RestoreJobTest, AnArchiveOfBooksWhoseKeyCheckFailsIsRefused) {
    const QString damagedFile = folder.path(QStringLiteral("damaged.db"));
    const QString zip = folder.path(QStringLiteral("damaged.zip"));
    const QByteArray old = bytes(places.dbPath);
    damaged::unpackKeyCheckFails(damagedFile);
    QString error;
    ASSERT_TRUE(packFile(damagedFile, archivedDatabaseName(), zip, error)) << error.toStdString();
    const RestoreResult r = restoreDatabase(zip, places.dbPath);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("복원할 수 없는 백업입니다.\r\n상위 자료를 검사할 수 없습니다: ") +
                           QString::fromUtf8(damaged::kKeyCheckFails));
    EXPECT_EQ(bytes(places.dbPath), old);
    EXPECT_EQ(leftovers(), QStringList());
}

// Books whose rows lost their parent could not be upgraded once in place: refused, naming the tables.
TEST_F(RestoreJobTest, AnArchiveOfBooksWithRowsWithoutTheirParentIsRefused) {
    const QString made = folder.path(QStringLiteral("made.db"));
    makeDatabase(made, QStringLiteral("new"));
    {
        Connection c;
        c.open(made);
        c.execScript(
            QStringLiteral("PRAGMA foreign_keys = OFF;"
                           "INSERT INTO invn_chk (dealdate, ocode, scode, pcode, qnt) VALUES ('2024-01-05', "
                           "1, 1, 'NONE01', 1);"));
    }
    ASSERT_EQ(damaged::sqliteTool(made, QStringLiteral("PRAGMA foreign_key_check")),
              QStringList{QStringLiteral("invn_chk|1|product_m|0")});
    const QString zip = folder.path(QStringLiteral("orphans.zip"));
    QString error;
    ASSERT_TRUE(packFile(made, archivedDatabaseName(), zip, error)) << error.toStdString();
    const QByteArray old = bytes(places.dbPath);
    const RestoreResult r = restoreDatabase(zip, places.dbPath);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error,
              QStringLiteral("복원할 수 없는 백업입니다.\r\n상위 자료가 없는 행이 있는 테이블: invn_chk "
                             "(1행, 상위 테이블 product_m)"));
    EXPECT_EQ(bytes(places.dbPath), old);
    EXPECT_EQ(leftovers(), QStringList());
}

// An archive of books kept in WAL mode: restored in the program's journal mode, no side file of
// the check beside the books.
TEST_F(RestoreJobTest, BooksPackedInWalModeArePutInPlaceInTheProgramsJournalMode) {
    const QString made = folder.path(QStringLiteral("made.db"));
    makeDatabase(made, QStringLiteral("new"));
    ASSERT_EQ(damaged::sqliteTool(made, QStringLiteral("PRAGMA journal_mode = WAL")),
              QStringList{QStringLiteral("wal")});
    const QString zip = folder.path(QStringLiteral("wal.zip"));
    QString error;
    ASSERT_TRUE(packFile(made, archivedDatabaseName(), zip, error)) << error.toStdString();
    const RestoreResult r = restoreDatabase(zip, places.dbPath);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(leftovers(), QStringList{QFileInfo(r.keptCopy).fileName()});
    EXPECT_EQ(damaged::sqliteTool(places.dbPath, QStringLiteral("PRAGMA journal_mode")),
              QStringList{QStringLiteral("delete")});
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("new"));
}

TEST_F(RestoreJobTest, AnEntryLargerThanItSaysStopsTheUnpackingAndChangesNothing) {
    const QString zip = archiveOf(QStringLiteral("new"));
    const qint64 whole = QFileInfo(folder.path(QStringLiteral("made.db"))).size();
    ASSERT_GT(whole, 1 << 17);
    stateEntrySize(zip, quint32(whole / 4));
    const QByteArray old = bytes(places.dbPath);
    const RestoreResult r = restoreDatabase(zip, places.dbPath);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(
        r.error,
        QStringLiteral("백업 파일의 데이터베이스가 적힌 크기보다 커서 풀기를 멈추고 복원하지 않았습니다."));
    EXPECT_EQ(bytes(places.dbPath), old);
    EXPECT_EQ(leftovers(), QStringList());  // the partial file is gone
}

// A small file system of its own over the data folder (as root; the gate runs as root), taken
// away at the end of the test.
struct SmallDataFolder {
    QString folder;
    bool mounted = false;
    explicit SmallDataFolder(const QString& f) : folder(f) {
        if (::geteuid() != 0) return;
        mounted = QProcess::execute(QStringLiteral("mount"),
                                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                     QStringLiteral("size=16m"), QStringLiteral("zorim-small"), folder}) == 0;
    }
    ~SmallDataFolder() {
        if (mounted) QProcess::execute(QStringLiteral("umount"), {folder});
    }
};

TEST_F(RestoreJobTest, AnEntryLargerThanTheFreeSpaceIsNotUnpacked) {
    const QString zip = archiveOf(QStringLiteral("new"));
    SmallDataFolder small(appState().dbFolder);
    if (small.mounted) makeDatabase(places.dbPath, QStringLiteral("old"));
    const qint64 room = QStorageInfo(appState().dbFolder).bytesAvailable();
    if (room >= qint64(0xfffffffeu)) GTEST_SKIP() << "more free space than an entry can state (not root)";
    stateEntrySize(zip, 0xfffffffeu);  // 0xffffffff would point to a zip64 field
    const RestoreResult r = restoreDatabase(zip, places.dbPath);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("디스크 공간이 모자라 백업 파일을 풀 수 없어 복원하지 않았습니다."));
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("old"));
    EXPECT_EQ(leftovers(), QStringList());
}

// The rule itself, on any disk: the entry's stated size must fit the free space, and no more bytes
// than it states are written; the size is told first.
TEST(UnpackLimitTest, AnEntryStopsWhenItPassesItsSizeOrTheFreeSpace) {
    const QString tooBig =
        QStringLiteral("백업 파일의 데이터베이스가 적힌 크기보다 커서 풀기를 멈추고 복원하지 않았습니다.");
    const QString noRoom = QStringLiteral("디스크 공간이 모자라 백업 파일을 풀 수 없어 복원하지 않았습니다.");
    const struct {
        qint64 declared, room, written;
        QString want;
    } cases[] = {
        {100, 1000, 0, {}},
        {100, 1000, 100, {}},
        {100, 1000, 101, tooBig},
        {100, 100, 100, {}},
        {100, 99, 0, noRoom},
        {100, 99, 99, noRoom},
        {100, 0, 0, noRoom},
        {0, 0, 0, {}},
        {0, 0, 1, tooBig},
        {100, -1, 0, {}},
        {100, -1, 101, tooBig},
        {100, 150, 200, tooBig},
        {qint64(0xfffffffeu), qint64(1) << 30, 0, noRoom},
        {qint64(0xfffffffeu), qint64(0xfffffffeu), qint64(0xfffffffeu), {}},
        {INT64_MAX, INT64_MAX - 1, 0, noRoom},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unpackLimitText(c.declared, c.room, c.written), c.want)
            << c.declared << " " << c.room << " " << c.written;
}

TEST_F(RestoreJobTest, AnotherPasswordIsAskedForUntilItOpensTheBackup) {
    const QString zip = archiveOf(QStringLiteral("new"), CurrentDbVersion, QStringLiteral("SECRET"));
    QStringList typed = {QStringLiteral("WRONG"), QString()};
    int asked = 0;
    RestoreOptions o;
    o.currentPassword = QStringLiteral("CURRENT");
    o.askPassword = [&] { return typed.value(asked++); };
    RestoreResult r = restoreDatabase(zip, places.dbPath, o);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("old"));
    EXPECT_EQ(leftovers(), QStringList());

    typed = {QStringLiteral("WRONG"), QStringLiteral("SECRET")};
    asked = 0;
    r = restoreDatabase(zip, places.dbPath, o);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("new"));

    // the password in use opens it without a question
    o.currentPassword = QStringLiteral("SECRET");
    asked = 0;
    EXPECT_TRUE(restoreDatabase(zip, places.dbPath, o).ok);
    EXPECT_EQ(asked, 0);
}

}  // namespace
