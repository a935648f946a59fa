#pragma once
// Registers the stock report windows with the window registry.
void registerStockReportWindows();
