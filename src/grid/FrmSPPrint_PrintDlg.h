#pragma once
// Print dialog of the current print run: what to print, the nine print options
// (applied and stored at each click), printer and page set-up, and printing.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class FrmSPPrint_Preview;

class FrmSPPrint_PrintDlg : public QDialog {
    Q_OBJECT
public:
    explicit FrmSPPrint_PrintDlg(FrmSPPrint_Preview* preview);

    QRadioButton* Option1[4] = {};  // 전체, 선택된 셀들, 현재 페이지, Pages
    QLineEdit* Text1[2] = {};       // page range
    QCheckBox* Check1[9] = {};
    QPushButton* Command2 = nullptr;  // 인쇄
    QPushButton* Command3 = nullptr;  // 닫기
    QPushButton* Command1 = nullptr;  // 세부설정
    QPushButton* Command4 = nullptr;  // 프린터 설정

    // Prints the chosen range; true when the job went through.
    bool PrintSpread();

private:
    FrmSPPrint_Preview* m_preview;
    void optionClicked(int index);
    void rangeChosen();
    void print();
};
