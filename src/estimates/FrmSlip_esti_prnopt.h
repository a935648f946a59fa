#pragma once
// "견적서 인쇄옵션": this PC's options of estimate printing. Every option is stored by "확인 &O";
// the seal and its switch are stored at once and stay on "취소 &C".
#include <QDialog>

class HCText;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SealPicture;

class FrmSlip_esti_prnopt : public QDialog {
    Q_OBJECT
public:
    explicit FrmSlip_esti_prnopt(QWidget* parent = nullptr);

    QRadioButton* optForm[2] = {};
    QLabel* lblFormNote = nullptr;
    QCheckBox* chkPrnBCode = nullptr;
    QCheckBox* chkPrnNorm = nullptr;
    QRadioButton* optPrnDate[4] = {};
    QCheckBox* chkPrnNo = nullptr;
    QCheckBox* chkPrnComp = nullptr;
    QCheckBox* chkPrnOutDate = nullptr;
    QCheckBox* chkPrnSum = nullptr;
    QCheckBox* chkSeal = nullptr;
    QRadioButton* opTitle[2] = {};
    HCText* htTitle = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QPushButton* cmdSeal = nullptr;
    QLabel* imgPic = nullptr;
    QLabel* picSign = nullptr;
    QPushButton* btnMargin = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    bool sealLoaded() const;

private:
    void buildControls();
    void buildLayout();
    void formLoad();
    void save();
    void openMargins();
    SealPicture* m_seal = nullptr;
};

// True when the RPT folder holds a "*견적서*.rpt" layout.
bool estimateLayoutsPresent();
