// The seal upload against the FTP test server with explicit TLS (scripts/ftp-test-server.sh):
// files read back byte for byte, the checks made before any connection, and the messages of a
// refused log-in and a missing folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/FtpsTransfer.h"
#include "etax/ETaxDB.h"
#include "etax/ETaxServer.h"
#include "etax/SealUpload.h"
#include "platform/SecretStore.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Uploads generated files with sealUpLoad() and ftpUpLoad() and reads them back from the FTP
// server's root folder on disk, not through FTP, so the client's own transfer code cannot hide an
// error. SetUp registers the secret store and the client, saves the settings and passes the
// supplier's number; the uploads find all of these by themselves. Tests change the saved settings
// or the stored password to provoke failures, then read the message in rec.
const QString kSealCompNo = QStringLiteral("220-81-62517");

struct SealUploadTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    MemorySecretStore secrets;
    ETaxMySqlClient client;  // for the passed list only: no statement goes out
    ETaxServerSettings settings;
    QString root;

    void SetUp() override {
        if (qEnvironmentVariable("ZORIM_TEST_FTP_HOST").isEmpty())
            GTEST_FAIL() << "ZORIM_TEST_FTP_HOST is not set: scripts/test.sh starts the FTP test server "
                            "(scripts/ftp-test-server.sh)";
        // The store is registered before the password is written to it and before an upload looks
        // for one.
        setSecretStore(&secrets);
        setETaxDb(&client);
        settings.host = qEnvironmentVariable("ZORIM_TEST_FTP_HOST");
        settings.ftpPort = qEnvironmentVariableIntValue("ZORIM_TEST_FTP_PORT");
        settings.ftpUser = qEnvironmentVariable("ZORIM_TEST_FTP_USER");
        settings.tlsCa = qEnvironmentVariable("ZORIM_TEST_FTP_CA");
        saveETaxServerSettings(settings);
        secrets.write(etaxFtpPasswordKey(), qEnvironmentVariable("ZORIM_TEST_FTP_PASSWORD"));
        root = qEnvironmentVariable("ZORIM_TEST_FTP_ROOT");
        client.addPassMember(kSealCompNo);
    }
    void TearDown() override {
        // Both shared pointers lead to members of this fixture, so they are cleared before it is
        // destroyed.
        setETaxDb(nullptr);
        setSecretStore(nullptr);
    }
    QString localFile(const QString& name, qint64 size) {
        QByteArray bytes(size, Qt::Uninitialized);
        // The pattern shifts by one with each 1024 bytes: byte 0 is 0 and byte 1024 is 1. Without
        // the second term all blocks would be alike, and a block lost and another sent twice would
        // not show.
        for (qint64 i = 0; i < size; ++i) bytes[i] = char((i * 131 + i / 1024) & 0xff);
        QFile f(folder.path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The file is closed, and its bytes written out, when f leaves the scope, so the caller
        // gets the path of a finished file.
        return f.fileName();
    }
    QByteArray remote(const QString& name) {
        QFile f(QDir(root).filePath(name));
        // The marker keeps an absent file apart from an empty one, which matters for the upload of
        // 0 bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // With the port changed, a check that let a file through would end in the connection message
    // and not in its own.
    void unreachable() {
        ETaxServerSettings s = settings;
        s.ftpPort = 1;  // a connection there would be told as refused
        saveETaxServerSettings(s);
    }
};
}  // namespace

TEST_F(SealUploadTest, FilesArriveByteForByteUpToTheLimit) {
    // The sizes cover an empty file, whole blocks of 1024, a rest (2500 is two blocks and 452
    // bytes) and the largest size accepted; one byte more is refused in the test of the checks.
    for (const qint64 size :
         {qint64(0), qint64(100), qint64(1024), qint64(2048), qint64(2500), qint64(1000000)}) {
        // The file of the round before is removed, or a failed upload could be compared with what
        // was left there.
        QFile::remove(QDir(root).filePath(kSealCompNo + QStringLiteral(".gif")));
        const QString path = localFile(QStringLiteral("seal%1.gif").arg(size), size);
        EXPECT_TRUE(sealUpLoad(kSealCompNo, path, false)) << size << rec.texts().join("|").toStdString();
        QFile local(path);
        ASSERT_TRUE(local.open(QIODevice::ReadOnly));
        EXPECT_EQ(remote(kSealCompNo + QStringLiteral(".gif")), local.readAll()) << size;
    }
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
}

TEST_F(SealUploadTest, TheExtensionKeepsItsCaseAndAnotherUploadReplacesTheFile) {
    EXPECT_TRUE(sealUpLoad(kSealCompNo, localFile(QStringLiteral("a.GIF"), 10), false));
    EXPECT_EQ(remote(kSealCompNo + QStringLiteral(".GIF")).size(), 10);
    EXPECT_TRUE(sealUpLoad(kSealCompNo, localFile(QStringLiteral("b.GIF"), 3), false));
    // The second file is shorter on purpose: 3 bytes and not 10 show that nothing of the first one
    // remains behind it.
    EXPECT_EQ(remote(kSealCompNo + QStringLiteral(".GIF")).size(), 3);
}

TEST_F(SealUploadTest, TheChecksRefuseBeforeAnyConnection) {
    unreachable();
    // Each case breaks one rule: one byte over the limit, another extension, gif not at the end of
    // the name, and a number that is not on the passed list.
    const struct {
        QString file;
        qint64 size;
        QString regNo;
        bool skipPass;
        QString message;
    } cases[] = {
        {QStringLiteral("big.gif"), 1000001, kSealCompNo, false,
         QStringLiteral("파일의 용량이 커서 전송할수 없습니다.\r\n용량제한 : 1MB")},
        {QStringLiteral("seal.png"), 10, kSealCompNo, false,
         QStringLiteral("전자계산서는 gif파일만 가능합니다.\r\n\r\n")},
        {QStringLiteral("seal.gif.bak"), 10, kSealCompNo, false,
         QStringLiteral("전자계산서는 gif파일만 가능합니다.\r\n\r\n")},
        {QStringLiteral("gate.gif"), 10, QStringLiteral("130-86-12345"), false,
         QStringLiteral("전자계산서 인증실패!")},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that exactly one message belongs to it.
        rec.clear();
        const QString path = localFile(c.file, c.size);
        EXPECT_FALSE(sealUpLoad(c.regNo, path, c.skipPass)) << c.file.toStdString();
        ASSERT_EQ(rec.entries.size(), 1u) << c.file.toStdString() << rec.texts().join("|").toStdString();
        EXPECT_TRUE(rec.entries[0].text.startsWith(c.message)) << rec.entries[0].text.toStdString();
    }
    // the gate is skipped on request: the number goes on to the (unreachable) server
    rec.clear();
    EXPECT_FALSE(sealUpLoad(QStringLiteral("130-86-12345"), localFile(QStringLiteral("skip.gif"), 10), true));
    ASSERT_EQ(rec.entries.size(), 1u);
    // The connection error proves that the number got past the gate, since the gate's own message
    // would have come before any connection.
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("서버 접속 실패!\r\n오류번호: 7"));
}

TEST_F(SealUploadTest, ARefusedLogInAndAMissingFolderAreTold) {
    // The password is changed after SetUp and the next upload already uses it, so it is read from
    // the store at the time of the upload.
    secrets.write(etaxFtpPasswordKey(), QStringLiteral("wrong"));
    EXPECT_FALSE(sealUpLoad(kSealCompNo, localFile(QStringLiteral("s.gif"), 10), false));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "warn");
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("서버 접속 실패!\r\n오류번호: 67"));
    EXPECT_FALSE(rec.entries[0].text.contains(QStringLiteral("wrong")));

    rec.clear();
    // The right password is put back before etaxFtpServer() is called, as the uploads below go
    // through its result.
    secrets.write(etaxFtpPasswordKey(), qEnvironmentVariable("ZORIM_TEST_FTP_PASSWORD"));
    const FtpsServer server = etaxFtpServer();
    // The third argument is the remote folder and the fourth the remote name. Log-in works here,
    // so the failure comes from the folder.
    EXPECT_FALSE(
        ftpUpLoad(server, localFile(QStringLiteral("f.gif"), 10), QStringLiteral("nofolder"), kSealCompNo));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.startsWith(
        QStringLiteral("FTP서버에 파일저장 준비중 오류가 발생했습니다.\r\n존재하는 경로인지 "
                       "확인바랍니다.\r\n\r\n오류번호: ")))
        << rec.entries[0].text.toStdString();
    // A folder that does not exist is told to the user, not created on the way.
    EXPECT_FALSE(QDir(root).exists(QStringLiteral("nofolder")));

    rec.clear();
    // The remote name is empty and the path has no separator to take a name from, so the upload is
    // refused.
    EXPECT_FALSE(ftpUpLoad(server, QStringLiteral("noseparator.gif"), QString(), QString()));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("FTP Upload"));
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("파일명을 알수 없습니다."));
    // with an empty remote name the local file's name is taken
    rec.clear();
    EXPECT_TRUE(ftpUpLoad(server, localFile(QStringLiteral("own.gif"), 5), QString(), QString()));
    EXPECT_EQ(remote(QStringLiteral("own.gif")).size(), 5);
}
