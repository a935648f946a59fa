#pragma once
// Registration of the network set-up window ("FrmTool_NTSetup", shown modally from the menu).
void registerNetworkWindows();
