#pragma once
// "전자세금계산서(트러스빌)": the invoices at the relay service with their document and
// transmission states, from the answer file of the latest status query; the ticked invoices
// not yet transmitted are sent to the national tax service.
#include "controls/FormFrame.h"
#include "etax/relay/RelayAnswer.h"

class HCTerm;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class SpreadGrid;
class TrusBill;

namespace relaycol {
enum Col {
    Tick = 1,
    PubDate,
    SignDate,
    CoName,
    CoRegNo,
    ItemName,
    Supply,
    Tax,
    Total,
    Status,
    Reason,
    Nts,
    NtsName,
    RowKey
};
inline constexpr int Count = RowKey;
}  // namespace relaycol

class FrmTrusBill_Manage : public FormWindow {
    Q_OBJECT
public:
    explicit FrmTrusBill_Manage(QWidget* parent = nullptr);

    void queryStatus();
    void LoadAnswerFile(const QString& path);
    void sendToNts();
    void printList();
    // The grid filled from the answer's invoices (the list's own rows, the total row last).
    void fillList(const std::vector<const RelayInvoice*>& invoices);
    QString printHeading() const;
    bool busy() const { return m_busy; }

    HCTerm* hmDate = nullptr;
    QComboBox* cmbStatus = nullptr;
    QComboBox* cmbVatType = nullptr;
    QComboBox* cmbPubType = nullptr;
    QComboBox* cmbNts = nullptr;
    QLineEdit* txtCompNo = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnNtsSend = nullptr;
    QPushButton* btnTrusBill = nullptr;
    SpreadGrid* spList = nullptr;
    QFrame* pnlTop = nullptr;
    QFrame* pnlList = nullptr;

private:
    void buildControls();
    void layoutControls();
    void connectControls();
    void initRelayListGrid();
    void formatRegNo();
    void tickRow(int row);
    void tickBlock(int row, int row2);
    void selectAll(bool on);
    bool loggedIn();

    bool m_busy = false;
};

// Registers the list window and makes the program's relay module show the login window.
void registerRelayWindows();
void installTrusBillLoginWindow(TrusBill& module);
