#pragma once
// Page set-up of the current print run: margins in inches, orientation and the
// preview zoom, stored for the grid key on OK.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmSPPrint_PageSetup : public QDialog {
    Q_OBJECT
public:
    explicit FrmSPPrint_PageSetup(QWidget* parent = nullptr);

    QLineEdit* pagemargin[4] = {};       // left, right, top, bottom
    QRadioButton* porientation[2] = {};  // 세로, 가로
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;  // header and footer editor
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    // The number a margin box reads, blanks as zeros.
    static double marginValue(const QLineEdit* box);

private:
    void save();
};
