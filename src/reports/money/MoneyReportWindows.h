#pragma once
// Registration of the money reports with the window registry.
#include <functional>

class FrmRPT_recv_cust;

void registerMoneyReportWindows();
// The receipt list opener: side, period first and last date, customer code and name; then the
// query. make gives the window to fill (the program reloads it in the main window).
void registerReceiptListOpener(std::function<FrmRPT_recv_cust*()> make = {});
