#pragma once
// "재고조정 내역": the stock adjustments of a period, several of which can be selected and
// deleted; each deletion takes its quantity back out of the stock of the adjustment's office.
#include "reports/ReportFrame.h"
#include "reports/stock/InvnEditQuery.h"

class HCCombo;
class HCTerm;
class QCheckBox;
class QComboBox;
class QFrame;
class ucFindBox;

class FrmRPT_invnedit : public ReportFrame {
    Q_OBJECT
public:
    enum class Col : int { Date = 1, PCode, PName, Norm, SCode, SName, Price, Qty, Bigo, Code, Count = Code };

    explicit FrmRPT_invnedit(QWidget* parent = nullptr);
    ~FrmRPT_invnedit() override;

    void Refresh_Sheet() { query(); }
    void AddTotals(bool addRow);
    qint32 GetRowCode(int row) const;
    // The deletion of the selected rows (btnRecDel, F4).
    void DeleteSelected();

    QFrame* pnlTop = nullptr;
    QFrame* pnlTop1 = nullptr;
    HCTerm* hmDate = nullptr;
    ucFindBox* fbProd = nullptr;
    QComboBox* cboFilter = nullptr;
    QCheckBox* ChkAll = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    QPushButton* btnRecDel = nullptr;

protected:
    void runQuery() override;
    void printList() override;

private:
    void SetupGrid();
    void fillRows(const std::vector<InvnEditLine>& lines);
    void chooseAll();
};

QString invnEditNothingChosenText();
QString invnEditAskDeleteText();
QString invnEditGoneText();
