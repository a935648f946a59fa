#pragma once
// The rules of schedule entries without a database or a window: repeat kinds, on which days an
// entry is due, the month calendar's cells and the line an entry shows in a cell.
#include <QDate>
#include <QString>
#include <optional>

// The repeat kind of an entry (column cyclic).
enum class RepeatKind { None = 0, Monthly = 1, Yearly = 2, Weekly = 3 };

// 0 "없음", 1 "매월", 2 "매년", 3 "매주"; any other kind gives "".
QString cycleName(int kind);
// The kind of one of those texts; 0 for any other text.
int cycleCode(const QString& name);

// How a monthly entry of a day that the month lacks is placed.
enum class DueRule {
    Match,     // the day list and the reminder: only on the same day of the month
    Calendar,  // the month calendar: a day of 29 to 31 moves to the month's last day
};

// The day of the given month on which an entry dated sdate ("YYYY-MM-DD") with the repeat kind
// falls, or none. A one-off entry falls only on its own date; a yearly 29 February only in leap
// years. Other kinds (this program writes none) fall nowhere.
std::optional<QDate> scheduleDayInMonth(const QString& sdate, int cyclic, int year, int month, DueRule rule);
// True when the entry is due on the date.
bool scheduleDueOn(const QString& sdate, int cyclic, const QDate& date, DueRule rule);

// The month calendar: 6 weeks of 7 days from Sunday, cell n = 0 .. 41 row pair by row pair.
struct MonthGrid {
    static constexpr int Cells = 42;
    int year = 0;
    int month = 0;
    int firstWeekday = 1;  // weekday of the 1st, 1 Sunday .. 7 Saturday
    int days = 0;          // days of the month
    int trailing = 0;      // cells after the month's last day
    bool fiveWeeks() const { return trailing > 6; }
    QDate first() const { return cellDate(0); }
    QDate last() const { return cellDate(Cells - 1); }
    QDate cellDate(int n) const;
    // The cell of the date, -1 when the grid does not show it.
    int cellOf(const QDate& date) const;
    // Days of the previous and of the next month.
    bool isGrey(int n) const;
    // Grid places from 1: columns 1 .. 7, number rows 1, 3 .. 11, entry rows 2, 4 .. 12.
    static int column(int n) { return n % 7 + 1; }
    static int numberRow(int n) { return 2 * (n / 7) + 1; }
    static int entryRow(int n) { return 2 * (n / 7) + 2; }
    // The cell of a grid place (a number row or its entry row), -1 outside the grid.
    static int cellAt(int row, int col);
};
MonthGrid monthGrid(int year, int month);

// The line of an entry in its day's cell: "-" + the text, or "+" + its first 19 bytes when it
// was cut at a line break after its first character or is longer than 19 bytes. The text is
// the note, after stime and a blank when stime is not empty.
QString scheduleEntryLine(const QString& stime, const QString& note);

// A time box's text as stored: "" empty, else at least two digits.
QString padTimePart(const QString& text);
// True when hour and minute (digit texts) are a time of day: 00 to 23 and 00 to 59.
bool validTimeParts(const QString& hour, const QString& minute);
// The value an up-down gives from the text: Up past max wraps to 0, Down below 0 to max.
QString stepTimePart(const QString& text, int max, bool up);
