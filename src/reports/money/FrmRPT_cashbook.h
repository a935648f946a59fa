#pragma once
// "계정별 입출현황": the cash book entries of a period by account, with each account's subtotal
// and the total row.
#include "reports/ReportFrame.h"
#include "reports/money/MoneyListQuery.h"

class HCCombo;
class HCTerm;
class HCText;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

class FrmRPT_cashbook : public ReportFrame {
    Q_OBJECT
public:
    explicit FrmRPT_cashbook(QWidget* parent = nullptr);
    ~FrmRPT_cashbook() override;

    CashReportFilter currentFilter() const;
    QString printCentre() const;

    QFrame* pnlTop = nullptr;
    HCTerm* hmDate = nullptr;
    QComboBox* cmbAcnt = nullptr;
    HCText* HCTxtDetail = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    QComboBox* cmbGubun = nullptr;
    QLabel* lblType = nullptr;
    QComboBox* cboType = nullptr;
    QComboBox* cboSubcode = nullptr;
    QCheckBox* chkHideTransfer = nullptr;

protected:
    void runQuery() override;
    void printList() override;

private:
    void buildPanel();
    void designGrid();

    CashSettlementNames m_names;
};
