#pragma once
// "최종 재고현황(빠른검색)": the running stock per office, storehouse and product at the base prices
// of its office, with each product's open order balance and available stock and "[소 계]" per
// product.
#include "reports/ReportFrame.h"
#include "reports/stock/InvnFastQuery.h"

class HCCombo;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class ucFindBox;

class FrmRPT_InvnFast : public ReportFrame {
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
        Unit,
        OName,
        SCode,
        SName,
        Qnt,
        Boxes,
        Pieces,
        PackQnt,
        Orders,
        Available,
        BuyPrice,
        Amount,
        SalePrice,
        Count = SalePrice
    };

    explicit FrmRPT_InvnFast(QWidget* parent = nullptr);
    ~FrmRPT_InvnFast() override;

    InvnFastFilter currentFilter() const;
    QString printCentre() const;
    void Refresh_Sheet() { query(); }

    QFrame* pnlTop = nullptr;
    QFrame* pnlBottom = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    HCCombo* cmbPCls = nullptr;
    QComboBox* cboPType = nullptr;
    ucFindBox* fbProd = nullptr;
    QComboBox* cmbLoadPlace = nullptr;
    QCheckBox* chkViewZero = nullptr;
    QCheckBox* chkViewNoP = nullptr;
    QCheckBox* chkSubTotal = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void runQuery() override;
    void printList() override;

private:
    void InitSheet();
    void writeRow(int row, const InvnFastRow& r);
};
