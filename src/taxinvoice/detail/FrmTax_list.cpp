// The tax invoice detail list: controls, the query with its totals, print and export.
#include "taxinvoice/detail/FrmTax_list.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/CodeCombos.h"
#include "controls/FieldRows.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ListWindowLayout.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "grid/cFpPreview.h"

using namespace listcol;

namespace {
QComboBox* fixedList(QWidget* parent, std::initializer_list<const char*> items, int start) {
    auto* c = new QComboBox(parent);
    for (const char* i : items) c->addItem(QString::fromUtf8(i));
    c->setCurrentIndex(start);
    return c;
}
}  // namespace

FrmTax_list::FrmTax_list(QWidget* parent)
    : FormWindow(FormSpec{QStringLiteral("FrmTax_list"), QStringLiteral("세금계산서 상세내역"), QString(),
                          QString()},
                 parent) {
    // Controls get their first values before connectControls, so that setting the month and the
    // office starts no query. The constructor itself runs none.
    buildControls();
    layoutControls();
    hmDate->ThisMonth();
    fillOfficeCombo(*hcmbBPlace, true);
    // A user who is neither administrator nor covered by the sharing option cannot change the
    // office; filter() sees the disabled combo and uses the login office instead of its entry.
    hcmbBPlace->setEnabled(appState().isAdmin() || appState().options.shareTaxInvoices() == 1);
    setupGrid();
    connectControls();
    frame().loadLayout();
}

void FrmTax_list::buildControls() {
    auto named = [this](auto* w, const QString& name) { return frame().named(w, name); };
    auto L = [](const char* s) { return QString::fromUtf8(s); };
    pnlTop = named(new QFrame(this), L("pnlTop"));
    pnlTop1 = named(new QFrame(this), L("pnlTop1"));
    hmDate = named(new HCTerm(pnlTop), L("hmDate"));
    hcmbBPlace = named(new HCCombo(pnlTop), L("hcmbBPlace"));
    cboRoot = named(fixedList(pnlTop1, {"일반,임의", "일반만", "임의만"}, 0), L("cboRoot"));
    cmbCard = named(fixedList(pnlTop1, {"일반,카드", "일반만", "카드만"}, 0), L("cmbCard"));
    cboTaxType = named(fixedList(pnlTop1, {"과세/면세", "면세만", "과세만"}, 2), L("cboTaxType"));
    cboYoung = named(fixedList(pnlTop1, {"영수/청구", "청구만", "영수만"}, 0), L("cboYoung"));
    // Unlike the other lists this one has no entry for both kinds, so its index goes into the
    // filter unshifted: 0 purchases, 1 sales.
    cboBMode = named(fixedList(pnlTop1, {"매입", "매출"}, 1), L("cboBMode"));
    fbUser = named(new ucFindBox(pnlTop1), L("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setText(QString());
    fbCust = named(new ucFindBox(pnlTop1), L("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setFilterVal(L("2"));
    fbCust->setUseMultiSelect(true);
    fbCust->setText(QString());
    btnQuery = commandButton(L("조회 F5"), L("btnQuery"), pnlTop);
    btnPrint = commandButton(L("인쇄 F7"), L("btnPrint"), pnlTop);
    btnExcel = commandButton(L("엑셀 F8"), L("btnExcel"), pnlTop);
    btnClose = commandButton(L("닫기 &C"), L("btnClose"), pnlTop);
    const ListPanel listPanel = makeListPanel(this);
    pnlList = listPanel.panel;
    spList = listPanel.grid;
}

void FrmTax_list::layoutControls() {
    auto label = [](const char* s, QWidget* parent) { return new QLabel(QString::fromUtf8(s), parent); };
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    hcmbBPlace->setFixedWidth(140);
    auto* top = hbox({label("기간:", pnlTop), hmDate, label("사업장:", pnlTop), hcmbBPlace, stretch, btnQuery,
                      btnPrint, btnExcel, btnClose});
    top->setContentsMargins(3, 3, 3, 3);
    pnlTop->setLayout(top);
    fbUser->setFixedWidth(120);
    fbCust->setMinimumWidth(200);
    auto* top1 =
        hbox({label("구분:", pnlTop1), cboRoot, cmbCard, cboTaxType, cboYoung, cboBMode, LayoutItem::gap(12),
              label("담당자:", pnlTop1), fbUser, label("거래처:", pnlTop1), fbCust, stretch});
    top1->setContentsMargins(3, 0, 3, 3);
    pnlTop1->setLayout(top1);
    stackStripsOverList(this, {pnlTop, pnlTop1}, pnlList);
    resize(1020, 613);  // 15300 x 9195 twips
}

void FrmTax_list::setupGrid() {
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(Count);
    // The entries are matched to columns by position and have to follow the order of the listcol
    // constants that fillRow writes to; a column added in one place alone would put values under
    // the wrong heading.
    setSpreadColumns(
        g, {{"코드", 7.5},   {"사업자번호", 11}, {"거래처", 12},      {"대표자", 7},  {"발행일", 10.5},
            {"일련번호", 7}, {"거래일자", 10.5}, {"상품명/규격", 14}, {"단위", 4.5},  {"수량", 6},
            {"단가", 8},     {"공급가액", 10},   {"부가세", 9},       {"합계액", 10}, {"영수", 4.5},
            {"카드", 4.5},   {"임의", 4.5},      {"비고", 8},         {"E", 2.5},     {"etaxno", 6},
            {"ROWKEY1", 12}, {"ROWKEY2", 4},     {"구분코드", 4},     {"카드val", 4}});
    g.setColMerge(CustCode, SpreadMerge::Always);
    for (int c = CompSn; c <= DealDate; ++c) g.setColMerge(c, SpreadMerge::Restricted);
    const ProgramOptions& o = appState().options;
    setNumberCell(g, Qnt, o.qtyDecimals(), true, -1, true);
    setNumberCell(g, Price, o.priceDecimals(), true, -1, true);
    for (int c : {Amount, Vat, Total}) setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    // These columns hold the plain values behind what is shown, such as the row's code and seq and
    // the card and immd flags as numbers.
    for (int c = ETaxNo; c <= CardValue; ++c) g.setColHidden(c, true);
}

void FrmTax_list::connectControls() {
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnQuery, &QPushButton::clicked, this, [this] {
        Refresh_List();
        if (spList->maxRows() > 0) spList->setFocus();
    });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printList(); });
    connect(btnExcel, &QPushButton::clicked, this,
            [this] { exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true); });
    for (QComboBox* c : {cboRoot, cmbCard, cboTaxType, cboYoung, cboBMode})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (isVisible()) Refresh_List();
        });
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        if (isVisible()) officeChanged();
    });
    // A new customer only empties the grid, so that rows of the former choice do not stand under
    // the new name; the query waits for the next command or filter change.
    connect(fbCust, &ucFindBox::afterFind, this, [this](bool) { spList->setMaxRows(0); });
    connectSpreadListGrid(this, *spList);
    connect(spList, &SpreadGrid::dblClick, this, [this](int c, int row) { dblClickCell(c, row); });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { hmDate->setFocus(); });
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { btnQuery->click(); });
    frame().addKey(QKeySequence(Qt::Key_F7), [this] { printList(); });
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { btnExcel->click(); });
}

// The customer search is bound to the office, so the chosen customer is cleared before the query:
// it may not be among the new office's customers and would still narrow the list.
void FrmTax_list::officeChanged() {
    const QString office = hcmbBPlace->ListIndex() > 0 ? hcmbBPlace->Text2() : QStringLiteral("0");
    // The two null characters separate the parts of the filter value; office 3 gives "2", two
    // nulls, "3". They are appended as QChar because a C string would end at the first one.
    fbCust->setFilterVal(QStringLiteral("2") + QChar(0) + QChar(0) + office);
    fbCust->setText(QString());
    Refresh_List();
}

TaxDetailFilter FrmTax_list::filter() const {
    TaxDetailFilter f;
    f.fromDate = hmDate->Text1();
    f.toDate = hmDate->Text2();
    // The enabled test has to come first: a locked combo must not decide, whatever entry it shows.
    if (!hcmbBPlace->isEnabled())
        f.office = appState().loginOffice;
    else if (hcmbBPlace->ListIndex() > 0)
        f.office = hcmbBPlace->Text2().toInt();
    // Index 0 means no restriction and gives -1; the others drop by one to the value of the flag:
    // "카드만" at index 2 gives card 1.
    auto choice = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentIndex() - 1 : -1; };
    f.immd = choice(cboRoot);
    f.card = choice(cmbCard);
    f.taxType = choice(cboTaxType);
    f.recved = choice(cboYoung);
    f.part = cboBMode->currentIndex();
    f.chargeCode = fbUser->code();
    // A single customer code wins over a multiple selection; with neither, custCodes is left
    // untouched.
    if (!fbCust->code().isEmpty())
        f.custCodes = QStringList{fbCust->code()};
    else if (fbCust->GetMultiSelCount() > 0)
        f.custCodes = fbCust->multiCodes();
    return f;
}

// Writes one line into a grid row counted from 1. The row must exist and be fresh: a zero quantity
// or the default colour of a flag is left out here, not reset.
void FrmTax_list::fillRow(int row, const TaxDetailLine& l) {
    SpreadGrid& g = *spList;
    // Gives CompSn and CeoName, which lie in the merged columns, a blank in place of an empty
    // cell.
    auto orBlank = [](const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; };
    g.setText(CustCode, row, l.custCode);
    g.setText(CompSn, row, orBlank(l.compsn));
    g.setText(CustName, row, l.custName);
    g.setText(CeoName, row, orBlank(l.ceoName));
    g.setText(IssueDate, row, l.issueDate);
    // Pads to six digits, 42 to "000042"; a longer number is shown in full.
    g.setText(Serial, row, QStringLiteral("%1").arg(l.serial, 6, 10, QLatin1Char('0')));
    g.setText(DealDate, row, l.dealDate);
    g.setText(Item, row, l.item);
    g.setText(Unit, row, l.unit);
    // Zero quantity and price leave the cell empty, while the amounts below are written even when
    // 0.
    if (l.qnt != 0) g.setValue(Qnt, row, l.qnt);
    if (l.price != 0) g.setValue(Price, row, l.price);
    g.setValue(Amount, row, l.amount);
    g.setValue(Vat, row, l.vat);
    g.setValue(Total, row, l.amount + l.vat);
    g.setText(Recved, row, l.recved == 0 ? QStringLiteral("청구") : QStringLiteral("영수"));
    if (l.recved == 0) g.setForeColor(Recved, row, QColor(0, 0, 255));
    ShowCardFlag(row, l.card);
    g.setText(Immd, row, l.immd == 1 ? QStringLiteral("임의") : QStringLiteral("일반"));
    if (l.immd == 1) g.setForeColor(Immd, row, QColor(0, 0, 255));
    g.setText(Remark, row, l.remark);
    g.setText(ETax, row, l.etax > 0 ? QStringLiteral("○") : QString());
    g.setText(ETaxNo, row, QString::number(l.etax));
    g.setText(RowKey1, row, l.code);
    g.setText(RowKey2, row, QString::number(l.seq));
    g.setText(ImmdCode, row, QString::number(l.immd));
}

// Keeps the hidden number and the shown word in step. The colour is set in both cases, so the
// method also suits a row that showed the other state before.
void FrmTax_list::ShowCardFlag(int row, int card) {
    spList->setText(CardValue, row, QString::number(card));
    spList->setText(Card, row, card != 0 ? QStringLiteral("카드") : QStringLiteral("일반"));
    spList->setForeColor(Card, row, card != 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

void FrmTax_list::Refresh_List() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Has to be read before the rows are removed below, which would lose the position.
    const int activeRow = spList->activeRow();
    spList->setRedraw(false);
    spList->setMaxRows(0);
    std::vector<TaxDetailLine> lines;
    try {
        // A failing query leaves lines empty, and the error goes no further than this method, so
        // redraw and cursor are restored below in that case too.
        lines = listTaxDetailLines(mainDb(), filter());
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    spList->setMaxRows(int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) fillRow(int(i) + 1, lines[i]);
    if (!lines.empty()) {
        // Done before the total rows are added, so maxRows is the number of detail lines: an old
        // position of 12 with 8 lines now falls back to row 1.
        spList->setActiveCell(CustName, activeRow >= 1 && activeRow <= spList->maxRows() ? activeRow : 1);
        addTotals(lines);
    } else if (isVisible()) {
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    }
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void FrmTax_list::addTotals(const std::vector<TaxDetailLine>& lines) {
    // The total row goes in first and is then the last row, which is how it is found below. The
    // subtotals follow because inserting them moves rows.
    addTotalRow(*spList, CustCode, true, QStringLiteral("[합 계]"), totalRowColor());
    // the sums of the lines as values: the subtotal rows inserted next stay out of them
    double qnt = 0, amount = 0, vat = 0;
    // Unit prices are not summed. Amounts 10000 and 20000 with vat 1000 and 2000 give 30000, 3000
    // and a Total of 33000.
    for (const TaxDetailLine& l : lines) {
        qnt += l.qnt;
        amount += l.amount;
        vat += l.vat;
    }
    const int total = spList->maxRows();
    spList->setValue(Qnt, total, qnt);
    spList->setValue(Amount, total, amount);
    spList->setValue(Vat, total, vat);
    spList->setValue(Total, total, amount + vat);
    SubTotalSpec s;
    s.keyCol = CustCode;
    s.sumCols = {Qnt, Amount, Vat, Total};
    s.lastIndex = 3;
    s.captionCol = IssueDate;
    s.totalRow = true;
    s.caption = QStringLiteral("[소 계]");
    insertSubTotal(*spList, s);
}

// Optional parts bring their own leading comma, so that leaving out the user or the office keeps
// the text well formed: with neither it reads "( 기간: from ~ to, 매출 과세만 )".
QString FrmTax_list::printHeading() const {
    QString h = QStringLiteral("( 기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2();
    if (!fbUser->text().isEmpty()) h += QStringLiteral(", 담당자: ") + fbUser->text();
    if (hcmbBPlace->ListIndex() > 0) h += QStringLiteral(", ") + hcmbBPlace->Text();
    return h + QStringLiteral(", ") + cboBMode->currentText() + QLatin1Char(' ') + cboTaxType->currentText() +
           QStringLiteral(" )");
}

void FrmTax_list::printList() {
    fpPreviewInstance().SpreadPreview(spList, QStringLiteral("FrmTax_list"), windowTitle(),
                                      appState().companyName, printHeading(), 2, 0.4, 0.3, 0.5, 0.5, true, 1,
                                      QString(), false);
}
