#pragma once
// Registers the slip window with the window registry and its initialisation with the menu:
// arguments side, customer code, customer name, date, line code.
void registerSlipWindows();
