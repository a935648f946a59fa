#pragma once
// "경비 입출 관리": the cash book of a period under the balance carried forward, with a running
// balance; rows are typed straight into the grid and each finished cell is stored at once (a new
// row from the moment its account is chosen in the entry row at the bottom).
#include <QString>

#include "controls/FormFrame.h"
#include "money/CashBookList.h"

class HCCombo;
class HCTerm;
class HCText;
class QCheckBox;
class QComboBox;
class QPushButton;
class SpreadGrid;
struct SpreadKey;

class FrmSlip_inout : public FormWindow {
    Q_OBJECT
public:
    explicit FrmSlip_inout(QWidget* parent = nullptr);
    ~FrmSlip_inout() override;

    // Grid columns
    enum Col {
        ColKey = 1,
        ColDate,
        ColKind,
        ColKindText,
        ColSub,
        ColSubName,
        ColAccount,
        ColDetail,
        ColUser,
        ColPlace,
        ColOutlay,
        ColIncome,
        ColBalance,
        ColTransfer,
        ColIncomeSum,
        ColOutlaySum,
        ColCount = ColOutlaySum
    };

    // Reads the list again (조회).
    void QuerySheet();
    // Deletes the row of the active cell after the question (삭제).
    void RecDelete();

    QWidget* pnlTop = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCTerm* hmDate = nullptr;
    QComboBox* cmbAcnt = nullptr;
    HCText* HCTxtDetail = nullptr;
    QComboBox* cmbGubun = nullptr;
    QCheckBox* chkUseDetail = nullptr;
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnAccount = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnList = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* bntHelpmark = nullptr;
    SpreadGrid* spList = nullptr;
    SpreadGrid* spTotal = nullptr;

private:
    void buildLayout();
    void fillOffices();
    void InitSheet();
    void showUserColumns(bool show);
    void showTransferColumn(bool show);
    void alignTotalStrip();
    void AddInputRow();
    void CalcBalance(int startRow);
    void SetSumFormulas();
    qint64 GetRowCode(int row) const;
    void fillRow(int row, const CashBookRecord& r);
    void setAmountLocks(int row, bool incomeOpen, bool outlayOpen);
    int officeFilter() const;
    CashBookFilter filter() const;

    // grid editing (FrmSlip_inoutGrid.cpp)
    void spList_EditMode(int col, int row, int mode, bool changed);
    void cellEdited(int col, int row, bool changed);
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void onGridKey(SpreadKey& key);
    bool RecSave(qint64& code, int col, int row, const QString& newText, int mode);
    // "code name" of the account chosen for the typed text, "" when the picker was closed.
    QString pickAccount(const QString& typed);
    void openAccountList();
    QString cellText(int col, int row) const;
    void restoreEditText(int col, int row);
    void holdCell(int col, int row);

    void printList();
    void exportList();
    void showReport();
    void showTransferHelp();

    QString m_lastEntryDate;
    bool m_enterPressed = false;
    QString m_editStartText;
    CashSubCodes m_subCodes;
    int m_holdCol = 0, m_holdRow = 0;  // the cell the next move must not leave
};
