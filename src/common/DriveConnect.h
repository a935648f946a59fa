#pragma once
// Connecting the shared folder of the books as a network drive, telling the user when it fails.
#include <QString>

#include "platform/NetworkDrive.h"

// The letter (outside Windows the folder) that mapNetworkDrive answers; "" after telling the user
// "<letter>드라이브 연결이 실패되었습니다.".
QString connectNetworkDrive(const QString& path, const QString& password, const QString& drive = QString(),
                            bool retry = false);
