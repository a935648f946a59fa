#pragma once
// "매출 계산서 임의발행" / "매입 계산서 임의발행": a tax invoice typed in directly, without slip
// lines. There is no save command: the first line creates the head with the fields as they
// stand, and every later change of a head field or a line is written at once.
#include <QString>

#include "controls/FormFrame.h"
#include "grid/EntryRowKeys.h"
#include "taxinvoice/direct/DirectLineAmounts.h"
#include "taxinvoice/direct/DirectTaxStore.h"

class HCCombo;
class HCDate;
class HCText;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;
class ucFindBox;
struct SpreadKey;

namespace immdcol {
enum Col { Date = 1, Item, Unit, Qty, Price, Supply, Vat, Seq, SupplySum, VatSum };
inline constexpr int Count = VatSum;
}  // namespace immdcol

class FrmTax_immd : public FormWindow {
    Q_OBJECT
public:
    explicit FrmTax_immd(QWidget* parent = nullptr);
    ~FrmTax_immd() override;

    // busiMode 0 purchases, 1 sales (other values keep the side); taxNo: a stored invoice to
    // show, empty for a new one.
    void InitForm(int busiMode, const QString& taxNo);
    QString code() const;
    int side() const;

    QRadioButton* OptBMode[2] = {};
    HCCombo* hcmbBPlace = nullptr;
    ucFindBox* fbCust = nullptr;
    HCDate* hdIssue = nullptr;  // hdField(0)
    HCText* htTaxSn = nullptr;
    HCText* htBookNo = nullptr;
    HCText* htIsueNo = nullptr;
    QCheckBox* chkFreeTax = nullptr;
    QCheckBox* chkCard = nullptr;
    QRadioButton* opRecved[2] = {};
    QRadioButton* OptVat[2] = {};
    QFrame* pnlVat = nullptr;
    QFrame* pnlNumbers = nullptr;  // pnlOptCtin(2)
    HCText* htRemark = nullptr;    // htField(5)
    QLabel* lblCode = nullptr;
    QLabel* pnlTot[3] = {};
    QPushButton* btnNew = nullptr;
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;

private:
    void buildControls();
    void buildLayout();
    void connectControls();
    void formLoad();
    void setCode(const QString& c);
    void applySide(int side, bool toCustomer);
    void proposeNumbers();
    void clearInvoice(bool keepCustomer);
    void newInvoice();
    void loadInvoice(const QString& code);
    bool dispMaster(const QString& code);
    void deleteInvoice();
    void printInvoices();
    // "검색 F3": the search of direct invoices, the chosen one loaded.
    void findInvoice();
    directtax::Head headOfScreen() const;
    // head
    void connectHead();
    void onCustFound(bool found);
    void updateHeadField(directtax::HeadColumn column, const QVariant& value);
    void onIssueDateChanged();
    void onNumberLeft(HCText* box, directtax::HeadColumn column);
    void onOfficeChanged();
    void onFreeTaxClicked();
    void applyFreeTax();
    void showTotals();
    // lines
    void setupGrid();
    void loadLines();
    void addEntryRow();
    void setSumFormulas();
    int entryRow() const;
    void onEditMode(int col, int row, int mode, bool changed);
    void endEdit(int col, int row, bool changed);
    bool chooseProduct(int row, const QString& typed);
    bool saveNewLine(int row);
    bool updateDetail(int col, int row, const QString& newText);
    std::optional<directtax::LineAmounts> calcRow(int row, double oldQty, double oldPrice) const;
    directtax::Line lineOfRow(int row) const;
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void onGridKeyDown(SpreadKey& k);
    void deleteLine();
    void restoreCell(int col, int row);
    void placeCursor(int col, int row);

    bool m_loading = false;
    bool m_editing = false;
    QString m_numberYear;
    QString m_defaultDate;
    EntryRowKeys m_entryKeys;
};
