#include <gtest/gtest.h>

#include "common/KoreanText.h"
#include "messaging/ScheduleRules.h"

namespace {

struct MonthCase {
    int year, month;
    int firstWeekday, days;
    bool fiveWeeks;
};

// Months of 28 to 31 days starting on each weekday.
const MonthCase kMonths[] = {
    {2015, 2, 1, 28, true},  // common February from a Sunday: T = 14, March 1-7 in row 9
    {2021, 2, 2, 28, true},  // from a Monday
    {2022, 2, 3, 28, true},  // from a Tuesday
    {2023, 2, 4, 28, true},  // from a Wednesday
    {2024, 2, 5, 29, true},  // leap year from a Thursday
    {2019, 2, 6, 28, true},  // from a Friday
    {2020, 2, 7, 29, true},  // leap February from a Saturday
    {2024, 9, 1, 30, true},  // 30 days from a Sunday
    {2024, 4, 2, 30, true},  // 30 days from a Monday
    {2025, 4, 3, 30, true},  {2026, 4, 4, 30, true},  {2027, 4, 5, 30, true},
    {2024, 11, 6, 30, true},  // 30 days from a Friday: still five weeks
    {2018, 9, 7, 30, false},  // 30 days from a Saturday: six weeks
    {2023, 1, 1, 31, true},   // 31 days from a Sunday
    {2024, 1, 2, 31, true},  {2024, 10, 3, 31, true}, {2024, 5, 4, 31, true},
    {2024, 8, 5, 31, true},  {2024, 3, 6, 31, false},  // 31 days from a Friday: six weeks
    {2025, 3, 7, 31, false},                           // from a Saturday: six weeks
};

TEST(MonthGridTest, FirstWeekdayWeeksAndCells) {
    for (const MonthCase& c : kMonths) {
        SCOPED_TRACE(QString("%1-%2").arg(c.year).arg(c.month).toStdString());
        const MonthGrid g = monthGrid(c.year, c.month);
        EXPECT_EQ(g.firstWeekday, c.firstWeekday);
        EXPECT_EQ(g.days, c.days);
        EXPECT_EQ(g.trailing, 43 - c.firstWeekday - c.days);
        EXPECT_EQ(g.fiveWeeks(), c.fiveWeeks);
        // the 1st sits under its weekday in the first week; the first cell is a Sunday
        const QDate first(c.year, c.month, 1);
        EXPECT_EQ(g.cellOf(first), c.firstWeekday - 1);
        EXPECT_EQ(g.first().dayOfWeek(), 7);
        EXPECT_EQ(g.last(), g.first().addDays(41));
        for (int n = 0; n < MonthGrid::Cells; ++n) {
            const QDate d = g.cellDate(n);
            ASSERT_EQ(g.cellOf(d), n);
            ASSERT_EQ(g.isGrey(n), d.month() != c.month) << n;
            const int cell = MonthGrid::cellAt(MonthGrid::numberRow(n), MonthGrid::column(n));
            ASSERT_EQ(cell, n);
            ASSERT_EQ(MonthGrid::cellAt(MonthGrid::entryRow(n), MonthGrid::column(n)), n);
            ASSERT_EQ(MonthGrid::column(n), d.dayOfWeek() % 7 + 1);
        }
        EXPECT_EQ(g.cellOf(g.first().addDays(-1)), -1);
        EXPECT_EQ(g.cellOf(g.last().addDays(1)), -1);
    }
}

TEST(MonthGridTest, GridPlaces) {
    EXPECT_EQ(MonthGrid::numberRow(0), 1);
    EXPECT_EQ(MonthGrid::entryRow(0), 2);
    EXPECT_EQ(MonthGrid::numberRow(41), 11);
    EXPECT_EQ(MonthGrid::entryRow(41), 12);
    EXPECT_EQ(MonthGrid::column(13), 7);
    EXPECT_EQ(MonthGrid::cellAt(4, 3), 9);
    EXPECT_EQ(MonthGrid::cellAt(0, 1), -1);
    EXPECT_EQ(MonthGrid::cellAt(13, 1), -1);
    EXPECT_EQ(MonthGrid::cellAt(1, 8), -1);
}

struct DueCase {
    const char* sdate;
    int cyclic;
    int year, month;
    int calendarDay;  // the day the calendar places it on in that month, 0 none
    int matchDay;     // the day the day list and reminder list it on, 0 none
};

const DueCase kDue[] = {
    {"2024-03-15", 0, 2024, 3, 15, 15},
    {"2024-03-15", 0, 2024, 4, 0, 0},
    {"2024-03-15", 0, 2025, 3, 0, 0},
    // monthly, also before its own date
    {"2024-03-15", 1, 2024, 3, 15, 15},
    {"2024-03-15", 1, 2020, 7, 15, 15},
    {"2099-12-15", 1, 2024, 2, 15, 15},
    // monthly of the 29th to 31st in shorter months
    {"2024-01-31", 1, 2024, 4, 30, 0},
    {"2024-01-31", 1, 2024, 2, 29, 0},
    {"2024-01-31", 1, 2023, 2, 28, 0},
    {"2024-01-31", 1, 2024, 5, 31, 31},
    {"2024-01-30", 1, 2023, 2, 28, 0},
    {"2024-01-30", 1, 2024, 4, 30, 30},
    {"2024-01-29", 1, 2023, 2, 28, 0},
    {"2024-01-29", 1, 2024, 2, 29, 29},
    // yearly, also before its own date
    {"2030-03-15", 2, 2024, 3, 15, 15},
    {"2030-03-15", 2, 2024, 4, 0, 0},
    {"2024-02-29", 2, 2028, 2, 29, 29},
    {"2024-02-29", 2, 2020, 2, 29, 29},
    {"2024-02-29", 2, 2023, 2, 0, 0},
    // kinds this program does not write
    {"2024-03-15", 3, 2024, 3, 0, 0},
    {"2024-03-15", 7, 2024, 3, 0, 0},
    // a broken date
    {"", 1, 2024, 3, 0, 0},
    {"2024-13-45", 0, 2024, 3, 0, 0},
};

TEST(DueRuleTest, CalendarPlacementAndDayMatch) {
    for (const DueCase& c : kDue) {
        SCOPED_TRACE(
            QString("%1 kind %2 in %3-%4").arg(c.sdate).arg(c.cyclic).arg(c.year).arg(c.month).toStdString());
        const auto cal = scheduleDayInMonth(c.sdate, c.cyclic, c.year, c.month, DueRule::Calendar);
        EXPECT_EQ(cal ? cal->day() : 0, c.calendarDay);
        const auto match = scheduleDayInMonth(c.sdate, c.cyclic, c.year, c.month, DueRule::Match);
        EXPECT_EQ(match ? match->day() : 0, c.matchDay);
        // the day test agrees with the placement on every day of the month
        const QDate first(c.year, c.month, 1);
        for (int d = 1; d <= first.daysInMonth(); ++d) {
            const QDate day(c.year, c.month, d);
            ASSERT_EQ(scheduleDueOn(c.sdate, c.cyclic, day, DueRule::Match), d == c.matchDay) << d;
            ASSERT_EQ(scheduleDueOn(c.sdate, c.cyclic, day, DueRule::Calendar), d == c.calendarDay) << d;
        }
    }
}

TEST(DueRuleTest, CycleNamesAndCodes) {
    const char* names[] = {"없음", "매월", "매년", "매주"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cycleName(k), QString::fromUtf8(names[k]));
        EXPECT_EQ(cycleCode(QString::fromUtf8(names[k])), k);
    }
    EXPECT_EQ(cycleName(4), "");
    EXPECT_EQ(cycleCode("매일"), 0);
    EXPECT_EQ(cycleCode(""), 0);
}

TEST(EntryLineTest, Cases) {
    struct Case {
        const char* stime;
        const char* note;
        const char* line;
    } cases[] = {
        {"", "회의", "-회의"},
        {"09:30", "회의", "-09:30 회의"},
        {"", "1234567890123456789", "-1234567890123456789"},   // 19 bytes: whole
        {"", "12345678901234567890", "+1234567890123456789"},  // 20 bytes: cut
        {"", "가나다라마바사아자차", "+가나다라마바사아자 "},  // ten syllables: nine and a blank
        {"", "가나다라마바사아자", "-가나다라마바사아자"},     // 18 bytes
        {"", "첫 줄\r\n둘째 줄", "+첫 줄"},                    // two lines: the first
        {"", "첫 줄\n둘째 줄", "+첫 줄"},
        {"08:00", "짧다\r\n길다", "+08:00 짧다"},
        {"", "\r\n둘째", "-\r\n둘째"},  // a break as first character stays
        {"", "it's \"ok\"", "-it's \"ok\""},
        {"", "", "-"},
    };
    for (const Case& c : cases) {
        const QString line = scheduleEntryLine(QString::fromUtf8(c.stime), QString::fromUtf8(c.note));
        EXPECT_EQ(line, QString::fromUtf8(c.line)) << c.note;
        if (line.startsWith('+')) {
            EXPECT_LE(lenB(line.mid(1)), 19);
        }
    }
}

TEST(TimePartsTest, PadValidateAndStep) {
    EXPECT_EQ(padTimePart(""), "00");
    EXPECT_EQ(padTimePart("7"), "07");
    EXPECT_EQ(padTimePart("12"), "12");
    struct V {
        const char *h, *m;
        bool ok;
    } valid[] = {{"00", "00", true},  {"23", "59", true}, {"24", "00", false}, {"99", "10", false},
                 {"10", "60", false}, {"", "10", false},  {"1a", "10", false}};
    for (const V& v : valid) EXPECT_EQ(validTimeParts(v.h, v.m), v.ok) << v.h << ":" << v.m;
    struct S {
        const char* from;
        int max;
        bool up;
        const char* to;
    } steps[] = {{"22", 23, true, "23"},  {"23", 23, true, "00"},  {"30", 23, true, "00"},
                 {"00", 23, false, "23"}, {"05", 59, false, "04"}, {"59", 59, true, "00"},
                 {"00", 59, false, "59"}, {"", 59, true, "01"}};
    for (const S& s : steps) EXPECT_EQ(stepTimePart(s.from, s.max, s.up), s.to) << s.from;
}

}  // namespace
