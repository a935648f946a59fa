#pragma once
// "정리된(삭제)자료 조회" is opened by the clearing of old slips: the ledger of one customer's
// slips and money moved into an archive file dbDelete_<stamp>.db of the DBS folder.
#include "reports/ReportFrame.h"

class QComboBox;
class QFrame;
class ucFindBox;

namespace ledgerdelcol {
enum Col { Date = 1, PCode, Name, Qnt, Total, Money, Balance, Count = Balance };
}

class FrmRPT_ledgerDel : public ReportFrame {
    Q_OBJECT
public:
    explicit FrmRPT_ledgerDel(QWidget* parent = nullptr);
    ~FrmRPT_ledgerDel() override;

    void Refresh_Sheet();
    // The archive folder: the program folder's DBS.
    static QString archiveFolder();

    QFrame* pnlTop = nullptr;
    QComboBox* cmbDBPath = nullptr;
    QComboBox* cboBusiType = nullptr;
    ucFindBox* fbCust = nullptr;

protected:
    void runQuery() override;
    void printList() override;

private:
    void listArchives();
};

// The note of an archive without an opening balance for the customer.
QString noOpeningText();
