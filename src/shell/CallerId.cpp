#include "shell/CallerId.h"

#include "common/Settings.h"

QString callerIdFailureText(int index) {
    const QString port = index == 0
                             ? getSetting(QStringLiteral("Config"), QStringLiteral("OpenSeeIDPort1"), QStringLiteral("1"))
                             : getSetting(QStringLiteral("Config"), QStringLiteral("OpenSeeIDPort2"), QStringLiteral("0"));
    return QStringLiteral("포트 [COM") + port + QStringLiteral("] 으로 SEE ID OPEN에 실패했습니다.");
}
