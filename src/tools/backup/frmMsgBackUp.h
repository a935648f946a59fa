#pragma once
// "데이터 백업": the exit prompt's four choices. Result: 0 server backup, 1 disk backup,
// 2 exit without backup, 3 cancel the exit (also when the dialog is closed otherwise).
#include <QDialog>

class QLabel;
class QPixmap;
class QPushButton;

class frmMsgBackUp : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBackUp(QWidget* parent = nullptr);
    int Result() const { return m_result; }
    void setPicture(const QPixmap& picture);

    QLabel* picNotice = nullptr;
    QPushButton* cmdResult[4] = {};

private:
    int m_result = 3;
};
