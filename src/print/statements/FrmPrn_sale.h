#pragma once
// "거래명세표 발행": the statement issuing window. The unissued lines of a period (sales, purchase
// returns or transfers) or the lines of issued statements are listed in 32 columns, ticked,
// numbered per customer, taken back on request. The rows (rows()) are what numbering and
// printing read; the grid only shows them and keeps the ticks.
#include <functional>
#include <memory>
#include <vector>

#include "controls/FormFrame.h"
#include "print/statements/StatementList.h"
#include "print/statements/StatementNumbering.h"

class HCTerm;
class PrnOutput;
class StatementRun;
class StatementWindowRunUi;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class SpreadGrid;
class ucFindBox;

class FrmPrn_sale : public FormWindow {
    Q_OBJECT
public:
    explicit FrmPrn_sale(QWidget* parent = nullptr);
    ~FrmPrn_sale() override;

    // Hooks for other callers (no window sets them): other slip types, and the transfer list.
    int m_bSample = 0;
    int m_iOCODE_o = 0, m_iSCODE_o = 0, m_iOCODE_i = 0, m_iSCODE_i = 0;

    // The purchase side: purchase returns, payments.
    void SetBuyMode();
    int busiMode() const { return m_iBusiMode; }
    QString table() const { return m_sTable; }
    QString moneyTable() const { return m_sMoneyTable; }

    void QueryStatementLines();
    // The slip code of a row (column 19, trimmed); "" when the list is empty.
    QString GetRowSlipCode(int row) const;
    // The rows as listed, with their ticks and typed remarks.
    const std::vector<StatementRow>& rows();

    // Numbering of the ticked rows (the print run calls these).
    void IssueDealListNo();
    void StampReprintReceipts();
    void DeleteDealListNo();
    void CancelDealListNo();

    // The print run of the chosen rows: false when nothing was chosen or the dialog was cancelled.
    bool RunDealListPrint();
    // The slip window's statement command, after it set the period, the customer and the side:
    // reprints the statement sDealNo ("" = the unissued lines); false tells it to close this window.
    bool AutoPrint(const QString& sDealNo, bool IsCalledPos);
    // The run kept by the window (seal, supplier); its printer target is lent by tests.
    StatementRun& printRun();
    // "양식인쇄": the empty form of the stored layout kind on blank paper.
    void PrintBlankForm();
    // Set by the print button's press with Shift and Ctrl held: its next click, or F7, prints
    // the blank form instead.
    bool m_bFormClick = false;

    // The rights hook asked for the issued view (passAuthority unless a caller replaces it).
    std::function<bool(const QString& key, const QString& caption)> rightsCheck;

    // The ticking gestures, as the grid reports them.
    void setMark(int row, bool on);
    void selectAll(bool on);
    void flipBlock(int row1, int row2);
    void dblClickCell(int col, int row);

    HCTerm* hmDate = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    QPushButton* btnQuery = nullptr;
    QCheckBox* chkAllSel = nullptr;
    QPushButton* btnPrint = nullptr;
    QCheckBox* chkSlipBigo = nullptr;
    QCheckBox* chkRePrn = nullptr;
    QCheckBox* chkReturnedView = nullptr;
    QComboBox* cmbSort[2] = {};
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnPrnForm = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnSetupPrint = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblCountRec = nullptr;
    SpreadGrid* spList = nullptr;
    QFrame* pnlTop = nullptr;
    QFrame* pnlTop2 = nullptr;
    QFrame* pnlList = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void printClicked();
    void buildControls();
    void connectControls();
    void loadSettings();
    StatementFilter filter() const;
    NumberingContext numberingContext() const;
    void showDealNumbers();
    void markChanged(int row, bool on);
    void rePrnClicked();
    void sortChosen(int index);
    void gridKey(int key, bool& consumed);
    void EditStatementRemark(int row);
    void exportList();
    void readBack();
    int editLock();
    void openPrintSettings();

    int m_iBusiMode = 1;
    QString m_sTable, m_sMoneyTable;
    QString m_sAutoDealNo;
    int m_bCalledPos = 0;
    int m_iEditLock = -1;
    int m_iPriceChangeMark = 0;
    bool m_bReceiptBold = false;
    int m_count = 0;
    bool m_loading = true;
    bool m_inMark = false;
    std::vector<StatementRow> m_rows;
    std::unique_ptr<StatementWindowRunUi> m_runUi;
    std::unique_ptr<StatementRun> m_run;
    friend class StatementWindowRunUi;
};
