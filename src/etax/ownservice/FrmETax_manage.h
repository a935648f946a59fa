#pragma once
// "전자계산서 관리": the invoices one supplier office sent through the maker's e-tax service in a
// period, with the buyer's answer, the remaining prepaid count, the delete of a sent invoice
// (which clears the local invoice's sent mark), print, export and the password change.
#include "controls/FormFrame.h"
#include "etax/SentInvoices.h"

class HCTerm;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;

class FrmETax_manage : public FormWindow {
    Q_OBJECT
public:
    explicit FrmETax_manage(QWidget* parent = nullptr);
    ~FrmETax_manage() override;

    // "조회 F5"; the grid takes the focus when the list has rows.
    void query();
    // "삭제 F4": the active row's invoice at the service, then its local mark.
    void deleteRecord();
    void changePassword();
    // "인쇄 F7": the grid's print preview under the key "FrmETax_manage".
    void printList();
    QString printHeading() const;
    void exportList();
    SentInvoiceFilter filter() const;

    QComboBox* cboBPlace = nullptr;
    HCTerm* hmDate = nullptr;
    QLineEdit* txtCompNo = nullptr;
    QComboBox* cmbAdmission = nullptr;
    QLabel* lblLeftCnt = nullptr;
    QPushButton *btnQuery = nullptr, *btnRecDel = nullptr, *btnPrint = nullptr, *btnExcel = nullptr,
                *btnClose = nullptr, *btnETaxPwdChange = nullptr;
    SpreadGrid* spList = nullptr;
    QFrame *pnlTop = nullptr, *pnlList = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void layoutControls();
    void connectControls();
    void officeChosen();
    // Empties the grid, passes the gate and fills the list of the office.
    void loadSentList(const QString& compSN, const QString& compName);

    QString m_listedSN;  // the office whose invoices the grid shows
};
