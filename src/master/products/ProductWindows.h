#pragma once
// Registers the product windows with the window registry, for the menu and other windows.
void registerProductWindows();
