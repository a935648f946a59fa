// The purchase invoice window: controls, the two lists and the marks.
#include "taxinvoice/purchase/FrmTax_buy.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/FieldRows.h"
#include "controls/FindBoxList.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/ListWindowLayout.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadListSetup.h"
#include "taxinvoice/purchase/PurchaseTaxGrid.h"

using namespace buycol;

namespace {
// A ticked check box cell reads back as the text 1.
bool marked(const SpreadGrid& g, int row) { return g.getText(Mark, row) == QLatin1String("1"); }
}  // namespace

// The controls are built first because the layout, the grid setup and the connections all use
// their pointers. The connections come after the starting values, so setting those runs no query.
// The list stays empty until activateOnce or the user asks for one.
FrmTax_buy::FrmTax_buy(QWidget* parent)
    : FormWindow(FormSpec{QStringLiteral("FrmTax_buy"), QStringLiteral("매입 세금계산서 관리"), QString(),
                          QString()},
                 parent) {
    buildControls();
    layoutControls();
    hmDate->ToDay();
    hdDate->ToDay();
    setupPurchaseTaxGrid(*spList, appState().options);
    connectControls();
    frame().loadLayout();
    // the purchase side's buttons carry its shadow colour
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setStyleSheet(QStringLiteral("QPushButton { background: rgb(251, 233, 199); }"));
    // the opener's members are set before the window is shown
    frame().onAccessGranted([this] { activateOnce(); });
}

void FrmTax_buy::buildControls() {
    auto named = [this](auto* w, const QString& name) { return frame().named(w, name); };
    auto L = [](const char* s) { return QString::fromUtf8(s); };
    pnlTop = named(new QFrame(this), L("pnlTop"));
    pnlBottom = named(new QFrame(this), L("pnlBottom"));
    fbCust = named(new ucFindBox(pnlTop), L("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setFilterVal(L("0"));
    fbCust->setText(QString());
    hmDate = named(new HCTerm(pnlTop), L("hmDate"));
    chkRePrn = named(new QCheckBox(L("처리내역(&L)"), pnlTop), L("chkRePrn"));
    btnQuery = commandButton(L("조회 F5"), L("btnQuery"), pnlTop);
    btnExcel = commandButton(L("엑셀 F8"), L("btnExcel"), pnlTop);
    btnClose = commandButton(L("닫기 &C"), L("btnClose"), pnlTop);
    const ListPanel listPanel = makeListPanel(this);
    pnlList = listPanel.panel;
    spList = listPanel.grid;
    chkAllSel = named(new QCheckBox(L("전체선택(&A)"), pnlBottom), L("chkAllSel"));
    const char* vats[] = {"전체(&T)", "과세(&V)", "면세(&F)"};
    auto* group = new QButtonGroup(this);
    // The index i doubles as the filter value: vatChoice returns it and the list queries read 0 as
    // all, 1 as taxed and 2 as exempt. The order of the captions must therefore not change alone.
    for (int i = 0; i < 3; ++i) {
        optVat[i] = named(new QRadioButton(L(vats[i]), pnlBottom), QStringLiteral("optVat(%1)").arg(i));
        group->addButton(optVat[i], i);
    }
    // The window starts on taxed because makeInvoices refuses to work on the choice 0.
    optVat[1]->setChecked(true);
    htTaxSn = named(new HCText(pnlBottom), L("htTaxSn"));
    htTaxSn->setAcceptType(AcceptNumber);
    // Six digits match the zero-padded width in which query and AddTaxRecords write the serial.
    htTaxSn->setMaxLength(6);
    htTaxSn->setFixedWidth(6 * 9 + 14);
    htTaxSn->setText(L("0"));
    lblCountRec = named(new QLabel(L("000"), pnlBottom), L("lblCountRec"));
    lblCountRec->setMinimumWidth(40);
    hdDate = named(new HCDateAdv(pnlBottom), L("hdDate"));
    btnRecAdd = commandButton(L("계산서 처리 F2"), L("btnRecAdd"), pnlBottom);
    btnRecDel = commandButton(L("계산서 삭제 F4"), L("btnRecDel"), pnlBottom);
    // This agrees with chkRePrn starting unticked. rePrnChanged swaps the two buttons from then
    // on.
    btnRecDel->setEnabled(false);
}

void FrmTax_buy::layoutControls() {
    auto label = [](const char* s, QWidget* parent) { return new QLabel(QString::fromUtf8(s), parent); };
    fbCust->setMinimumWidth(200);
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    auto* top = hbox({label("거래처:", pnlTop), fbCust, label("기간:", pnlTop), hmDate, chkRePrn, stretch,
                      btnQuery, btnExcel, btnClose});
    top->setContentsMargins(3, 3, 3, 3);
    pnlTop->setLayout(top);
    auto* vat = new QFrame(pnlBottom);
    vat->setFrameShape(QFrame::StyledPanel);
    auto* vatRow = hbox({optVat[0], optVat[1], optVat[2]}, 6);
    vatRow->setContentsMargins(4, 1, 4, 1);
    // Setting the layout moves the radio buttons from pnlBottom, where they were created, into
    // this frame.
    vat->setLayout(vatRow);
    hdDate->setMinimumWidth(hdDate->sizeHint().width());
    auto* bottom = hbox({chkAllSel, vat, label("일련번호:", pnlBottom), htTaxSn, label("선택수:", pnlBottom),
                         lblCountRec, label("발행일:", pnlBottom), hdDate,
                         label("(계산서 처리시 적용)", pnlBottom), stretch, btnRecAdd, btnRecDel});
    bottom->setContentsMargins(3, 3, 3, 3);
    pnlBottom->setLayout(bottom);
    stackStripsOverList(this, {pnlTop}, pnlList, {pnlBottom});
    resize(1020, 613);  // 15300 x 9195 twips
}

void FrmTax_buy::connectControls() {
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnQuery, &QPushButton::clicked, this, [this] { query(); });
    connect(btnExcel, &QPushButton::clicked, this,
            [this] { exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true); });
    connect(btnRecAdd, &QPushButton::clicked, this, [this] { makeInvoices(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { deleteInvoices(); });
    // The toggled signal also fires when code changes the box. makeInvoices relies on this to
    // switch to the processed list, and openFor has to block it.
    connect(chkRePrn, &QCheckBox::toggled, this, [this] { rePrnChanged(); });
    // The clicked signal fires for the user only, so query can untick the box and activateOnce can
    // tick it without starting selectAll.
    connect(chkAllSel, &QCheckBox::clicked, this, [this](bool on) { selectAll(on); });
    for (QRadioButton* o : optVat)
        connect(o, &QRadioButton::clicked, this, [this] {
            if (isVisible()) query();
        });
    connectSpreadListGrid(this, *spList);
    // Ticks by the user and those set through setMark both arrive here, so the count and the row
    // colour are kept in one place. Row 0 and below are not list rows.
    connect(spList, &SpreadGrid::buttonClicked, this, [this](int c, int row, int) {
        if (c == Mark && row > 0) markChanged(row, marked(*spList, row));
    });
    connect(spList, &SpreadGrid::blockSelected, this, [this](int, int row, int col2, int row2) {
        if (row <= 0 || row2 <= 0) return;
        // Each row of the block is flipped by itself: rows marked, unmarked, marked become
        // unmarked, marked, unmarked. setMark passes over the sum rows in between.
        for (int r = std::min(row, row2); r <= std::max(row, row2); ++r) setMark(r, !marked(*spList, r));
        spList->setActiveCell(col2, row2);
    });
    connect(spList, &SpreadGrid::dblClick, this, [this](int c, int row) { dblClickCell(c, row); });
    connect(spList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) { gridKey(k.key, k.consumed); });
    frame().addKey(QKeySequence(Qt::Key_F2), [this] {
        if (btnRecAdd->isEnabled()) makeInvoices();
    });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { fbCust->txtName()->setFocus(); });
    // No test of the button is needed here, since deleteInvoices itself returns at once in the
    // unprocessed list.
    frame().addKey(QKeySequence(Qt::Key_F4), [this] { deleteInvoices(); });
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { query(); });
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { btnExcel->click(); });
}

// Stores the request and leaves the listing to activateOnce. The day becomes both ends of the
// period.
void FrmTax_buy::openFor(const QString& date, const QString& custCode, const QString& custName,
                         bool processed) {
    hmDate->setText1(date);
    hmDate->setText2(date);
    // A blank code leaves the customer box as it was and does not ask for the automatic marking.
    if (!custCode.trimmed().isEmpty()) {
        fbCust->setText(custName);
        fbCust->setCode(custCode);
        m_bCalledSub = true;
    }
    // the processed list before the first activation: its quick path only lists and marks
    if (processed) {
        // With the signal blocked rePrnChanged does not run, so no query starts too early, and the
        // two buttons have to be switched by hand below.
        const QSignalBlocker quiet(chkRePrn);
        chkRePrn->setChecked(true);
        btnRecAdd->setEnabled(false);
        btnRecDel->setEnabled(true);
    }
    m_activatePending = true;
    // For a window already on screen the activation is queued, so it runs from the event loop
    // after the opener's call has returned.
    if (frame().shownOnce() && isVisible())
        QMetaObject::invokeMethod(
            this, [this] { activateOnce(); }, Qt::QueuedConnection);
}

// Acts on an opener's request once. With m_bCalledSub set it lists, marks everything and, in the
// unprocessed list, offers to make the invoices. Without it, it only lists, and only when openFor
// asked for the processed list.
void FrmTax_buy::activateOnce() {
    if (!m_bCalledSub) {
        if (m_activatePending && chkRePrn->isChecked()) query();
        m_activatePending = false;
        return;
    }
    // Both flags are cleared before the query and the question, so a further activation does not
    // repeat the request.
    m_bCalledSub = false;
    m_activatePending = false;
    query();
    chkAllSel->setChecked(true);
    // Ticking the box above by code emits no click, so the rows have to be marked explicitly.
    selectAll(true);
    // The marks have already been counted through markChanged, so an empty or failed listing
    // leaves 0 here and asks nothing.
    if (m_count != 0 && !chkRePrn->isChecked() &&
        msgAsk(QStringLiteral("선택된 자료를 계산서처리 하시겠습니까?"), QString(), true) == MsgYes)
        makeInvoices();
}

void FrmTax_buy::rePrnChanged() {
    const bool processed = chkRePrn->isChecked();
    btnRecAdd->setEnabled(!processed);
    btnRecDel->setEnabled(processed);
    query();
}

int FrmTax_buy::vatChoice() const {
    for (int i = 0; i < 3; ++i)
        if (optVat[i]->isChecked()) return i;
    return 0;
}

PurchaseTaxFilter FrmTax_buy::filter() const {
    PurchaseTaxFilter f;
    f.fromDate = hmDate->Text1();
    f.toDate = hmDate->Text2();
    f.office = appState().loginOffice;
    f.custCode = fbCust->code();
    f.vat = vatChoice();
    return f;
}

// Rebuilds the list from the current filter and drops all marks. Both refresh methods catch
// DbError themselves, so redraw and cursor are restored after a failed listing too.
void FrmTax_buy::query() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The active row is read before the grid is emptied, to return to it below.
    const int activeRow = spList->activeRow();
    spList->setRedraw(false);
    spList->setMaxRows(0);
    chkAllSel->setChecked(false);
    // The count is reset directly because removing the rows reports no unticking to markChanged.
    m_count = 0;
    if (chkRePrn->isChecked()) {
        Refresh_Sheet_Prn();
    } else {
        Refresh_Sheet_NoPrn();
        // The next serial is proposed for the year of the period's end, so 7 shows as 000007. The
        // processed list leaves the field alone, which keeps the last serial visible after
        // invoices were made.
        try {
            htTaxSn->setText(QStringLiteral("%1").arg(
                nextPurchaseSerial(mainDb(), appState().loginOffice, hmDate->Text2()), 6, 10,
                QLatin1Char('0')));
        } catch (const DbError& e) {
            showErrorInfo(e.sql(), e);
        }
    }
    // The former row is kept if it still exists: row 12 stays 12 in a list of 20 rows but becomes
    // 1 in a list of 8.
    if (spList->maxRows() > 0)
        spList->setActiveCell(Cust, activeRow >= 1 && activeRow <= spList->maxRows() ? activeRow : 1);
    lblCountRec->setText(QStringLiteral("0"));
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    if (spList->maxRows() > 0) spList->setFocus();
}

void FrmTax_buy::Refresh_Sheet_NoPrn() {
    // Cleared before the query so that a failed one leaves no old lines. m_lines and the grid must
    // be refilled together, because the row ids are indexes into m_lines.
    m_lines.clear();
    try {
        m_lines = listUnprocessedBuyLines(mainDb(), filter());
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    fillPurchaseTaxGrid(*spList, m_lines, false);
    if (m_lines.empty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

void FrmTax_buy::Refresh_Sheet_Prn() {
    m_lines.clear();
    try {
        m_lines = listProcessedBuyInvoices(mainDb(), filter());
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    // The last argument makes the subtotals go by invoice here, where the unprocessed list has
    // them by customer.
    fillPurchaseTaxGrid(*spList, m_lines, true);
    if (m_lines.empty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

// Serves as the test for a real line: the text is blank on subtotal and total rows. In the
// processed list it is a constant 1, so it does not identify a line there.
QString FrmTax_buy::GetRowSlipNo(int row) const {
    if (spList->maxRows() == 0) return QString();
    return spList->getText(LineCode, row).trimmed();
}

// Adds or subtracts one without looking at the former state, so every change of a mark must be
// reported exactly once.
void FrmTax_buy::markChanged(int row, bool on) {
    m_count += on ? 1 : -1;
    lblCountRec->setText(QString::number(m_count));
    spList->setBlockBackColor(1, row, Count, row, on ? QColor(254, 254, 186) : QColor(Qt::white));
}

// The one way for code to change a mark. Rows outside the grid, sum rows and rows already in the
// wanted state are skipped; setting an unchanged mark again could count the row twice.
void FrmTax_buy::setMark(int row, bool on) {
    if (row < 1 || row > spList->maxRows() || GetRowSlipNo(row).isEmpty() || marked(*spList, row) == on)
        return;
    spList->setCheck(Mark, row, on);  // reported as a click: markChanged
}

void FrmTax_buy::selectAll(bool on) {
    // The loop stops before the last row, which is the total row and carries no line code.
    for (int r = 1; r < spList->maxRows(); ++r) setMark(r, on);
}

// A double click on the mark column is left to the check box itself, which would otherwise be
// switched twice.
void FrmTax_buy::dblClickCell(int c, int row) {
    if (row < 1 || c == Mark || GetRowSlipNo(row).isEmpty()) return;
    const bool on = !marked(*spList, row);
    int first = row, last = row;
    // In the columns from customer to deal date the whole merged block follows the clicked row: if
    // that row was unmarked, all lines of the block become marked, even where some already were.
    if (c >= Cust && c <= DealDate) getMergeRowRange(*spList, row, c, first, last);
    for (int r = first; r <= last; ++r) setMark(r, on);
}

void FrmTax_buy::gridKey(int key, bool& consumed) {
    if (key == Qt::Key_Delete) {
        // Delete is consumed in both lists, although deleteInvoices does nothing in the
        // unprocessed one.
        consumed = true;
        deleteInvoices();
        return;
    }
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const int row = spList->activeRow();
    // On the mark column the key is not consumed and stays with the grid.
    if (spList->activeCol() == Mark) return;
    consumed = true;
    if (!GetRowSlipNo(row).isEmpty()) setMark(row, !marked(*spList, row));
}
