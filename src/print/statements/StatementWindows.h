#pragma once
// Registers the statement windows with the shell's window registry.
void registerStatementWindows();
