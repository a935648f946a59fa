#pragma once
// What the two margin dialogs share: their buttons and the check of the top and left margins.
class HCText;
class QDialog;
class QHBoxLayout;
class QPushButton;

struct MarginButtons {
    QPushButton* ok = nullptr;       // "확인 &O"
    QPushButton* cancel = nullptr;   // "취소 &C"
    QPushButton* printer = nullptr;  // "프린터선택(&P)"
    QHBoxLayout* row = nullptr;
};
MarginButtons makeMarginButtons(QDialog* dialog);

// The two margins when both are numbers; otherwise the message, the focus in the top margin and false.
bool readTopAndLeft(HCText* top, HCText* left, double& topValue, double& leftValue);
