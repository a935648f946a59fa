#include "common/FtpsTransfer.h"

QString ftpsUpload(const FtpsServer& server, const QString& localFile, const QString& remotePath,
                   int* curlCode) {
    const FtpOutcome o = ftpPut(server, localFile, remotePath);
    if (curlCode) *curlCode = o.curlCode;
    if (o.ok()) return QString();
    if (o.failure == FtpOutcome::Failure::LocalFile)
        return QStringLiteral("파일을 열 수 없습니다: ") + localFile;
    return QStringLiteral("백업 서버로 보내지 못했습니다: ") + o.reason;
}

QString ftpsDownload(const FtpsServer& server, const QString& remotePath, const QString& localFile) {
    const FtpOutcome o = ftpGet(server, remotePath, localFile);
    if (o.ok()) return QString();
    if (o.failure == FtpOutcome::Failure::LocalFile)
        return QStringLiteral("파일을 만들 수 없습니다: ") + localFile;
    return QStringLiteral("백업 서버에서 받지 못했습니다: ") + o.reason;
}
