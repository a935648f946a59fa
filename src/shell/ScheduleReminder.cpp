#include "shell/ScheduleReminder.h"

#include <cmath>

#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/SqlExec.h"
#include "settings/SettingsLoaders.h"

QString scheduleReminderSql(const QDate& today, const QString& userCode, int officeCode) {
    const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
    const QString office = QString::number(officeCode);
    return QStringLiteral("SELECT * FROM schedules WHERE (sdate = '") + sqlQuote(day) +
           QStringLiteral("' OR cyclic > 0) AND (charge = '") + sqlQuote(userCode) +
           QStringLiteral("' OR (charge = '' AND (ocode = ") + office + QStringLiteral(" OR ocode = 0))") +
           QStringLiteral(") AND hidden = 0 ORDER BY ocode, charge, cyclic, sdate, stime, seq");
}

QString scheduleReminderText(Connection& db, const QDate& today, const QString& userCode, int officeCode,
                             bool* failed) {
    Recordset rs;
    const bool ok = openRecordsetOn(db, rs, scheduleReminderSql(today, userCode, officeCode));
    if (failed) *failed = !ok;
    if (!ok) return QString();
    const QString dd = today.toString(QStringLiteral("dd"));
    const QString mmdd = today.toString(QStringLiteral("MM-dd"));
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString sdate = rs.fieldText(QStringLiteral("sdate"));
        bool take = true;
        switch (rs.field(QStringLiteral("cyclic")).toInt()) {
            case 0:
                break;
            case 1:
                take = sdate.mid(8, 2) == dd;
                break;
            case 2:
                take = sdate.mid(5, 5) == mmdd;
                break;
            default:
                msgPlain(QStringLiteral("fixme"));
        }
        if (!take) continue;
        text += rs.fieldText(QStringLiteral("stime")) + crlf + rs.fieldText(QStringLiteral("note")) + crlf +
                QString(87, QLatin1Char('-')) + crlf;
    }
    return text;
}

bool scheduleReminderOn() {
    return std::llround(val(
               getSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림"), QStringLiteral("1")))) == 1;
}
