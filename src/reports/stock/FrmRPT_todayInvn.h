#pragma once
// "당일 출고분 재고": the stock-managed products that left on sales lines in a period, per product
// and storehouse, with the quantity shipped beside the current stock.
#include "reports/ReportFrame.h"
#include "reports/stock/ShippedStockQuery.h"

class HCCombo;
class HCTerm;
class QComboBox;
class QFrame;
class ucFindBox;

class FrmRPT_todayInvn : public ReportFrame {
    Q_OBJECT
public:
    enum class Col : int {
        ClsCode = 1,
        ClsName,
        Code,
        Name,
        Norm,
        Unit,
        SCode,
        SName,
        Out,
        Cur,
        Boxes,
        Pieces,
        Count = Pieces
    };

    explicit FrmRPT_todayInvn(QWidget* parent = nullptr);
    ~FrmRPT_todayInvn() override;

    ShippedStockFilter currentFilter() const;
    QString printCentre() const;

    QFrame* pnlTop = nullptr;
    QFrame* pnlBottom = nullptr;
    HCTerm* hmDate = nullptr;
    ucFindBox* fbProd = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    HCCombo* cmbPCls = nullptr;
    QComboBox* cmbLoadPlace = nullptr;

protected:
    void runQuery() override;
    void printList() override;

private:
    void InitSheet();
    void fillRows(const std::vector<ShippedStockRow>& rows, int active);
};
