#pragma once
// "미수금 현황" / "미불금 현황": for every customer of a side the carried balance (optionally
// split over the last months), the period's sales or purchases and money, the balance and the
// delay days; from a row the customer's receipts, ledger or analysis.
#include <QDate>
#include <functional>

#include "reports/ReportFrame.h"
#include "reports/ledger/BalnQuery.h"

class HCCombo;
class HCTerm;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class ucFindBox;

namespace balncol {
enum Col {
    Code = 1,
    Name,
    Alias,
    CompSn,
    SiteCode,
    SiteName,
    Tel,
    Charge,
    Delay,
    Carried,
    Month1,
    Month12 = Month1 + 11,
    Supply,
    Vat,
    Dc,
    Total,
    Money,
    Balance,
    Addr,
    Ceo,
    Memo,
    Count = Memo
};
}

class FrmRPT_baln : public ReportFrame {
    Q_OBJECT
public:
    explicit FrmRPT_baln(QWidget* parent = nullptr);
    ~FrmRPT_baln() override;

    // The side: 1 sales (receivables), 0 purchases (payables).
    void InitForm(int busiMode);
    // The split window and the month headings from the period start and the split count.
    void SetSplitMonths();
    // Fills the grid; with reuse the last computation is read again under the display filters.
    void DispBalnList(bool reuse);
    void SetListTotal();
    // The drill-down of a cell (column, row).
    void openRowTarget(int col, int row);
    void sendSms();
    QString printCentre() const;

    int side() const { return m_side; }
    bool siteMode() const;
    LedgerFilter currentFilter() const;
    const SplitWindow& splitWindow() const { return m_split; }
    // Today for the delay days (tests fix it).
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // The rights hook of the drill-downs (tests replace it).
    std::function<bool(const QString& key, const QString& caption)> rights;

    QFrame* pnlTop = nullptr;
    QFrame* pnlTop2 = nullptr;
    QFrame* pnlBottom = nullptr;
    HCTerm* hmDate = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbUser = nullptr;
    QComboBox* cboGroup = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    QCheckBox* chkViewCName = nullptr;
    QCheckBox* chkZeroView = nullptr;
    QCheckBox* chkSetup2 = nullptr;
    QCheckBox* chkSumConst = nullptr;
    QCheckBox* chkDelay = nullptr;
    QToolButton* bntHelpmark = nullptr;
    QComboBox* cmbOrderBy = nullptr;
    QComboBox* cmbMonth = nullptr;
    QCheckBox* chkBothBHide = nullptr;
    QCheckBox* chkHideTelNo = nullptr;
    QLabel* pnlInfo[3] = {nullptr, nullptr, nullptr};
    QPushButton* btnSMS = nullptr;
    QPushButton* btnTel = nullptr;
    QPushButton* btnCallBothB = nullptr;

protected:
    void runQuery() override;
    void printList() override;
    void closing() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildPanels();
    void connectOptions();
    void designGrid();
    void loadOptions();
    void applySiteMode();
    void applyDelayHeading();
    void applyMonths();
    void applyTradeName();
    void fillRows(const std::vector<BalnRecord>& rows);
    // The rows read, the active cell, the customer's panel, the total and the site subtotals.
    void showList(const std::vector<BalnRecord>& rows, int active, bool siteWise);
    void showCustInfo(int row);
    void clearCustInfo();
    bool live() const;

    int m_side = 1;
    SplitWindow m_split;
    BalnMonthSet m_months;
    bool m_computed = false;
};

// The help text of the delay days.
QString delayHelpText();
