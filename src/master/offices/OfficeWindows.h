#pragma once
// Registers the office, user and account windows with the window registry.
void registerOfficeWindows();
