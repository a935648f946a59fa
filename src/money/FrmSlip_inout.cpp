/*
 * Shows the cash book as an editable grid with a running balance and a one-row total strip beneath
 * it. QuerySheet turns the search fields into a filter, loads the matching lines and lays them
 * out: row 1 is the balance carried forward, booked lines start at row 2, and the last row is an
 * empty one for entry. CalcBalance and SetSumFormulas rely on that layout and refresh the balances
 * and the totals. Grid signals are wired in buildLayout to the editing methods, which share the
 * column order of Col and the remembered start text of a cell. The strip copies the list's column
 * widths and hidden flags, so it is realigned when columns are shown or hidden.
 */
#include "money/FrmSlip_inout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "grid/cFpPreview.h"
#include "money/CashBookLink.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmSlipInout = QStringLiteral("FrmSlip_inout");
const QString kUserColumnsKey = QStringLiteral("경비관리_사용자사용처입력");
const QString kTransferKey = QStringLiteral("경비관리_대체입력");
const QColor kIncomeText(0, 80, 250);
const QColor kOpenBack(255, 255, 255);
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
}  // namespace

FrmSlip_inout::FrmSlip_inout(QWidget* parent)
    : FormWindow(FormSpec{kFrmSlipInout, QStringLiteral("경비 입출 관리"), QString(), QString()}, parent) {
    // The widgets must exist before InitSheet sets up the grids, and the columns must exist before
    // the saved settings show or hide them.
    buildLayout();
    InitSheet();
    {
        // The toggled handler is already connected, and it would run showUserColumns a second
        // time. The direct call below is still needed, because setChecked emits nothing when the
        // state does not change.
        const QSignalBlocker block(chkUseDetail);
        const bool users =
            getSetting(kConfigFormSection, kUserColumnsKey, QStringLiteral("0")) == QLatin1String("1");
        chkUseDetail->setChecked(users);
        showUserColumns(users);
    }
    showTransferColumn(getSetting(kConfigFormSection, kTransferKey, QStringLiteral("0")) ==
                       QLatin1String("1"));
    // Position 2 is the entry for income and outlay together, so the first list is not narrowed to
    // one side.
    cmbGubun->setCurrentIndex(2);
    hmDate->ToDay();
    fillAccountCombo(cmbAcnt, true);
    fillOffices();
    // Users who are not administrators stay on the office that fillOffices has selected, their
    // login office.
    hcmbBPlace->setEnabled(appState().isAdmin());
    try {
        m_subCodes = loadCashSubCodes(mainDb(), appState().loginOffice);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    frame().loadLayout();
    m_lastEntryDate = today();
    // The first query waits until the window is shown, because QuerySheet moves the focus and
    // starts the cell editor only on a visible grid. Pending events are handled first, so the
    // window can paint before the database read.
    frame().onFirstShow([this] {
        QApplication::processEvents();
        QuerySheet();
        setImeHangul(true, this);
    });
}

FrmSlip_inout::~FrmSlip_inout() = default;

void FrmSlip_inout::buildLayout() {
    pnlTop = frame().named(new QWidget(this), QStringLiteral("pnlTop"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    hcmbBPlace = frame().named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hmDate = frame().named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    cmbAcnt = frame().named(new QComboBox(pnlTop), QStringLiteral("cmbAcnt"));
    cmbAcnt->setEditable(true);
    cmbAcnt->setMinimumWidth(120);
    HCTxtDetail = frame().named(new HCText(pnlTop), QStringLiteral("HCTxtDetail"));
    HCTxtDetail->setAutoTab(false);
    cmbGubun = frame().named(new QComboBox(pnlTop), QStringLiteral("cmbGubun"));
    cmbGubun->addItems({QStringLiteral("수입만"), QStringLiteral("지출만"), QStringLiteral("수입지출")});
    chkUseDetail =
        frame().named(new QCheckBox(QStringLiteral("사용처입력"), pnlTop), QStringLiteral("chkUseDetail"));
    top->addWidget(new QLabel(QStringLiteral("검색조건"), pnlTop));
    top->addWidget(new QLabel(QStringLiteral("사업장:"), pnlTop));
    top->addWidget(hcmbBPlace);
    top->addWidget(new QLabel(QStringLiteral("기간:"), pnlTop));
    top->addWidget(hmDate);
    top->addWidget(new QLabel(QStringLiteral("계정:"), pnlTop));
    top->addWidget(cmbAcnt);
    top->addWidget(new QLabel(QStringLiteral("내역:"), pnlTop));
    top->addWidget(HCTxtDetail, 1);
    top->addWidget(cmbGubun);
    top->addWidget(chkUseDetail);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    // Each call also adds the button to the row, so the order of the calls below is the order on
    // screen.
    auto button = [this, buttons](const QString& caption, const QString& name) {
        QPushButton* b = commandButton(caption, name, this);
        buttons->addWidget(b);
        return b;
    };
    bntHelpmark = button(QStringLiteral("?"), QStringLiteral("bntHelpmark"));
    bntHelpmark->setFixedWidth(28);
    buttons->addStretch(1);
    btnRecDel = button(QStringLiteral("삭제 F4"), QStringLiteral("btnRecDel"));
    btnQuery = button(QStringLiteral("조회 F5"), QStringLiteral("btnQuery"));
    btnAccount = button(QStringLiteral("계정 F6"), QStringLiteral("btnAccount"));
    btnPrint = button(QStringLiteral("인쇄 F7"), QStringLiteral("btnPrint"));
    btnExcel = button(QStringLiteral("엑셀 F8"), QStringLiteral("btnExcel"));
    btnList = button(QStringLiteral("현황 (&L)"), QStringLiteral("btnList"));
    btnClose = button(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"));

    spList = frame().named(new SpreadGrid(this), QStringLiteral("spList"));
    spTotal = frame().named(new SpreadGrid(this), QStringLiteral("spTotal"));
    // The strip has no headers, scroll bars or focus of its own; it follows the list through the
    // scroll connection made further down.
    spTotal->setColHeadersShow(false);
    spTotal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spTotal->setFocusPolicy(Qt::NoFocus);

    auto* root = new QVBoxLayout(this);
    root->addWidget(pnlTop);
    root->addLayout(buttons);
    root->addWidget(spList, 1);
    root->addWidget(spTotal);
    // The divisions are between whole numbers and drop the remainder: the window opens at 1020 by
    // 613 and cannot go below 309 by 333.
    resize(15300 / 15, 9195 / 15);
    setMinimumSize(4635 / 15, 5000 / 15);

    frame().addKey(QKeySequence(Qt::Key_F4), [this] { RecDelete(); });
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { QuerySheet(); });
    frame().addKey(QKeySequence(Qt::Key_F6), [this] { openAccountList(); });
    frame().addKey(QKeySequence(Qt::Key_F7), [this] { printList(); });
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { exportList(); });
    connect(btnRecDel, &QPushButton::clicked, this, &FrmSlip_inout::RecDelete);
    connect(btnQuery, &QPushButton::clicked, this, &FrmSlip_inout::QuerySheet);
    connect(btnAccount, &QPushButton::clicked, this, &FrmSlip_inout::openAccountList);
    connect(btnPrint, &QPushButton::clicked, this, &FrmSlip_inout::printList);
    connect(btnExcel, &QPushButton::clicked, this, &FrmSlip_inout::exportList);
    connect(btnList, &QPushButton::clicked, this, &FrmSlip_inout::showReport);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(bntHelpmark, &QPushButton::clicked, this, &FrmSlip_inout::showTransferHelp);
    // The visibility check keeps changes made while the constructor fills the boxes from starting
    // a query each time.
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        if (isVisible()) QuerySheet();
    });
    connect(cmbGubun, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible()) QuerySheet();
    });
    // The setting is written only for a change made in the visible window, while the columns
    // follow the box in either case.
    connect(chkUseDetail, &QCheckBox::toggled, this, [this](bool on) {
        if (isVisible())
            saveSetting(kConfigFormSection, kUserColumnsKey, on ? QStringLiteral("1") : QStringLiteral("0"));
        showUserColumns(on);
    });
    connect(spList->horizontalScrollBar(), &QScrollBar::valueChanged, spTotal->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(spList, &SpreadGrid::editMode, this, &FrmSlip_inout::spList_EditMode);
    connect(spList, &SpreadGrid::leaveCell, this, &FrmSlip_inout::onLeaveCell);
    connect(spList, &SpreadGrid::keyDown, this, &FrmSlip_inout::onGridKey);
    connect(spList, &SpreadGrid::buttonClicked, this, [this](int col, int row, int) {
        if (col != ColTransfer) return;
        // By the time of this signal the cell already holds its new state, so the text before the
        // click is rebuilt as the opposite: a cell now at 1 gives a start text of 0. cellEdited
        // then handles the click like a finished cell edit.
        m_editStartText =
            spList->getText(col, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
        cellEdited(col, row, true);
    });
    connectSpreadListGrid(this, *spList);
}

void FrmSlip_inout::fillOffices() {
    hcmbBPlace->Clear();
    // This entry is added without a code, which officeFilter reads as no restriction. It stays in
    // the list when the query below fails.
    hcmbBPlace->AddItem(QStringLiteral("[전체 사업장]"));
    try {
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT code, compname FROM office ORDER BY compname"));
        for (int r = 0; r < rs.rowCount(); ++r) hcmbBPlace->AddItem(rs.text(r, 1), -1, rs.text(r, 0));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    hcmbBPlace->FindCODE(QString::number(appState().loginOffice), true);
}

void FrmSlip_inout::InitSheet() {
    SpreadGrid& g = *spList;
    g.setMaxCols(ColCount);
    commonSpreadDesign(g, false, true, false, true, true);
    g.setOperationMode(SpreadOperation::RowMode);
    g.setEditorKeysReported(true);
    // The entries follow the Col enum one to one, from ColKey at 1 to ColOutlaySum at 16. A column
    // added or moved in one place must change in the other too, or texts and amounts land under
    // the wrong headings.
    setSpreadColumns(g, {{"Key", 6},
                         {"일자", 9.5},
                         {"구분코드", 6},
                         {"구분", 4.25},
                         {"상세구분코드", 6},
                         {"상세구분", 12},
                         {"계정", 16.12},
                         {"내역", 42.75},
                         {"사용자", 8},
                         {"사용처", 8},
                         {"지출", 11},
                         {"수입", 11},
                         {"잔액", 12},
                         {"대체", 4},
                         {"수입합계", 11},
                         {"지출합계", 11}});
    g.setCellType(ColTransfer, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    g.setHAlign(ColTransfer, -1, SpreadAlign::Center);
    g.setCellType(ColUser, -1, SpreadCellType::edit(50));
    g.setCellType(ColPlace, -1, SpreadCellType::edit(50));
    for (int c : {int(ColIncome), int(ColOutlay), int(ColBalance), int(ColIncomeSum), int(ColOutlaySum)})
        setNumberCell(g, c, appState().options.amountDecimals(), true, -1, true);
    lockSpreadColumn(g, ColKindText, false, true);
    lockSpreadColumn(g, ColBalance, false, true);
    // These columns stay hidden and locked because the code works with them: the key identifies
    // the record, the two codes are copied into new entry rows, and the sum columns carry the
    // formulas behind the total strip.
    for (int c : {int(ColKey), int(ColKind), int(ColSub), int(ColIncomeSum), int(ColOutlaySum)}) {
        g.setLock(c, -1, true);
        g.setColHidden(c, true);
    }
    hideSpreadColumnInto(g, ColSubName, ColAccount, true);
    hideSpreadColumnInto(g, ColKindText, ColDetail, true);
    for (int c : {int(ColUser), int(ColPlace), int(ColTransfer)}) g.setColHidden(c, true);
    g.setColMerge(ColDate, SpreadMerge::Always);
    for (int c = ColKind; c <= ColAccount; ++c) g.setColMerge(c, SpreadMerge::Restricted);

    spTotal->setMaxRows(1);
    setupTotalSheet(*spTotal, g, ColDate);
    setNumberCell(*spTotal, ColIncome, appState().options.amountDecimals(), true, -1, true);
    setNumberCell(*spTotal, ColOutlay, appState().options.amountDecimals(), true, -1, true);
    // A row height of 13.5 gives 18 after scaling and 24 with the margin. The fixed 24 serves when
    // the grid reports no height.
    spTotal->setFixedHeight(spTotal->rowHeight(1) > 0 ? int(spTotal->rowHeight(1) * 96 / 72) + 6 : 24);
}

void FrmSlip_inout::showUserColumns(bool show) {
    hideSpreadColumnInto(*spList, ColPlace, ColDetail, !show);
    hideSpreadColumnInto(*spList, ColUser, ColDetail, !show);
    alignTotalStrip();
}

void FrmSlip_inout::showTransferColumn(bool show) {
    hideSpreadColumnInto(*spList, ColTransfer, ColDetail, !show);
    alignTotalStrip();
}

// The strip keeps its amount columns under the list's.
void FrmSlip_inout::alignTotalStrip() {
    // Copying by column number makes sense only while both grids have the same number of columns.
    if (spTotal->maxCols() != spList->maxCols()) return;
    for (int c = 0; c <= spList->maxCols(); ++c) {
        if (c > 0) spTotal->setColHidden(c, spList->colHidden(c));
        // Column 0, the row header, is copied every time. A hidden column keeps its earlier width
        // in the strip, since only its hidden flag matters then.
        if (c == 0 || !spList->colHidden(c)) spTotal->setColWidth(c, spList->colWidth(c));
    }
}

int FrmSlip_inout::officeFilter() const {
    const QString code = hcmbBPlace->Text2();
    // -1 stands for all offices; it comes from the first entry of the box, which has no code.
    return code.isEmpty() ? -1 : code.toInt();
}

CashBookFilter FrmSlip_inout::filter() const {
    CashBookFilter f;
    f.from = hmDate->Text1();
    f.to = hmDate->Text2();
    f.office = officeFilter();
    f.account = cmbAcnt->currentText();
    f.detail = HCTxtDetail->text();
    const int side = cmbGubun->currentIndex();
    // Only positions 0 and 1 restrict the side; any other one, including -1 for no selection,
    // gives both.
    f.side = side == 0 ? CashBookSide::IncomeOnly : side == 1 ? CashBookSide::OutlayOnly : CashBookSide::Both;
    return f;
}

void FrmSlip_inout::QuerySheet() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    g.setRedraw(false);
    g.setMaxRows(0);
    const CashBookFilter f = filter();
    CashBookListing listing;
    bool listed = true;
    try {
        listing = loadCashBook(mainDb(), f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        listed = false;
    }
    // When the list cannot be read, the carried balance is asked for separately, so row 1 still
    // gets a figure and the entry row can be added below it.
    if (!listed) listing.carried = getCashBookPrevBaln(f.from, 0, 0, f.account, f.office);
    // Row 1 is the carried balance, so line i of the zero-based list goes to row i + 2. Three
    // lines fill rows 2 to 4, and AddInputRow then adds row 5.
    g.setMaxRows(1 + int(listing.lines.size()));
    g.setText(ColDate, 1, QStringLiteral("[전기이월]"));
    g.setValue(ColBalance, 1, listing.carried);
    g.setBlockLock(1, 1, ColCount, 1, true);
    g.setBlockForeColor(1, 1, ColCount, 1, kIncomeText);
    for (int i = 0; i < int(listing.lines.size()); ++i) fillRow(i + 2, listing.lines[size_t(i)].row);
    if (listing.lines.empty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    // The entry row has to come before CalcBalance, which leaves out the last row: without it the
    // last booked line would get no balance. It also has to come after the lines are filled, as it
    // copies the kind from the row above.
    AddInputRow();
    CalcBalance(2);
    SetSumFormulas();
    g.setRedraw(true);
    // The cursor lands on the account of the entry row, the cell whose choice starts a new record.
    g.setActiveCell(ColAccount, g.maxRows());
    if (g.isVisible()) {
        g.setFocus();
        if (!g.isEditing()) g.startEdit();
    }
    // Qt stacks override cursors, so an early return added above must restore the cursor too, or
    // the wait cursor stays.
    QApplication::restoreOverrideCursor();
}

void FrmSlip_inout::fillRow(int row, const CashBookRecord& r) {
    SpreadGrid& g = *spList;
    g.setText(ColKey, row, QString::number(r.code));
    g.setText(ColDate, row, r.sdate);
    g.setText(ColKind, row, QString::number(r.ctype));
    g.setText(ColKindText, row, cashKindText(r.ctype));
    g.setText(ColSub, row, QString::number(r.subcode));
    g.setText(ColSubName, row, m_subCodes.nameOf(r.ctype, r.subcode));
    g.setText(ColAccount, row, r.acntname);
    g.setText(ColDetail, row, r.detail);
    g.setText(ColUser, row, r.uname);
    g.setText(ColPlace, row, r.cname);
    g.setText(ColTransfer, row, r.transfer != 0 ? QStringLiteral("1") : QString());
    // Zero amounts are left blank instead of shown as 0. A row with income is coloured across all
    // its columns.
    if (r.income != 0) {
        g.setValue(ColIncome, row, r.income);
        g.setBlockForeColor(1, row, ColCount, row, kIncomeText);
    }
    if (r.outlay != 0) g.setValue(ColOutlay, row, r.outlay);
    const bool income = r.income != 0, outlay = r.outlay != 0;
    // A line with an amount on one side only has the other side locked. Income 5000 with outlay 0
    // leaves income open and locks outlay; with both zero or both filled, both stay open.
    setAmountLocks(row, !(outlay && !income), !(income && !outlay));
}

// The lock and the background are set together, so a cell's colour keeps telling whether it can be
// typed in.
void FrmSlip_inout::setAmountLocks(int row, bool incomeOpen, bool outlayOpen) {
    SpreadGrid& g = *spList;
    g.setLock(ColIncome, row, !incomeOpen);
    g.setBackColor(ColIncome, row, incomeOpen ? kOpenBack : lockedBackColor());
    g.setLock(ColOutlay, row, !outlayOpen);
    g.setBackColor(ColOutlay, row, outlayOpen ? kOpenBack : lockedBackColor());
}

// Appends the blank row for the next entry, dated with m_lastEntryDate. No key is written, since
// there is no record behind the row yet.
void FrmSlip_inout::AddInputRow() {
    SpreadGrid& g = *spList;
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    g.setText(ColDate, row, m_lastEntryDate);
    const int above = row - 1;
    // Kind and detail kind are taken over from the line above, so similar entries can be typed in
    // a row. Row 1 is the carried balance and has no kind to copy, so an empty list starts with
    // cash. The loop needs ColKind to ColSubName to stay next to each other in Col.
    if (above >= 2 && g.getNumber(ColKind, above) != 0) {
        for (int c = ColKind; c <= ColSubName; ++c) g.setText(c, row, g.getText(c, above));
    } else {
        g.setText(ColKind, row, QString::number(CashMoney));
        g.setText(ColKindText, row, cashKindText(CashMoney));
        g.setText(ColSub, row, QStringLiteral("1"));
        g.setText(ColSubName, row, cashKindText(CashMoney));
    }
    setAmountLocks(row, true, true);
    SetSumFormulas();
}

// Recomputes the running balance from startRow down, beginning with the balance of the row above,
// which must already be right. With 10000 carried, an income of 3000 in row 2 gives 13000 and an
// outlay of 500 in row 3 gives 12500. A start below 2 is raised to 2 to keep the carried balance,
// and the last row is left out because it is the entry row.
void FrmSlip_inout::CalcBalance(int startRow) {
    SpreadGrid& g = *spList;
    if (startRow < 2) startRow = 2;
    double balance = g.getNumber(ColBalance, startRow - 1);
    for (int r = startRow; r < g.maxRows(); ++r) {
        balance += g.getNumber(ColIncome, r) - g.getNumber(ColOutlay, r);
        g.setValue(ColBalance, r, balance);
    }
}

void FrmSlip_inout::SetSumFormulas() {
    SpreadGrid& g = *spList;
    if (g.maxRows() == 0) return;
    setColumnSumFormula(g, ColIncome, ColIncomeSum);
    setColumnSumFormula(g, ColOutlay, ColOutlaySum);
    // The formulas must be evaluated before their results are read from row 1 of the hidden sum
    // columns into the strip.
    g.recalc();
    spTotal->setValue(ColIncome, 1, g.getNumber(ColIncomeSum, 1));
    spTotal->setValue(ColOutlay, 1, g.getNumber(ColOutlaySum, 1));
}

qint64 FrmSlip_inout::GetRowCode(int row) const {
    if (spList->maxRows() == 0) return 0;
    // -2 asks for the row of the active cell. An empty grid has already returned 0 above.
    if (row == -2) row = spList->activeRow();
    return qint64(svc::textValue(spList->getText(ColKey, row)));
}

// Hands the grid to the preview as it stands, without a new query; the period line is read from
// the two date fields.
void FrmSlip_inout::printList() {
    fpPreviewInstance().SpreadPreview(spList, kFrmSlipInout, QStringLiteral("경비입출 현황"), QString(),
                                      QStringLiteral("( 검색기간: ") + hmDate->Text1() +
                                          QStringLiteral(" ~ ") + hmDate->Text2() + QStringLiteral(" )"),
                                      2, 0.3, 0.25, 0.5, 0.5, true, 1, QString(), false);
}

void FrmSlip_inout::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}

void FrmSlip_inout::showReport() {
    const QString name = QStringLiteral("FrmRPT_cashbook");
    // An open report window is brought to the front instead of opening a second one. The name is
    // compared without regard to case, and nothing opens when the registry returns no window.
    for (QWidget* w : loadedForms())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            formFocus(w);
            return;
        }
    if (QWidget* w = windowRegistry().create(name)) openBeside(w, this);
}

void FrmSlip_inout::showTransferHelp() {
    const QString gap = QStringLiteral("\r\n\r\n");
    msgInfo(QStringLiteral("대체는 수입과 지출 등의 변동이 없는 거래(대체거래)를 기입하는 전표입니다.") +
            gap + QStringLiteral("예를 들어 통장간 이체, 어음만기입금, 카드대금 입금등입니다.") + gap +
            QStringLiteral("각 줄의 대체칸에 체크해 두면 일계표등의 관련 보고서 조회시 제외됩니다."));
}
