#pragma once
// Today's schedule reminder of the main window.
#include <QDate>
#include <QString>

class Connection;

// The query of today's rows for the user (charge) or the user's office (empty charge).
QString scheduleReminderSql(const QDate& today, const QString& userCode, int officeCode);
// The reminder text: per row taken "stime CR LF note CR LF" and a line of 87 "-" with CR LF.
// Once rows are taken; monthly rows on the same day of the month, yearly ones on the same
// month and day; another repeat value shows "fixme" and is taken. A failing query is shown
// and gives "".
QString scheduleReminderText(Connection& db, const QDate& today, const QString& userCode, int officeCode);
// True when Config/스케줄알림 (default "1") asks for the reminder.
bool scheduleReminderOn();
