/*
 * Declares a report window whose filter widgets are created by build() and read by currentFilter()
 * for each query. Its column enumeration ties the grid's design to the code that fills it.
 */
#pragma once
// "무거래(매출)거래처 현황": the sales customers that bought nothing in a period; the customer
// conditions choose the candidates, the line conditions decide which sales lines count.
#include "reports/ReportFrame.h"
#include "reports/other/NoSaleQuery.h"

class HCTerm;
class HCText;
class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;

class FrmRPT_NoSaleList : public ReportFrame {
    Q_OBJECT
public:
    explicit FrmRPT_NoSaleList(QWidget* parent = nullptr);
    ~FrmRPT_NoSaleList() override;

    // Reads the widgets on each call and stores nothing, so two calls can differ.
    NoSaleFilter currentFilter() const;
    void RefreshList();

    // Null until build() has run; the widgets then belong to their Qt parents and must not be
    // deleted here.
    QFrame* pnlButtons = nullptr;
    QFrame* pnlFilter = nullptr;
    QCheckBox* chkViewCName = nullptr;
    QPushButton* btnHelp = nullptr;
    HCTerm* hmDate = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    QComboBox* cboGroup = nullptr;
    QComboBox* cboChType = nullptr;
    ucFindBox* fbUser = nullptr;
    HCCombo* cmbFindKey = nullptr;
    HCCombo* cmbFindOP = nullptr;
    HCText* htName = nullptr;
    HCCombo* cmbPCls = nullptr;
    ucFindBox* fbProd = nullptr;

protected:
    void runQuery() override;
    void printList() override;
    void showEvent(QShowEvent* e) override;

private:
    // grid columns
    enum Col {
        // Starts at 1 because row and column 0 hold the grid's headings.
        Code = 1,
        CompName,
        CompAlias,
        Group,
        Ceo,
        Charge,
        Tel1,
        Hp,
        Fax,
        CompSn,
        Balance,
        BillDay,
        Zip,
        Addr1,
        Addr2,
        Status,
        Item,
        Email,
        LoginId,
        Bigo,
        Note,
        TaxMode,
        Tel2,
        Tel3,
        Tel4,
        Limit,
        // Equals the last column number, 26, and must follow if a column is added after Limit.
        Count = Limit
    };
    void fillRows(const std::vector<NoSaleRecord>& rows, int active);
    void build();
    void SetupGrid();
    void FillFindKeyList();
    void viewName(bool companyName);

    // Set by the first show event, so later ones do not query again.
    bool m_shown = false;
};

// The window's help text.
QString noSaleHelpText();
