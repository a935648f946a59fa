/*
 * Lays out the calendar sheet and paints a CalendarMonth on it. Each week takes two rows, an odd
 * one for the day numbers and the even one below it for the entries. The grid is prepared once;
 * after that drawCalendarDays wipes and renumbers it for a month, and drawCalendarEntries adds the
 * entries on top.
 */
#include "messaging/CalendarSheet.h"

#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"

namespace {
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGrey(128, 128, 128), kToday(255, 210, 76),
    kEntries(255, 255, 192);
constexpr double kNumberRowHeight = 10, kSixWeeksHeight = 48.5, kFiveWeeksHeight = 60.5;
}  // namespace

void prepareCalendarGrid(SpreadGrid& g) {
    commonSpreadDesign(g, true, false, false, false, false);
    g.setMaxCols(7);
    g.setMaxRows(12);
    g.setRowHeadersShow(false);
    static const char16_t* heads[] = {u"일요일(日)", u"월요일(月)", u"화요일(火)", u"수요일(水)",
                                      u"목요일(木)", u"금요일(金)", u"토요일(土)"};
    for (int c = 1; c <= 7; ++c) {
        g.setText(c, 0, QString::fromUtf16(heads[c - 1]));
        g.setColWidth(c, 20.5);
        g.setFontBold(c, 0, true);
        g.setHAlign(c, 0, SpreadAlign::Center);
    }
    g.setFontSize(-1, 0, 10);
    g.setForeColor(1, 0, kRed);
    g.setForeColor(7, 0, kBlue);
    // These heights belong to six visible weeks, the state drawCalendarDays compares with before
    // it changes any.
    for (int r = 1; r <= 12; r += 2) {
        g.setRowHeight(r, kNumberRowHeight + 4);
        g.setRowHeight(r + 1, kSixWeeksHeight);
        for (int c = 1; c <= 7; ++c) {
            g.setFontBold(c, r, true);
            g.setFontSize(c, r, 10);
            g.setVAlign(c, r + 1, SpreadAlign::Top);
        }
    }
}

void drawCalendarDays(SpreadGrid& g, const CalendarMonth& m) {
    g.setRedraw(false);
    g.clearText(1, 1, 7, 12);
    // Colours are reset with the text, or those of the previous month would stay; plain days rely
    // on this black.
    g.setBlockBackColor(1, 1, 7, 12, Qt::white);
    g.setBlockForeColor(1, 1, 7, 12, Qt::black);
    const bool five = m.grid.fiveWeeks();
    // Heights change only when the number of weeks does. Five weeks take 5 x (14 + 60.5) = 372.5
    // and six take 6 x (14 + 48.5) = 375, so the sheet keeps nearly the same height.
    if (five != g.rowHiddenFlag(11)) {
        g.setRowHiddenFlag(11, five);
        g.setRowHiddenFlag(12, five);
        for (int r = 2; r <= (five ? 10 : 12); r += 2)
            g.setRowHeight(r, five ? kFiveWeeksHeight : kSixWeeksHeight);
    }
    for (int n = 0; n < MonthGrid::Cells; ++n) {
        const CalendarCell& c = m.cells[size_t(n)];
        const int col = MonthGrid::column(n), row = MonthGrid::numberRow(n);
        g.setText(col, row, c.number);
        switch (c.color) {
            case DayColor::Sunday:
                g.setForeColor(col, row, kRed);
                break;
            case DayColor::Saturday:
                g.setForeColor(col, row, kBlue);
                break;
            case DayColor::Grey:
                g.setForeColor(col, row, kGrey);
                break;
            case DayColor::Plain:
                break;
        }
        if (c.today) g.setBackColor(col, row, kToday);
    }
    g.setRedraw(true);
}

// Empty cells are skipped, not cleared, so drawCalendarDays has to run first when the month or its
// rows have changed.
void drawCalendarEntries(SpreadGrid& g, const CalendarMonth& m) {
    g.setRedraw(false);
    for (int n = 0; n < MonthGrid::Cells; ++n) {
        const CalendarCell& c = m.cells[size_t(n)];
        if (c.entries.isEmpty()) continue;
        const int col = MonthGrid::column(n), row = MonthGrid::entryRow(n);
        g.setText(col, row, c.entries);
        g.setBackColor(col, row, kEntries);
    }
    g.setRedraw(true);
}
