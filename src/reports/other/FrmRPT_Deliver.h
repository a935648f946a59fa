#pragma once
// "배송보고서": the sales lines of a period with their delivery data, as lines or summed per day
// and customer, product or both; the ticked lines go out as the courier's upload sheet ("송장 F9")
// and are marked issued, which "발행전" / "발행후" and the row colour show.
#include <QHash>
#include <array>

#include "reports/ReportFrame.h"
#include "reports/other/CourierSheet.h"
#include "reports/other/DeliverFilter.h"
#include "reports/other/DeliverRows.h"

class HCTerm;
class HCText;
class QCheckBox;
class QComboBox;
class QFrame;
class QRadioButton;

class FrmRPT_Deliver : public ReportFrame {
    Q_OBJECT
public:
    explicit FrmRPT_Deliver(QWidget* parent = nullptr);
    ~FrmRPT_Deliver() override;

    void InitForm(int busiMode);
    void PublicRefresh() { query(); }
    DeliverFilter currentFilter() const;
    DeliverRowOptions rowOptions() const;
    // The title of the print: the caption, or its returns variants.
    QString printTitle() const;
    // The centre head of the print.
    QString printCentre() const;
    // "송장 F9": the ticked detail lines into the courier sheet, exported, then marked.
    void btnInvoice_Click();

    QFrame* pnlTop = nullptr;
    QFrame* pnlFilter = nullptr;
    QFrame* pnlOptions = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    HCTerm* hmDate = nullptr;
    QPushButton* btnInvoice = nullptr;  // "송장 F9"
    QComboBox* cboChType = nullptr;
    ucFindBox* fbUser = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    ucFindBox* fbProd = nullptr;
    HCCombo* cmbPCls = nullptr;
    QComboBox* cmbLoadPlace = nullptr;
    std::array<QComboBox*, 2> cmbSearch{};
    HCText* htField = nullptr;
    QComboBox* cmbBanpum = nullptr;
    std::array<QComboBox*, 2> cmbRecvPrn{};
    QComboBox* cmbProdVat = nullptr;
    QCheckBox* chkAllSel = nullptr;
    QFrame* SSPanel1 = nullptr;
    std::array<QRadioButton*, 3> opPrint{};
    QComboBox* cmb1SumType = nullptr;
    QComboBox* cmb1Sort = nullptr;
    QCheckBox* chkAmtZero = nullptr;
    HCText* htBigo = nullptr;
    SpreadGrid* sp1List = nullptr;
    SpreadGrid* spExcel = nullptr;  // the courier sheet, not shown

protected:
    void runQuery() override;
    void printList() override;

private:
    void buildPanels();
    void buildOptions();
    void connectFilters();
    void loadChoices();
    void DeliverSpreadDesign();
    void designCourierSheet();
    void cmb1SumType_Click();
    void setCodeColumns(bool hideAll);
    void Refresh_1Sheet(const DeliverFilter& f);
    void fillRows(std::vector<DeliverRow> rows);
    void FillCourierSheet(const CourierSheet& sheet);
    void toggleTick(int row);
    void chkAllSel_Click();
    // A filter changed: the query again while shown, the focus kept on the filter.
    void requery();

    int m_busiMode = 1;
    QHash<int, QString> m_storehouseNames;
    size_t m_lastLines = 0;  // the last query's lines
};
