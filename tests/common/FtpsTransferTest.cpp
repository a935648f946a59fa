#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include "common/FtpsTransfer.h"

namespace {

// The user is told in the program's words which side failed, with the library's reason.
TEST(FtpsTransfer, FailuresAreToldInTheProgramsWords) {
    QTemporaryDir dir;
    FtpsServer server;
    server.host = QStringLiteral("127.0.0.1");
    {
        QTcpServer taken;  // a port nobody listens on once it is given back
        ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
        server.port = taken.serverPort();
    }
    const QString missing = dir.filePath(QStringLiteral("missing.zip"));
    const QString lost = dir.filePath(QStringLiteral("no/back.zip"));
    int code = -1;
    EXPECT_EQ(ftpsUpload(server, missing, QStringLiteral("a.zip"), &code),
              QStringLiteral("파일을 열 수 없습니다: ") + missing);
    EXPECT_NE(code, 0);
    EXPECT_EQ(ftpsDownload(server, QStringLiteral("a.zip"), lost),
              QStringLiteral("파일을 만들 수 없습니다: ") + lost);
    const QString back = dir.filePath(QStringLiteral("back.zip"));
    const QString got = ftpsDownload(server, QStringLiteral("a.zip"), back);
    EXPECT_TRUE(got.startsWith(QStringLiteral("백업 서버에서 받지 못했습니다: "))) << qPrintable(got);
    EXPECT_GT(got.size(), QStringLiteral("백업 서버에서 받지 못했습니다: ").size());
}

}  // namespace
