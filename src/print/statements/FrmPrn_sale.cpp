// The statement issuing window: controls, settings, the query and the fill.
#include "print/statements/FrmPrn_sale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/FieldRows.h"
#include "controls/HCTerm.h"
#include "controls/ListWindowLayout.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "print/statements/ReceivableSheets.h"
#include "print/statements/StatementBands.h"
#include "print/statements/StatementGrid.h"
#include "print/statements/StatementWindowRunUi.h"
#include "services/Authority.h"
#include "services/ServiceSql.h"

namespace {
// One key for each sort box, ending in its index 0 or 1.
QString sortKey(int i) { return QStringLiteral("거래명세표_정렬") + QString::number(i); }
const QString kSlipRemarkKey = QStringLiteral("거래명세표_비고직접입력");
const QString kReturnedKey = QStringLiteral("거래명세표_기간전반품내역포함");
}  // namespace

// The header only forward-declares the types held by its unique_ptr members, so the destructor has
// to be defined here, where they are complete.
FrmPrn_sale::~FrmPrn_sale() = default;

// Controls come first, then the stored settings and today's date, then the grid's columns, and
// only then the signal connections. The saved window layout is applied last, once everything it
// may refer to exists.
FrmPrn_sale::FrmPrn_sale(QWidget* parent)
    : FormWindow(
          FormSpec{QStringLiteral("FrmPrn_sale"), QStringLiteral("거래명세표 발행"), QString(), QString()},
          parent) {
    // Wrapped in a replaceable function so that a caller can put its own rights check in place
    // before the issued view is ticked.
    rightsCheck = [](const QString& key, const QString& caption) { return passAuthority(key, caption); };
    buildControls();
    loadSettings();
    hmDate->ToDay();
    setupStatementGrid(*spList, appState().options);
    connectControls();
    frame().loadLayout();
    // A missing office row or a failed query only brings up a message; the window still opens and
    // can be used.
    try {
        if (mainDb()
                .query(QStringLiteral("SELECT code FROM office WHERE code = ?"), {appState().loginOffice})
                .rowCount() == 0)
            msgInfo(QStringLiteral("공급자정보를 구할수 없습니다."));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    m_loading = false;
}

// Creates the controls under their fixed object names and arranges them in two strips above the
// list. Nothing is connected here, and the choices that depend on stored settings follow in
// loadSettings.
void FrmPrn_sale::buildControls() {
    auto named = [this](auto* w, const char* name) { return frame().named(w, QString::fromLatin1(name)); };
    pnlTop = named(new QFrame(this), "pnlTop");
    pnlTop2 = named(new QFrame(this), "pnlTop2");
    hmDate = named(new HCTerm(pnlTop), "hmDate");
    fbCust = named(new ucFindBox(pnlTop), "fbCust");
    fbCust->setFindType(0);
    fbCust->setUseMultiSelect(true);
    fbCust->setCodeShow(false);
    // The sales side's customer filter, matching m_iBusiMode = 1; SetBuyMode changes both
    // together.
    fbCust->setFilterVal(QStringLiteral("1"));
    fbConst = named(new ucFindBox(pnlTop), "fbConst");
    fbConst->setFindType(6);
    fbConst->setText(QStringLiteral("현장명"));
    btnQuery = commandButton(QStringLiteral("조회 F5"), QStringLiteral("btnQuery"), pnlTop);
    btnPrint = commandButton(QStringLiteral("발행 F7"), QStringLiteral("btnPrint"), pnlTop);
    btnExcel = commandButton(QStringLiteral("엑셀 F8"), QStringLiteral("btnExcel"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    chkAllSel = named(new QCheckBox(QStringLiteral("전체선택(&A)"), pnlTop2), "chkAllSel");
    chkSlipBigo = named(new QCheckBox(QStringLiteral("비고직접입력"), pnlTop2), "chkSlipBigo");
    chkRePrn = named(new QCheckBox(QStringLiteral("발행내역(&L)"), pnlTop2), "chkRePrn");
    chkReturnedView =
        named(new QCheckBox(QStringLiteral("기간전 반품내역 포함"), pnlTop2), "chkReturnedView");
    for (int i = 0; i < 2; ++i)
        cmbSort[i] = frame().named(new QComboBox(pnlTop2), QStringLiteral("cmbSort(%1)").arg(i));
    cmbSort[0]->addItems({QStringLiteral("거래처명"), QStringLiteral("거래번호")});
    cmbSort[1]->addItems({QStringLiteral("전표코드"), QStringLiteral("상품명"), QStringLiteral("적재위치")});
    btnRecDel = commandButton(QStringLiteral("삭제 F4"), QStringLiteral("btnRecDel"), pnlTop2);
    btnPrnForm = commandButton(QStringLiteral("양식인쇄"), QStringLiteral("btnPrnForm"), pnlTop2);
    btnSetupPrint = commandButton(QStringLiteral("인쇄설정"), QStringLiteral("btnSetupPrint"), pnlTop2);
    lblCountRec = named(new QLabel(QStringLiteral("000"), pnlTop2), "lblCountRec");
    lblCountRec->setMinimumWidth(40);
    const ListPanel listPanel = makeListPanel(this);
    pnlList = listPanel.panel;
    spList = listPanel.grid;
    // printing is offered for the layouts with bands
    for (QPushButton* b : {btnPrint, btnSetupPrint}) b->setVisible(anyStatementBands());
    // Deleting and the first sort box serve the issued view only; rePrnClicked enables them with
    // its tick.
    btnRecDel->setEnabled(false);
    cmbSort[0]->setEnabled(false);

    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    fbCust->setMinimumWidth(200);
    fbConst->setFixedWidth(160);  // the caption "현장명" whole beside the code panel
    auto* top = hbox({new QLabel(QStringLiteral("기간:"), pnlTop), hmDate,
                      new QLabel(QStringLiteral("거래처:"), pnlTop), fbCust, fbConst, btnQuery, stretch,
                      btnPrint, btnExcel, btnClose});
    top->setContentsMargins(3, 3, 3, 3);
    pnlTop->setLayout(top);
    auto* top2 = hbox({chkAllSel, new QLabel(QStringLiteral("선택수:"), pnlTop2), lblCountRec, chkSlipBigo,
                       chkRePrn, chkReturnedView, new QLabel(QStringLiteral("정렬기준:"), pnlTop2),
                       cmbSort[0], cmbSort[1], stretch, btnRecDel, btnPrnForm, btnSetupPrint});
    top2->setContentsMargins(3, 0, 3, 3);
    pnlTop2->setLayout(top2);
    stackStripsOverList(this, {pnlTop, pnlTop2}, pnlList);
    resize(1020, 613);  // 15300 x 9195 twips
}

// Restores the sort choices, the remark and returned-goods ticks and the printing flags. The ticks
// are set with setChecked, which does not emit clicked, so restoring them neither saves nor
// queries.
void FrmPrn_sale::loadSettings() {
    // the appended item first, so that a saved "등록순" is found
    if (appState().options.businessType() == 11) cmbSort[1]->addItem(QStringLiteral("등록순"));
    for (int i = 0; i < 2; ++i) {
        const int idx = getSetting(kConfigFormSection, sortKey(i), QStringLiteral("0")).toInt();
        // A stored index may no longer fit: 3 is valid while "등록순" is in the list, but with only
        // the three fixed entries it falls back to 0.
        cmbSort[i]->setCurrentIndex(idx >= 0 && idx < cmbSort[i]->count() ? idx : 0);
    }
    m_iPriceChangeMark =
        getSetting(kConfigSection, QStringLiteral("매출가변동인쇄"), QStringLiteral("0")).toInt();
    if (m_iPriceChangeMark == 1)
        setWindowTitle(windowTitle() + QStringLiteral(" - [세액란에 매출가 변동표시] 적용"));
    // Without a stored value, typed remarks start on, while the returned goods of earlier periods
    // start off.
    chkSlipBigo->setChecked(getSetting(kConfigSection, kSlipRemarkKey, QStringLiteral("1")).toInt() == 1);
    chkReturnedView->setChecked(getSetting(kConfigSection, kReturnedKey, QStringLiteral("0")).toInt() == 1);
    m_bReceiptBold = getSetting(kConfigSection, QStringLiteral("POS영수증BOLD"), QStringLiteral("0")) ==
                     QLatin1String("1");
}

// Wires the buttons, boxes, grid gestures and function keys. The check boxes use clicked and the
// sort boxes activated, signals that come from the user and not from setChecked or
// setCurrentIndex, so code can change these controls without saving a setting or starting a query.
void FrmPrn_sale::connectControls() {
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnQuery, &QPushButton::clicked, this, [this] {
        QueryStatementLines();
        // An empty result leaves the focus where it was, so the search conditions can be corrected
        // at once.
        if (spList->maxRows() > 0) spList->setFocus();
    });
    connect(btnExcel, &QPushButton::clicked, this, [this] { exportList(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { DeleteDealListNo(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printClicked(); });
    connect(btnPrnForm, &QPushButton::clicked, this, [this] { PrintBlankForm(); });
    // The filter sees the mouse press before the click arrives, which lets m_bFormClick be set in
    // time for printClicked.
    btnPrint->installEventFilter(this);
    connect(btnSetupPrint, &QPushButton::clicked, this, [this] { openPrintSettings(); });
    connect(chkAllSel, &QCheckBox::clicked, this, [this](bool on) { selectAll(on); });
    connect(chkRePrn, &QCheckBox::clicked, this, [this] { rePrnClicked(); });
    connect(chkSlipBigo, &QCheckBox::clicked, this, [this](bool on) {
        if (isVisible())
            saveSetting(kConfigSection, kSlipRemarkKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(chkReturnedView, &QCheckBox::clicked, this, [this](bool on) {
        if (isVisible())
            saveSetting(kConfigSection, kReturnedKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    for (int i = 0; i < 2; ++i)
        connect(cmbSort[i], &QComboBox::activated, this, [this, i](int index) {
            // The choice is stored before the query, and the query reads the order from the boxes
            // through filter().
            if (!isVisible()) return;
            saveSetting(kConfigFormSection, sortKey(i), QString::number(index));
            QueryStatementLines();
        });
    // A newly found customer makes the chosen site stale, so its text and code are cleared before
    // the site search is narrowed to that customer. A search without a result leaves the site
    // alone.
    connect(fbCust, &ucFindBox::afterFind, this, [this](bool found) {
        if (!found) return;
        fbConst->setText(QString());
        fbConst->setCode(QString());
        // The filter carries code and name in one string, separated by a NUL character.
        fbConst->setFilterVal(fbCust->code() + QChar(0) + fbCust->text());
    });
    connectSpreadListGrid(this, *spList);
    // Ticks set by code through setMark arrive here as well, so the count and the row colour are
    // kept in one place, markChanged. Row 0 and below are not data rows, and m_inMark suppresses
    // the handling while it is set.
    connect(spList, &SpreadGrid::buttonClicked, this, [this](int col, int row, int) {
        if (col == stmt::col(stmt::Col::Mark) && row > 0 && !m_inMark)
            markChanged(row, spList->getText(col, row) == QLatin1String("1"));
    });
    // Both ends must be data rows; a block touching the header flips nothing.
    connect(spList, &SpreadGrid::blockSelected, this, [this](int, int row, int, int row2) {
        if (row > 0 && row2 > 0) flipBlock(row, row2);
    });
    connect(spList, &SpreadGrid::dblClick, this, [this](int col, int row) { dblClickCell(col, row); });
    connect(spList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) { gridKey(k.key, k.consumed); });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { fbCust->txtName()->setFocus(); });
    // The key obeys the button's state, so F4 does nothing outside the issued view.
    frame().addKey(QKeySequence(Qt::Key_F4), [this] {
        if (btnRecDel->isEnabled()) DeleteDealListNo();
    });
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { btnQuery->click(); });
    // A hidden print button means no layout can be printed, so F7 must stay silent too.
    frame().addKey(QKeySequence(Qt::Key_F7), [this] {
        if (btnPrint->isVisible()) printClicked();
    });
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { exportList(); });
}

// Call this before querying: the mode is read by filter(), so the listed rows and the table names
// stay as they were until the next QueryStatementLines.
void FrmPrn_sale::SetBuyMode() {
    m_iBusiMode = 0;
    fbCust->setFilterVal(QStringLiteral("0"));
}

// Gathers the window's state and the program options into one value, so that the table names, the
// lines and the balances of one query all rest on the same conditions.
StatementFilter FrmPrn_sale::filter() const {
    const ProgramOptions& o = appState().options;
    StatementFilter f;
    f.busiMode = m_iBusiMode;
    f.sample = m_bSample != 0;
    f.transfer = {m_iOCODE_o, m_iSCODE_o, m_iOCODE_i, m_iSCODE_i};
    f.office = appState().loginOffice;
    f.autoDealNo = m_sAutoDealNo;
    f.issuedView = chkRePrn->isChecked();
    f.returnedView = chkReturnedView->isChecked();
    f.fromDate = hmDate->Text1();
    f.toDate = hmDate->Text2();
    f.customer = fbCust->code();
    // With no site chosen the code is empty and toInt gives 0.
    f.site = fbConst->code().toInt();
    f.customers = fbCust->multiCodes();
    // The first box counts only while enabled, that is in the issued view; otherwise index 0 is
    // used whatever it shows.
    f.firstSort = cmbSort[0]->isEnabled() ? cmbSort[0]->currentIndex() : 0;
    f.secondSort = cmbSort[1]->currentIndex();
    // Recognised by its text, because the entry exists only for business type 11.
    f.registrationOrder = cmbSort[1]->currentText() == QLatin1String("등록순");
    f.remarkTyped = chkSlipBigo->isChecked();
    f.vehicleRemark = o.printStatementVehicle();
    f.sites = o.useConstructionSites();
    f.useBoxes = o.useBoxes();
    f.boxDirectInput = o.boxDirectInput();
    return f;
}

// Rebuilds the list from the current conditions: it clears the grid, count and rows, reads the
// lines and then the balances, and hands both to fillStatementList, which returns the rows in
// m_rows. Ticks and remarks not yet saved are lost. Redraw and the wait cursor are switched back
// at the end, also after a database error.
void FrmPrn_sale::QueryStatementLines() {
    const StatementFilter f = filter();
    // Kept in members because numberingContext takes both names from here; numbering thus works on
    // the tables that were last listed.
    m_sTable = statementTable(f);
    m_sMoneyTable = statementMoneyTable(f);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Must be read before the grid is emptied, since it is used below to put the cursor back.
    const int activeRow = spList->activeRow();
    spList->setRedraw(false);
    spList->setMaxRows(0);
    // Clears the box without running selectAll, as setChecked does not emit clicked.
    chkAllSel->setChecked(false);
    // markChanged only adds and subtracts, so the count has to restart at 0 together with the
    // emptied list.
    m_count = 0;
    m_rows.clear();
    std::vector<StatementRow> lines, balances;
    bool failed = false;
    try {
        lines = StatementList(mainDb()).query(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        failed = true;
    }
    // After a failed line query the list stays empty, and the message about no results is not
    // shown on top of the error.
    if (!failed) {
        // When a given statement is opened, the period boxes take the dates of the first and last
        // listed line.
        if (!m_sAutoDealNo.isEmpty() && !lines.empty()) {
            hmDate->setText1(lines.front().dealDate);
            hmDate->setText2(lines.back().dealDate);
        }
        try {
            balances =
                receivableSheetRows(mainDb(), f, receivableSheetFor(f, appState().options.customLayoutNo()));
        } catch (const DbError& e) {
            // A failure here costs only the balances; the lines already read are still listed.
            svc::showStatementFailure(e);
        }
        // Must be taken before the next statement, which moves the lines away.
        const bool none = lines.empty();
        m_rows = fillStatementList(*spList, std::move(lines), std::move(balances), f.issuedView,
                                   f.transfer.active(), appState().options);
        if (none && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
        // The cursor returns to its former row if that still exists: from row 12 it goes back to
        // 12 in a list of 20, but to row 1 in a list of 8.
        if (!none)
            spList->setActiveCell(stmt::col(stmt::Col::Customer),
                                  activeRow >= 1 && activeRow <= spList->maxRows() ? activeRow : 1);
    }
    lblCountRec->setText(QStringLiteral("0"));
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

// An empty result also marks a row that cannot be ticked; setMark, dblClickCell and gridKey test
// for it.
QString FrmPrn_sale::GetRowSlipCode(int row) const {
    if (spList->maxRows() == 0) return QString();
    return spList->getText(stmt::col(stmt::Col::SlipCode), row).trimmed();
}

// Reads the grid back first, so the caller sees the latest ticks. The reference is to the window's
// own list, which the next query replaces.
const std::vector<StatementRow>& FrmPrn_sale::rows() {
    readBack();
    return m_rows;
}

// Run this before anything reads m_rows for numbering or printing; without it ticks made since the
// last call are missed. It depends on m_rows and the grid keeping the same order, with m_rows[0]
// shown in grid row 1.
void FrmPrn_sale::readBack() {
    // the ticks and the typed remarks live in the grid
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int row = int(i) + 1;
        m_rows[i].ticked = spList->getText(stmt::col(stmt::Col::Mark), row) == QLatin1String("1");
        // The other kinds of row keep the remark they were filled with; only their tick is read.
        if (m_rows[i].kind == StatementRow::Kind::Line || m_rows[i].kind == StatementRow::Kind::Balance)
            m_rows[i].remark = spList->getText(stmt::col(stmt::Col::Remark), row);
    }
}

// Asks for the reprint right only when the view is being switched on and the window was not opened
// from the POS side. On refusal the tick is taken off again and the rest runs for the unissued
// view, so the controls match the box.
void FrmPrn_sale::rePrnClicked() {
    if (chkRePrn->isChecked() && m_bCalledPos == 0 &&
        !rightsCheck(QStringLiteral("RePrnSale"), QStringLiteral("거래명세표 재발행")))
        chkRePrn->setChecked(false);
    const bool issued = chkRePrn->isChecked();
    btnRecDel->setEnabled(issued);
    cmbSort[0]->setEnabled(issued);
    // A "tag" property of "SKIP" on the box lets its state be changed without a query.
    if (isVisible() && chkRePrn->property("tag").toString() != QLatin1String("SKIP")) QueryStatementLines();
}
