#pragma once
// The delivery report "FrmRPT_Deliver" opened by another window: the opener of that name (owner,
// side, customer code, customer name; then optionally the period from and to, which also runs the
// query) unloads the shared instance and loads it afresh, as its menu entry does.
class FrmMain;

void registerDeliverOpener(FrmMain& main);
void unregisterDeliverOpener();
