#pragma once
// Openers of the maintenance windows, for the main window's menu.
class QWidget;

// "월마감 관리": the month closing window, shown modally over the given window.
void openFrmToolLockMon(QWidget* over);

// Registers the maintenance windows and the backup hand-off with the window registry.
void registerToolWindows();
