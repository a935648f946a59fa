#pragma once
// "견적서": an estimate typed line by line for a sales customer. There is no save command: the
// first line creates the estimate with the head as it stands, and every later change of a head
// field or a line is written at once through the estimate store.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "controls/FormFrame.h"
#include "estimates/EstimateAmounts.h"
#include "estimates/EstimateRecord.h"
#include "grid/EntryRowKeys.h"

class HCDate;
class PrnOutput;
struct EstimatePrintData;
class HCText;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SpreadGrid;
class ucFindBox;
struct SpreadKey;

class FrmSlip_esti : public FormWindow {
    Q_OBJECT
public:
    // Empty: no customer, no code, no rows; New: a customer and the input row, no code yet;
    // Saved: the estimate in lblCode is stored.
    enum class State { Empty, New, Saved };

    explicit FrmSlip_esti(QWidget* parent = nullptr);
    ~FrmSlip_esti() override;

    // Shows the stored estimate sCode.
    void DispData(const QString& sCode);
    State state() const { return m_state; }
    // The stored state of the estimate shown (EstimateState).
    int estimateState() const { return m_iEstiState; }
    QString code() const;

    // Controls, by their names.
    QLabel* lblCode = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    ucFindBox* fbUser = nullptr;
    HCDate* hdField[2] = {};
    HCText* htField[5] = {};
    QComboBox* cboField[2] = {};
    QRadioButton* OptVat[3] = {};
    QPlainTextEdit* txtBigo = nullptr;
    QLabel* pnlInfo[2] = {};
    QLineEdit* txtInput2 = nullptr;  // tag: the customer's price level
    QLineEdit* txtInput5 = nullptr;  // the customer's discount rate
    QLabel* lblHanKum = nullptr;
    QFrame* pnlHighLight = nullptr;
    QCheckBox* chkHideHighLight = nullptr;
    QCheckBox* chkMTot = nullptr;
    QCheckBox* chkCustEditToNew = nullptr;
    QCheckBox* chkVatHide = nullptr;
    QPushButton* cmdDefBigo = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnRecCopy = nullptr;
    QPushButton* btnMoveSale[2] = {};
    QPushButton* btnNew = nullptr;
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnDelRow = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnPrnSale = nullptr;
    QPushButton* btnPrnterSetup = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // load and display
    void buildControls();
    void buildLayout();
    void connectControls();
    void formLoad();
    void DesignSpread();
    void AddInputRow();
    void ClearEstimate(bool keepCustomer);
    void newEstimate();
    bool DispMaster(const QString& sCode);
    void DispDetail();
    void DispCustData();
    void setCode(const QString& code);
    void updateState();
    void exportGrid();
    // head
    void connectHead();
    void onCustFound(bool succ);
    void onSiteFound(bool succ);
    void writeHead(EstimateHeadField field, const QVariant& value);
    void onDateChanged(int index);
    void onTextLostFocus(int index);
    void onListLostFocus(int index);
    void onRemarkLostFocus();
    void onVatClicked(int index);
    void onMTotToggled(bool on);
    void onVatHideToggled(bool on);
    void applyVatHide(bool on);
    void onDefaultRemark();
    void hideTip();
    EstimateVatKind chosenVat() const;
    void chooseVat(EstimateVatKind kind);
    EstimateHead headOfScreen() const;
    // copy, moves, search
    bool CopyEstimate();
    void moveEstimate(int index);
    bool askMoveDate(const QString& word, QString& date);
    void openSearch();
    // printing
    void printEstimate(int kind);
    void PrintEsti_Direct(int kind);
    void PrintEsti_Crysral(int kind);
    void openPrintOptions();
    bool estimateShown();
    EstimatePrintData printData(int kind);
    bool previewPages(const std::function<void(PrnOutput*)>& draw);
    // lines
    void onEditMode(int col, int row, int mode, bool changed);
    void endEdit(int col, int row, bool changed);
    bool chooseProduct(int row, QString& newText);
    bool fillNextChosenLine(int& row);
    void priceRow(int row, const QString& productCode);
    void insertLines(int row);
    void updateLine(int col, int row, const QString& newText);
    void offerPriceKeeping(int row);
    void onGrandTotal();
    void flushAmount();
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void onGridKeyDown(SpreadKey& k);
    void deleteLine();
    void deleteEstimate();
    LineAmountRules amountRules() const;
    int inputRow() const;
    void restoreCell(int col, int row);
    void placeCursor(int col, int row);

    State m_state = State::Empty;
    int m_iEstiState = 0;
    bool m_bDisplaying = false;
    QString m_sOldValue;
    int m_lAllowTStop = 0;
    double m_qtyLimit = 999999;
    int m_qtyNextPos = 0;
    EstimateLine m_rowBefore;  // the row as it was when its edit began
    EntryRowKeys m_entryKeys;
    bool m_editing = false;               // an edit's end is being handled
    bool m_amountPending = false;         // the grand total changed while an edit was handled
    std::vector<ChosenProduct> m_chosen;  // the further products of a multiple choice
    size_t m_nextChosen = 0;
    QString m_sSealPath;  // the seal picture's path now loaded
    QImage m_seal;
};
