#pragma once
// The SQL log: one file a day in the program folder, "SQLLog_" + yymmdd + ".dat",
// one hex-escaped line per statement ending in CR LF.
#include <QDateTime>
#include <QString>
#include <functional>

// The escape of one log line (the hex text escape).
QString encodeSqlLogLine(const QString& text);
// The text that is escaped: time stamp "yyMMddHHmmss", TAB, the statement, ";".
QString sqlLogLineText(const QDateTime& at, const QString& sql);
// Full path of the day's log file.
QString sqlLogFilePath(const QDate& day);
// Appends the statement's line to the day's file (opened and closed here).
// Answers false and sets error when the file cannot be written.
bool writeSqlLog(const QString& sql, QString* error = nullptr);

// Tests fix the clock of the log; an empty function restores the real one.
void setSqlLogClockForTests(std::function<QDateTime()> clock);
