#pragma once
// "세금계산서 발행": the tax invoice issuing window. The sales lines of a period that no invoice
// covers yet are listed per customer, per line or per product, ticked, and made into invoices
// (MakeTaxInvoices). The rows (rows()) are what the making reads; the grid shows them, keeps the
// ticks and the cells the user edits.
#include <QImage>
#include <vector>

#include "controls/FormFrame.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/issue/TaxIssueList.h"

class HCCombo;
class PrnOutput;
class HCTerm;
class HCText;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;
class ucFindBox;
struct TaxSettingKey;

class FrmPrn_tax : public FormWindow {
    Q_OBJECT
    // 0 ordinary invoices, 1 directly entered ones (the menu closes the window in mode 1)
    Q_PROPERTY(int m_iImmdMode READ immdMode WRITE setImmdMode)
public:
    explicit FrmPrn_tax(QWidget* parent = nullptr);
    ~FrmPrn_tax() override;

    // Set by an opener before the window is shown; the first activation acts on them.
    QString m_sPrnTaxNo;
    QString m_sParentForm;
    int immdMode() const { return m_iImmdMode; }
    void setImmdMode(int mode) { m_iImmdMode = mode; }
    bool activationPending() const { return m_bActivatePending; }
    // An opener's call: the period of that day, the customer (its sites only), the invoice to show
    // (empty: the unissued lines) and the opener's name, acted on at the first activation.
    // Without a customer only the period is set: nothing is listed, ticked or printed (but the
    // detail list's invoice, listed as ever).
    // The direct invoices' mode: the issued list of that office, the VAT filter optVat(vatIndex),
    // and the import button shown.
    void openDirect(int office, int vatIndex);
    void openFor(const QString& date, const QString& custCode, const QString& custName, const QString& taxNo,
                 const QString& parentForm);

    // The refresh of btnQuery and F5: the period checked, the list filled, the numbers shown.
    void Refresh();
    void Refresh_Sheet_NoPrn();
    // The issued invoices of the period (or the invoice m_sPrnTaxNo), one row per line.
    void Refresh_Sheet_Prn();
    // Deletes the invoices ticked in the issued list, after the questions.
    void DeleteTaxInvoices();
    // The next numbers of the office in the year of sBaseDate into the three number boxes.
    void SetStartSerial(int OfficeCode, const QString& sBaseDate);

    // Makes the invoices of the ticked rows (mode: the way of issuing, 4 the relay's three
    // lines) and writes their codes, dates and numbers into the grid. False when the making
    // stopped; the invoices made so far stand in column 20 (madeCodes) for the flow to take back.
    bool MakeTaxInvoices(int mode);
    int invoiceCount() const { return m_iTaxCount; }
    // The issuing command ("발행 F7"): the options dialog, then the issue without printing or the
    // deletion; a making that stops takes the run's invoices back.
    void btnPrint_Click();
    // The electronic issue of the options dialog's result 3 (the maker's service) or 4 (the relay)
    // from the supplier office: checks, making, sending, take-back. True when all were sent; the
    // supplier's paper copy is then asked for by m_bPrnSupplierCopy.
    bool IssueElectronically(int result, int office, bool issued);
    // Takes back the invoices of the ticked rows: marks, lines and head of each in one transaction.
    void CancelTaxListNo();
    // "설정": the options dialog for the settings alone.
    void btnSetupPrint_Click();
    // "양식인쇄": the empty form of the A4 kinds on blank paper.
    void btnPrnForm_Click();
    // The paper issue of the ticked rows with the supplier office: the preview of the first
    // invoice (unless skipped; never on the dot form), then one printer job per invoice. False
    // when the preview was closed without printing.
    bool PrintTaxInvoices(int office);
    // Where printer jobs go instead of the printer (tests); null: the printer.
    PrnOutput* printerTarget = nullptr;
    bool m_bETaxSent = false;
    bool m_bPrnSupplierCopy = false;
    const QStringList& madeCodes() const { return m_madeCodes; }
    // The trimmed key (column 18) of a row, "" when the grid is empty or on a sum row.
    QString GetRowKey(int row) const;
    // The first ticked row below row whose invoice code differs from row's; 0 when none.
    int FindNextInvoiceRow(int row) const;
    // The rows as the grid shows them, with their ticks and edited cells.
    std::vector<TaxIssueRow> rows() const;
    int tickedCount() const { return m_count; }

    // The ticking gestures, as the grid reports them.
    void setMark(int row, bool on);
    void selectAll(bool on);
    void flipBlock(int row1, int row2);
    void dblClickCell(int col, int row);
    void EditTaxRemark(int row);

    HCTerm* hmDate = nullptr;
    QLabel* lblPeriod = nullptr;  // Label1(1)
    ucFindBox* fbUser = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    QRadioButton* optType[2] = {};
    QRadioButton* optPrnType[3] = {};
    QRadioButton* optVat[3] = {};
    QCheckBox* chk0Skip = nullptr;
    QCheckBox* chkGroupConst = nullptr;
    QCheckBox* chkAllSel = nullptr;
    QCheckBox* chkRePrn = nullptr;
    QCheckBox* chkAutoSn = nullptr;
    HCText* htTaxSn = nullptr;
    HCText* htBookNo = nullptr;
    HCText* htisueNo = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnSetupPrint = nullptr;
    QPushButton* btnPrnForm = nullptr;
    QPushButton* btnETaxManage = nullptr;
    QPushButton* btnDataImp = nullptr;
    SpreadGrid* spList = nullptr;
    QFrame* pnlTop = nullptr;
    QFrame* pnlOptions = nullptr;
    QFrame* pnlTop2 = nullptr;
    QFrame* pnlList = nullptr;

private:
    void buildControls();
    void layoutControls();
    void connectControls();
    void loadSettings();
    void connectSetting(QCheckBox* box, const TaxSettingKey& key);
    void connectOptionGroup(QRadioButton* const* group, int n, const TaxSettingKey& key);
    void activateOnce();
    // "일반" (0) or "임의" (1): the issued invoices of that kind listed at once.
    void typeChosen(int type);
    void showBatchIssue(bool direct);
    void autoSnClicked();
    void rePrnChanged();
    // the buttons' shadow of the view: the issued list or the lines to issue
    void shadeButtons(bool issued);
    void showIssuedListQuietly();
    void showNumbers(const TaxNumbers& n);
    TaxNumbers typedNumbers() const;
    TaxIssueFilter filter() const;
    tax::Grouping grouping() const;
    bool sitesOn() const;
    void markChanged(int row, bool on);
    void gridKey(int key, bool& consumed);
    void exportList();
    void writeSentCells(const std::vector<TaxIssueRow>& sent);
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_iImmdMode = 0;
    bool m_bActivatePending = true;
    bool m_loading = true;
    int m_count = 0;
    int m_iTaxCount = 0;
    QStringList m_madeCodes;
    tax::Grouping m_listed = tax::Grouping::PerCustomer;  // the grouping of the rows shown
    QString m_listedFrom, m_listedTo;
    std::vector<TaxIssueRow> m_rows;
    bool m_bFormClick = false;  // the print button pressed with Shift and Ctrl
    QString m_sealPath;
    QImage m_seal;
};
