/*
 * Builds the text of the schedule reminder from the rows ScheduleStore picks, and reads the
 * setting that turns the reminder on.
 */
#include "shell/ScheduleReminder.h"

#include <cmath>

#include "common/Settings.h"
#include "common/Val.h"
#include "messaging/ScheduleStore.h"
#include "settings/SettingsLoaders.h"

QString scheduleReminderText(Connection& db, const QDate& today, const QString& userCode, int officeCode,
                             bool* failed) {
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    for (const ScheduleRecord& r : ScheduleStore(db).reminderRows(today, userCode, officeCode, failed))
        text += r.stime + crlf + r.note + crlf + QString(87, QLatin1Char('-')) + crlf;
    return text;
}

// The setting is rounded before it is compared, so a stored 1.4 still turns the reminder on, while
// 0 or 2 does not.
bool scheduleReminderOn() {
    return std::llround(val(
               getSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림"), QStringLiteral("1")))) == 1;
}
