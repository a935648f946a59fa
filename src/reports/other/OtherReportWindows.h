#pragma once
// The delivery report, the dormant-customer list, the last-price list and the special price list
// in the window registry; the special list's initialisation (side, mode) for the menu.
void registerOtherReportWindows();
