#pragma once
// "추가 전화번호": the three extra telephone numbers of the customer shown in the edit window.
// Closing only hides it, so the numbers stay until the edit window goes.
#include <QDialog>
#include <array>

class HCText;
class QPushButton;

class FrmCust_addTel : public QDialog {
    Q_OBJECT
public:
    explicit FrmCust_addTel(QWidget* parent = nullptr);

    std::array<HCText*, 3> htField2{};  // telno2, telno3, telno4
    QPushButton* btnClose = nullptr;
};
