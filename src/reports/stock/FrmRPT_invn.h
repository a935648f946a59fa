#pragma once
// "일별 재고현황": per product and storehouse (per unit cost on request) the quantities of a
// period with the values at cost and at the base prices, subtotals per class and product;
// from a row a stock adjustment of that product, storehouse and cost.
#include "controls/windows/StockAdjustForm.h"
#include "reports/ReportFrame.h"
#include "reports/stock/InvnFilter.h"

class HCCombo;
class HCTerm;
class QCheckBox;
class QComboBox;
class QFrame;
class ucFindBox;
struct InvnRow;

class FrmRPT_invn : public ReportFrame, public StockAdjustOpener {
    Q_OBJECT
public:
    enum class Col : int {
        ClsCode = 1,
        ClsName,
        Code,
        Code2,
        Barcode,
        Name,
        Norm,
        Picture,
        SCode,
        SName,
        LoadPlace,
        Pre,
        In,
        Out,
        Cur,
        Boxes,
        Pieces,
        Cost,
        Amount,
        BuyPrice,
        BuyValue,
        SalePrice,
        SaleValue,
        PackQnt,
        Count = PackQnt
    };

    explicit FrmRPT_invn(QWidget* parent = nullptr);
    ~FrmRPT_invn() override;

    // After a saved new adjustment that this window opened: the active row and the total row.
    void SyncUpdateInvnEdit(QWidget* frm, const StockAdjustValues& saved, int eUpdateMode) override;
    // The product code of a grid row ("" for an empty grid).
    QString SelectedProductCode(int row) const;
    // The choices as the builders and the row model read them.
    InvnFilter currentFilter() const;

    QFrame* pnlTop = nullptr;
    QFrame* pnlTop2 = nullptr;
    QFrame* pnlBottom = nullptr;
    HCTerm* hmDate = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    QComboBox* cmbGaDe = nullptr;
    QCheckBox* chkPrice = nullptr;
    QCheckBox* chkViewZero = nullptr;
    QCheckBox* chkViewNoP = nullptr;
    QCheckBox* chkHidePD = nullptr;
    QCheckBox* chkIOOnly = nullptr;
    QCheckBox* chkFastView = nullptr;
    QCheckBox* chkNoBuyVat = nullptr;
    QPushButton* btnEditQnt = nullptr;
    QPushButton* btnEditList = nullptr;
    QComboBox* cmbLoadPlace = nullptr;
    ucFindBox* fbProd = nullptr;
    HCCombo* cmbPCls = nullptr;
    QComboBox* cboPType = nullptr;

protected:
    void runQuery() override;
    void printList() override;
    void closing() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildPanels();
    void InitSheet();
    void loadChoices();
    void applyFastView(bool on);
    // Writes the rows into the grid; false when a picture fault ended the fill.
    bool fillRows(const std::vector<InvnRow>& rows);
    void btnEditQnt_Click();
    void btnEditList_Click();
    void onDoubleClick(int col, int row);
    void addToCell(Col col, int row, double delta);
};

QString invnEditNeedsPerCostText();
QString invnEditChooseRowText();
QString invnEditOtherOfficeText();
