// The tax invoice issuing window: controls, settings, the refresh and the first activation.
#include "taxinvoice/issue/FrmPrn_tax.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/CodeCombos.h"
#include "controls/FieldRows.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/ListWindowLayout.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "etax/ETaxDB.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "services/Authority.h"
#include "taxinvoice/TaxSettings.h"
#include "taxinvoice/issue/TaxIssueGrid.h"

using tax::Col;
using tax::col;

namespace {
// The text must match the pattern and be a real calendar day: "2024-02-29" passes, "2023-02-29"
// and an empty text do not.
bool validDate(const QString& t) { return QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid(); }

// Setting the layout on the frame makes the frame the parent of the items, whatever parent they
// were created with.
QFrame* optionBox(QWidget* parent, std::initializer_list<LayoutItem> items) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    auto* l = hbox(items, 6);
    l->setContentsMargins(4, 1, 4, 1);
    f->setLayout(l);
    return f;
}
}  // namespace

// the maker's service connection is not kept past the window
FrmPrn_tax::~FrmPrn_tax() { ETaxDBClose(); }

// The order matters. Controls exist before they are laid out, the settings are loaded after the
// radio buttons are grouped, and the signals are connected last, so filling the controls does not
// run the handlers below.
FrmPrn_tax::FrmPrn_tax(QWidget* parent)
    : FormWindow(
          FormSpec{QStringLiteral("FrmPrn_tax"), QStringLiteral("세금계산서 발행"), QString(), QString()},
          parent) {
    buildControls();
    layoutControls();
    hmDate->ToDay();
    setupTaxIssueGrid(*spList, appState().options);
    loadSettings();
    fillOfficeCombo(*hcmbBPlace, false);
    hcmbBPlace->setEnabled(false);
    connectControls();
    shadeButtons(false);
    frame().loadLayout();
    // the opener's members are set before the window is shown
    frame().onAccessGranted([this] { activateOnce(); });
    m_loading = false;
}

void FrmPrn_tax::buildControls() {
    auto named = [this](auto* w, const QString& name) { return frame().named(w, name); };
    auto L = [](const char* s) { return QString::fromUtf8(s); };
    pnlTop = named(new QFrame(this), L("pnlTop"));
    pnlOptions = named(new QFrame(this), L("pnlOptions"));
    pnlTop2 = named(new QFrame(this), L("pnlTop2"));
    hmDate = named(new HCTerm(pnlTop), L("hmDate"));
    lblPeriod = named(new QLabel(L("거래기간"), pnlTop), L("Label1(1)"));
    fbUser = named(new ucFindBox(pnlOptions), L("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setText(L("담당자"));
    fbCust = named(new ucFindBox(pnlTop), L("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setFilterVal(L("1"));
    fbCust->setCodeShow(false);
    fbCust->setText(L("거래처"));
    fbConst = named(new ucFindBox(pnlTop), L("fbConst"));
    fbConst->setFindType(FindSiteKind);
    fbConst->setText(L("현장명"));
    hcmbBPlace = named(new HCCombo(pnlTop2), L("hcmbBPlace"));
    btnQuery = commandButton(L("조회 F5"), L("btnQuery"), pnlTop);
    btnPrint = commandButton(L("발행 F7"), L("btnPrint"), pnlTop);
    btnExcel = commandButton(L("엑셀 F8"), L("btnExcel"), pnlTop);
    btnClose = commandButton(L("닫기 &C"), L("btnClose"), pnlTop);

    const char* types[] = {"일반", "임의"};
    // The index is the invoice kind itself: typeChosen() stores it in m_iImmdMode, 0 for ordinary
    // and 1 for direct invoices.
    for (int i = 0; i < 2; ++i)
        optType[i] = named(new QRadioButton(L(types[i]), pnlOptions), QStringLiteral("optType(%1)").arg(i));
    const char* groupings[] = {"집계", "상세", "상품별"};
    const char* vats[] = {"전체", "과세", "면세"};
    // The position of a caption is its meaning. The index is saved as the setting, cast to
    // tax::Grouping by grouping() and passed on as f.vat by filter(), so reordering the captions
    // would change what saved settings select.
    for (int i = 0; i < 3; ++i) {
        optPrnType[i] =
            named(new QRadioButton(L(groupings[i]), pnlOptions), QStringLiteral("optPrnType(%1)").arg(i));
        optVat[i] = named(new QRadioButton(L(vats[i]), pnlOptions), QStringLiteral("optVat(%1)").arg(i));
    }
    optType[0]->setChecked(true);
    chk0Skip = named(new QCheckBox(L("거래금액0제외"), pnlOptions), L("chk0Skip"));
    chkGroupConst = named(new QCheckBox(L("현장별"), pnlOptions), L("chkGroupConst"));

    chkAllSel = named(new QCheckBox(L("전체선택(&A)"), pnlTop2), L("chkAllSel"));
    chkRePrn = named(new QCheckBox(L("발행내역(&L)"), pnlTop2), L("chkRePrn"));
    chkAutoSn = named(new QCheckBox(L("자동"), pnlTop2), L("chkAutoSn"));
    // The digit count sets both the input limit and the width: 6 digits give 6 * 9 + 14 = 68
    // pixels, 3 digits give 41.
    auto numberBox = [&](const char* name, int digits) {
        auto* b = named(new HCText(pnlTop2), L(name));
        b->setAcceptType(AcceptNumber);
        b->setMaxLength(digits);
        b->setFixedWidth(digits * 9 + 14);
        return b;
    };
    htTaxSn = numberBox("htTaxSn", 6);
    htBookNo = numberBox("htBookNo", 3);
    htisueNo = numberBox("htisueNo", 3);
    btnRecDel = commandButton(L("삭제 F4"), L("btnRecDel"), pnlTop2);
    btnSetupPrint = commandButton(L("설정"), L("btnSetupPrint"), pnlTop2);
    btnPrnForm = commandButton(L("양식인쇄"), L("btnPrnForm"), pnlTop2);
    btnETaxManage = commandButton(L("(구)E-Tax관리"), L("btnETaxManage"), pnlTop2);
    btnDataImp = commandButton(L("가져오기"), L("btnDataImp"), pnlTop2);
    const ListPanel listPanel = makeListPanel(this);
    pnlList = listPanel.panel;
    spList = listPanel.grid;

    // the batch issue belongs to the direct invoices' mode
    btnDataImp->hide();
    btnRecDel->setEnabled(false);
    // The button appears only when an opener for that window is registered, since its click goes
    // through the same registry.
    btnETaxManage->setVisible(windowRegistry().hasOpener(QStringLiteral("FrmETax_manage")));
    // Without construction sites the site controls are hidden but still exist, so the code that
    // reads or clears them needs no null checks.
    if (!sitesOn()) {
        fbConst->hide();
        chkGroupConst->hide();
        fbCust->setCodeShow(true);
    }
}

void FrmPrn_tax::layoutControls() {
    auto label = [](const char* s, QWidget* parent) { return new QLabel(QString::fromUtf8(s), parent); };
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    fbUser->setFixedWidth(120);
    // With fbConst hidden the customer box takes over its room: 170 + 120 + 3 = 293 pixels.
    fbCust->setMinimumWidth(sitesOn() ? 170 : 170 + 120 + 3);
    fbConst->setFixedWidth(120);
    hcmbBPlace->setFixedWidth(120);
    auto* top = hbox({lblPeriod, hmDate, label("거래처:", pnlTop), fbCust, fbConst, btnQuery, stretch,
                      btnPrint, btnExcel, btnClose});
    top->setContentsMargins(3, 3, 3, 3);
    pnlTop->setLayout(top);

    QFrame* types = optionBox(pnlOptions, {optType[0], optType[1]});
    QFrame* groupings = optionBox(pnlOptions, {optPrnType[0], optPrnType[1], optPrnType[2]});
    QFrame* vats = optionBox(pnlOptions, {label("VAT:", pnlOptions), optVat[0], optVat[1], optVat[2]});
    // Each set gets its own exclusive group, with the array index as button id. The buttons were
    // created under one common parent, where radio buttons exclude each other, so without separate
    // sets choosing a VAT option could clear the grouping.
    for (QRadioButton* const* group : {optPrnType, optVat}) {
        auto* g = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i) g->addButton(group[i], i);
    }
    auto* typeGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) typeGroup->addButton(optType[i], i);
    auto* options = hbox({types, groupings, vats, chk0Skip, chkGroupConst, LayoutItem::gap(12),
                          label("담당자:", pnlOptions), fbUser, stretch},
                         8);
    options->setContentsMargins(3, 0, 3, 3);
    pnlOptions->setLayout(options);

    auto* top2 = hbox({chkAllSel, chkRePrn, LayoutItem::gap(12), label("일련번호:", pnlTop2), chkAutoSn,
                       htTaxSn, htBookNo, label("권", pnlTop2), htisueNo, label("호", pnlTop2),
                       LayoutItem::gap(12), label("사업장:", pnlTop2), hcmbBPlace, stretch, btnRecDel,
                       btnSetupPrint, btnPrnForm, btnETaxManage, btnDataImp});
    top2->setContentsMargins(3, 0, 3, 3);
    pnlTop2->setLayout(top2);
    stackStripsOverList(this, {pnlTop, pnlOptions, pnlTop2}, pnlList);
    resize(1020, 613);  // 15300 x 9195 twips
}

bool FrmPrn_tax::sitesOn() const { return appState().options.useConstructionSites(); }

// Brings the saved options into the controls. setChecked() does not emit clicked, so loading
// neither saves a setting again nor starts a refresh.
void FrmPrn_tax::loadSettings() {
    chkAutoSn->setChecked(taxSettingText(taxset::autoSerial) == QLatin1String("1"));
    // A stored number outside 0 to 2 falls back to the first option, which also keeps the array
    // index in range: 5 or -1 selects button 0.
    const int vat = taxSettingNumber(taxset::vatOption), group = taxSettingNumber(taxset::groupOption);
    optVat[vat >= 0 && vat < 3 ? vat : 0]->setChecked(true);
    optPrnType[group >= 0 && group < 3 ? group : 0]->setChecked(true);
    chkGroupConst->setChecked(taxSettingText(taxset::bySite) == QLatin1String("1"));
    chk0Skip->setChecked(taxSettingNumber(taxset::skipZero) == 1);
    const bool manual = !chkAutoSn->isChecked();
    // The number boxes can be typed in only while automatic numbering is off. They show zeros
    // until a refresh of the unissued list fills them.
    for (HCText* b : {htTaxSn, htBookNo, htisueNo}) b->setEnabled(manual);
    showNumbers(TaxNumbers{});
}

// The handler keeps a reference to key, not a copy, so key must live as long as the window; do not
// pass a temporary. The setting is saved before Refresh().
void FrmPrn_tax::connectSetting(QCheckBox* box, const TaxSettingKey& key) {
    connect(box, &QCheckBox::clicked, this, [this, &key](bool on) {
        if (!isVisible()) return;
        saveTaxSetting(key, on ? QStringLiteral("1") : QStringLiteral("0"));
        Refresh();
    });
}

// Saves the index of the clicked button. As in connectSetting(), key is held by reference and must
// outlive the connection.
void FrmPrn_tax::connectOptionGroup(QRadioButton* const* group, int n, const TaxSettingKey& key) {
    for (int i = 0; i < n; ++i)
        connect(group[i], &QRadioButton::clicked, this, [this, &key, i] {
            if (!isVisible()) return;
            saveTaxSetting(key, QString::number(i));
            Refresh();
        });
}

void FrmPrn_tax::connectControls() {
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnQuery, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
    connect(btnSetupPrint, &QPushButton::clicked, this, [this] { btnSetupPrint_Click(); });
    connect(btnPrnForm, &QPushButton::clicked, this, [this] { btnPrnForm_Click(); });
    connect(btnETaxManage, &QPushButton::clicked, this, [this] {
        if (passAuthority(QStringLiteral("FrmETax_manage"), QStringLiteral("전자세금계산서 관리")))
            windowRegistry().open(QStringLiteral("FrmETax_manage"), {QVariant::fromValue<QObject*>(this)});
    });
    btnPrint->installEventFilter(this);
    connect(btnExcel, &QPushButton::clicked, this, [this] { exportList(); });
    connect(chkAllSel, &QCheckBox::clicked, this, [this](bool on) { selectAll(on); });
    connect(chkAutoSn, &QCheckBox::clicked, this, [this] { autoSnClicked(); });
    // toggled also fires when code changes the box, unlike the clicked signal used for the other
    // boxes, so a setChecked() on chkRePrn reaches rePrnChanged() unless signals are blocked.
    connect(chkRePrn, &QCheckBox::toggled, this, [this] { rePrnChanged(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { DeleteTaxInvoices(); });
    for (int i = 0; i < 2; ++i)
        connect(optType[i], &QRadioButton::clicked, this, [this, i] { typeChosen(i); });
    connectSetting(chk0Skip, taxset::skipZero);
    connectSetting(chkGroupConst, taxset::bySite);
    connectOptionGroup(optPrnType, 3, taxset::groupOption);
    connectOptionGroup(optVat, 3, taxset::vatOption);
    // The "SKIP" tag lets openDirect() select an office without setting off a refresh in the
    // middle of its setup.
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        if (isVisible() && hcmbBPlace->property("tag").toString() != QLatin1String("SKIP")) Refresh();
    });
    // A site belongs to a customer, so a newly found customer clears the site and limits the site
    // search to its own code and name, joined by a NUL. An unsuccessful search leaves both as they
    // were.
    connect(fbCust, &ucFindBox::afterFind, this, [this](bool found) {
        if (!found) return;
        fbConst->setText(QString());
        fbConst->setCode(QString());
        fbConst->setFilterVal(fbCust->code() + QChar(0) + fbCust->text());
    });
    // Finding a person in charge clears the customer, because filter() reads fbUser only when
    // there is no customer code. A site code left behind then has no effect on the filter.
    connect(fbUser, &ucFindBox::afterFind, this, [this](bool found) {
        if (!found) return;
        fbCust->setText(QString());
        fbCust->setCode(QString());
    });
    connectSpreadListGrid(this, *spList);
    // The mark cell holds "1" when ticked. Row 0 is the header and does not count as a row to
    // issue.
    connect(spList, &SpreadGrid::buttonClicked, this, [this](int c, int row, int) {
        if (c == col(Col::Mark) && row > 0) markChanged(row, spList->getText(c, row) == QLatin1String("1"));
    });
    // A block that touches the header row is ignored. Otherwise its rows are flipped and the
    // active cell moves to the end of the block.
    connect(spList, &SpreadGrid::blockSelected, this, [this](int, int row, int col2, int row2) {
        if (row > 0 && row2 > 0) {
            flipBlock(row, row2);
            spList->setActiveCell(col2, row2);
        }
    });
    connect(spList, &SpreadGrid::dblClick, this, [this](int c, int row) { dblClickCell(c, row); });
    connect(spList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) { gridKey(k.key, k.consumed); });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { fbCust->txtName()->setFocus(); });
    // The key follows the button's enabled state, so F4 cannot delete while btnRecDel is disabled.
    frame().addKey(QKeySequence(Qt::Key_F4), [this] {
        if (btnRecDel->isEnabled()) DeleteTaxInvoices();
    });
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { Refresh(); });
    // the batch issue of direct invoices, brought to the front or loaded
    connect(btnDataImp, &QPushButton::clicked, this,
            [] { windowRegistry().open(QStringLiteral("FrmTool_BatchTax"), {1}); });
    frame().addKey(QKeySequence(Qt::Key_F7), [this] { btnPrint_Click(); });
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { exportList(); });
}

// Prepares the controls but lists nothing itself: setChecked() does not emit clicked, so
// typeChosen() does not run. activateOnce() later does the listing, and it needs m_sParentForm to
// be set as well.
void FrmPrn_tax::openDirect(int office, int vatIndex) {
    m_iImmdMode = 1;
    if (office != appState().loginOffice) {
        // The tag is set before the office is looked up and cleared right after, so later clicks
        // on the combo refresh again.
        hcmbBPlace->setProperty("tag", QStringLiteral("SKIP"));
        hcmbBPlace->FindCODE(QString::number(office), true);
        hcmbBPlace->setProperty("tag", QString());
    }
    // Index 2 selects tax-exempt; every other value selects taxed, so 0 does not mean all here.
    optVat[vatIndex == 2 ? 2 : 1]->setChecked(true);
    optType[1]->setChecked(true);
    showBatchIssue(true);
}

void FrmPrn_tax::showBatchIssue(bool direct) {
    btnDataImp->setVisible(direct && windowRegistry().hasOpener(QStringLiteral("FrmTool_BatchTax")));
}

// Reuses the opener's path: it poses as the detail list, arms the pending flag and calls
// activateOnce(), which then refreshes without ticking or printing. Kind 0 enables chkRePrn again;
// for kind 1 activateOnce() disables it.
void FrmPrn_tax::typeChosen(int type) {
    if (type == 0) chkRePrn->setEnabled(true);
    showBatchIssue(type == 1);
    // the issued invoices of the chosen kind, listed without starting a print
    m_iImmdMode = type;
    m_sParentForm = QStringLiteral("frmtax_list");
    m_bActivatePending = true;
    activateOnce();
}

// Both ends of the period are set to the one day. A customer code of blanks counts as no customer,
// and the boxes then keep their contents.
void FrmPrn_tax::openFor(const QString& date, const QString& custCode, const QString& custName,
                         const QString& taxNo, const QString& parentForm) {
    hmDate->setText1(date);
    hmDate->setText2(date);
    const bool customer = !custCode.trimmed().isEmpty();
    if (customer) {
        fbCust->setText(custName);
        fbCust->setCode(custCode);
        // Same "code NUL name" form as in the afterFind handler of fbCust, set here because the
        // customer is filled in by code rather than searched.
        fbConst->setFilterVal(custCode + QChar(0) + custName);
    }
    // without a customer an opener that prints only opens the window; the detail list, which
    // never prints, still shows its invoice
    if (!customer && parentForm.compare(QLatin1String("frmtax_list"), Qt::CaseInsensitive) != 0) return;
    m_sPrnTaxNo = taxNo.trimmed();
    // Lower case is needed because activateOnce() compares the name exactly with "frmtax_list";
    // "FrmTax_List" would otherwise be taken for an opener that prints.
    m_sParentForm = parentForm.toLower();
    // Arms activateOnce() again after an earlier activation has used the flag up. On a visible
    // window the call is queued, so openFor() returns to its caller before any listing or printing
    // begins.
    m_bActivatePending = true;
    // a window already on the screen acts at once; a new one at its first activation
    if (frame().shownOnce() && isVisible())
        QMetaObject::invokeMethod(
            this, [this] { activateOnce(); }, Qt::QueuedConnection);
}

// Carries out an opener's request once. The detail list gets its listing and no more; for any
// other opener the rows are also ticked and the issue is started.
void FrmPrn_tax::activateOnce() {
    if (m_sParentForm.isEmpty() || !m_bActivatePending) return;
    // Cleared before the work starts, so an activation that arrives while a message or dialog is
    // open does not repeat the request.
    m_bActivatePending = false;
    if (m_iImmdMode == 1) chkRePrn->setEnabled(false);
    if (m_iImmdMode == 1 || !m_sPrnTaxNo.isEmpty()) showIssuedListQuietly();
    Refresh();
    // The invoice number must last through Refresh() and is dropped afterwards, so later refreshes
    // are not tied to that one invoice.
    m_sPrnTaxNo.clear();
    if (m_sParentForm != QLatin1String("frmtax_list")) {
        // Checking the box from code does not emit clicked, so selectAll() has to be called as
        // well.
        chkAllSel->setChecked(true);
        selectAll(true);
        // With nothing ticked, as with an empty list, the issue is not started.
        if (m_count != 0) btnPrint_Click();
    }
}

// Switching to automatic shows zeros; switching to manual proposes the next numbers for the end
// date of the period. While the window is hidden only the boxes' enabled state changes, and
// nothing is saved.
void FrmPrn_tax::autoSnClicked() {
    const bool on = chkAutoSn->isChecked();
    for (HCText* b : {htTaxSn, htBookNo, htisueNo}) b->setEnabled(!on);
    if (!isVisible()) return;
    saveTaxSetting(taxset::autoSerial, on ? QStringLiteral("1") : QStringLiteral("0"));
    if (on)
        showNumbers(TaxNumbers{});
    else
        SetStartSerial(appState().loginOffice, hmDate->Text2());
}

void FrmPrn_tax::showNumbers(const TaxNumbers& n) {
    // Three zeros mean no numbers yet and are shown as plain "0". If even one is set, all three go
    // through their own formatting.
    if (n.serial == 0 && n.book == 0 && n.issue == 0) {
        for (HCText* b : {htTaxSn, htBookNo, htisueNo}) b->setText(QStringLiteral("0"));
        return;
    }
    htTaxSn->setText(n.serialText());
    htBookNo->setText(n.bookText());
    htisueNo->setText(n.issueText());
}

// Empty or non-numeric text becomes 0, the same value as no number, and leading zeros are dropped:
// " 000012 " gives 12.
TaxNumbers FrmPrn_tax::typedNumbers() const {
    TaxNumbers n;
    n.serial = htTaxSn->text().trimmed().toInt();
    n.book = htBookNo->text().trimmed().toInt();
    n.issue = htisueNo->text().trimmed().toInt();
    return n;
}

// If the query fails, showNumbers() is not reached and the boxes keep what they showed.
void FrmPrn_tax::SetStartSerial(int OfficeCode, const QString& sBaseDate) {
    try {
        showNumbers(nextTaxNumbers(mainDb(), OfficeCode, sBaseDate, 1));
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
}

// The cast relies on the enumerators of tax::Grouping having the same order as the three buttons.
tax::Grouping FrmPrn_tax::grouping() const {
    for (int i = 0; i < 3; ++i)
        if (optPrnType[i]->isChecked()) return tax::Grouping(i);
    return tax::Grouping::PerCustomer;
}

TaxIssueFilter FrmPrn_tax::filter() const {
    TaxIssueFilter f;
    f.fromDate = hmDate->Text1();
    f.toDate = hmDate->Text2();
    f.office = appState().loginOffice;
    f.custCode = fbCust->code();
    // A customer narrows the list by site, and otherwise the person in charge applies; the two are
    // not combined. An empty site code converts to 0.
    if (!f.custCode.isEmpty())
        f.siteCode = fbConst->code().toLongLong();
    else
        f.chargeCode = fbUser->code();
    f.skipZero = chk0Skip->isChecked();
    for (int i = 0; i < 3; ++i)
        if (optVat[i]->isChecked()) f.vat = i;
    f.grouping = grouping();
    // The check box can be ticked from a saved setting while it is hidden, so sitesOn() is tested
    // too.
    f.bySite = sitesOn() && chkGroupConst->isChecked();
    return f;
}

// The dates are checked before the list is touched, so a wrong date leaves the rows and ticks as
// they are. After that, chkRePrn decides between the issued invoices and the lines still to be
// issued.
void FrmPrn_tax::Refresh() {
    if (!validDate(hmDate->Text1()) || !validDate(hmDate->Text2())) {
        msgInfo(QStringLiteral("날짜 입력형식이 잘못되었거나, 존재하지 않는 날짜입니다."));
        hmDate->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Read before the rows are removed, so the position can be restored: with row 12 active, a new
    // list of 20 rows returns to row 12 and one of 8 rows goes to row 1.
    const int activeRow = spList->activeRow();
    spList->setRedraw(false);
    spList->setMaxRows(0);
    // The rows are gone, so the select-all box and the tick count are reset with them; otherwise
    // m_count would count ticks that no longer exist.
    chkAllSel->setChecked(false);
    m_count = 0;
    if (chkRePrn->isChecked()) {
        Refresh_Sheet_Prn();
    } else {
        Refresh_Sheet_NoPrn();
        if (chkAutoSn->isChecked())
            showNumbers(TaxNumbers{});
        else
            SetStartSerial(appState().loginOffice, hmDate->Text2());
    }
    if (spList->maxRows() > 0)
        spList->setActiveCell(col(Col::CustName),
                              activeRow >= 1 && activeRow <= spList->maxRows() ? activeRow : 1);
    spList->setText(col(Col::Mark), 0, QStringLiteral("0"));
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    if (spList->maxRows() > 0) spList->setFocus();
}

void FrmPrn_tax::Refresh_Sheet_NoPrn() {
    const TaxIssueFilter f = filter();
    std::vector<TaxIssueRow> lines;
    try {
        lines = listUnissuedTaxLines(mainDb(), f);
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    // Remembers what the rows were listed with, since the controls can move on without a new
    // listing: openFor() without a customer changes the period and returns.
    m_listed = f.grouping;
    m_listedFrom = f.fromDate;
    m_listedTo = f.toDate;
    // Tested here because lines is moved from on the next line and its contents cannot be relied
    // on afterwards.
    const bool none = lines.empty();
    // The filled rows come back into m_rows. After a DbError lines is empty, so the previous rows
    // are replaced rather than kept beside an empty grid.
    m_rows = fillTaxIssueList(*spList, std::move(lines), false, appState().options);
    if (none && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}
