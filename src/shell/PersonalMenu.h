#pragma once
// The personal menu "FrmTool_TMenu" made over the main window: its menu handed over as data
// (as the menu stands when the window loads) and each entry run through the main window's
// command, rights check included.
class FrmMain;

void registerPersonalMenu(FrmMain& main);
void unregisterPersonalMenu();
