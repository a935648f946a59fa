/*
 * Builds a window that lists customers without matching sales and runs its query when first shown.
 * The constructor creates the widgets, fills the combo boxes, designs the grid and then ends the
 * loading state. For each query, runQuery() collects the widgets into a NoSaleFilter through
 * currentFilter(), passes it to readNoSaleList() and lets fillRows() write one grid row per
 * record. The company name check box only swaps two columns that are already filled, so it needs
 * no new query.
 */
#include "reports/other/FrmRPT_NoSaleList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/CodeCombos.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/ProductCombos.h"
#include "controls/SearchModeCombo.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "grid/SpreadListSetup.h"
#include "reports/ReportPanels.h"
#include "services/ServiceSql.h"

namespace {

// shown text and the columns searched
const char* const kFindFields[][2] = {
    {"코드", "c.code"},         {"상호", "c.compname"},  {"약칭", "c.compalias"},
    {"성명", "c.ceoname"},      {"담당자", "u.name"},    {"Tel,HP", "c.telno1,c.hpno"},
    {"사업자번호", "c.compsn"}, {"주소일반", "c.addr1"}, {"주소번지", "c.addr2"},
    {"메모1", "c.bigo"},        {"메모2", "c.\"note\""}};

}  // namespace

// Explains which conditions pick customers and which pick sales. The grouping in the text has to
// agree with the fields that currentFilter() sets.
QString noSaleHelpText() {
    return QStringLiteral(
        "※ 사업장, 거래처, 담당자, 검색은 거래처에 대한 검색 조건이며\r\n\r\n"
        "   기간, 실적담당자, 상품분류, 상품명은 매출에 대한 검색 조건입니다.     \r\n\r\n"
        "   매출에 대한 검색 조건의 역으로 거래처가 검색되는 화면임으로 \r\n\r\n"
        "   착오 없으시기 바랍니다.\r\n\r\n\r\n"
        " ex) 1월 1일부터 1월 15일까지 상품명(테스트)로 검색시\r\n\r\n"
        " 해당기간에 상품명(테스트)의 매출이 없는 거래처가 검색됩니다.\r\n");
}

FrmRPT_NoSaleList::FrmRPT_NoSaleList(QWidget* parent)
    : ReportFrame({{QStringLiteral("FrmRPT_NoSaleList"), QStringLiteral("무거래(매출)거래처 현황"), QString(),
                    QString()},
                   15300,
                   9195},
                  parent) {
    // Must come first: the lines below dereference the widgets that build() creates.
    build();
    fillOfficeCombo(*hcmbBPlace, true);
    // Users other than code "00" cannot change the office, but currentFilter() still reads the
    // entry selected in the disabled box.
    hcmbBPlace->setEnabled(appState().loginUserCode == QLatin1String("00"));
    fillStorehouseCombo(*hcmbSHouse, true, -1);
    // Entry 0 means no storehouse condition, since currentFilter() only takes an index above 0.
    hcmbSHouse->setListIndex(0);
    SetupGrid();
    // A failed group query is reported and the window still opens. With no group selected the
    // index is -1, which currentFilter() treats as no group condition.
    try {
        fillGroupCombo(*cboGroup);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    fillSmallClassCombo(cmbPCls, true, 0, false);
    FillFindKeyList();
    fillSearchModeCombo(cmbFindOP->cmbMain(), 0);
    fbCust->setText(QString());
    fbConst->setText(QString());
    fbProd->setText(QString());
    fbConst->hide();
    fbCust->setCodeShow(true);
    cboChType->setCurrentIndex(0);
    fbUser->setText(QString());
    // Sets the period that the first query uses, which showEvent() starts.
    hmDate->ThisMonth();
    // Stays at the end, after the boxes are filled, because handlers such as the one on cboGroup
    // test loading() before they query.
    finishLoading();
}

FrmRPT_NoSaleList::~FrmRPT_NoSaleList() = default;

void FrmRPT_NoSaleList::build() {
    auto& f = frame();
    pnlButtons = f.named(new QFrame(this), QStringLiteral("pnlTop_0"));
    pnlButtons->setFrameShape(QFrame::StyledPanel);
    chkViewCName =
        f.named(new QCheckBox(QStringLiteral("상호명"), pnlButtons), QStringLiteral("chkViewCName"));
    btnHelp = commandButton(QStringLiteral("도움말"), QStringLiteral("btnHelp"), pnlButtons);
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(4, 3, 4, 3);
    buttons->addWidget(chkViewCName);
    buttons->addStretch();
    // Query, print, Excel and close buttons come from the base class; only btnHelp is made here.
    // Adding them to this layout makes them children of pnlButtons.
    for (QWidget* w : std::initializer_list<QWidget*>{btnQuery, btnPrint, btnExcel, btnHelp, btnClose})
        buttons->addWidget(w);
    addPanel(pnlButtons);

    pnlFilter = f.named(new QFrame(this), QStringLiteral("pnlTop_1"));
    pnlFilter->setFrameShape(QFrame::StyledPanel);
    hmDate = f.named(new HCTerm(pnlFilter), QStringLiteral("hmDate"));
    // Keeps the layout from squeezing the period box below the width it asks for.
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    hcmbBPlace = f.named(new HCCombo(pnlFilter), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(120);
    hcmbSHouse = f.named(new HCCombo(pnlFilter), QStringLiteral("hcmbSHouse"));
    hcmbSHouse->setMinimumWidth(110);
    fbCust = f.named(new ucFindBox(pnlFilter), QStringLiteral("fbCust"));
    fbCust->setFilterVal(QStringLiteral("1"));
    // Several customers can be picked at once; currentFilter() reads them through multiCodes()
    // when there is no single code.
    fbCust->setUseMultiSelect(true);
    fbCust->setMinimumWidth(200);
    fbConst = f.named(new ucFindBox(pnlFilter), QStringLiteral("fbConst"));
    fbConst->setFindType(6);
    cboGroup = f.named(new QComboBox(pnlFilter), QStringLiteral("cboGroup"));
    cboGroup->setMinimumWidth(90);
    cboChType = f.named(new QComboBox(pnlFilter), QStringLiteral("cboChType"));
    // The order matters: currentFilter() takes index 1 as the person credited on the sales line
    // and any other index as the customer's person in charge.
    cboChType->addItems({QStringLiteral("담당:"), QStringLiteral("실적:")});
    fbUser = f.named(new ucFindBox(pnlFilter), QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setMinimumWidth(100);
    cmbFindKey = f.named(new HCCombo(pnlFilter), QStringLiteral("cmbFindKey"));
    cmbFindKey->setToolTip(QStringLiteral("검색구분(Shift+F3)"));
    cmbFindKey->setMinimumWidth(80);
    cmbFindOP = f.named(new HCCombo(pnlFilter), QStringLiteral("cmbFindOP"));
    cmbFindOP->setToolTip(QStringLiteral("검색연산(Ctrl+F3)"));
    cmbFindOP->setMinimumWidth(130);
    htName = f.named(new HCText(pnlFilter), QStringLiteral("htName"));
    htName->setToolTip(QStringLiteral("검색어(F3)"));
    htName->setMinimumWidth(80);
    cmbPCls = f.named(new HCCombo(pnlFilter), QStringLiteral("cmbPCls"));
    cmbPCls->setMinimumWidth(120);
    fbProd = f.named(new ucFindBox(pnlFilter), QStringLiteral("fbProd"));
    fbProd->setFindType(FindProductKind);
    fbProd->setMinimumWidth(150);

    // The two row layouts are created without a parent; addLayout() below hands them to this grid
    // layout, which belongs to pnlFilter.
    auto* grid = new QGridLayout(pnlFilter);
    grid->setContentsMargins(4, 3, 4, 3);
    auto* first = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             reportparts::label("기간:", pnlFilter), hmDate, reportparts::label("사업장:", pnlFilter),
             hcmbBPlace, hcmbSHouse, reportparts::label("거래처:", pnlFilter), fbCust, fbConst, cboGroup})
        first->addWidget(w);
    first->addStretch();
    auto* second = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{reportparts::label("담당자:", pnlFilter), cboChType, fbUser,
                                         reportparts::label("검색(F3):", pnlFilter), cmbFindKey, cmbFindOP,
                                         htName, reportparts::label("상품분류:", pnlFilter), cmbPCls,
                                         reportparts::label("상품:", pnlFilter), fbProd})
        second->addWidget(w);
    second->addStretch();
    grid->addLayout(first, 0, 0);
    grid->addLayout(second, 1, 0);
    addPanel(pnlFilter);

    setFindTarget(htName->txtBox());
    f.addKey(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { setKeyFocus(cmbFindKey->cmbMain()); });
    f.addKey(QKeySequence(Qt::CTRL | Qt::Key_F3), [this] { setKeyFocus(cmbFindOP->cmbMain()); });
    // Together with Shift+F3 and Ctrl+F3 above, these five cover every combination of Shift, Ctrl
    // and Alt with F3. They all lead to the search word.
    for (QKeyCombination mods :
         {Qt::ALT | Qt::Key_F3, Qt::SHIFT | Qt::CTRL | Qt::Key_F3, Qt::SHIFT | Qt::ALT | Qt::Key_F3,
          Qt::CTRL | Qt::ALT | Qt::Key_F3, Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_F3})
        f.addKey(QKeySequence(mods), [this] { setKeyFocus(htName->txtBox()); });
    // Registers nine shortcuts, three keys with three modifiers each, so a held modifier does not
    // stop F5, F7 or F8 from working. The lambda copies key, because the loop variable is gone
    // when the shortcut fires.
    for (auto key : {Qt::Key_F5, Qt::Key_F7, Qt::Key_F8})
        for (auto mods : {Qt::SHIFT, Qt::CTRL, Qt::ALT})
            f.addKey(QKeySequence(mods | key), [this, key] {
                if (key == Qt::Key_F5)
                    query();
                else if (key == Qt::Key_F7)
                    printList();
                else
                    exportList();
            });

    connect(btnHelp, &QPushButton::clicked, this, [] { msgInfo(noSaleHelpText()); });
    connect(chkViewCName, &QCheckBox::toggled, this, [this](bool on) { viewName(on); });
    // The key arrives by reference, so setting it to 0 is seen by the sender. Code 13 is Enter;
    // other keys pass through untouched.
    connect(htName, &HCText::keyPress, this, [this](int& key) {
        if (key != 13) return;
        key = 0;  // the focus goes to the filled grid, not on to the next box
        query();
    });
    queriesOnChange(hcmbBPlace);
    // Qt emits activated only for a choice made by the user, so filling the box or setting its
    // index in code starts no query.
    connect(cboGroup, &QComboBox::activated, this, [this] {
        if (isVisible() && !loading()) queryInPlace();
    });
}

void FrmRPT_NoSaleList::SetupGrid() {
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(Count);
    // The 26 captions follow the Col enumeration from Code = 1 to Limit = 26. A new column needs
    // an entry in both places and a value in fillRows().
    setSpreadColumns(
        g, {{"코드", 6},      {"상호명", 13.33},   {"약칭", 12},      {"그룹", 4.5}, {"성명", 6},
            {"담당자", 6},    {"전화번호", 10.83}, {"핸드폰", 10.58}, {"팩스", 11},  {"사업.주민번호", 11.08},
            {"현잔액", 9},    {"결제일", 6},       {"우편번호", 7},   {"주소", 20},  {"번지", 20},
            {"업태", 11.83},  {"종목", 12.08},     {"이메일", 16},    {"주문ID", 6}, {"메모1", 5.62},
            {"메모2", 42.35}, {"부가세", 8},       {"전화2", 12},     {"전화3", 12}, {"전화4", 12},
            {"한도금액", 10}});
    // The two money columns follow the configured number of decimals, while the billing day is a
    // whole number.
    const int dec = appState().options.amountDecimals();
    setNumberCell(g, Balance, dec, true, -1, true);
    setNumberCell(g, Limit, dec, true, -1, true);
    setNumberCell(g, BillDay, 0, true, -1, true);
    // Matches the unticked chkViewCName: the alias shows first and viewName() swaps the two
    // columns.
    g.setColHidden(CompName, true);
    hideSpreadColumnInto(g, Group, Ceo, true);
    g.setColHidden(TaxMode, true);
    g.setColHidden(Limit, true);
}

void FrmRPT_NoSaleList::FillFindKeyList() {
    cmbFindKey->Clear();
    // The second text of each item is the list of columns to search, which currentFilter() passes
    // on as findColumns. One entry can name several, as "c.telno1,c.hpno" does. The prefixes must
    // match the table aliases of the query that uses them.
    for (const auto& field : kFindFields)
        cmbFindKey->AddItem(QString::fromUtf8(field[0]), -1, QString::fromUtf8(field[1]));
    // Counting from 0, entry 2 is the alias, "c.compalias".
    cmbFindKey->setListIndex(2);
}

// Shows either the company name or the alias in the same space. The column that appears takes over
// the current width of the one that goes: with the design widths, ticking the box shows the name
// at 12 instead of 13.33. A width the user has dragged is carried along too.
void FrmRPT_NoSaleList::viewName(bool companyName) {
    SpreadGrid& g = *spList;
    // Painting is held back until both columns are changed, so the state with both or neither
    // visible is not drawn.
    g.setRedraw(false);
    if (companyName) {
        g.setColWidth(CompName, g.colWidth(CompAlias));
        g.setColHidden(CompName, false);
        g.setColHidden(CompAlias, true);
    } else {
        g.setColWidth(CompAlias, g.colWidth(CompName));
        g.setColHidden(CompAlias, false);
        g.setColHidden(CompName, true);
    }
    g.setRedraw(true);
}

void FrmRPT_NoSaleList::showEvent(QShowEvent* e) {
    ReportFrame::showEvent(e);
    // Qt sends a show event each time the window is shown again, but only the first one queries.
    // The flag is set before query() so that another show event arriving during the query returns
    // here.
    if (m_shown) return;
    m_shown = true;
    query();
}

// Copies the state of the widgets into a fresh filter. Conditions that are not chosen keep the
// defaults of NoSaleFilter; for most combo boxes that is the case at index 0 or with no selection.
NoSaleFilter FrmRPT_NoSaleList::currentFilter() const {
    NoSaleFilter f;
    f.dateFrom = hmDate->Text1();
    f.dateTo = hmDate->Text2();
    if (hcmbSHouse->ListIndex() > 0) f.storehouse = hcmbSHouse->Text2().toInt();
    f.productCode = fbProd->code();
    // A chosen product code takes precedence; the typed text serves as a pattern only when there
    // is no code.
    if (f.productCode.isEmpty()) f.productPattern = fbProd->text();
    if (cmbPCls->ListIndex() > 0) f.classPath = cmbPCls->Text2();
    // The one user box fills just one of two fields. At index 1 the code goes to lineCharge,
    // otherwise to custCharge, and the other field keeps its default.
    const bool lineCharge = cboChType->currentIndex() == 1;
    (lineCharge ? f.lineCharge : f.custCharge) = fbUser->code();
    if (hcmbBPlace->ListIndex() > 0) f.office = hcmbBPlace->Text2().toInt();
    f.custCode = fbCust->code();
    // The multiple selection counts only when no single customer code is set, so the two are never
    // filled together.
    if (f.custCode.isEmpty()) f.custCodes = fbCust->multiCodes();
    if (cboGroup->currentIndex() > 0) f.group = cboGroup->currentData().toInt();
    f.findWord = htName->text();
    f.findColumns = cmbFindKey->Text2();
    f.findMode = cmbFindOP->Text();
    return f;
}

void FrmRPT_NoSaleList::RefreshList() { query(); }

void FrmRPT_NoSaleList::runQuery() {
    // Shared by both lambdas: the first reads the records and reports whether there are any, the
    // second writes them to the grid. The filter is built inside the first one, so it reflects the
    // widgets at the time of reading.
    std::vector<NoSaleRecord> rows;
    runList(
        *spList,
        [&] {
            rows = readNoSaleList(mainDb(), currentFilter());
            return !rows.empty();
        },
        [&](int active) { fillRows(rows, active); });
}

void FrmRPT_NoSaleList::fillRows(const std::vector<NoSaleRecord>& rows, int active) {
    SpreadGrid& g = *spList;
    // Rows left from the previous query are reused. Their old contents cannot remain, because the
    // 23 texts and 3 numbers below overwrite all 26 columns.
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const NoSaleRecord& x = rows[size_t(i)];
        const int r = i + 1;
        // Pairs each text column with a pointer into the record, which avoids copying the strings.
        // The pointers are valid only while x refers to this record.
        const std::pair<int, const QString*> texts[] = {
            {Code, &x.code},       {CompName, &x.compname}, {CompAlias, &x.compalias}, {Group, &x.gname},
            {Ceo, &x.ceoname},     {Charge, &x.rname},      {Tel1, &x.telno1},         {Hp, &x.hpno},
            {Fax, &x.fax},         {CompSn, &x.compsn},     {Zip, &x.zipcode},         {Addr1, &x.addr1},
            {Addr2, &x.addr2},     {Status, &x.status},     {Item, &x.item},           {Email, &x.email},
            {LoginId, &x.loginid}, {Bigo, &x.bigo},         {Note, &x.note},           {TaxMode, &x.taxmode},
            {Tel2, &x.telno2},     {Tel3, &x.telno3},       {Tel4, &x.telno4}};
        for (const auto& [col, text] : texts) g.setText(col, r, *text);
        // Written with setValue() because SetupGrid() made these three number columns.
        g.setValue(Balance, r, x.balance);
        g.setValue(BillDay, r, x.billday);
        g.setValue(Limit, r, x.limitbaln);
    }
    // The new list may be shorter than the old one, so the earlier row goes through keptRow()
    // together with the new row count.
    g.setActiveCell(CompName, keptRow(active, g.maxRows()));
}

void FrmRPT_NoSaleList::printList() {
    // Changes the screen grid itself for the print, so the matching call with false must follow to
    // bring the columns back.
    hideReportColumns(this, *spList, true);
    printGrid(QString(), 2, 0.5, 0.5, 0.5, 0.5);
    hideReportColumns(this, *spList, false);
}
