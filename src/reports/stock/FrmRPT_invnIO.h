#pragma once
// "수불 현황": per product the quantity carried into a period, then each movement of the period
// with its unit price, quantity in or out, running stock and detail; in date order or in
// in-and-out order (one storehouse).
#include "reports/ReportFrame.h"
#include "reports/stock/InvnIOQuery.h"

class HCCombo;
class HCTerm;
class QCheckBox;
class QFrame;
class QRadioButton;
class ucFindBox;

class FrmRPT_invnIO : public ReportFrame {
    Q_OBJECT
public:
    enum class Col : int {
        Code2 = 1,
        Barcode,
        Code,
        Name,
        Norm,
        Date,
        Price,
        In,
        Out,
        Stock,
        Detail,
        Count = Detail
    };

    explicit FrmRPT_invnIO(QWidget* parent = nullptr);
    ~FrmRPT_invnIO() override;

    // The choices as the line queries and the carried-forward build read them.
    InvnIOFilter currentFilter() const;
    // In-and-out order is used: "입출순" with one storehouse, not the in-only view.
    bool inOutOrder() const;
    // The print's centre header.
    QString printCentre() const;

    QFrame* pnlTop = nullptr;
    QFrame* pnlBottom = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    HCCombo* cmbPCls = nullptr;
    QCheckBox* chkTerm = nullptr;
    HCTerm* hmDate = nullptr;
    QCheckBox* chkInOnly = nullptr;
    QRadioButton* optSort[2] = {nullptr, nullptr};
    QCheckBox* chkNoBuyVat = nullptr;
    ucFindBox* fbProd = nullptr;
    ucFindBox* fbCust = nullptr;

protected:
    void runQuery() override;
    void printList() override;

private:
    void buildPanels();
    void SetupGrid();
    void loadChoices();
    void fillRows(const std::vector<IORow>& rows);
};

QString invnIONoLinesText();
QString invnIOAllStorehousesText();
