#pragma once
// "매출전표 등록" / "매입전표 등록": the lines of one customer on a day or in a month, one grid row
// per line and an entry row at the bottom, with the customer panel, the totals of the day,
// month and year and the displays of the current line. The side is fixed by InitForm.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "controls/FormFrame.h"
#include "slips/SlipSettings.h"
#include "slips/SlipTotals.h"
#include "slips/edit/SlipColumns.h"
#include "slips/edit/SlipEditHost.h"

class HCCombo;
class SlipEditChain;
class QCalendarWidget;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpreadGrid;
class ucFindBox;
struct SpreadKey;
struct SlipListFilter;
struct SlipGridRow;
class SlipWindowHost;

class FrmSlip_sale : public FormWindow {
    Q_OBJECT
public:
    explicit FrmSlip_sale(QWidget* parent = nullptr);
    ~FrmSlip_sale() override;

    // side 1 sales, 0 purchases; the others may be empty: a customer, a date "YYYY-MM-DD" (day
    // view) or "YYYY-MM" (month view), and a line to make current.
    void InitForm(int busiMode, const QString& sCCode, const QString& sCName, const QString& sDate,
                  const QString& sSaleCode);
    void fbCustAfterFind();
    void Refresh_TaxInfo();
    void SetMemoExist(bool existMemo);
    void InputFromSeeID(const QString&) {}

    static constexpr int COL_DEALNO = ::COL_DEALNO;
    static constexpr int COL_SALENO = ::COL_SALENO;

    // The lines and their row values.
    void LoadSlipLines(bool skipTotals, const QString& productCode);
    void AppendEntryRow();
    QString GetRowSlipCode(int row) const;
    QString GetRowDealDate(int row) const;
    void RefreshSlipSum(const QString& dateText, bool skipBalance);
    int GetSumHideState() const;

    // A line whose statement number changed elsewhere: its statement column is read again.
    void SyncDealNo(const QString& saleCode);
    // A line added elsewhere: the lines are read again when it belongs to the customer and days shown.
    void ShowAddedLine(const QString& saleCode);

    int side() const { return m_iBusiMode; }
    QString table() const { return m_sTable; }
    int chosenCount() const { return m_lChosenCnt; }
    QString slipDay() const { return m_sDay; }
    const SlipGridShape& shape() const { return m_shape; }
    bool isStop(int col) const { return m_shape.isStop(col); }
    // The multiple-price picker the product column opens (the product window's by default).
    void setMultiPricePicker(MultiPricePicker* picker);
    // Moves a stored line to another storehouse with its stock; true when moved.
    bool ChangeLineWarehouse(const QString& saleCode, int row, const QString& oldCode,
                             const QString& newCode);
    // Copies the chosen lines (index 0) or transfers them to the linked office (index 1).
    void CopyChosenLines(int index);

    // Controls, by their names.
    QPushButton* btnRefresh = nullptr;
    QPushButton* cmdMoveMon[2] = {};
    QPushButton* btnDate = nullptr;
    ucFindBox* fbCust = nullptr;
    QPushButton* btnMemo = nullptr;
    QRadioButton* optListDay[2] = {};
    QComboBox* cmbVatType = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    ucFindBox* fbUser = nullptr;
    QLabel* pnlInfo[9] = {};
    QLineEdit* txtInput2 = nullptr;  // price level
    QLineEdit* txtInput5 = nullptr;  // discount rate
    QPushButton* btnTel = nullptr;
    QPushButton* btnSMS = nullptr;
    QPushButton* btnBlockMode = nullptr;
    QPushButton* btnSetup = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnPay = nullptr;
    QPushButton* btnLinkForm = nullptr;
    QPushButton* btnPrnSale = nullptr;
    QPushButton* btnPrnTax = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnBuyList = nullptr;
    SpreadGrid* spSum = nullptr;
    SpreadGrid* spList = nullptr;
    QComboBox* cmbSort = nullptr;
    QComboBox* cboIME = nullptr;
    QLineEdit* txtMemo = nullptr;
    QLabel* pnlBigo = nullptr;
    QFrame* pnlStock = nullptr;
    QLabel* lblStockL = nullptr;
    QLabel* lblStock = nullptr;
    QPushButton* btnCopyData[2] = {};
    QPushButton* btnEditDate = nullptr;
    QPushButton* btnFindDealNo = nullptr;
    QPushButton* btnFindProd = nullptr;
    QPushButton* btnPriceList = nullptr;
    QGroupBox* fraProduct = nullptr;
    ucFindBox* fbProdInput = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QFrame* pnlCustInfoAdv = nullptr;
    SpreadGrid* spListE = nullptr;  // the shipping list of the ticked lines

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private slots:
    void onMemoSaved(const QString& code, bool hasMemo);

private:
    friend class SlipWindowHost;
    // edit
    void setupEditing();
    void onEditMode(int col, int row, int mode, bool changed);
    void deleteLines();
    bool recDelete(int row);
    void editDates();
    void findDealNo();
    void onVatTypeClicked();
    void onStorehouseClicked();
    void prodInputAfterFind(bool succ);
    void prodInputGotFocus();
    void connectCopy();
    // load
    void buildControls();
    void buildTop(QWidget* top);
    void buildBottom(QWidget* bottom);
    void connectControls();
    void formLoad();
    void setupSlipGrid();
    void setupSumGrid();
    // Widens a totals column whose title would not fit on one line (the balance with points).
    void fitSumTitles();
    void applyShape();
    void firstActivate();
    void activationChanged(bool active);
    void windowKey(SpreadKey& k);
    // customer
    void onCustFound(bool succ);
    void DispCustInfo();
    void ShowCustPoints();
    void onUserFound(bool succ);
    void ShowCustMemo(bool reuse);
    void disarmTransfer();
    // links
    void setupLinks();
    void showLinks();
    QStringList linkMenuItems() const;
    void showLinkMenu();
    void payCommand();
    void printStatement();
    void openTaxInvoice();
    void OpenTradeList(int mode);
    // The purchase analysis of the slip's period and the current line's product, returns left out.
    void openBuyList();
    // The command buttons as wide as their captions, once the side has set them.
    void fitCommands();
    void OpenCustLedger(const QString& date);
    void openPriceList();
    void filterByProduct();
    void sendSms();
    void FillShippingList();
    void ExportShippingList();
    void PrintShippingList();
    // grid
    void fillRow(int row, const SlipGridRow& values);
    // The perimeter of a frame line blue outside the size bounds, black inside (business type 1).
    void markPerimeter(int row);
    SlipListFilter listFilter() const;
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void onGridKeyDown(SpreadKey& k);
    void onButtonClicked(int col, int row, int down);
    void onBlockSelected(int col, int row, int col2, int row2);
    void ColorChosenBlock(int firstRow, int lastRow);
    void ShowTaxNoCaption(int row);
    void moveMonth(int step);
    void refreshList();
    void onViewClicked(int index);
    void onSortClicked();
    void onSumCombo(int col, int row, int mode);
    // displays
    void ClearStockLabel();
    void ShowLineStock(int row);
    void memoGotFocus();
    void memoChanged();
    void memoLostFocus();
    void showStockMessage();
    QString slipDate() const;  // month + "-" + day, the day kept within the month
    void showSums();

    SlipSettings m_set;
    SlipGridShape m_shape;
    SlipTotals m_totals;
    int m_iBusiMode = 1;
    QString m_sTable = QStringLiteral("sale");
    QString m_sDay;
    int m_lChosenCnt = 0;
    QString m_sDealNoFilter;
    bool m_bInitLoad = false;
    bool m_bOfficeTransfer = false;
    QString m_sLinkCustCode, m_sLinkCustName;
    int m_iLinkOffice = 0;
    int m_lFixedSHouse = 0;
    bool m_bFirstActivate = true;
    bool m_bSyncSHouse = false;
    bool m_bEnterKey = false;
    bool m_bUpAtLast = false;
    bool m_bBulkTick = false;
    bool m_bLoading = true;
    QString m_sMemoOld;
    QPointer<QWidget> m_memoWindow;
    std::unique_ptr<SlipEditHost> m_host;
    std::unique_ptr<SlipEditChain> m_chain;
    std::unique_ptr<MultiPricePicker> m_ownPicker;
    MultiPricePicker* m_picker = nullptr;
    int m_lProdBoxRow = 0;
    QString m_prodInputTag;
    QString m_prodBoxCode;  // the box's product while the box drives an edit
};
