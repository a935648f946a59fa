#pragma once
// Today's schedule reminder of the main window.
#include <QDate>
#include <QString>

class Connection;

// The reminder text: per row taken "stime CR LF note CR LF" and a line of 87 "-" with CR LF.
// The open rows due today of the user and of the user's office or all offices. A failing
// query is shown and gives "" with *failed set.
QString scheduleReminderText(Connection& db, const QDate& today, const QString& userCode, int officeCode,
                             bool* failed = nullptr);
// True when Config/스케줄알림 (default "1") asks for the reminder.
bool scheduleReminderOn();
