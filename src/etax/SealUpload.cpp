#include "etax/SealUpload.h"

#include <QFileInfo>
#include <algorithm>

#include "common/FtpsTransfer.h"
#include "common/messages.h"
#include "etax/ETaxDB.h"
#include "etax/ETaxServer.h"
#include "platform/SecretStore.h"

namespace {
constexpr qint64 kSealLimit = 1000000;
constexpr int kBlock = 1024;

// curl's numbers: the session, the connection and log-in, the remote file, the writing
enum : int {
    kFailedInit = 2,
    kCouldntResolveProxy = 5,
    kRemoteAccessDenied = 9,
    kUploadFailed = 25,
    kUseSslFailed = 64,
};

bool connectionFailure(int code) {
    switch (code) {
        case 6:   // host not resolved
        case 7:   // no connection
        case 28:  // timed out
        case 35:  // TLS handshake
        case 60:  // certificate not trusted
        case 67:  // log-in refused
        case 8:   // odd server reply
        case 30:  // PORT refused
        case 77:  // CA file
            return true;
        default:
            return false;
    }
}

QString errorNumber(int code) { return QStringLiteral("오류번호: ") + QString::number(code); }
}  // namespace

FtpsServer etaxFtpServer() {
    const ETaxServerSettings s = loadETaxServerSettings();
    FtpsServer f;
    f.host = s.host;
    f.port = s.ftpPort;
    f.user = s.ftpUser;
    f.password = secretStore().read(etaxFtpPasswordKey());
    f.caFile = s.tlsCa;
    f.allowClear = s.allowPlainPassword;
    f.createDirs = false;
    f.blockSize = kBlock;
    return f;
}

bool ftpUpLoad(const FtpsServer& server, const QString& localPath, const QString& remoteFolder,
               const QString& remoteName) {
    QString name = remoteName;
    if (name.isEmpty()) {
        const qsizetype cut =
            std::max(localPath.lastIndexOf(QLatin1Char('\\')), localPath.lastIndexOf(QLatin1Char('/')));
        if (cut < 0) {
            msgPlain(QStringLiteral("파일명을 알수 없습니다."), QStringLiteral("FTP Upload"));
            return false;
        }
        name = localPath.mid(cut + 1);
    }
    QString folder = remoteFolder;
    while (folder.startsWith(QLatin1Char('/'))) folder.remove(0, 1);
    const QString remotePath = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    int code = 0;
    const QString why = ftpsUpload(server, localPath, remotePath, &code);
    if (why.isEmpty()) return true;
    if (code == kUseSslFailed && !server.allowClear) {
        msgInfo(etaxNoTlsMessage());
    } else if (code == kFailedInit || code == kCouldntResolveProxy) {
        msgWarn(QStringLiteral("인터넷 세션 열기 실패!") + QStringLiteral("\r\n") + errorNumber(code));
    } else if (connectionFailure(code)) {
        msgWarn(QStringLiteral("서버 접속 실패!") + QStringLiteral("\r\n") + errorNumber(code));
    } else if (code == kRemoteAccessDenied || code == kUploadFailed) {
        msgWarn(QStringLiteral("FTP서버에 파일저장 준비중 오류가 발생했습니다.") + QStringLiteral("\r\n") +
                QStringLiteral("존재하는 경로인지 확인바랍니다.") + QStringLiteral("\r\n\r\n") +
                errorNumber(code));
    } else {
        msgWarn(QStringLiteral("FTP파일 쓰기에 실패했습니다.") + QStringLiteral("\r\n") + errorNumber(code));
    }
    return false;
}

bool sealUpLoad(const QString& regNo, const QString& imageFilePath, bool skipPassChecking, bool lowerCased) {
    if (!skipPassChecking && !(etaxDb() && etaxDb()->isPassMember(regNo))) {
        msgWarn(QStringLiteral("전자계산서 인증실패!"));
        return false;
    }
    const QString shown = lowerCased ? imageFilePath.toLower() : imageFilePath;
    const QString ext = shown.right(4);
    if (ext.toLower() != QLatin1String(".gif")) {
        msgInfo(QStringLiteral("전자계산서는 gif파일만 가능합니다.") + QStringLiteral("\r\n\r\n") + shown);
        return false;
    }
    const QFileInfo info(imageFilePath);
    if (info.size() > kSealLimit) {
        msgInfo(QStringLiteral("파일의 용량이 커서 전송할수 없습니다.") + QStringLiteral("\r\n") +
                QStringLiteral("용량제한 : 1MB"));
        return false;
    }
    const FtpsServer server = etaxFtpServer();
    if (server.host.isEmpty() || server.user.isEmpty()) {
        msgInfo(
            QStringLiteral("도장 이미지를 보낼 FTP 계정이 없습니다.\r\n\r\n[환경설정(개별)]의 "
                           "[전자세금계산서]에서 서버와 FTP 계정을 입력 후 다시 시도바랍니다."));
        return false;
    }
    return ftpUpLoad(server, imageFilePath, QString(), regNo + ext);
}
