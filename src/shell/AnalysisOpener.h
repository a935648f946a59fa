#pragma once
// The analysis window "FrmRPT_sales": the menu initialises the shared instance with the side;
// the opener of the same name (owner, side, customer code, customer name, mode: 1 deals,
// 2 returns only, 3 returns left out; then optionally the period from and to, which also runs
// the query except in mode 3, and the product code and name) unloads the shared instance and
// loads it afresh. "새창열기" windows are not the shared instance.
class FrmMain;

void registerAnalysisOpener(FrmMain& main);
void unregisterAnalysisOpener();
