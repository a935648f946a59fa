// The incentive window's controls, its grid design and its events.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ListWindowLayout.h"
#include "controls/SearchModeCombo.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "master/products/FrmProd_MBonus.h"
#include "services/Options.h"

namespace {
// Gives the "1" or "0" text that the switch handlers below hand to saveSetting.
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

// Creates and arranges the controls but connects none of them. It must run before initListGrid and
// connectControls, because both use the pointers set here, spList among them, without testing for
// null.
void FrmProd_MBonus::buildControls() {
    auto* pnlTop = frame().named(new QFrame(this), QStringLiteral("pnlTop"));
    htName = frame().named(new HCText(pnlTop), QStringLiteral("htName"));
    htName->setAutoTab(false);
    htName->setMinimumWidth(140);
    cmbFindKey = frame().named(new QComboBox(pnlTop), QStringLiteral("cmbFindKey"));
    // Each pair is a caption and the column name stored as that item's data, so picking 상품명 yields
    // "p.name". The p. prefix fits only a query in which p is the alias of the table searched.
    const char* keys[][2] = {{"코드", "p.code"},   {"관리코드", "p.code2"}, {"상품명", "p.name"},
                             {"규격", "p.norm"},   {"비고", "p.bigo"},      {"단위", "p.unit"},
                             {"바코드", "p.bcode"}};
    for (const auto& k : keys) cmbFindKey->addItem(QString::fromUtf8(k[0]), QString::fromLatin1(k[1]));
    // Index 2 is the third pair above, 상품명, so a search starts on the name. Reordering the pairs
    // changes this default.
    cmbFindKey->setCurrentIndex(2);
    cmbFindOP = frame().named(new QComboBox(pnlTop), QStringLiteral("cmbFindOP"));
    fillSearchModeCombo(cmbFindOP, 0);
    for (int i = 0; i < 3; ++i) {
        // The object names run from hcClass(0) to hcClass(2). The same index is later passed to
        // onClassClicked.
        hcClass[i] = frame().named(new HCCombo(pnlTop), QStringLiteral("hcClass(%1)").arg(i));
        hcClass[i]->setMinimumWidth(120);
    }
    fbCust = frame().named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setMinimumWidth(160);
    cmbOrderBy = frame().named(new QComboBox(pnlTop), QStringLiteral("cmbOrderBy"));
    cmbOrderBy->addItems({QStringLiteral("코드순"), QStringLiteral("이름순")});
    btnQuery = commandButton(QStringLiteral("조회 F5"), QStringLiteral("btnQuery"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(2, 2, 2, 2);
    top->addWidget(
        frame().named(new QLabel(QStringLiteral("검색(F3):"), pnlTop), QStringLiteral("Label1(0)")));
    // The stretch factors here and on fbCust share the spare width of the strip two to one; the
    // other widgets added to this layout have none.
    top->addWidget(htName, 2);
    top->addWidget(cmbFindOP);
    top->addWidget(cmbFindKey);
    for (HCCombo* c : hcClass) top->addWidget(c);
    top->addWidget(
        frame().named(new QLabel(QStringLiteral("주매입처:"), pnlTop), QStringLiteral("Label1(2)")));
    top->addWidget(fbCust, 1);
    top->addWidget(cmbOrderBy);
    top->addWidget(btnQuery);

    auto* pnlTop2 = frame().named(new QFrame(this), QStringLiteral("pnlTop2"));
    // Makes one switch on the second strip. The captions are Korean and need fromUtf8, while the
    // object names are plain ASCII.
    auto box = [&](const char* name, const char* caption) {
        return frame().named(new QCheckBox(QString::fromUtf8(caption), pnlTop2), QString::fromLatin1(name));
    };
    chkLock = box("chkLock", "수정시 묻기");
    chkTypeLock = box("chkTypeLock", "적용법 잠금");
    chkMPctHide = box("chkMPctHide", "적용율 숨김");
    chkMResultHide = box("chkMResultHide", "계산값 숨김");
    chkMTypeSimp = box("chkMTypeSimp", "적용법 약식");
    chkMSelectType = box("chkMSelectType", "전표작성시 다중인센티브 선택창 띄움");
    cmbDefMType = frame().named(new QComboBox(pnlTop2), QStringLiteral("cmbDefMType"));
    // The position of an item is what gets saved as LastMPriceType, so reordering these entries
    // would give stored settings another meaning.
    cmbDefMType->addItems({QStringLiteral("직접"), QStringLiteral("+"), QStringLiteral("%")});
    cmbBasePrice = frame().named(new QComboBox(pnlTop2), QStringLiteral("cmbBasePrice"));
    cmbBasePrice->addItems(
        {QStringLiteral("매입단가"), QStringLiteral("매출단가"), QStringLiteral("기준단가")});
    btnPriceName = commandButton(QStringLiteral("인센티브관리"), QStringLiteral("btnPriceName"), pnlTop2);
    btnPriceSame = commandButton(QStringLiteral("본사단가 복사"), QStringLiteral("btnPriceSame"), pnlTop2);
    btnBatch = commandButton(QStringLiteral("일괄수정"), QStringLiteral("btnBatch"), pnlTop2);
    btnPrint = commandButton(QStringLiteral("인쇄 F7"), QStringLiteral("btnPrint"), pnlTop2);
    btnExcel = commandButton(QStringLiteral("엑셀 F8"), QStringLiteral("btnExcel"), pnlTop2);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop2);
    // two lines: the switches, then the basis and the tool buttons
    auto* top2 = new QVBoxLayout(pnlTop2);
    top2->setContentsMargins(2, 2, 2, 2);
    top2->setSpacing(2);
    auto* switches = new QHBoxLayout;
    for (QCheckBox* c : {chkLock, chkTypeLock, chkMPctHide, chkMResultHide, chkMTypeSimp, chkMSelectType})
        switches->addWidget(c);
    switches->addStretch();
    auto* tools = new QHBoxLayout;
    tools->addWidget(
        frame().named(new QLabel(QStringLiteral("기본계산식:"), pnlTop2), QStringLiteral("Label1(3)")));
    tools->addWidget(cmbDefMType);
    tools->addWidget(
        frame().named(new QLabel(QStringLiteral("계산기준:"), pnlTop2), QStringLiteral("Label1(4)")));
    tools->addWidget(cmbBasePrice);
    tools->addStretch();
    for (QPushButton* b : {btnPriceName, btnPriceSame, btnBatch, btnPrint, btnExcel, btnClose})
        tools->addWidget(b);
    top2->addLayout(switches);
    top2->addLayout(tools);

    // The helper returns a panel together with the grid inside it: the grid is kept in spList, and
    // the panel is what goes under the two strips.
    const ListPanel list = makeListPanel(this);
    spList = list.grid;
    stackStripsOverList(this, {pnlTop, pnlTop2}, list.panel);
}

// Sets up the product columns from CCode to CUnit; the columns for the incentive levels are not
// made here. Options decide the decimals and whether the barcode and purchase price columns are
// visible.
void FrmProd_MBonus::initListGrid() {
    SpreadGrid& g = *spList;
    // The column count comes first because the calls below address columns up to CUnit.
    g.setMaxCols(CUnit);
    commonSpreadDesign(g, false, true, true, true, true);
    g.setColHeaderRows(2);
    // The pairs are positional: the first caption and width belong to the first column, and so on.
    // A new column needs its entry at the same place here as in the column enum.
    setSpreadColumns(g, {{"코드", 7},
                         {"상품명", 20},
                         {"규격", 10},
                         {"관리코드", 8},
                         {"매입가", 9},
                         {"매출가", 9},
                         {"기준단가", 9},
                         {"바코드", 12},
                         {"적정재고", 7},
                         {"단위", 5}});
    const int decimals = appState().options.priceDecimals();
    for (int c : {CBase, CBuy, CSale}) setNumberCell(g, c, decimals, false, -1, true);
    setNumberCell(g, CSafe, appState().options.qtyDecimals(), false, -1, true);
    for (int c : {CCode, CName, CNorm}) lockSpreadColumn(g, c, false, true);
    // Seven columns, from 코드 to 기준단가 in the list above, stay in place when the grid is scrolled
    // sideways.
    g.setColsFrozen(7);
    // The header has two rows, so each product column merges its two header cells into one that is
    // one column wide and two rows high.
    for (int c = CCode; c <= CUnit; ++c) g.addHeaderSpan(c, 0, 1, 2);
    // Without barcodes in use the column is hidden, and its width goes to the name column.
    if (!appState().options.useBarcode()) hideSpreadColumnInto(g, CBarcode, CName, true);
    // without the right to see purchase prices the column is neither filled nor shown
    if (appState().options.hideBuyPrice()) {
        lockSpreadColumn(g, CBuy, false, true);
        hideSpreadColumnInto(g, CBuy, CName, true);
    }
}

// Wires the controls made by buildControls. Most switch handlers return early while the window is
// not visible, so setting a control in code before the window is shown neither writes the setting
// back nor rearranges the grid.
void FrmProd_MBonus::connectControls() {
    connect(btnQuery, &QPushButton::clicked, this, &FrmProd_MBonus::DispList);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnBatch, &QPushButton::clicked, this, &FrmProd_MBonus::batchFill);
    connect(btnPriceSame, &QPushButton::clicked, this, &FrmProd_MBonus::copyFromBaseOffice);
    connect(btnPriceName, &QPushButton::clicked, this, &FrmProd_MBonus::openLevelNames);
    connect(btnPrint, &QPushButton::clicked, this, &FrmProd_MBonus::printList);
    connect(btnExcel, &QPushButton::clicked, this, &FrmProd_MBonus::exportList);
    // The key arrives by reference. For key 13, the carriage return, it is set to 0 before the
    // search runs, so the sender gets 0 back instead of the key.
    connect(htName, &HCText::keyPress, this, [this](int& key) {
        if (key != 13) return;
        key = 0;
        DispList();
        // Focus moves to the list only when something was found; otherwise it is left where it
        // was.
        if (spList->maxRows() > 0) spList->setFocus();
    });
    // The index is captured by value, since the loop variable is gone by the time a click arrives.
    for (int i = 0; i < 3; ++i) connect(hcClass[i], &HCCombo::click, this, [this, i] { onClassClicked(i); });
    connectListOrder(this, cmbOrderBy, ListOrder::Products, [this] { DispList(); });
    connect(cmbDefMType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!isVisible()) return;
        // Saves the position in the combo, so choosing % stores "2", then has the level columns
        // set up again for the new default.
        saveSetting(QStringLiteral("Config"), QStringLiteral("LastMPriceType"), QString::number(index));
        SetLevelColumns();
    });
    connect(chkMTypeSimp, &QCheckBox::toggled, this, [this](bool on) {
        if (!isVisible()) return;
        saveSetting(kConfigFormSection, QStringLiteral("상여금일괄수정_적용법간략히"), flag(on));
        SetLevelColumns();
    });
    // Hides or shows the LValue column of the levels without reading the list again; chkMPctHide
    // below does the same for LRate.
    connect(chkMResultHide, &QCheckBox::toggled, this, [this](bool on) {
        if (!isVisible()) return;
        saveSetting(kConfigFormSection, QStringLiteral("상여금일괄수정_계산값숨김"), flag(on));
        setLevelColHidden(on, LValue);
    });
    connect(chkMPctHide, &QCheckBox::toggled, this, [this](bool on) {
        if (!isVisible()) return;
        saveSetting(kConfigFormSection, QStringLiteral("상여금일괄수정_적용율숨김"), flag(on));
        setLevelColHidden(on, LRate);
    });
    connect(chkTypeLock, &QCheckBox::toggled, this, [this](bool on) {
        if (!isVisible()) return;
        saveSetting(kConfigFormSection, QStringLiteral("상여금일괄수정_적용법잠금"), flag(on));
        setLevelColLocked(on);
    });
    connect(chkLock, &QCheckBox::toggled, this, [this](bool on) {
        // This switch only stores its state, with nothing to change in the grid at that moment.
        if (isVisible())
            saveSetting(kConfigFormSection, QStringLiteral("상여금일괄수정_수정시묻기"), flag(on));
    });
    connect(chkMSelectType, &QCheckBox::toggled, this, [this](bool on) {
        if (!isVisible()) return;
        // Unlike its neighbours, this switch goes through storeOption into the shared options and
        // not into this window's settings section, as its caption concerns the writing of slips.
        storeOption(appState().options.incentivePickerInSlips, on);
    });
    // Connected without the visibility test used above, so the slot also runs when code changes
    // the index of the combo after this point.
    connect(cmbBasePrice, &QComboBox::currentIndexChanged, this, &FrmProd_MBonus::onBasisChosen);
    connect(spList, &SpreadGrid::editMode, this, &FrmProd_MBonus::onEditMode);
    connectSpreadListGrid(this, *spList);
    // The keyboard gets the same query, print and export calls as the buttons, plus the search box
    // and its two combos.
    addListWindowKeys(this, {htName->txtBox(), cmbFindKey, cmbFindOP, [this] { DispList(); },
                             [this] { printList(); }, [this] { exportList(); }});
}
