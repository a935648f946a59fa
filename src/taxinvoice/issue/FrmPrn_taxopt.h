#pragma once
// "세금계산서 발행 환경설정": how the invoices of one issuing command are issued, and the print
// settings. A setting is stored the moment its control changes, only while the dialog is visible;
// the issue date and the supplier office wait for an issue button. Card, zero rate and sub-office
// start cleared at every opening. Result tells the issuing command how the dialog was left.
#include <QDialog>
#include <array>

class HCCombo;
class HCDate;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SealPicture;
struct TaxSettingKey;

// "전자발행(구)" is offered: the maker's service has its client and sign-in window.
bool makersServiceOffered();

class FrmPrn_taxopt : public QDialog {
    Q_OBJECT
public:
    enum ResultCode { Cancel = 0, Paper = 1, IssueOnly = 2, MakersService = 3, Relay = 4, DeleteIssued = 9 };
    explicit FrmPrn_taxopt(QWidget* parent = nullptr);

    int Result() const { return m_result; }
    // Whether the stored settings were read (a failed read was told): only then is it shown.
    bool loaded() const { return m_loaded; }
    // The office chosen in the office box.
    int SelOCode() const;
    // Whether the seal picture of the login office is loaded.
    bool sealLoaded() const;
    // The issuing command's adjustments: issuing again from the issued list, a settings-only
    // opening, no zero rate when listed lines carry VAT.
    void prepareForIssued();
    void prepareSettingsOnly();
    void disableZeroRate();

    QComboBox* cmbPaperStyle = nullptr;
    QGroupBox* fraVat = nullptr;
    std::array<QRadioButton*, 3> optVatType{};
    std::array<QRadioButton*, 3> optPrnDate{};
    std::array<QRadioButton*, 3> optPrnDate2{};
    QCheckBox* chkPrnDateCust = nullptr;
    HCDate* hdDate = nullptr;
    QLabel* lblBPlace = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    QCheckBox* chkLoginOCode = nullptr;
    std::array<QRadioButton*, 2> optBillType{};  // 청구, 영수
    QCheckBox *chkCard = nullptr, *chkZeroTaxForm = nullptr, *chkSMS = nullptr, *chkDamDang = nullptr,
              *chkSeal = nullptr, *chkPrnSerial = nullptr, *chkPrnBookNo = nullptr, *chkCPPrn = nullptr,
              *chkFreeTaxForm = nullptr, *chk_Phone = nullptr, *chkSkipPreview = nullptr;
    QPushButton* cmdSeal = nullptr;  // 도장
    QLabel* imgPic = nullptr;        // the seal's small image ("확대: 클릭")
    QLabel* picSign = nullptr;       // the enlarged seal ("도장삭제: DEL키")
    QLineEdit* txtSubSN = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QLabel* Label2 = nullptr;  // the printer
    QPushButton *btnPrnterSetup = nullptr, *btnMargin = nullptr;
    QPushButton* btnPaperSample = nullptr;   // 용지 견본 보기
    QPushButton* btnETaxSeal = nullptr;      // (구)ETax 도장: the maker's service's seal window
    std::array<QPushButton*, 3> btnPrint{};  // 종이발행 F7, 전자발행(구), 전자발행(신) F8
    QPushButton *btnIgnorePrint = nullptr, *btnRecDel = nullptr, *btnClose = nullptr;

private:
    void build();
    QCheckBox* flagBox(const char* name, const char* caption, const TaxSettingKey& key);
    void optionGroup(std::array<QRadioButton*, 3>& group, const char* name, const TaxSettingKey& key);
    void loadValues();
    void onLayoutChange();
    void onLoginOffice();
    void onIssueDateChoice();
    void saveIfVisible(const TaxSettingKey& key, const QString& value);
    void DispDestPrinter();
    void saveIssueDateAndOffice();
    void issueWithoutPrinting();
    void issueOnPaper();
    // Step 1 of every issue button: a typed sub-office code is saved and asked about; true to go on.
    bool subOfficeConfirmed();
    // "전자발행(구)" (1) and "전자발행(신) F8" (2).
    void issueElectronically(int index);
    void openPaperSample();
    void answer(int result);

    int m_result = Cancel;
    bool m_loaded = false;
    SealPicture* m_seal = nullptr;
};
