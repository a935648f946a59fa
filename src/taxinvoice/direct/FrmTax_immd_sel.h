#pragma once
// "임의발행한 계산서 검색": a modal picker of the directly entered invoices of one side and office
// in a period, one row per invoice. Result is the chosen invoice code, "" without a choice.
#include "controls/FormFrame.h"

class HCTerm;
class PickerFrame;
class QPushButton;
class SpreadGrid;
class ucFindBox;

class FrmTax_immd_sel : public FormDialog {
    Q_OBJECT
public:
    explicit FrmTax_immd_sel(QWidget* parent = nullptr);

    void Refresh_Sheet();
    QString Result() const { return m_result; }
    void DoReport() { Refresh_Sheet(); }
    // The side (0 purchases, 1 sales) and office of the search; does not search.
    void InitForm(int busiMode, int oCode, const QString& oName);
    int side() const { return m_side; }
    int office() const { return m_office; }

    enum Col { ColIssueDate = 1, ColCust, ColSupply, ColVat, ColTotal, ColItems, ColKey };
    HCTerm* htDate = nullptr;
    ucFindBox* fbCust = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnSel = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;
    QWidget* pnlTop = nullptr;

private:
    void choose();
    void printList();
    PickerFrame* m_picker = nullptr;
    QString m_result;
    int m_side = 1;
    int m_office = 1;
};
