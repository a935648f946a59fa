/*
 * Runs uploads and downloads that must fail and checks how each failure is reported. Two fail on
 * the local file and two on a port with no listener, so no FTP server is needed. The outcomes are
 * collected while the case table is built, and the loop then compares the failure kind, the curl
 * code and the text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include "platform/FtpTransfer.h"

namespace {

// A local port nobody listens on: taken, then given back.
int closedPort() {
    QTcpServer s;
    // Listening without a port number lets the system pick a free one. The 0 returned on failure
    // is stopped by the ASSERT_GT in the test.
    if (!s.listen(QHostAddress::LocalHost)) return 0;
    const int port = s.serverPort();
    s.close();
    return port;
}

// What fails before a byte is sent is told apart from what the server or the network refused,
// and a failed fetch leaves no file behind.
TEST(FtpTransfer, FailuresSayWhereTheyHappened) {
    QTemporaryDir dir;
    FtpsServer server;
    server.host = QStringLiteral("127.0.0.1");
    server.port = closedPort();
    ASSERT_GT(server.port, 0);
    server.user = QStringLiteral("zorim");
    server.password = QStringLiteral("never-told");
    // A real local file, so that the upload to the closed port gets past the local check and fails
    // on the connection.
    const QString present = dir.filePath(QStringLiteral("present.zip"));
    {
        QFile f(present);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("zip");
    }
    const QString fetched = dir.filePath(QStringLiteral("fetched.zip"));
    struct Case {
        const char* what;
        FtpOutcome outcome;
        FtpOutcome::Failure failure;
        int curlCode;
    } cases[] = {
        {"put of a missing file",
         ftpPut(server, dir.filePath(QStringLiteral("missing.zip")), QStringLiteral("a.zip")),
         FtpOutcome::Failure::LocalFile, 26},
        {"get into a missing folder",
         ftpGet(server, QStringLiteral("a.zip"), dir.filePath(QStringLiteral("no/a.zip"))),
         FtpOutcome::Failure::LocalFile, 23},
        {"put to a closed port", ftpPut(server, present, QStringLiteral("a.zip")),
         FtpOutcome::Failure::Transfer, 7},
        {"get from a closed port", ftpGet(server, QStringLiteral("a.zip"), fetched),
         FtpOutcome::Failure::Transfer, 7},
    };
    // All four transfers have already run by now, in the order of the table.
    for (const Case& c : cases) {
        EXPECT_EQ(c.outcome.failure, c.failure) << c.what;
        EXPECT_EQ(c.outcome.curlCode, c.curlCode) << c.what;
        EXPECT_FALSE(c.outcome.ok()) << c.what;
        EXPECT_FALSE(c.outcome.reason.isEmpty()) << c.what;
        // The reason may be shown to a user, so the password must not appear in it.
        EXPECT_FALSE(c.outcome.reason.contains(server.password)) << c.what;
    }
    EXPECT_FALSE(QFile::exists(fetched));
    EXPECT_TRUE(QFile::exists(present));
}

}  // namespace
