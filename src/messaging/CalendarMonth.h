#pragma once
// What the month calendar shows in its 42 day cells: the day number with its colour and today's
// mark, and the lines of the entries placed on the day.
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "messaging/ScheduleRecord.h"
#include "messaging/ScheduleRules.h"

enum class DayColor { Plain, Sunday, Saturday, Grey };

struct CalendarCell {
    QDate date;
    QString number;  // the day of month, "d   [오늘]" for today
    DayColor color = DayColor::Plain;
    bool today = false;  // marked with its own back colour
    QString entries;     // one line per entry, each followed by CR LF
};

struct CalendarMonth {
    MonthGrid grid;
    std::array<CalendarCell, MonthGrid::Cells> cells;
};

// The cells of the month with the rows placed by the calendar's rule: a one-off row on its own
// date (also on grey days), a repeating row once in the shown month. Today is marked only when
// it lies in the shown month.
CalendarMonth calendarMonth(int year, int month, const std::vector<ScheduleRecord>& rows, const QDate& today);
