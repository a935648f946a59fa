#pragma once
// "월 마감": closes every open month up to the entered one, or reopens the entered month and
// every later one.
#include <QDialog>

class HCText;
class QLabel;
class QPushButton;
class QSpinBox;

class FrmTool_LockMon : public QDialog {
    Q_OBJECT
public:
    explicit FrmTool_LockMon(QWidget* parent = nullptr);

    HCText* htYear = nullptr;
    HCText* htMon = nullptr;
    QSpinBox* udLimit = nullptr;
    QPushButton* btnLock = nullptr;
    QPushButton* btnUnLock = nullptr;
    QPushButton* btnClose = nullptr;

    QString firstOpenMonth() const { return m_firstOpenMonth; }

private:
    void loadForm();
    // The entered month "yyyy-mm", or "" when it is no valid month.
    QString enteredMonth() const;
    void onMonthChanged();
    void formatMonth();
    void lockMonths();
    void unlockMonths();

    QString m_firstOpenMonth;  // "yyyy-mm", "000000" when nothing can be closed
    bool m_syncing = false;
};
