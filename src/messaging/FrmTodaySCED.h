#pragma once
// "금일 일정 알림": today's schedule entries as one text, shown by the main window at start-up.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class SpreadGrid;

class FrmTodaySCED : public QDialog {
    Q_OBJECT
public:
    explicit FrmTodaySCED(QWidget* parent = nullptr);

    QLabel* lblDate;
    QPlainTextEdit* txtMemo;  // filled by the caller
    SpreadGrid* spPrn;        // one cell, only for printing
    QPushButton* btnPrint;
    QPushButton* btnClose;

private:
    void printText();
};
