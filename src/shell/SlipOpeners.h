#pragma once
// The slip window opened by the menu (side and empty texts) and, for the other windows,
// through the registry's openers "OpenSlip" (customer code, side, date, customer name, line
// code) and "OpenSlipMonth" (side, customer name, customer code, date): each unloads an open
// slip window and loads it afresh, so there is at most one. "OpenEstimate" (estimate code)
// shows the estimate in the one estimate window, loading it as its menu entry does.
class FrmMain;

void registerSlipOpeners(FrmMain& main);
void unregisterSlipOpeners();
