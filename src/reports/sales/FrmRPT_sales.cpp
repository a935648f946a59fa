/*
 * Builds the sales or purchase report window, with filter panels above a tab bar and one grid per
 * tab. The constructor creates and fills the controls, and InitForm then chooses the slip table
 * and wording, so it has to run before the first query. Filter changes go through requery, and a
 * tab change queries when its grid is still empty. runQuery reads the controls into one
 * SalesFilter through currentFilter and passes it to the refresh method of the current tab. m_tab
 * links tab bar, captions and grids, and must agree with the tab bar's index.
 */
#include "reports/sales/FrmRPT_sales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/CodeCombos.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/ProductCombos.h"
#include "controls/SearchModeCombo.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "reports/ReportPanels.h"
#include "reports/sales/ChargeViewRule.h"
#include "services/Options.h"

using namespace reportparts;

namespace {
const QString kName = QStringLiteral("FrmRPT_sales");
// Settings key of the cboChType choice, written in connectFilters and read back in loadChoices;
// both must use the same text.
const QString kChTypeKey = QStringLiteral("일자별매출_담당구분");
// The position is the tab number that runQuery, buildTabs and InitForm test for, so moving a
// caption means changing those numbers too.
const char* const kTabCaptions[FrmRPT_sales::kTabs] = {
    "일자별", "상품별", "업체별", "담당별", "월별", "소분류별", "소분류/거래처별", "지역/그룹별"};
}  // namespace

// The order matters: the widgets must exist before they are filled, and loadChoices runs before
// connectFilters so that setting the starting values reaches none of the handlers connected there.
FrmRPT_sales::FrmRPT_sales(QWidget* parent)
    : ReportFrame({{kName, QStringLiteral("유형별 매출현황"), QString(), QString()}, 15300, 9195}, parent) {
    buildPanels();
    buildTabs();
    buildTabPanels();
    buildProductPanel();
    Init_1Sheet();
    initOtherSheets();
    Init_2Sheet();
    loadChoices();
    loadTabChoices();
    connectFilters();
    connectTabOptions();
    connectProductOptions();
    finishLoading();
}

FrmRPT_sales::~FrmRPT_sales() = default;

void FrmRPT_sales::buildPanels() {
    auto& f = frame();
    pnlTop = panel(this, QStringLiteral("pnlTop"));
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    // Created on pnlTop, but its row belongs to the layout of pnlBottom. Qt moves the widget to
    // that panel when the row is added; the same holds for hcmbSHouse.
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(140);
    hcmbSHouse = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbSHouse"));
    hcmbSHouse->setMinimumWidth(120);
    fbCust = f.named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setUseMultiSelect(true);
    fbCust->setMinimumWidth(220);
    fbConst = f.named(new ucFindBox(pnlTop), QStringLiteral("fbConst"));
    fbConst->setFindType(FindSiteKind);
    fbConst->setCodeShow(false);
    fbConst->setMinimumWidth(110);
    cboGroup = f.named(new QComboBox(pnlTop), QStringLiteral("cboGroup"));
    // The blank entry is index 0, which currentFilter reads as no group (-1).
    cboGroup->addItem(QString());
    cboGroup->hide();
    btnNewWin = commandButton(QStringLiteral("새창열기"), QStringLiteral("btnNewWin"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    hmDate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row(top, {label("기간:", pnlTop), hmDate, label("거래처:", pnlTop), fbCust, fbConst, cboGroup});
    top->addStretch();
    row(top, {btnQuery, btnPrint, btnExcel, btnNewWin, btnClose});

    pnlBottom = panel(this, QStringLiteral("pnlBottom"));
    cboChType = f.named(combo(pnlBottom, {"담당:", "실적:", "처리:"}), QStringLiteral("cboChType"));
    fbUser = f.named(new ucFindBox(pnlBottom), QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setMinimumWidth(120);
    SSPanel1 = panel(pnlBottom, QStringLiteral("SSPanel1"));
    chkViewCharge = f.named(new QCheckBox(QStringLiteral("본인이 등록한 자료만 보기"), SSPanel1),
                            QStringLiteral("chkViewCharge"));
    chkViewChargeAdmin =
        f.named(new QCheckBox(QStringLiteral("관리자제외"), SSPanel1), QStringLiteral("chkViewChargeAdmin"));
    auto* charge = new QHBoxLayout(SSPanel1);
    charge->setContentsMargins(2, 0, 2, 0);
    row(charge, {chkViewCharge, chkViewChargeAdmin});
    fbProd = f.named(new ucFindBox(pnlBottom), QStringLiteral("fbProd"));
    fbProd->setFindType(FindProductKind);
    fbProd->setMinimumWidth(220);
    cmbPType = f.named(new QComboBox(pnlBottom), QStringLiteral("cmbPType"));
    cmbPType->hide();
    cmbLoadPlace = f.named(new QComboBox(pnlBottom), QStringLiteral("cmbLoadPlace"));
    cmbLoadPlace->setEditable(true);
    cmbLoadPlace->setMinimumWidth(90);
    cmbPCls = f.named(new HCCombo(pnlBottom), QStringLiteral("cmbPCls"));
    cmbPCls->setMinimumWidth(160);
    cmbBanpum = f.named(combo(pnlBottom, {"반품포함", "반품제외", "반품만"}), QStringLiteral("cmbBanpum"));
    // Index 1 is the statement choice and index 0 the tax invoice choice, the reverse of their
    // order on screen. currentFilter depends on this numbering.
    cmbRecvPrn[1] =
        f.named(combo(pnlBottom, {"[명세표]", "미발행분", "발행분"}), QStringLiteral("cmbRecvPrn_1"));
    cmbRecvPrn[0] =
        f.named(combo(pnlBottom, {"[계산서]", "미발행분", "발행분"}), QStringLiteral("cmbRecvPrn_0"));
    cmbProdVat =
        f.named(combo(pnlBottom, {"[과/면세품]", "면세품만", "과세품만"}), QStringLiteral("cmbProdVat"));
    htName = f.named(new HCText(pnlBottom), QStringLiteral("htName"));
    htName->setMinimumWidth(120);
    cmbFindKey = f.named(new HCCombo(pnlBottom), QStringLiteral("cmbFindKey"));
    cmbFindKey->setMinimumWidth(90);
    cmbFindOP = f.named(new HCCombo(pnlBottom), QStringLiteral("cmbFindOP"));
    cmbFindOP->setMinimumWidth(130);
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(4, 3, 4, 3);
    bottom->setSpacing(2);
    auto* line1 = new QHBoxLayout;
    row(line1, {label("사업장:", pnlBottom), hcmbBPlace, hcmbSHouse, cboChType, fbUser, SSPanel1});
    line1->addStretch();
    auto* line3 = new QHBoxLayout;
    row(line3, {label("상품:", pnlBottom), fbProd, cmbPType, label("상품위치:", pnlBottom), cmbLoadPlace,
                label("상품분류:", pnlBottom), cmbPCls});
    line3->addStretch();
    auto* line2 = new QHBoxLayout;
    row(line2, {label("자료구분:", pnlBottom), cmbBanpum, cmbRecvPrn[1], cmbRecvPrn[0], cmbProdVat,
                label("검색(F3):", pnlBottom), htName, cmbFindKey, cmbFindOP});
    line2->addStretch();
    // The rows are stacked as line1, line3, line2: office and person, then product, then slip kind
    // and search.
    bottom->addLayout(line1);
    bottom->addLayout(line3);
    bottom->addLayout(line2);
    addPanel(pnlTop);
    addPanel(pnlBottom);
    setFindTarget(hmDate);
}

void FrmRPT_sales::buildTabs() {
    auto* box = qobject_cast<QVBoxLayout*>(pnlList->layout());
    // The tab bar goes in at position 0 and the options of the first tab at 1, which leaves the
    // grids below both.
    SSTab1 = frame().named(new QTabBar(pnlList), QStringLiteral("SSTab1"));
    for (int i = 0; i < kTabs; ++i) {
        m_tabCaptions[size_t(i)] = QString::fromUtf8(kTabCaptions[i]);
        SSTab1->addTab(m_tabCaptions[size_t(i)]);
    }
    // the group tab stays hidden
    SSTab1->setTabVisible(7, false);
    box->insertWidget(0, SSTab1);

    pnlTab0 = panel(pnlList, QStringLiteral("pnlTab0"));
    cmb1SumType = frame().named(combo(pnlTab0, {"상세내역", "업체별집계", "상품별집계", "업체/상품별집계"}),
                                QStringLiteral("cmb1SumType"));
    cmb1Sort = frame().named(combo(pnlTab0, {"거래처명순", "처리시간순"}), QStringLiteral("cmb1Sort"));
    chkAmtZero =
        frame().named(new QCheckBox(QStringLiteral("금액 0만 보기"), pnlTab0), QStringLiteral("chkAmtZero"));
    htBigo = frame().named(new HCText(pnlTab0), QStringLiteral("htBigo"));
    htBigo->setMinimumWidth(140);
    auto* opts = new QHBoxLayout(pnlTab0);
    opts->setContentsMargins(4, 2, 4, 2);
    row(opts, {label("집계구분:", pnlTab0), cmb1SumType, label("정렬순서:", pnlTab0), cmb1Sort, chkAmtZero,
               label("비고:", pnlTab0), htBigo});
    opts->addStretch();
    box->insertWidget(1, pnlTab0);

    sp1List = spList;
    // The first tab uses the frame's own grid; only the other seven are created here, named
    // sp2List for tab 1 up to sp8List for tab 7.
    m_grids[0] = spList;
    for (int i = 1; i < kTabs; ++i) {
        auto* g = frame().named(new SpreadGrid(pnlList), QStringLiteral("sp%1List").arg(i + 1));
        box->addWidget(g, 1);
        // Only the grid of the current tab takes up room; SSTab1_Click swaps them.
        g->hide();
        connectSpreadListGrid(this, *g, true);
        m_grids[size_t(i)] = g;
    }
    // The signal carries only the new index, so m_tab supplies the previous one before it is
    // overwritten. Connecting after the tabs are added matters, because QTabBar already emits
    // currentChanged when the first tab goes in.
    connect(SSTab1, &QTabBar::currentChanged, this, [this](int now) {
        const int previous = m_tab;
        m_tab = now;
        SSTab1_Click(previous);
    });
}

// Handlers may fire while the window is hidden or still loading; without this check, filling the
// controls could start a query each time.
void FrmRPT_sales::requery() {
    if (isVisible() && !loading()) queryInPlace();
}

// Most combos use activated, which Qt emits only for a user's choice, so setting them from code
// neither queries nor saves. cmbBanpum and cmb1SumType use currentIndexChanged and react to code
// as well.
void FrmRPT_sales::connectFilters() {
    connect(btnNewWin, &QPushButton::clicked, this, [this] { openNewWindow(); });
    connect(cboChType, &QComboBox::activated, this, [this](int i) {
        saveSetting(QStringLiteral("Config_Form"), kChTypeKey, QString::number(i));
        requery();
    });
    connect(cboGroup, &QComboBox::activated, this, [this] {
        // A group replaces the single customer and site, so both boxes are emptied before the
        // query; their codes go with their texts.
        fbCust->setText(QString());
        fbConst->setText(QString());
        requery();
    });
    connect(cmbBanpum, &QComboBox::currentIndexChanged, this, [this] {
        // Setting the "Tag" property to SKIP_EVENT lets code change this combo without starting a
        // query.
        if (cmbBanpum->property("Tag").toString() != QLatin1String("SKIP_EVENT")) requery();
    });
    for (QComboBox* c : {cmbLoadPlace, cmbProdVat, cmbPType, cmbRecvPrn[0], cmbRecvPrn[1]})
        connect(c, &QComboBox::activated, this, [this] { requery(); });
    connect(cmbPCls, &HCCombo::click, this, [this] { requery(); });
    connect(hcmbSHouse, &HCCombo::click, this, [this] { requery(); });
    connectOfficeAndCustomer(*this, hcmbBPlace, fbCust, fbConst, [this] { return m_busiMode; });
    connect(chkViewCharge, &QCheckBox::clicked, this,
            [](bool on) { storeChargeViewRule(ChargeViewBox::OwnLinesOnly, on, appState().loginUserCode); });
    connect(chkViewChargeAdmin, &QCheckBox::clicked, this,
            [](bool on) { storeChargeViewRule(ChargeViewBox::AdminExempt, on, appState().loginUserCode); });
    connect(cmb1SumType, &QComboBox::currentIndexChanged, this, [this] { cmb1SumType_Click(); });
    connect(cmb1Sort, &QComboBox::activated, this, [this](int i) {
        if (!isVisible() || loading()) return;
        saveSetting(QStringLiteral("Config_Form"), QStringLiteral("일자별매출_정렬"), QString::number(i));
        queryInPlace();
    });
    connect(chkAmtZero, &QCheckBox::clicked, this, [this] { requery(); });
    connect(sp1List, &SpreadGrid::dblClick, this, [this](int, int r) {
        // Row 0 and below hold no data line, so a double click there opens nothing.
        if (r <= 0) return;
        const SpreadGrid& g = *sp1List;
        // The receiver gets these by position: customer code, mode, date, customer name, key of
        // the line. dataRow fills RowKey only in the detail view (kind 0).
        windowRegistry().open(QStringLiteral("OpenSlip"),
                              {g.getText(bydate::CCode, r), m_busiMode, g.getText(bydate::Date, r),
                               g.getText(bydate::Customer, r), g.getText(bydate::RowKey, r)});
    });
}

void FrmRPT_sales::loadChoices() {
    const AppState& s = appState();
    fbUser->setText(QString());
    fbProd->setText(QString());
    fbCust->setText(QString());
    fbConst->setText(QStringLiteral("현장명"));
    cmbBanpum->setCurrentIndex(0);
    const int ch = getSetting(QStringLiteral("Config_Form"), kChTypeKey, QStringLiteral("0")).toInt();
    // A saved value outside 0 to 2 falls back to the first entry; a text that is no number has
    // already become 0.
    cboChType->setCurrentIndex(ch >= 0 && ch <= 2 ? ch : 0);
    // Each caption carries its column name as data, which currentFilter passes on as findField.
    // The prefixes are table aliases of the report statements; a c. column in the condition makes
    // customerProductLinesApply return false.
    for (auto [caption, column] :
         {std::pair{"주소일반", "c.addr1"}, std::pair{"주소상세", "c.addr2"}, std::pair{"상품명", "s.pname"},
          std::pair{"규격", "s.pnorm"}, std::pair{"매출비고", "s.prnbigo"}})
        cmbFindKey->AddItem(QString::fromUtf8(caption), -1, QLatin1String(column));
    cmbFindKey->setListIndex(1);
    fillSearchModeCombo(cmbFindOP->cmbMain(), 0);
    // The two boxes are set for every user, even though only an administrator sees them, because
    // currentFilter reads their state whether or not they are visible.
    chkViewCharge->setChecked(readNow(appState().options.rptSalesChargeView) == 1);
    chkViewChargeAdmin->setChecked(readNow(appState().options.rptSalesCvAdmin) == 1);
    SSPanel1->setVisible(s.isAdmin());
    hmDate->ToDay();
    fillSmallClassCombo(cmbPCls, true, 0, false);
    fillLoadPlace(cmbLoadPlace);
    fillOfficeCombo(*hcmbBPlace, true);
    hcmbBPlace->FindCODE(QString::number(s.loginOffice), true);
    fillStorehouseCombo(*hcmbSHouse, true, -1);
    hcmbSHouse->setListIndex(0);
    // Starts at 1, so the first entry never gets into the map of storehouse names.
    for (int i = 1; i < hcmbSHouse->ListCount(); ++i)
        m_storehouseNames.insert(hcmbSHouse->ItemData(i), hcmbSHouse->List(i));
    // Users who are not administrators stay on their login office, which was selected above; this
    // must therefore follow FindCODE.
    hcmbBPlace->setEnabled(s.isAdmin());
    for (QComboBox* c : {cmbRecvPrn[0], cmbRecvPrn[1], cmbProdVat}) c->setCurrentIndex(0);
}

// Mode 0 means purchases (table "buy"), and any other value means sales (table "sale"). Call it
// once per window, after construction: it works on finished widgets and widens fbCust relative to
// its present width.
void FrmRPT_sales::InitForm(int busiMode) {
    m_busiMode = busiMode;
    fbCust->setFilterVal(QString::number(busiMode));
    if (busiMode == 0 || !appState().options.useConstructionSites()) {
        fbConst->hide();
        // The customer box takes over the room of the hidden site box: 220 and 110 make a minimum
        // of 330.
        fbCust->setMinimumWidth(fbCust->minimumWidth() + fbConst->minimumWidth());
        fbCust->setCodeShow(true);
    }
    if (busiMode == 0) {
        m_slipTable = QStringLiteral("buy");
        m_sideWord = QStringLiteral("매입");
        cmbRecvPrn[1]->hide();
        // Reaches only the buttons that exist at this moment, so it must run after all panels are
        // built.
        for (QPushButton* b : findChildren<QPushButton*>())
            b->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(251, 233, 199); }"));
        setWindowTitle(QStringLiteral("유형별 매입현황"));
    } else {
        m_slipTable = QStringLiteral("sale");
        m_sideWord = QStringLiteral("매출");
    }
    for (int i = 0; i < kTabs; ++i) {
        QString cap = QString::fromUtf8(kTabCaptions[i]);
        // Tab 6 keeps its bare caption while the others gain the side word, as in "일자별 매출".
        // SSTab1_Click adds the word to the title of a tab that lacks it.
        if (i != 6) cap += QLatin1Char(' ') + m_sideWord;
        m_tabCaptions[size_t(i)] = cap;
        SSTab1->setTabText(i, cap);
    }
    setWindowTitle(m_tabCaptions[size_t(SSTab1->currentIndex())] + QStringLiteral(" 현황"));
}

void FrmRPT_sales::SSTab1_Click(int previous) {
    const QString cap = m_tabCaptions[size_t(m_tab)];
    // Both side words are two characters long, which is why the last two are compared. "일자별 매출"
    // becomes "일자별 매출현황", and "소분류/거래처별" becomes "소분류/거래처별 매출현황".
    setWindowTitle(cap.right(2) != m_sideWord ? cap + QLatin1Char(' ') + m_sideWord + QStringLiteral("현황")
                                              : cap + QStringLiteral("현황"));
    if (!isVisible()) return;
    m_grids[size_t(previous)]->hide();
    m_grids[size_t(m_tab)]->show();
    for (int i = 0; i < kTabs; ++i)
        if (pnlTab[size_t(i)]) pnlTab[size_t(i)]->setVisible(i == m_tab);
    // the focus stays on the tab bar, whose arrow keys go on to the next tab
    if (m_grids[size_t(m_tab)]->maxRows() == 0) queryInPlace();
}

SalesFilter FrmRPT_sales::currentFilter() const {
    const AppState& s = appState();
    SalesFilter f;
    f.from = hmDate->Text1();
    f.to = hmDate->Text2();
    f.taxInvoice = cmbRecvPrn[0]->currentIndex();
    f.statement = cmbRecvPrn[1]->currentIndex();
    // Text2 gives the code of the chosen entry; a text that is no number becomes 0.
    f.office = hcmbBPlace->Text2().toInt();
    f.storehouse = hcmbSHouse->Text2().toInt();
    f.customer = fbCust->code();
    // isVisibleTo asks whether the box itself was hidden, as InitForm does, so the site also
    // counts before the window is shown. For a hidden box the filter keeps its default site.
    if (fbConst->isVisibleTo(this)) f.site = fbConst->code().toInt();
    f.customers = fbCust->multiCodes();
    f.group = cboGroup->currentIndex() > 0 ? cboGroup->currentData().toInt() : -1;
    f.personColumn = cboChType->currentIndex();
    f.person = fbUser->code();
    f.ownLinesOnly = chkViewCharge->isChecked();
    f.adminExempt = chkViewChargeAdmin->isChecked();
    f.product = fbProd->code();
    // A picked product code takes precedence; the typed text serves as a pattern only when there
    // is no code.
    if (f.product.isEmpty()) f.productPattern = fbProd->text();
    f.loadPlace = cmbLoadPlace->currentText().trimmed();
    f.classPath = cmbPCls->Text2();
    f.productTax = cmbProdVat->currentIndex();
    f.returns = cmbBanpum->currentIndex();
    f.findField = cmbFindKey->Text2();
    f.findWord = htName->text();
    f.findMode = cmbFindOP->Text();
    f.userCode = s.loginUserCode;
    f.businessType = s.options.businessType();
    f.currentOffice = s.loginOffice;
    return f;
}

// The case numbers are positions in kTabCaptions. Tabs without a case of their own share
// refreshGrouped, which is told the tab number.
void FrmRPT_sales::runQuery() {
    switch (m_tab) {
        case 0:
            Refresh_1Sheet(currentFilter());
            break;
        case 1:
            Refresh_2Sheet(currentFilter());
            break;
        case 4:
            // The month columns are set up before each refresh of this tab, so the rows are
            // written into the current layout.
            SetMonthColumns();
            Refresh_5Sheet(currentFilter());
            break;
        default:
            refreshGrouped(m_tab, currentFilter());
            break;
    }
}

// Opens a second window with the same mode and filters. Nobody has to delete the returned window:
// it destroys itself on close, so a caller must not hold the pointer beyond that.
FrmRPT_sales* FrmRPT_sales::openNewWindow() {
    auto* w = new FrmRPT_sales;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // not the shell's shared instance, which a menu or a slip window reopens
    w->setProperty("independentCopy", true);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && sub->mdiArea()) addMdiChild(sub->mdiArea(), w);
    // Comes before the copying because it sets the mode and hides controls for it; the values
    // below then replace the defaults that the constructor loaded.
    w->InitForm(m_busiMode);
    w->hcmbBPlace->setListIndex(hcmbBPlace->ListIndex());
    w->hcmbSHouse->setListIndex(hcmbSHouse->ListIndex());
    w->hmDate->setText1(hmDate->Text1());
    w->hmDate->setText2(hmDate->Text2());
    // Setting the index from code does not emit activated, so the copy does not overwrite the
    // saved choice.
    w->cboChType->setCurrentIndex(cboChType->currentIndex());
    // texts before codes: a find box empties its code when its text changes
    w->fbUser->setText(fbUser->text());
    w->fbUser->setCode(fbUser->code());
    w->fbProd->setText(fbProd->text());
    w->fbProd->setCode(fbProd->code());
    w->cmbPType->setCurrentIndex(cmbPType->currentIndex());
    w->cmbLoadPlace->setCurrentText(cmbLoadPlace->currentText());
    w->cmbBanpum->setCurrentIndex(cmbBanpum->currentIndex());
    w->fbCust->setText(fbCust->text());
    w->fbCust->SetMultyCodes(fbCust->GetMultyCodes(), fbCust->GetMultiSelCount());
    w->fbCust->setCode(fbCust->code());
    w->fbConst->setText(fbConst->text());
    w->fbConst->setCode(fbConst->code());
    w->cboGroup->setCurrentIndex(cboGroup->currentIndex());
    w->cmbPCls->setListIndex(cmbPCls->ListIndex());
    w->cmbRecvPrn[0]->setCurrentIndex(cmbRecvPrn[0]->currentIndex());
    w->cmbRecvPrn[1]->setCurrentIndex(cmbRecvPrn[1]->currentIndex());
    w->cmbProdVat->setCurrentIndex(cmbProdVat->currentIndex());
    w->cmb1SumType->setCurrentIndex(cmb1SumType->currentIndex());
    w->cmb1Sort->setCurrentIndex(cmb1Sort->currentIndex());
    // Comes after the filters because a change of tab can start a query, which then sees all the
    // copied values. If the tab is the same as the new window's, Qt emits no signal.
    w->SSTab1->setCurrentIndex(SSTab1->currentIndex());
    formFocus(w);
    // 240 twips right and down of this one
    QWidget* mine = sub ? static_cast<QWidget*>(sub) : this;
    // Inside the MDI area the surrounding subwindow has to move, not the form within it; a window
    // without a parent moves itself.
    QWidget* its = w->parentWidget() ? w->parentWidget() : w;
    // A twip is 1/1440 inch, so 240 twips are 16 pixels at 96 dpi.
    its->move(mine->pos() + QPoint(twipsToPixelsX(240), twipsToPixelsY(240)));
    return w;
}

// Nothing is stored at closing; cboChType and cmb1Sort save their choice when the user makes it.
void FrmRPT_sales::closing() {}
