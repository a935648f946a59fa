#pragma once
// "적정보유량 미달현황": stock-managed products with their stock and safety quantity, an order
// quantity that refills them to their target, order quantities and prices the user corrects in
// the grid, the list print and the purchase order "발주서" from a second grid that is never shown.
#include "reports/ReportFrame.h"
#include "reports/stock/SafeStockQuery.h"

class HCCombo;
class HCDateAdv;
class QComboBox;
class QFrame;
class QLabel;
class ucFindBox;

class FrmRPT_safeInvn : public ReportFrame {
    Q_OBJECT
public:
    enum class Col : int {
        Code = 1,
        Code2,
        Barcode,
        Name,
        Norm,
        PackQnt,
        Target,
        Stock,
        Order,
        Price,
        Amount,
        Count = Amount
    };

    explicit FrmRPT_safeInvn(QWidget* parent = nullptr);
    ~FrmRPT_safeInvn() override;

    SafeStockFilter currentFilter() const;
    // Copies the order lines into spOrd (the data rows whose order quantity is not 0).
    void fillOrderSheet();
    // The purchase order (btnOrder, F6).
    void printOrder();
    QString printCentre() const;
    QString orderCentre() const;

    QFrame* pnlTop = nullptr;
    QFrame* pnlBottom = nullptr;
    QComboBox* cboMode = nullptr;
    HCCombo* cmbPCls = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    ucFindBox* fbCust = nullptr;
    HCDateAdv* hcDate = nullptr;
    QPushButton* btnOrder = nullptr;  // "발주서 F6   "
    QLabel* Label2 = nullptr;
    SpreadGrid* spOrd = nullptr;

protected:
    void runQuery() override;
    void printList() override;

private:
    void InitSpread();
    void fillRows(const std::vector<SafeStockLine>& lines, int active);
};
