#pragma once
// The month grid of the calendar window: its set-up and the drawing of a month's cells.
#include "messaging/CalendarMonth.h"

class SpreadGrid;

// 7 weekday columns from Sunday and 12 rows (a number row and an entry row per week).
void prepareCalendarGrid(SpreadGrid& g);
// Clears the grid and writes the day numbers with their colours, today's mark and the row
// heights of five or six weeks.
void drawCalendarDays(SpreadGrid& g, const CalendarMonth& m);
// Writes the entry lines of the cells, an entry cell holding any in its own back colour.
void drawCalendarEntries(SpreadGrid& g, const CalendarMonth& m);
