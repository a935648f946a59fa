/*
 * Keeps one options row per user, named by a fixed prefix plus the user code, and reads it so that
 * just a stored "0" opens the schedule.
 */
#include "services/SchedulePrivacy.h"

#include "db/MainDb.h"
#include "services/Options.h"

QString schedulePrivacyOption(const QString& userCode) {
    return QStringLiteral("ScheduleClosed_") + userCode;
}

bool scheduleClosedFor(const QString& userCode) {
    try {
        const QVariant v = mainDb().scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"),
                                           {schedulePrivacyOption(userCode)});
        // A missing row, a null and any other text, such as "1" or "", count as closed.
        return !(v.isValid() && !v.isNull() && v.toString() == QLatin1String("0"));
    } catch (const DbError&) {
        return true;
    }
}

bool setScheduleClosed(const QString& userCode, bool closed) {
    return setOption(schedulePrivacyOption(userCode), closed ? QStringLiteral("1") : QStringLiteral("0"));
}
