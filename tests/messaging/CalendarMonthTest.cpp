/*
 * Checks calendarMonth without a window or a database: a test passes the year, the month, the
 * schedule rows and the date to take as today, then reads the returned struct. Its grid turns a
 * date into a cell index through cellOf, and the cell at that index holds the day number, colour,
 * today mark and entry text. Cells run from Sunday, seven to a week. Because today is a parameter,
 * the results do not depend on the day of the run.
 */
#include <gtest/gtest.h>

#include "messaging/CalendarMonth.h"

namespace {

ScheduleRecord row(const char* sdate, int cyclic, const char* note, const char* stime = "") {
    ScheduleRecord r;
    r.sdate = sdate;
    r.cyclic = cyclic;
    r.note = QString::fromUtf8(note);
    r.stime = stime;
    return r;
}

TEST(CalendarMonthTest, FebruaryFromASundayWithGreyDays) {
    const CalendarMonth m = calendarMonth(2015, 2, {}, QDate(2015, 2, 10));
    EXPECT_TRUE(m.grid.fiveWeeks());
    // The 28 days fill cells 0 to 27, which leaves 42 - 28 = 14. The count therefore takes in the
    // sixth week even when the month needs five.
    EXPECT_EQ(m.grid.trailing, 14);
    // row 9 (the fifth week) shows 1 to 7 March in grey
    for (int n = 28; n < 35; ++n) {
        EXPECT_EQ(MonthGrid::numberRow(n), 9);
        EXPECT_EQ(m.cells[n].number, QString::number(n - 27));
        EXPECT_EQ(m.cells[n].color, DayColor::Grey);
    }
    EXPECT_EQ(m.cells[0].color, DayColor::Sunday);
    EXPECT_EQ(m.cells[6].color, DayColor::Saturday);
    EXPECT_EQ(m.cells[3].color, DayColor::Plain);
    EXPECT_TRUE(m.cells[9].today);
    EXPECT_EQ(m.cells[9].number, "10   [오늘]");
    EXPECT_EQ(m.cells[9].color, DayColor::Plain);
}

TEST(CalendarMonthTest, TodayOnlyInTheShownMonthAndKeepsItsWeekdayColour) {
    const CalendarMonth m = calendarMonth(2024, 3, {}, QDate(2024, 3, 3));  // a Sunday
    // Weekdays count from Sunday as 1, so Friday 1 March gives 6 and five grey February days come
    // first. 3 March is then cell 5 + 2 = 7, a Sunday column.
    EXPECT_EQ(m.grid.firstWeekday, 6);
    const int n = m.grid.cellOf(QDate(2024, 3, 3));
    EXPECT_TRUE(m.cells[n].today);
    EXPECT_EQ(m.cells[n].color, DayColor::Sunday);
    // the grey 29 February before it is no "today" even when it is
    const CalendarMonth other = calendarMonth(2024, 3, {}, QDate(2024, 2, 29));
    for (const CalendarCell& c : other.cells) EXPECT_FALSE(c.today);
    EXPECT_EQ(other.cells[4].number, "29");
    EXPECT_EQ(other.cells[4].color, DayColor::Grey);
}

TEST(CalendarMonthTest, PlacesOneOffAndRepeatingRows) {
    const std::vector<ScheduleRecord> rows = {
        row("2024-03-31", 0, "이월 회의"),        // grey day of the next month's grid
        row("2024-05-02", 0, "오월 둘째날"),      // grey day after April
        row("2024-01-31", 1, "말일 정산"),        // monthly 31st: on 30 April
        row("2024-02-15", 1, "보름"),             // monthly, grey 15 March not used
        row("2030-04-10", 2, "기념일", "09:00"),  // yearly, before its own date
        row("2020-05-01", 2, "다른 달"),          // yearly of May: not shown in April
        row("2024-04-20", 7, "모름"),             // unknown kind: nowhere
    };
    const CalendarMonth m = calendarMonth(2024, 4, rows, QDate(2000, 1, 1));
    auto at = [&](int y, int mo, int d) { return m.cells[m.grid.cellOf(QDate(y, mo, d))].entries; };
    EXPECT_EQ(at(2024, 3, 31), "-이월 회의\r\n");
    EXPECT_EQ(at(2024, 5, 2), "-오월 둘째날\r\n");
    EXPECT_EQ(at(2024, 4, 30), "-말일 정산\r\n");
    EXPECT_EQ(at(2024, 4, 15), "-보름\r\n");
    EXPECT_EQ(at(2024, 4, 10), "-09:00 기념일\r\n");
    EXPECT_EQ(at(2024, 5, 1), "");
    EXPECT_EQ(at(2024, 4, 20), "");
    // Five of the seven rows appear, each in one cell. Counting the filled cells catches an entry
    // drawn twice, such as the monthly 31st landing on the grey 31 March as well.
    int filled = 0;
    for (const CalendarCell& c : m.cells) filled += c.entries.isEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 5);
}

TEST(CalendarMonthTest, SeveralEntriesOfADayInRowOrder) {
    const std::vector<ScheduleRecord> rows = {row("2024-02-29", 0, "하나"),
                                              row("2024-02-29", 0, "둘\r\n셋", "10:00"),
                                              row("2023-01-31", 1, "말일")};
    const CalendarMonth m = calendarMonth(2024, 2, rows, QDate(2024, 2, 29));
    const CalendarCell& c = m.cells[m.grid.cellOf(QDate(2024, 2, 29))];
    // The monthly 31st falls on the 29th, the last day of this February. A "+" instead of "-"
    // marks a note that was cut at its line break.
    EXPECT_EQ(c.entries, "-하나\r\n+10:00 둘\r\n-말일\r\n");
}

}  // namespace
