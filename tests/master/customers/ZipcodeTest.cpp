// The zip-code database: the search, and the refresh from a local HTTPS server with a
// throw-away certificate.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "LocalHttpsServer.h"
#include "ZipcodeFixture.h"
#include "common/FolderSync.h"
#include "common/Settings.h"
#include "master/customers/ZipcodeDb.h"
#include "master/customers/ZipcodeRefresh.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Codes stand here in three spellings: six bare digits, five digits, and six with a dash. The town
// "%동" starts with a LIKE wildcard, so a search for "%" can tell a literal percent sign from a
// pattern that matches every row.
const std::vector<std::vector<QString>> kOldRows = {
    {"135080", "서울", "강남구", "역삼동", "1~100"}, {"135081", "서울", "강남구", "역삼1동", ""},
    {"06236", "서울", "강남구", "대치동", "1"},      {"48058", "부산", "해운대구", "우동", ""},
    {"135-999", "서울", "강남구", "%동", ""},
};
// One row whose code and town occur nowhere in kOldRows, so a row count of 1 and the town 명동 are
// enough to prove that the file was exchanged.
const std::vector<std::vector<QString>> kNewRows = {{"04524", "서울", "중구", "명동", "1"}};
}  // namespace

// Puts a database of five known rows at the default path before a test body runs; ZipRefreshTest
// builds on it and uses the same file as the one to be replaced.
struct ZipcodeTest : ::testing::Test {
    TestFolder folder;
    QString dbPath;
    void SetUp() override {
        QDir().mkpath(appState().dbFolder);
        dbPath = ZipcodeDb::defaultPath();
        makePostDb(dbPath, kOldRows);
    }
};

// A word finds a row either as the whole stored code or as the beginning of the town name. Codes
// are compared as stored: "135-999" is found because its row holds the dash, while "135-080" finds
// nothing although 135080 exists.
TEST_F(ZipcodeTest, SearchByCodeAsTypedOrByTheStartOfTheTown) {
    EXPECT_EQ(dbPath, QDir(appState().dbFolder).filePath(QStringLiteral("dbPost.db")));
    ZipcodeDb db;
    ASSERT_TRUE(db.open(dbPath));
    // The expected lists also fix the order, which is by code as text: '-' sorts before '0', so
    // 135-999 comes ahead of 135080, and 48058 comes last although it is a smaller number. "_삼"
    // would match 역삼동 if the underscore acted as a wildcard; the empty list shows that it is taken
    // literally.
    struct Case {
        QString word;
        QStringList codes;
    } cases[] = {
        {"", {"06236", "135-999", "135080", "135081", "48058"}},
        {"135080", {"135080"}},
        {"135-080", {}},
        {"135-999", {"135-999"}},
        {"06236", {"06236"}},
        {"역삼", {"135080", "135081"}},
        {"%", {"135-999"}},
        {"_삼", {}},
        {"'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        QStringList got;
        for (const ZipcodeRow& r : db.search(c.word)) got << r.zipcode;
        EXPECT_EQ(got, c.codes);
    }
    const ZipcodeRow row = db.search(QStringLiteral("135080")).first();
    // The dash is put in for display after the third of six digits, 135080 to 135-080; a
    // five-digit code comes back unchanged.
    EXPECT_EQ(zipPost(row.zipcode), QStringLiteral("135-080"));
    EXPECT_EQ(zipPost(QStringLiteral("06236")), QStringLiteral("06236"));
    // The address is joined from the first three place columns; this row's last column, "1~100",
    // stays out of it.
    EXPECT_EQ(zipAddr(row), QStringLiteral("서울 강남구 역삼동"));
    // The word is a value, never SQL.
    EXPECT_TRUE(db.search(QStringLiteral("x' ; DELETE FROM Post; --")).isEmpty());
    // The same five rows after the DELETE text was searched for show that the table is untouched;
    // an empty result alone would not prove that.
    EXPECT_EQ(db.search(QString()).size(), 5);
}

// Adds an HTTPS server and a valid replacement database to the old one. Tests serve an archive
// under a path, call refresh() with that path, and then compare the target file with oldBytes or
// with goodDb.
struct ZipRefreshTest : ZipcodeTest {
    std::unique_ptr<LocalHttpsServer> server;
    QByteArray oldBytes;
    QString goodDb;

    void SetUp() override {
        // The base SetUp has to run first, because it writes the file whose bytes are remembered
        // on the next line.
        ZipcodeTest::SetUp();
        oldBytes = fileBytes(dbPath);
        // The replacement is built outside the data folder, where expectNoStrayFiles() accepts
        // dbPost.db and no other file.
        goodDb = folder.path(QStringLiteral("good.db"));
        makePostDb(goodDb, kNewRows);
        QDir().mkpath(folder.path(QStringLiteral("server")));
        server = std::make_unique<LocalHttpsServer>(folder.path(QStringLiteral("server")));
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so no test runs
        // against a server that did not start.
        ASSERT_TRUE(server->start());
    }
    // With trustServer false the CA file stays empty, and the server's own certificate then has
    // nothing that vouches for it. The target is the live database path in both cases, so a failed
    // refresh can be checked for damage there.
    ZipRefreshResult refresh(const QString& path, bool trustServer = true) {
        ZipRefreshRequest r;
        r.url = server->url(path);
        r.caFile = trustServer ? server->caFile() : QString();
        r.targetPath = dbPath;
        return refreshZipcodeDb(r);
    }
    // Nothing but the database files stays in the data folder, and nothing lands beside it.
    void expectNoStrayFiles() {
        // The whole listing is compared, so a leftover download or temporary file fails the check
        // just as a missing dbPost.db does.
        EXPECT_EQ(QDir(appState().dbFolder).entryList(QDir::Files), QStringList{"dbPost.db"});
        EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("evil.db"))));
        EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("extra.txt"))));
    }
};

TEST_F(ZipRefreshTest, GoodArchiveReplacesTheDatabase) {
    server->serve(QStringLiteral("/download/zipcode/adozip/dbPost.zip"),
                  makeZip(folder.path(), {{"dbPost.db", fileBytes(goodDb)}}));
    const ZipRefreshResult out = refresh(QStringLiteral("/download/zipcode/adozip/dbPost.zip"));
    EXPECT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_EQ(out.message, zipRefreshDoneText());
    ZipcodeDb db;
    ASSERT_TRUE(db.open(dbPath));
    // One row instead of the five of kOldRows: the content is replaced, not merged.
    ASSERT_EQ(db.search(QString()).size(), 1);
    EXPECT_EQ(db.search(QString()).first().dong, QStringLiteral("명동"));
    expectNoStrayFiles();
}

// The new database is on the disk before it replaces the old one, and the data folder is synced
// once it is in place.
TEST_F(ZipRefreshTest, TheNewDatabaseIsSyncedBeforeAndItsFolderAfterTheReplace) {
    server->serve(QStringLiteral("/download/zipcode/adozip/dbPost.zip"),
                  makeZip(folder.path(), {{"dbPost.db", fileBytes(goodDb)}}));
    QStringList synced;
    // The hook runs at the moment of each sync and compares the live file with the new one, so
    // every entry tells what was synced and whether the replacement had already happened. A sync
    // reported as failed gets a suffix and breaks the comparison at the end.
    setFolderSyncHookForTests([&](const QString& path, bool ok) {
        const bool inPlace = fileBytes(dbPath) == fileBytes(goodDb);
        synced << (QFileInfo(path).isDir() ? QStringLiteral("folder ") : QStringLiteral("file ")) +
                      (inPlace ? QStringLiteral("replaced") : QStringLiteral("old")) +
                      (ok ? QString() : QStringLiteral(" (failed)"));
    });
    const ZipRefreshResult out = refresh(QStringLiteral("/download/zipcode/adozip/dbPost.zip"));
    // The hook holds references to locals of this test, so it is taken out before they go away and
    // before another test syncs something.
    setFolderSyncHookForTests({});
    EXPECT_TRUE(out.ok) << out.message.toStdString();
    // Equality of the whole list fixes both the order and the number of syncs: one file while the
    // old database is still in place, then one folder after the exchange.
    EXPECT_EQ(synced, (QStringList{QStringLiteral("file old"), QStringLiteral("folder replaced")}));
}

// Each case fails at a different stage, from the transfer through opening the archive and finding
// the entry to checking the database. The old file must survive byte for byte whichever stage
// stops the refresh.
TEST_F(ZipRefreshTest, BadDownloadsLeaveTheOldDatabase) {
    const QByteArray good = fileBytes(goodDb);
    QByteArray truncatedZip = makeZip(folder.path(), {{"dbPost.db", good}});
    // Cuts off the last third. A zip keeps its directory at the end, so the entry's data begins
    // normally but the index is gone.
    truncatedZip.chop(truncatedZip.size() / 3);
    QByteArray flippedZip = makeZip(folder.path(), {{"dbPost.db", good}});
    // XOR with a non-zero mask is certain to change the byte. The length and the directory at the
    // end stay as they were, so the damage sits inside the archive instead of at its tail.
    flippedZip[flippedZip.size() / 3] = char(flippedZip[flippedZip.size() / 3] ^ 0x5A);
    const QString noBunji = folder.path(QStringLiteral("nobunji.db"));
    makePostDb(noBunji, kNewRows, false);
    struct Case {
        const char* title;
        QByteArray body;
        bool drop = false;
        const char* why;  // a part of the message
    } cases[] = {
        {"not a zip file", QByteArray("this is no archive"), false, "압축 파일을 열 수 없습니다."},
        {"truncated archive", truncatedZip, false, "압축"},
        {"damaged entry", flippedZip, false, "압축"},
        {"only a ../ entry", makeZip(folder.path(), {{"../dbPost.db", good}}), false,
         "압축 파일에 dbPost.db가 없습니다."},
        {"entry is no database", makeZip(folder.path(), {{"dbPost.db", QByteArray(4096, 'x')}}), false,
         "받은 우편번호 DB를 열 수 없습니다."},
        {"database without BUNJI", makeZip(folder.path(), {{"dbPost.db", fileBytes(noBunji)}}), false,
         "BUNJI"},
        {"dropped connection", makeZip(folder.path(), {{"dbPost.db", good}}), true, "다운로드 실패"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The path comes from the position in the table, /z/0.zip for the first case and /z/6.zip
        // for the last, so no case can receive the body of another.
        const QString path = QStringLiteral("/z/") + QString::number(&c - cases) + QStringLiteral(".zip");
        if (c.drop)
            server->dropHalfway(path, c.body);
        else
            server->serve(path, c.body);
        const ZipRefreshResult out = refresh(path);
        EXPECT_FALSE(out.ok);
        // The message is a fixed first line, a CR LF, and then the reason, which is matched in
        // part by c.why.
        EXPECT_TRUE(out.message.startsWith(zipRefreshFailedText() + QStringLiteral("\r\n")))
            << out.message.toStdString();
        EXPECT_TRUE(out.message.contains(QString::fromUtf8(c.why))) << out.message.toStdString();
        // Compared with the bytes taken in SetUp, not with the previous round, so damage done by
        // an earlier case could not pass unnoticed.
        EXPECT_EQ(fileBytes(dbPath), oldBytes);
        expectNoStrayFiles();
    }
}

TEST_F(ZipRefreshTest, OnlyTheExpectedEntryIsTaken) {
    // Unwanted entries surround the right one: two climb out of the folder and one has a plain but
    // unexpected name. They do not make the refresh fail; they are passed over, and dbPost.db is
    // still installed.
    server->serve(QStringLiteral("/extra.zip"), makeZip(folder.path(), {{"../evil.db", fileBytes(goodDb)},
                                                                        {"extra.txt", QByteArray("x")},
                                                                        {"../../extra.txt", QByteArray("x")},
                                                                        {"dbPost.db", fileBytes(goodDb)}}));
    const ZipRefreshResult out = refresh(QStringLiteral("/extra.zip"));
    EXPECT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_EQ(fileBytes(dbPath), fileBytes(goodDb));
    expectNoStrayFiles();
    // "../../extra.txt" climbs two levels, so the place above the test folder is looked at as
    // well; expectNoStrayFiles() stops at the test folder itself.
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("../extra.txt"))));
}

TEST_F(ZipRefreshTest, CertificateAddressAndStatusAreChecked) {
    server->serve(QStringLiteral("/dbPost.zip"), makeZip(folder.path(), {{"dbPost.db", fileBytes(goodDb)}}));
    // The archive itself is good and is being served, so the missing CA file is what makes this
    // download fail.
    ZipRefreshResult out = refresh(QStringLiteral("/dbPost.zip"), false);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.contains(QStringLiteral("다운로드 실패"))) << out.message.toStdString();
    out = refresh(QStringLiteral("/missing.zip"));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.contains(QStringLiteral("404"))) << out.message.toStdString();
    ZipRefreshRequest plain{QStringLiteral("http://127.0.0.1:1/dbPost.zip"), QString(), dbPath, {}};
    EXPECT_FALSE(refreshZipcodeDb(plain).ok);
    // The request count is taken here to show that an empty address is turned down before the
    // network is touched: the server must have seen nothing more afterwards.
    const int before = server->requests();
    saveSetting(kZipUpdateSection, kZipUpdateUrlKey, QString());
    out = refreshZipcodeDb(zipRefreshRequestFromSettings(dbPath));
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, zipRefreshNoAddressText());
    EXPECT_EQ(server->requests(), before);
    // One comparison covers all four refusals above, since any of them could have altered the
    // file.
    EXPECT_EQ(fileBytes(dbPath), oldBytes);
    expectNoStrayFiles();
    // The address and the CA file come from the settings.
    saveSetting(kZipUpdateSection, kZipUpdateUrlKey, server->url(QStringLiteral("/dbPost.zip")));
    // Together with the address this completes the settings; the same archive that was refused
    // without a CA file is now installed.
    saveSetting(kZipUpdateSection, kZipUpdateCaFileKey, server->caFile());
    EXPECT_TRUE(refreshZipcodeDb(zipRefreshRequestFromSettings(dbPath)).ok);
}
