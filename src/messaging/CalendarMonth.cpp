/*
 * Builds a month in two passes: the first dates, numbers and colours the cells, the second appends
 * each row's line to the cell of its day. Lines of one day keep the order of the rows.
 */
#include "messaging/CalendarMonth.h"

CalendarMonth calendarMonth(int year, int month, const std::vector<ScheduleRecord>& rows,
                            const QDate& today) {
    CalendarMonth m;
    m.grid = monthGrid(year, month);
    for (int n = 0; n < MonthGrid::Cells; ++n) {
        CalendarCell& c = m.cells[size_t(n)];
        c.date = m.grid.cellDate(n);
        c.number = QString::number(c.date.day());
        // The grey test comes first because today may also lie on a grey day of a neighbouring
        // month's sheet.
        c.today = !m.grid.isGrey(n) && c.date == today;
        if (m.grid.isGrey(n))
            c.color = DayColor::Grey;
        else if (MonthGrid::column(n) == 1)
            c.color = DayColor::Sunday;
        else if (MonthGrid::column(n) == 7)
            c.color = DayColor::Saturday;
        if (c.today) c.number += QStringLiteral("   [오늘]");
    }
    const QString crlf = QStringLiteral("\r\n");
    for (const ScheduleRecord& r : rows) {
        QDate day;
        if (r.cyclic == 0) {
            day = QDate::fromString(r.sdate, QStringLiteral("yyyy-MM-dd"));
        } else if (const auto placed =
                       scheduleDayInMonth(r.sdate, r.cyclic, year, month, DueRule::Calendar)) {
            day = *placed;
        }
        const int n = m.grid.cellOf(day);
        // Skips rows without a cell, such as a repeating one that scheduleDayInMonth did not
        // place; its day stays invalid.
        if (n < 0) continue;
        m.cells[size_t(n)].entries += scheduleEntryLine(r.stime, r.note) + crlf;
    }
    return m;
}
