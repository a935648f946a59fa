#include "common/DriveConnect.h"

#include "common/messages.h"

QString connectNetworkDrive(const QString& path, const QString& password, const QString& drive, bool retry) {
    QString tried;
    const QString mapped = mapNetworkDrive(path, password, drive, retry, tried);
    if (mapped.isEmpty()) msgPlain(tried + QStringLiteral("드라이브 연결이 실패되었습니다."));
    return mapped;
}
