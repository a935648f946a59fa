#pragma once
// "매출처 원장" / "매입처 원장": per customer (and site) the balance carried into the period, the
// period's slip lines and receipts or payments with a running balance, and day, month, site,
// customer and grand totals.
#include <array>

#include "reports/ReportFrame.h"
#include "reports/ledger/LedgerRows.h"

class HCTerm;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class ucFindBox;

class FrmRPT_ledger : public ReportFrame {
    Q_OBJECT
public:
    explicit FrmRPT_ledger(QWidget* parent = nullptr);
    ~FrmRPT_ledger() override;

    // The side: 1 sales, 0 purchases.
    void InitForm(int busiMode);
    // The ledger for the filters on screen.
    void Refresh_Sheet();

    int ledgerSide() const { return m_side; }
    // The filters as the gathering reads them (site-wise as the last query button set it).
    LedgerFilter currentFilter() const;
    LedgerListOptions listOptions() const;
    QString printTitle() const;
    QString printCentre() const;

    QFrame* pnlTop = nullptr;
    QFrame* pnlTop2 = nullptr;
    QFrame* pnlTop3 = nullptr;
    QFrame* pnlBottom = nullptr;
    QFrame* fraSetup = nullptr;
    QCheckBox* chkTerm = nullptr;
    HCTerm* hmDate = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    ucFindBox* fbUser = nullptr;
    ucFindBox* fbProd = nullptr;
    QCheckBox* chkTaxOnly = nullptr;
    QCheckBox* chkDraftOnly = nullptr;
    QCheckBox* chkSumConst = nullptr;
    QComboBox* cmbOrderBy = nullptr;
    QComboBox* cboSUMType = nullptr;
    std::array<QCheckBox*, 7> chkSetup{};
    QPushButton* btnSetup = nullptr;
    QPushButton* btnHideSetup = nullptr;
    QPushButton* btnSMS = nullptr;
    std::array<QLabel*, 5> pnlInfo{};

protected:
    void runQuery() override;
    void printList() override;
    void closing() override;

private:
    void buildPanels();
    void buildSetupFrame();
    void DesignLedgerGrid();
    void loadOptions();
    // The list of the gathered sets written into the grid in one pass.
    void fillRows(const std::vector<LedgerBase>& bases, const std::vector<LedgerPrev>& prev,
                  const std::vector<LedgerLine>& lines, const std::vector<LedgerMoney>& money,
                  const std::vector<LedgerSite>& sites);
    void ShowCustomerInfo(int row);
    void ClearCustomerInfo();
    void sendSms();
    void openSlipOfRow(int row);
    bool sitesOffered() const;

    int m_side = 1;
    bool m_siteWise = false;
};
