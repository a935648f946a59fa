#pragma once
// Registers the windows of the shell and of the subsystems below it that the menu opens.
void registerShellWindows();
