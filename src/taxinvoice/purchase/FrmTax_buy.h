#pragma once
// "매입 세금계산서 관리": the purchase lines no invoice covers yet, marked and made into
// purchase tax invoices (one per customer), and the list of those invoices, from which they are
// deleted again.
#include <vector>

#include "controls/FormFrame.h"
#include "taxinvoice/purchase/PurchaseTaxList.h"

class HCDateAdv;
class HCTerm;
class HCText;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;
class ucFindBox;

class FrmTax_buy : public FormWindow {
    Q_OBJECT
public:
    explicit FrmTax_buy(QWidget* parent = nullptr);

    // Set by an opener before the window is shown: list, mark all and offer to make at once.
    bool m_bCalledSub = false;
    // An opener's call: that day and customer; processed: the processed list (nothing is
    // offered). The window acts on it at its first activation (or at once when already shown).
    void openFor(const QString& date, const QString& custCode, const QString& custName, bool processed);

    void Refresh_Sheet_NoPrn();
    void Refresh_Sheet_Prn();
    // The query of btnQuery and F5.
    void query();
    // "계산서 처리 F2" and "계산서 삭제 F4", with their checks and questions.
    void makeInvoices();
    void deleteInvoices();
    int markCount() const { return m_count; }
    QString GetRowSlipNo(int row) const;

    void setMark(int row, bool on);
    void selectAll(bool on);
    void dblClickCell(int col, int row);

    ucFindBox* fbCust = nullptr;
    HCTerm* hmDate = nullptr;
    QCheckBox* chkRePrn = nullptr;
    QCheckBox* chkAllSel = nullptr;
    QRadioButton* optVat[3] = {};
    HCDateAdv* hdDate = nullptr;
    HCText* htTaxSn = nullptr;
    QLabel* lblCountRec = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnRecAdd = nullptr;
    QPushButton* btnRecDel = nullptr;
    SpreadGrid* spList = nullptr;
    QFrame* pnlTop = nullptr;
    QFrame* pnlList = nullptr;
    QFrame* pnlBottom = nullptr;

private:
    void buildControls();
    void layoutControls();
    void connectControls();
    void activateOnce();
    void rePrnChanged();
    void markChanged(int row, bool on);
    void gridKey(int key, bool& consumed);
    PurchaseTaxFilter filter() const;
    int vatChoice() const;
    void AddTaxRecords();
    void DeleteTaxRecords();

    std::vector<PurchaseTaxLine> m_lines;
    int m_count = 0;
    bool m_activatePending = false;
};
