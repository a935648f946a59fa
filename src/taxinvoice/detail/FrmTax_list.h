#pragma once
// "세금계산서 상세내역": every line of the tax invoices of one side in a period, grouped by
// customer with subtotals and a total; a double-click flips the card flag or opens the window in
// which the invoice was made.
#include <vector>

#include "controls/FormFrame.h"
#include "taxinvoice/TaxDetailList.h"

class HCCombo;
class HCTerm;
class QComboBox;
class QFrame;
class QPushButton;
class SpreadGrid;
class ucFindBox;

namespace listcol {
enum Col {
    CustCode = 1,
    CompSn,
    CustName,
    CeoName,
    IssueDate,
    Serial,
    DealDate,
    Item,
    Unit,
    Qnt,
    Price,
    Amount,
    Vat,
    Total,
    Recved,
    Card,
    Immd,
    Remark,
    ETax,
    ETaxNo,
    RowKey1,
    RowKey2,
    ImmdCode,
    CardValue
};
inline constexpr int Count = CardValue;
}  // namespace listcol

class FrmTax_list : public FormWindow {
    Q_OBJECT
public:
    explicit FrmTax_list(QWidget* parent = nullptr);

    void Refresh_List();
    // "인쇄 F7": the grid's print preview under the key "FrmTax_list".
    void printList();
    // The heading of the print: period, person, office, side and VAT choice.
    QString printHeading() const;
    void dblClickCell(int col, int row);

    HCTerm* hmDate = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    QComboBox* cboRoot = nullptr;
    QComboBox* cmbCard = nullptr;
    QComboBox* cboTaxType = nullptr;
    QComboBox* cboYoung = nullptr;
    QComboBox* cboBMode = nullptr;
    ucFindBox* fbUser = nullptr;
    ucFindBox* fbCust = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;
    QFrame* pnlTop = nullptr;
    QFrame* pnlTop1 = nullptr;
    QFrame* pnlList = nullptr;

private:
    void buildControls();
    void layoutControls();
    void connectControls();
    void setupGrid();
    void fillRow(int row, const TaxDetailLine& l);
    void addTotals(const std::vector<TaxDetailLine>& lines);
    void officeChanged();
    TaxDetailFilter filter() const;
    void ToggleCardFlag(int row);
    void ShowCardFlag(int row, int card);
    void openSource(int row);
};
