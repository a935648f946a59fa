#pragma once
// Registration of the receipt, payment and note windows with the shell's window registry.
#include <QString>

class QWidget;

void registerMoneyWindows();
// The menu's start of the receipt or payment window: saveMode, side, preset; the continue box
// shown and on.
void initReceiptWindow(QWidget* window, int saveMode, int side, const QString& param);
