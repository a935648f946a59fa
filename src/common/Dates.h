#pragma once
// Date input in short forms, month ends, weekday names and a few login-related helpers.
#include <QDate>
#include <QString>
#include <optional>

// Turns typed short forms into "YYYY-MM-DD": a day ("5"), month and day ("101", "0101"),
// YYMMDD, YYYYMMDD or a full date. False, with the accepted forms in a box, for anything else
// (the text is then left as typed). today stands for the current date.
bool myFormatDate(QString& text, const QDate& today = QDate::currentDate());
// The written forms of a date that parseDateText reads.
enum class DateForms {
    Dashed,  // "YYYY-M-D" only (one- or two-digit month and day), blanks around it ignored
    Any,     // also "/" or "." separators, a time behind it ("2024-03-05 14:20"), or eight digits
};
// The real day a text names, nullopt for anything else.
std::optional<QDate> parseDateText(const QString& text, DateForms forms = DateForms::Any);
// "YYYY-MM-DD" of the last day of that month.
QString monthEndDateText(const QString& year, const QString& month);
// 일요일 .. 토요일, abbreviated 일 .. 토.
QString getWeekdayName(const QDate& date, bool abbreviate);
// The logged-in user is the administrator (user code "00").
bool isAdminUser();
// The seal-image path of a printed document kind (1 statement, 2 tax invoice, 3 estimate,
// 4 purchase order) for the user's office; empty for other kinds.
QString getStampImagePath(int kind);
void saveStampImagePath(int kind, const QString& path);
// One blank and the text.
QString prefixSpace(const QString& text);
