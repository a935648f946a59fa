#pragma once
// "거래복사 설정": where and how the chosen slip lines are copied (side, date, customer, office,
// storehouse, site) and how their unit prices are carried over. The caller prepares it with
// InitForm, shows it modally and reads the answers after it closed. The last price mode and
// percent are kept on this PC.
#include <QString>

#include "controls/FormFrame.h"

class HCCombo;
class HCDateAdv;
class HCText;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ucFindBox;

class FrmSlip_sale_copy : public FormDialog {
    Q_OBJECT
public:
    explicit FrmSlip_sale_copy(QWidget* parent = nullptr);

    // busiMode the proposed side (1 sales, 0 purchases); defccode/defcname the proposed
    // customer ("" for none); oCode and sCode the proposed office and storehouse.
    void InitForm(int busiMode, const QString& defccode, const QString& defcname, int oCode, int sCode);

    // The answers, valid after OK closed the dialog.
    bool isOK() const { return m_isOK; }
    QString CCode() const { return m_cCode; }
    QString CName() const { return m_cName; }
    QString sDate() const { return m_sDate; }
    int sType() const { return m_sType; }
    int PType() const { return m_pType; }
    int nPCT() const { return m_nPct; }
    int oCode() const { return m_oCode; }
    int sCode() const { return m_sCode; }
    qint64 GCODE() const { return m_gCode; }

    // Controls, by their names.
    QFrame* pnlTop1 = nullptr;
    QLabel* Label1[3] = {};
    HCDateAdv* hcDate = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    QGroupBox* Frame1[2] = {};
    QRadioButton* optSType[2] = {};
    QRadioButton* optPType[3] = {};
    HCText* htPct = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void buildControls();
    void formLoad();
    void setCustomerFilter(int side, int office);
    void onSideClicked(int index);
    void onOfficeClicked();
    void onCustFound(bool succ);
    void onOK();
    int chosenPriceMode() const;

    bool m_isOK = false;
    QString m_cCode, m_cName, m_sDate;
    int m_sType = 0;
    int m_pType = 0;
    int m_nPct = 100;
    int m_oCode = 1;
    int m_sCode = 1;
    qint64 m_gCode = 0;
};

// Keys of the remembered choices (section Config).
namespace slipcopykey {
inline QString priceMode() { return QStringLiteral("거래복사_단가방식"); }
inline QString percent() { return QStringLiteral("거래복사_적용율"); }
}  // namespace slipcopykey
