#pragma once
// "거래명세표 발행 환경설정": the statement layout and every print option. A setting is stored the
// moment its control changes, only while the dialog is visible; the issue date and the supplier
// office wait for "발행". Result tells the print run how the dialog was left.
#include <QDialog>
#include <array>

class HCCombo;
class HCDate;
class HCText;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SealPicture;
struct StatementSettingKey;

class FrmPrn_saleopt : public QDialog {
    Q_OBJECT
public:
    enum ResultCode { Cancel = 0, Print = 1, NumberOnly = 2, DeleteIssued = 9 };
    explicit FrmPrn_saleopt(QWidget* parent = nullptr);

    int Result() const { return m_result; }
    // The opener's adjustments: the issued list, a settings-only opening, a transfer, purchases.
    void prepareForIssued();
    void prepareSettingsOnly();
    void prepareTransfer();
    void prepareBuyMode();

    // top
    QComboBox* cmbPaperStyle = nullptr;
    QCheckBox* chkSeal = nullptr;
    QPushButton* cmdSeal = nullptr;
    QLabel* imgPic = nullptr;   // the seal's thumbnail ("확대: 클릭")
    QLabel* picSign = nullptr;  // the enlarged seal ("도장삭제: DEL키")
    QLabel* Label2 = nullptr;   // printer
    QPushButton* btnPrnterSetup = nullptr;
    QPushButton* btnMargin = nullptr;
    QPushButton* btnPaperSample = nullptr;
    // general
    QCheckBox *chkGongSaCode = nullptr, *chkUseNotice = nullptr, *chkDailyNewPage = nullptr,
              *chkTwoCopy = nullptr, *chkSkipPreview = nullptr, *chkVatDiv = nullptr;
    QPushButton* btnNote = nullptr;
    QPushButton* btnFormTexts = nullptr;  // the quarter-page and contract forms' own texts
    QComboBox* cmbPaperUpDown = nullptr;
    QLineEdit* txtMoneySign = nullptr;
    std::array<QPushButton*, 4> cmdMoneySign{};
    HCText* htBBookNo = nullptr;
    QPushButton* btnInfo = nullptr;
    QFrame* pnlTop1 = nullptr;
    std::array<HCText*, 4> htMsg{};
    // footer
    QCheckBox *chkTotalPrint = nullptr, *chkPrintPoint = nullptr, *chkPay = nullptr, *chkAutoSangGe = nullptr,
              *chkPrnTotMoney = nullptr, *ChkNonKum = nullptr, *chkLastBeln = nullptr;
    QLabel* Label3_0 = nullptr;
    std::array<QRadioButton*, 3> optPrevBalance{};
    QComboBox* cmbTotPrnPage = nullptr;
    // lines
    QCheckBox *chkProductBigo = nullptr, *chkSellIng = nullptr, *chkUnit = nullptr, *chkNormBigo = nullptr,
              *chkTwoLn = nullptr, *chkAddVat = nullptr, *chkPrnBox = nullptr, *chkNoPrnListDate = nullptr,
              *chkPrnBCode = nullptr, *chkPrnSEQ = nullptr, *chkPrnQntTot = nullptr, *chkDC = nullptr,
              *chkReceive = nullptr, *chkSplitNorm = nullptr, *chkPrnPrice = nullptr, *chkPrnMoney = nullptr,
              *chkSumProd = nullptr, *chkBigo = nullptr;
    QComboBox *cmbBigoType = nullptr, *cmbFontSize = nullptr, *cmbPrnCode = nullptr;
    HCText *htNormLen1 = nullptr, *htNormLen2 = nullptr;
    // header
    QCheckBox *chkDamDang = nullptr, *chkPrnDateCust = nullptr, *chkPrnSerial = nullptr,
              *chkPrnDate = nullptr, *chkPrnCP = nullptr, *chk_Phone = nullptr, *chkLoginOCode = nullptr;
    HCDate* hdDate0 = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    QPushButton* btnTitle = nullptr;
    // commands
    QPushButton *btnWhoUseSetUp = nullptr, *btnPrint = nullptr, *btnIgnorePrint = nullptr,
                *btnRecDel = nullptr, *btnClose = nullptr;

    // The seal path of this office (empty: none) and whether its picture is loaded.
    QString sealPath() const;
    bool sealLoaded() const;
    // Validation of the 규격 (norm) width (2 to 40); false keeps the focus there.
    bool validateSpecWidth();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(class QCloseEvent* e) override;

private:
    void build();
    QCheckBox* flagBox(const char* name, const char* caption, const StatementSettingKey& key);
    void loadValues();
    void onLayoutChange();
    void updateDependents();
    void saveIfVisible(const StatementSettingKey& key, const QString& value);
    void saveCodeKind();
    void DispDestPrinter();
    void choosePrinterKind();
    void editMargins();
    void openPaperSample();
    void editCopies();
    void EditNoticeBoard();
    void editFormTexts();
    void editReceiptTitle();
    void doPrint();
    void doNumberOnly();
    void doDelete();

    int m_result = Cancel;
    SealPicture* m_seal = nullptr;
    bool m_loading = true;
};

// Opens the dialog over owner as the window's "인쇄설정" does: settings only.
void runStatementSettings(QWidget* owner, bool sample, bool transfer, bool buyMode);
