#pragma once
// "유형별 매출현황" / "유형별 매입현황": the slip lines of one side in tabs under one filter
// panel; the by-date tab lists them day by day as lines or summed per customer, product or both.
// "새창열기" opens a further, independent window with the same filters.
#include <array>

#include "reports/ReportFrame.h"
#include "reports/SalesFilter.h"
#include "reports/sales/ByDateRows.h"
#include "reports/sales/GroupedRows.h"
#include "reports/sales/ProductRows.h"
#include "reports/sales/SalesPrint.h"

class HCCombo;
class HCTerm;
class HCText;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;
class ucFindBox;

class FrmRPT_sales : public ReportFrame {
    Q_OBJECT
public:
    static constexpr int kTabs = 8;

    explicit FrmRPT_sales(QWidget* parent = nullptr);
    ~FrmRPT_sales() override;

    void InitForm(int busiMode);
    void PublicRefresh() { query(); }
    // The filter panel and who asks, as the condition reads them.
    SalesFilter currentFilter() const;
    // The by-date tab's options and row options.
    ByDateOptions byDateOptions() const;
    ByDateRowOptions byDateRowOptions() const;
    // The grouped tabs' options and row options.
    GroupedOptions groupedOptions(int tab) const;
    SheetRowOptions sheetRowOptions(int tab) const;
    // The by-product tab's options and row options.
    ProductOptions productOptions() const;
    ProductRowOptions productRowOptions() const;
    // The filter panel's texts that the printed condition line names.
    SalesPrintPieces printPieces() const;
    // "새창열기": a further window with these filters and the current tab, not yet queried.
    FrmRPT_sales* openNewWindow();

    int busiMode() const { return m_busiMode; }
    const QString& slipTable() const { return m_slipTable; }
    const QString& sideWord() const { return m_sideWord; }
    SpreadGrid* grid(int tab) const { return m_grids[size_t(tab)]; }

    QFrame* pnlTop = nullptr;
    QFrame* pnlBottom = nullptr;
    QFrame* pnlTab0 = nullptr;
    QTabBar* SSTab1 = nullptr;
    HCTerm* hmDate = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    QComboBox* cboGroup = nullptr;
    QComboBox* cboChType = nullptr;
    ucFindBox* fbUser = nullptr;
    QFrame* SSPanel1 = nullptr;
    QCheckBox* chkViewCharge = nullptr;
    QCheckBox* chkViewChargeAdmin = nullptr;
    ucFindBox* fbProd = nullptr;
    QComboBox* cmbPType = nullptr;
    QComboBox* cmbLoadPlace = nullptr;
    HCCombo* cmbPCls = nullptr;
    QComboBox* cmbProdVat = nullptr;
    std::array<QComboBox*, 2> cmbRecvPrn{};
    QComboBox* cmbBanpum = nullptr;
    HCText* htName = nullptr;
    HCCombo* cmbFindKey = nullptr;
    HCCombo* cmbFindOP = nullptr;
    QPushButton* btnNewWin = nullptr;
    // the by-date tab
    QComboBox* cmb1SumType = nullptr;
    QComboBox* cmb1Sort = nullptr;
    QCheckBox* chkAmtZero = nullptr;
    HCText* htBigo = nullptr;
    SpreadGrid* sp1List = nullptr;
    // the by-product tab
    QComboBox* cmb2SumType = nullptr;
    QComboBox* cmb2Sort = nullptr;
    QCheckBox* chkQnt = nullptr;
    QLineEdit* txtQnt = nullptr;
    QComboBox* cmbQntOP = nullptr;
    SpreadGrid* sp2List = nullptr;
    // the grouped tabs' options, one panel per tab
    std::array<QFrame*, kTabs> pnlTab{};
    QComboBox* cmb3SUMType = nullptr;
    QComboBox* cmb3Sort = nullptr;
    QComboBox* cmb4SumType = nullptr;
    QCheckBox* chkHideSaleStop = nullptr;
    QComboBox* cmb5SumType = nullptr;
    QComboBox* cmb5Sort = nullptr;
    std::array<QRadioButton*, 2> optAmtType{};
    QCheckBox* chkAddVat = nullptr;
    QCheckBox* chkSum = nullptr;
    std::array<QRadioButton*, 2> opt6Sort{};
    std::array<QRadioButton*, 2> opt7Sort{};
    std::array<QRadioButton*, 2> opt8Sort{};

protected:
    void runQuery() override;
    void printList() override;
    SpreadGrid* listGrid() const override { return m_grids[size_t(m_tab)]; }
    void closing() override;

private:
    void buildPanels();
    void buildTabs();
    void connectFilters();
    void loadChoices();
    void Init_1Sheet();
    void initOtherSheets();
    void cmb1SumType_Click();
    void SSTab1_Click(int previous);
    void Refresh_1Sheet(const SalesFilter& f);
    void fillByDate(const std::vector<DateRow>& rows);
    // A filter changed: the query again while shown, the focus kept on the filter.
    void requery();
    void setCodeColumns(SpreadGrid& g, int base, int code2, int barcode, bool hideAll = false);
    void buildTabPanels();
    void buildProductPanel();
    void connectProductOptions();
    void Init_2Sheet();
    void cmb2SumType_Click();
    void Refresh_2Sheet(const SalesFilter& f);
    bool fillProducts(std::vector<SheetRow> rows);
    void loadTabChoices();
    void connectTabOptions();
    void cmb3SUMType_Click();
    void cmb4SumType_Click();
    void cmb5SumType_Click();
    void chkSum_Click();
    void optAmtType_Click();
    void SetMonthColumns();
    void Refresh_5Sheet(const SalesFilter& f);
    void fillMonthly(const std::vector<GroupedLine>& lines, int mode, const QString& from);
    void refreshGrouped(int tab, const SalesFilter& f);
    void fillSheet(SpreadGrid& g, std::vector<SheetRow>& rows, const SheetLayout& s, int activeCol,
                   int activeRow);
    // The form the trapped-error box names.
    static QString salesForm() { return QStringLiteral("Form FrmRPT_sales"); }

    int m_busiMode = 1;
    QString m_slipTable, m_sideWord;
    std::array<SpreadGrid*, kTabs> m_grids{};
    std::array<QString, kTabs> m_tabCaptions;
    int m_tab = 0;
    QHash<int, QString> m_storehouseNames;
};
