#pragma once
// "입금현황" / "출금현황": the receipts or payments of a period in one of three orders with a
// subtotal per group and the total row; a chosen row is corrected in the receipt form and
// rewritten in place.
#include <functional>
#include <unordered_map>

#include "reports/ReportFrame.h"
#include "reports/money/MoneyListQuery.h"

class HCCombo;
class HCTerm;
class QComboBox;
class QFrame;
class QRadioButton;
class ucFindBox;

class FrmRPT_recv_cust : public ReportFrame {
    Q_OBJECT
public:
    explicit FrmRPT_recv_cust(QWidget* parent = nullptr);
    ~FrmRPT_recv_cust() override;

    // The side: 1 receipts, 0 payments.
    void InitForm(int busiMode);
    void Refresh_Sheet();
    // Edits the active row in the receipt form, then rewrites it.
    void editActiveRow();

    int side() const { return m_side; }
    int order() const { return m_order; }
    ReceiptListFilter currentFilter() const;
    QString printCentre() const;
    // The rights hook asked before the receipt form opens (tests replace it).
    std::function<bool(const QString& key, const QString& caption)> rights;

    QFrame* pnlTop = nullptr;
    QFrame* pnlBottom = nullptr;
    HCTerm* hmDate = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    ucFindBox* fbCust = nullptr;
    QComboBox* cboChType = nullptr;
    ucFindBox* fbUser = nullptr;
    QComboBox* cboType = nullptr;
    QComboBox* cmbUserType = nullptr;
    QRadioButton* optSort[3] = {nullptr, nullptr, nullptr};
    QPushButton* btnRecEdit = nullptr;

protected:
    void runQuery() override;
    void printList() override;

private:
    void fillRows(const std::vector<ReceiptListRecord>& records, int active);
    void buildPanels();
    void designGrid();
    void switchOrder(int order);
    void rewriteRow(int row, const ReceiptListRecord& r);

    int m_side = 1;
    int m_order = 0;
    std::unordered_map<qint64, QString> m_sites;
};
