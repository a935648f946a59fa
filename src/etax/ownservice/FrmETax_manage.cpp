/*
 * Shows the invoices an office has sent through the e-tax service and lets the user filter,
 * delete, print and export them. The filter controls feed filter(), query passes the chosen office
 * through the member gate and fills the grid, and m_listedSN remembers whose records are on show
 * so that a deletion is tied to that office. A deletion touches two databases, the remote record
 * first and then the mark on the local invoice. No method keeps the service connection between
 * calls; each asks etaxDb() for it.
 */
#include "etax/ownservice/FrmETax_manage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/AppState.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "controls/FieldRows.h"
#include "controls/HCTerm.h"
#include "controls/ListWindowLayout.h"
#include "controls/windows/PlaceForm.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "etax/ETaxDB.h"
#include "etax/ownservice/MemberGate.h"
#include "etax/ownservice/SentInvoiceGrid.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/cFpPreview.h"

using sentlist::Col;
using sentlist::col;

namespace {
// One name serves as the form's identity, the key for the office list and the name given to the
// print preview.
const QString kFrmETaxManage = QStringLiteral("FrmETax_manage");
}  // namespace

// The filters get their start values before connectControls, so setting them triggers no query.
// That is why officeChosen is called by hand here; with the window still hidden it fills just the
// remaining count.
FrmETax_manage::FrmETax_manage(QWidget* parent)
    : FormWindow(FormSpec{kFrmETaxManage, QStringLiteral("전자계산서 관리"), QString(), QString()}, parent) {
    buildControls();
    layoutControls();
    hmDate->ToDay();
    cmbAdmission->setCurrentIndex(0);
    txtCompNo->clear();
    fillETaxOffices(*cboBPlace, kFrmETaxManage);
    officeChosen();
    setupSentInvoiceGrid(*spList, appState().options);
    connectControls();
    frame().loadLayout();
    // the first activation lists the chosen office once
    frame().onAccessGranted([this] { query(); });
}

FrmETax_manage::~FrmETax_manage() = default;

void FrmETax_manage::buildControls() {
    auto named = [this](auto* w, const char* name) { return frame().named(w, QString::fromLatin1(name)); };
    auto L = [](const char* s) { return QString::fromUtf8(s); };
    pnlTop = named(new QFrame(this), "pnlTop");
    cboBPlace = named(new QComboBox(pnlTop), "cboBPlace");
    hmDate = named(new HCTerm(pnlTop), "hmDate");
    txtCompNo = named(new QLineEdit(pnlTop), "txtCompNo");
    // Lets eventFilter see when this box gets the focus.
    txtCompNo->installEventFilter(this);
    cmbAdmission = named(new QComboBox(pnlTop), "cmbAdmission");
    // The order is fixed by the stored codes: filter() passes the index on as the code, so 비승인 has
    // to stay at 1, 승인 at 2 and 반송 at 3, with 0 for no restriction.
    cmbAdmission->addItems({L("전체"), L("비승인"), L("승인"), L("반송")});
    lblLeftCnt = named(new QLabel(pnlTop), "lblLeftCnt");
    btnQuery = commandButton(L("조회 F5"), L("btnQuery"), pnlTop);
    btnRecDel = commandButton(L("삭제 F4"), L("btnRecDel"), pnlTop);
    btnPrint = commandButton(L("인쇄 F7"), L("btnPrint"), pnlTop);
    btnExcel = commandButton(L("엑셀 F8"), L("btnExcel"), pnlTop);
    btnClose = commandButton(L("닫기 &C"), L("btnClose"), pnlTop);
    btnETaxPwdChange = commandButton(L("전자계산서용 암호변경"), L("btnETaxPwdChange"), pnlTop);
    const ListPanel listPanel = makeListPanel(this);
    pnlList = listPanel.panel;
    spList = listPanel.grid;
}

void FrmETax_manage::layoutControls() {
    auto label = [this](const char* s) { return new QLabel(QString::fromUtf8(s), pnlTop); };
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    cboBPlace->setMinimumWidth(200);
    txtCompNo->setFixedWidth(110);
    QLabel* hint = label("(예:111-11-11111)");
    hint->setObjectName(QStringLiteral("Label2"));
    auto* filters = hbox({label("공급자:"), cboBPlace, LayoutItem::gap(8), label("기간:"), hmDate,
                          LayoutItem::gap(8), label("승인:"), cmbAdmission, stretch, btnQuery, btnRecDel});
    auto* commands =
        hbox({label("거래처 사업자 번호:"), txtCompNo, hint, LayoutItem::gap(12), label("잔여건수:"),
              lblLeftCnt, LayoutItem::gap(12), btnETaxPwdChange, stretch, btnPrint, btnExcel, btnClose});
    auto* top = vbox({filters, commands});
    top->setContentsMargins(3, 3, 3, 3);
    pnlTop->setLayout(top);
    stackStripsOverList(this, {pnlTop}, pnlList);
    // At 15 twips a pixel the window opens at 1020 by 613 and cannot shrink below 309 by 309.
    resize(twipsToPixelsX(15300), twipsToPixelsY(9195));
    setMinimumSize(twipsToPixelsX(4635), twipsToPixelsY(4635));
    placeAtTopCentre(this);
}

void FrmETax_manage::connectControls() {
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnQuery, &QPushButton::clicked, this, [this] { query(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { deleteRecord(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printList(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { exportList(); });
    connect(btnETaxPwdChange, &QPushButton::clicked, this, [this] { changePassword(); });
    // A change of office refreshes the remaining count as well as the list, so it goes through
    // officeChosen and not straight to query.
    connect(cboBPlace, &QComboBox::currentIndexChanged, this, [this] { officeChosen(); });
    connect(cmbAdmission, &QComboBox::currentIndexChanged, this, [this] {
        // Index changes made while the window is hidden must not reach the service.
        if (isVisible()) query();
    });
    connect(txtCompNo, &QLineEdit::returnPressed, this, [this] { query(); });
    connectSpreadListGrid(this, *spList);
    // The function keys call the same methods as the buttons that show them in their captions; F3
    // has no button and moves to the period.
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { hmDate->setFocus(); });
    frame().addKey(QKeySequence(Qt::Key_F4), [this] { deleteRecord(); });
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { query(); });
    frame().addKey(QKeySequence(Qt::Key_F7), [this] { printList(); });
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { exportList(); });
}

bool FrmETax_manage::eventFilter(QObject* o, QEvent* e) {
    // the number box selects its whole text when it gets the focus (after the click placed the cursor)
    if (o == txtCompNo && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtCompNo, &QLineEdit::selectAll);
    return FormWindow::eventFilter(o, e);
}

void FrmETax_manage::closeEvent(QCloseEvent* e) {
    FormWindow::closeEvent(e);
    // the remote connection ends with the window
    if (e->isAccepted()) ETaxDBClose();
}

void FrmETax_manage::officeChosen() {
    ETaxDB* db = etaxDb();
    // Without a connection the count shows 0.
    lblLeftCnt->setText(QString::number(db ? db->getLeftPoint(chosenRegNo(*cboBPlace)) : 0));
    // In the constructor the window is still hidden, so the first list is left to the access
    // callback there.
    if (isVisible()) query();
}

SentInvoiceFilter FrmETax_manage::filter() const {
    SentInvoiceFilter f;
    f.fromDate = hmDate->Text1();
    f.toDate = hmDate->Text2();
    // A combo box without a selection has index -1, which becomes 0 and so lists every state.
    f.admission = std::max(0, cmbAdmission->currentIndex());
    f.buyerNo = txtCompNo->text();
    f.supplierNo = chosenRegNo(*cboBPlace);
    return f;
}

void FrmETax_manage::query() {
    loadSentList(chosenRegNo(*cboBPlace), chosenCompanyName(*cboBPlace));
    // With an empty grid the focus stays where the user was, ready for a changed filter.
    if (spList->maxRows() > 0) spList->setFocus();
}

void FrmETax_manage::loadSentList(const QString& compSN, const QString& compName) {
    SpreadGrid& g = *spList;
    // Read before the rows are cleared, because emptying the grid loses the active row.
    const int remembered = g.activeRow();
    g.setMaxRows(0);
    // Cleared before the gate, so a refused office leaves both an empty grid and no office to
    // delete for.
    m_listedSN.clear();
    // The gate comes before the wait cursor and the redraw stop, so this return has neither of
    // them to undo.
    if (!passSupplierGate(compSN, compName, NotJoined::Tell)) return;
    ETaxDB* db = etaxDb();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g.setRedraw(false);
    const std::vector<SentInvoice> list = readSentInvoices(*db, filter());
    // Set once the records have been read, so that deleteRecord works for the office the rows
    // belong to and not for whatever the combo box says at that moment.
    m_listedSN = compSN;
    fillSentInvoiceList(g, list);
    const int rows = int(list.size());
    // The user's row is kept when it still exists: with row 5 remembered, 8 rows select row 5
    // again, while 3 rows select row 1. A grid that had no active row also starts at 1.
    if (rows > 0)
        g.setActiveCell(col(Col::CompanyName), rows < remembered || remembered < 1 ? 1 : remembered);
    if (rows == 0 && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    g.setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void FrmETax_manage::deleteRecord() {
    SpreadGrid& g = *spList;
    const int row = g.activeRow();
    // The record number sits in the grid as a floating-point value, so it is rounded back to a
    // whole number. An active row outside 1 to maxRows, as in an empty list, gives 0 and is
    // treated as nothing selected.
    const qint64 idx = row >= 1 && row <= g.maxRows() ? std::llround(g.getNumber(col(Col::RowKey), row)) : 0;
    if (idx == 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
        g.setFocus();
        return;
    }
    QString question = QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?");
    // 2 is the stored code for 승인; the question then warns first that the other side has already
    // approved the invoice.
    if (g.getText(col(Col::Admission), row) == QLatin1String("2"))
        question = QStringLiteral("상대방이 승인한 자료입니다.") + QStringLiteral("\r\n\r\n") + question;
    // Any answer but yes leaves both databases untouched.
    if (msgAsk(question, QString(), false) != MsgYes) return;
    // only a record the listed office sent
    if (!deleteSentInvoice(idx, m_listedSN)) {
        msgWarn(QStringLiteral("자료를 삭제 할 수 없습니다.") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다."));
        return;
    }
    try {
        // This runs after the remote deletion has succeeded, so a refused deletion leaves the
        // local invoice marked as sent.
        clearSentMark(mainDb(), idx);
    } catch (const DbError& e) {
        // The remote record is already gone, so a local failure is shown but does not stop the row
        // from leaving the grid.
        showErrorInfo(e.sql(), e);
    }
    int deleted = row;
    // Taking out the one row keeps the rest of the list in place without another remote query.
    deleteSpreadRow(g, deleted, true, true);
    g.setFocus();
}

void FrmETax_manage::changePassword() {
    const QString sn = chosenRegNo(*cboBPlace);
    ETaxDB* db = etaxDb();
    // Either kind of membership is enough to have a password that can be changed. The number is
    // handed to the opener because FrmETaxPwdCng works on one registration number and has no
    // office list of its own.
    if (db && (db->isPassMember(sn) || db->isJoinedMember(sn))) {
        windowRegistry().open(QStringLiteral("FrmETaxPwdCng"), {sn});
        return;
    }
    msgInfo(QStringLiteral("전자계산서에 가입되지 않은 사업장이기 때문에 암호변경이 필요없습니다.") +
            QStringLiteral("\r\n\r\n") + sn);
}

QString FrmETax_manage::printHeading() const {
    // For March 2024 this gives "( 검색기간: 2024-03-01 ~ 2024-03-31 )".
    return QStringLiteral("( 검색기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2() +
           QStringLiteral(" )");
}

void FrmETax_manage::printList() {
    // No query runs first, so the preview gets the rows as they stand in the grid, with rows
    // deleted since the last query already gone.
    fpPreviewInstance().SpreadPreview(spList, kFrmETaxManage, QStringLiteral("전자계산서 관리"),
                                      appState().companyName, printHeading(), 2, 0.4, 0.3, 0.5, 0.5, true, 1,
                                      QString(), false);
}

void FrmETax_manage::exportList() {
    // Like the preview, the export works from the grid and does not ask the service again.
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}
