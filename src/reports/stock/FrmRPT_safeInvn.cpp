/*
 * Compares each product's stock with its target quantity, proposes an order quantity, lets the
 * user change quantity and price, and prints the result as an order sheet. The visible grid is the
 * working copy; a second, hidden grid with the same column numbers is refilled from it at each
 * order print, so edits reach the paper. A new list mode is saved and queried at once, while a new
 * office only narrows the supplier search and empties the list. If purchase prices are to be
 * hidden, price and amount are left out both when the grid is set up and when rows are filled.
 */
#include "reports/stock/FrmRPT_safeInvn.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/CodeCombos.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/ProductCombos.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "grid/cFpPreview.h"
#include "reports/stock/StockOfficeRight.h"
#include "reports/stock/StockPanels.h"
#include "services/ServiceSql.h"

namespace {
using SafeCol = FrmRPT_safeInvn::Col;
int c(SafeCol col) { return int(col); }
const QString kFrmRPTSafeInvn = QStringLiteral("FrmRPT_safeInvn");
const QString kModeKey = QStringLiteral("적정보유미달현황_구분");
// Asked once for the columns and again at each fill for the values. The two belong together: the
// amount formula and the unlocked price cells exist only if prices were shown at setup.
bool hidePrices() { return appState().options.hideBuyPrice(); }
// The rows a query wrote (not the total row, wherever a sort left it).
bool isDataRow(const SpreadGrid& g, int row) { return !g.rowPinned(row) && !isSubTotalRow(g, row); }
}  // namespace

FrmRPT_safeInvn::FrmRPT_safeInvn(QWidget* parent)
    : ReportFrame(
          {{kFrmRPTSafeInvn, QStringLiteral("적정보유량 미달현황"), QString(), QString()}, 11115, 9195},
          parent) {
    auto& f = frame();
    pnlTop = stockPanel(this, QStringLiteral("pnlTop"));
    cboMode = f.named(new QComboBox(pnlTop), QStringLiteral("cboMode"));
    cboMode->addItems({QStringLiteral("모든상품"), QStringLiteral("적정보유 관리상품"),
                       QStringLiteral("적정보유 미달상품")});
    cboMode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbPCls = f.named(new HCCombo(pnlTop), QStringLiteral("cmbPCls"));
    cmbPCls->setMinimumWidth(150);
    hcmbSHouse = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbSHouse"));
    hcmbSHouse->setMinimumWidth(110);
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(130);
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(stockPanelLine(pnlTop, {{"구   분:", cboMode},
                                           {"상품분류:", cmbPCls},
                                           {nullptr, nullptr},
                                           {nullptr, btnQuery},
                                           {nullptr, btnClose}}));
    top->addLayout(
        stockPanelLine(pnlTop, {{"창고:", hcmbSHouse}, {"사업장:", hcmbBPlace}, {nullptr, nullptr}}));
    pnlBottom = stockPanel(this, QStringLiteral("pnlBottom"));
    fbCust = f.named(new ucFindBox(pnlBottom), QStringLiteral("fbCust"));
    fbCust->setMinimumWidth(220);
    hcDate = f.named(new HCDateAdv(pnlBottom), QStringLiteral("hcDate"));
    btnOrder = commandButton(QStringLiteral("발주서 F6   "), QStringLiteral("btnOrder"), pnlBottom);
    Label2 =
        f.named(new QLabel(QStringLiteral("※발주량,단가   수정가능"), pnlBottom), QStringLiteral("Label2"));
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addLayout(
        stockPanelLine(pnlBottom, {{"구매처:", fbCust}, {"발주일자:", hcDate}, {nullptr, nullptr}}));
    bottom->addLayout(stockPanelLine(pnlBottom, {{nullptr, Label2},
                                                 {nullptr, nullptr},
                                                 {nullptr, btnPrint},
                                                 {nullptr, btnOrder},
                                                 {nullptr, btnExcel}}));
    // Never shown on the form; it serves only as the source of the order print and keeps the
    // visible list free of print layout.
    spOrd = f.named(new SpreadGrid(pnlList), QStringLiteral("spOrd"));
    spOrd->hide();
    addPanel(pnlTop);
    addPanel(pnlBottom);
    setFindTarget(cboMode);
    f.addKey(QKeySequence(Qt::Key_F6), [this] { printOrder(); });
    connect(btnOrder, &QPushButton::clicked, this, &FrmRPT_safeInvn::printOrder);
    queriesOnChange(cmbPCls);
    queriesOnChange(hcmbSHouse);
    // a new office narrows the supplier search to its customers and empties the list
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        // The supplier filter takes the office as its last part: office 4 gives "0", two NUL
        // characters and "4". During loading the handler does nothing, and the constructor sets
        // the plain "0" itself.
        if (!isVisible() || loading()) return;
        fbCust->setFilterVal(QStringLiteral("0") + QChar(0) + QChar(0) +
                             QString::number(hcmbBPlace->Text2().toInt()));
        emptyList();
    });
    // Row 1 and up leaves out the headings, and the column limit keeps a double click in the
    // figures, where quantity and price are edited, from opening the product card.
    connect(spList, &SpreadGrid::dblClick, this, [this](int col, int row) {
        if (row >= 1 && col <= c(SafeCol::Norm))
            openProductCard(spList->getText(c(SafeCol::Code), spList->activeRow()),
                            QStringLiteral("부족재고현황 상품수정설명"),
                            QStringLiteral("현화면(부족재고현황)"));
    });

    InitSpread();
    // A missing setting or a number outside the list selects entry 2, the products below target: a
    // stored 5 becomes 2. Text that isn't a number turns into 0 and selects all products.
    const int stored = getSetting(QStringLiteral("Config"), kModeKey, QStringLiteral("2")).toInt();
    cboMode->setCurrentIndex(stored >= 0 && stored < cboMode->count() ? stored : 2);
    // Connected only after the stored mode is set, so restoring it neither saves the setting again
    // nor starts a query.
    connect(cboMode, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!isVisible() || loading()) return;
        saveSetting(QStringLiteral("Config"), kModeKey, QString::number(index));
        emptyList();
        queryInPlace();
    });
    fillSmallClassCombo(cmbPCls, true, 0, false);
    fillStorehouseCombo(*hcmbSHouse, true, -1);
    fillOfficeCombo(*hcmbBPlace, true);
    applyOtherOfficeStockRight(*hcmbBPlace);
    hcDate->ToDay();
    fbCust->setText(QString());
    fbCust->setFilterVal(QStringLiteral("0"));
    // Has to stay last: the office and mode handlers do nothing while loading() holds, which keeps
    // the fills above from emptying or querying the list.
    finishLoading();
}

FrmRPT_safeInvn::~FrmRPT_safeInvn() = default;

void FrmRPT_safeInvn::InitSpread() {
    const ProgramOptions& o = appState().options;
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, false, true, true, true, true);
    g.setMaxCols(c(SafeCol::Count));
    setSpreadColumns(g, {{"코드", 6},
                         {"관리코드", 8},
                         {"바코드", 8},
                         {"상품명", 18.25},
                         {"규격", 12.75},
                         {"내품수", 6},
                         {"적정량", 8},
                         {"현재고", 8},
                         {"발주량", 8},
                         {"단가", 8},
                         {"금액", 9}});
    // Locks the whole grid first; the loop below then opens single columns. The other way round
    // this call would lock them again.
    g.setLock(-1, -1, true);
    g.setEditModePermanent(false);
    const bool hide = hidePrices();
    // The background colour shows the user which columns can be edited, so it is set together with
    // the unlocking.
    for (SafeCol col : {SafeCol::Order, SafeCol::Price}) {
        // without purchase prices the price stays locked and empty
        if (hide && col == SafeCol::Price) continue;
        g.setLock(c(col), -1, false);
        g.setBackColor(c(col), -1, subTotalRowColor());
    }
    g.setColMerge(c(SafeCol::Name), SpreadMerge::Always);
    setNumberCell(g, c(SafeCol::PackQnt), 0, true, -1, true);
    for (SafeCol col : {SafeCol::Target, SafeCol::Stock, SafeCol::Order})
        setNumberCell(g, c(col), o.qtyDecimals(), true, -1, true);
    setNumberCell(g, c(SafeCol::Price), o.priceDecimals(), true, -1, true);
    setNumberCell(g, c(SafeCol::Amount), o.amountDecimals(), true, -1, true);
    // Price and amount are hidden as a pair, and the amount gets no formula in that case, since
    // fillRows leaves its price empty.
    if (hide) {
        hideSpreadColumnInto(g, c(SafeCol::Price), c(SafeCol::Name), true);
        hideSpreadColumnInto(g, c(SafeCol::Amount), c(SafeCol::Name), true);
    } else {
        // Multiplies two cells of the same row. With the order quantity in column 9 and the price
        // in column 10, as the titles above have them, the text becomes RC9*RC10, and the amount
        // follows each edit of either.
        g.setFormula(c(SafeCol::Amount), -1,
                     QStringLiteral("RC%1*RC%2").arg(c(SafeCol::Order)).arg(c(SafeCol::Price)));
    }
    // Each bit shows one code column: 1 the product code, 2 the management code, 4 the barcode. A
    // value of 3 shows the first two; bit 4 also needs barcodes to be in use.
    const int bits =
        getSetting(QStringLiteral("Config"), QStringLiteral("전표_표시상품코드"), QStringLiteral("0"))
            .toInt();
    g.setColHidden(c(SafeCol::Code), !(bits & 1));
    g.setColHidden(c(SafeCol::Code2), !(bits & 2));
    g.setColHidden(c(SafeCol::Barcode), !((bits & 4) && o.useBarcode()));
    g.setTopRow(1);

    // The print grid keeps all columns of the list in the same order, so fillOrderSheet can copy
    // by column number; the ones not meant for the supplier are hidden, not left out.
    SpreadGrid& p = *spOrd;
    commonSpreadDesign(p, true, true, true, true, true);
    p.setMaxCols(c(SafeCol::Count));
    setSpreadColumns(p, {{"코드", 6},
                         {"관리코드", 8},
                         {"바코드", 8},
                         {"상품명", 31.5},
                         {"규격", 25.62},
                         {"내품수", 7.62},
                         {"적정량", 8},
                         {"현재고", 8},
                         {"발주량", 12},
                         {"단가", 8},
                         {"금액", 9}});
    // What remains on the order is name, specification, pack quantity and order quantity, which is
    // why name and specification are wider here than in the list.
    for (SafeCol col : {SafeCol::Code, SafeCol::Code2, SafeCol::Barcode, SafeCol::Target, SafeCol::Stock,
                        SafeCol::Price, SafeCol::Amount})
        p.setColHidden(c(col), true);
    p.setColMerge(c(SafeCol::Name), SpreadMerge::Always);
    setNumberCell(p, c(SafeCol::PackQnt), 0, true, -1, true);
    setNumberCell(p, c(SafeCol::Order), o.qtyDecimals(), true, -1, true);
}

SafeStockFilter FrmRPT_safeInvn::currentFilter() const {
    SafeStockFilter f;
    // The bound keeps the cast within the three list kinds; a combo without a current entry gives
    // -1, which becomes 0.
    f.kind = SafeListKind(qBound(0, cboMode->currentIndex(), 2));
    // The first entry, or none, leaves the filter's default for office and storehouse.
    if (hcmbBPlace->ListIndex() > 0) f.office = hcmbBPlace->Text2().toInt();
    if (hcmbSHouse->ListIndex() > 0) f.storehouse = hcmbSHouse->Text2().toInt();
    f.classPath = cmbPCls->Text2();
    // Only a supplier found by code narrows the list; text typed without a match has no effect
    // here.
    f.supplier = fbCust->code();
    return f;
}

void FrmRPT_safeInvn::runQuery() {
    std::vector<SafeStockLine> lines;
    runList(
        *spList,
        [&] {
            lines = readSafeStock(mainDb(), currentFilter());
            return !lines.empty();
        },
        [&](int active) { fillRows(lines, active); });
}

void FrmRPT_safeInvn::fillRows(const std::vector<SafeStockLine>& lines, int active) {
    SpreadGrid& g = *spList;
    const bool hide = hidePrices();
    const int n = int(lines.size());
    g.setMaxRows(n);
    for (int i = 0; i < n; ++i) {
        const SafeStockLine& l = lines[size_t(i)];
        const int row = i + 1;
        g.setText(c(SafeCol::Code), row, l.pcode);
        g.setText(c(SafeCol::Code2), row, l.code2);
        g.setText(c(SafeCol::Barcode), row, l.bcode);
        g.setText(c(SafeCol::Name), row, l.pname);
        g.setText(c(SafeCol::Norm), row, l.norm);
        g.setValue(c(SafeCol::PackQnt), row, l.packqnt);
        // Target and order quantity are worked out from the line by helper functions, not copied
        // from it, so the columns follow their rules.
        g.setValue(c(SafeCol::Target), row, safeTarget(l));
        g.setValue(c(SafeCol::Stock), row, l.sumqnt);
        // A product without a proposal keeps a blank cell, which the user can still fill in and
        // which the order sheet passes over while it is blank.
        if (const auto order = safeOrderQty(l)) g.setValue(c(SafeCol::Order), row, *order);
        if (!hide) g.setValue(c(SafeCol::Price), row, l.buyprice);
    }
    // Placed before the total row is added and bounded by n, so the cursor lands on a product, in
    // the column where the user goes on typing.
    g.setActiveCell(c(SafeCol::Order), keptRow(active, n));
    addTotalRow(g, c(SafeCol::Code), true, QStringLiteral("[합 계]"), totalRowColor());
    setTotalSumFormula(g, c(SafeCol::Order));
    // The amount is summed only where InitSpread gave it a formula; with prices hidden the column
    // stays empty.
    if (!hide) setTotalSumFormula(g, c(SafeCol::Amount));
}

QString FrmRPT_safeInvn::printCentre() const {
    QString s = QStringLiteral("( ") + hcmbSHouse->Text();
    // The supplier is named only when a code was found, the same test the query relies on, so the
    // header doesn't claim a restriction the list lacks.
    if (!fbCust->code().isEmpty()) s += QStringLiteral(", 구매처: ") + fbCust->text();
    return s + QStringLiteral(", 사업장: ") + hcmbBPlace->Text() + QStringLiteral(" )");
}

QString FrmRPT_safeInvn::orderCentre() const {
    QString s = QStringLiteral("( 발주일자: ") + hcDate->text();
    if (!fbCust->code().isEmpty()) s += QStringLiteral(", ") + fbCust->text();
    return s + QStringLiteral(" )");
}

void FrmRPT_safeInvn::printList() { printGrid(printCentre(), 1, 0.3, 0.2, 0.5, 0.5); }

void FrmRPT_safeInvn::fillOrderSheet() {
    const SpreadGrid& g = *spList;
    SpreadGrid& p = *spOrd;
    // Going through zero rows drops what the last order left behind. The copy below skips empty
    // cells, so old figures could otherwise stay in them.
    p.setMaxRows(0);
    p.setMaxRows(g.maxRows());
    int next = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        // the order lines by their kind: a sort may have moved the total row
        if (!isDataRow(g, r) || g.getNumber(c(SafeCol::Order), r) == 0) continue;
        // Counts the order lines apart from the list rows, which closes the gaps: with quantities
        // 5, 0 and 2 in rows 1 to 3, the sheet gets rows 1 and 2.
        ++next;
        // Columns before the pack quantity are copied as text, so a code such as 0012 keeps its
        // leading zeros.
        for (int col = 1; col < c(SafeCol::PackQnt); ++col) p.setText(col, next, g.getText(col, r));
        // Figures are copied as numbers up to the order quantity, and empty cells stay empty
        // instead of turning into 0. Price and amount lie beyond that column and aren't taken
        // over.
        for (int col = c(SafeCol::PackQnt); col <= c(SafeCol::Order); ++col)
            if (!g.getText(col, r).isEmpty()) p.setValue(col, next, g.getNumber(col, r));
    }
    // The sheet was sized for the whole list at the start; cutting it to the lines used keeps
    // blank rows off the paper, and a list without orders leaves no rows.
    p.setMaxRows(next);
}

void FrmRPT_safeInvn::printOrder() {
    // Refilled for each print, so quantities changed since the last one, and the present sort
    // order, are what gets printed.
    fillOrderSheet();
    fpPreviewInstance().SpreadPreview(spOrd, kFrmRPTSafeInvn, QStringLiteral("발주서"),
                                      appState().companyName, orderCentre(), 1, 0.5, 0.5, 0.5, 0.5, true, 1,
                                      QString(), false);
}
