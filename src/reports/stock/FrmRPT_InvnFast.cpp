/*
 * Shows the latest stock per product and storehouse in a grid, with filters in two panels. The
 * constructor builds the controls, sets up the sheet, fills the combos and binds the options, in
 * that order. A query turns the controls into a filter, reads stock lines and open order balances,
 * has invnFastRows make the display rows, and writes them one by one. Program options decide which
 * columns are visible, and the row writer relies on the formula and hidden columns set up
 * beforehand.
 */
#include "reports/stock/FrmRPT_InvnFast.h"

#include <QCheckBox>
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
#include "controls/HCCombo.h"
#include "controls/ProductCombos.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "reports/stock/StockOfficeRight.h"
#include "reports/stock/StockPanels.h"
#include "services/ServiceSql.h"

namespace {
using Col = FrmRPT_InvnFast::Col;
int c(Col col) { return int(col); }
// Taken from the options on each call. The sheet set-up uses it to decide whether the order
// columns show, and the query uses it to choose which balances are read.
OrderSides orderSides() {
    const ProgramOptions& o = appState().options;
    return {o.orderQtyInStock(0) == 1, o.orderQtyInStock(1) == 1};
}
}  // namespace

FrmRPT_InvnFast::FrmRPT_InvnFast(QWidget* parent)
    : ReportFrame({{QStringLiteral("FrmRPT_InvnFast"), QStringLiteral("최종 재고현황(빠른검색)"), QString(),
                    QString()},
                   11115,
                   9195},
                  parent) {
    auto& f = frame();
    pnlTop = stockPanel(this, QStringLiteral("pnlTop"));
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(140);
    hcmbSHouse = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbSHouse"));
    hcmbSHouse->setMinimumWidth(110);
    chkSubTotal = f.named(new QCheckBox(QStringLiteral("소계생략"), this), QStringLiteral("chkSubTotal"));
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(stockPanelLine(pnlTop, {{"사업장:", hcmbBPlace},
                                           {"창고:", hcmbSHouse},
                                           {nullptr, nullptr},
                                           {nullptr, btnQuery},
                                           {nullptr, btnPrint},
                                           {nullptr, btnExcel},
                                           {nullptr, btnClose}}));
    pnlBottom = stockPanel(this, QStringLiteral("pnlBottom"));
    cmbPCls = f.named(new HCCombo(pnlBottom), QStringLiteral("cmbPCls"));
    cmbPCls->setMinimumWidth(150);
    cboPType = f.named(new QComboBox(pnlBottom), QStringLiteral("cboPType"));
    fbProd = f.named(new ucFindBox(pnlBottom), QStringLiteral("fbProd"));
    // The find box can give either one code or a list of codes; currentFilter handles both.
    fbProd->setFindType(1);
    fbProd->setUseMultiSelect(true);
    fbProd->setMinimumWidth(220);
    cmbLoadPlace = f.named(new QComboBox(pnlBottom), QStringLiteral("cmbLoadPlace"));
    cmbLoadPlace->setMinimumWidth(80);
    chkViewZero =
        f.named(new QCheckBox(QStringLiteral("재고 0 포함(&Z)"), pnlBottom), QStringLiteral("chkViewZero"));
    chkViewNoP =
        f.named(new QCheckBox(QStringLiteral("비재고 포함(&B)"), pnlBottom), QStringLiteral("chkViewNoP"));
    Label2 = f.named(
        new QLabel(
            QStringLiteral("※ 최종 재고현황은 빠른 조회 목적의 화면으로서 기초에 등록된 기본 매입단가를 "
                           "기준으로 재고금액을 계산하기 때문에 실재고금액과 차이가 있을수 "
                           "있습니다. 정확한 재고금액은 일별재고현황에서 확인하실 수 있습니다."),
            pnlBottom),
        QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addLayout(stockPanelLine(pnlBottom, {{"상품분류:", cmbPCls},
                                                 {nullptr, cboPType},
                                                 {"상  품:", fbProd},
                                                 {"위치:", cmbLoadPlace},
                                                 {nullptr, nullptr}}));
    bottom->addLayout(stockPanelLine(
        pnlBottom,
        {{nullptr, chkViewZero}, {nullptr, chkViewNoP}, {nullptr, chkSubTotal}, {nullptr, nullptr}}));
    bottom->addLayout(stockPanelLine(pnlBottom, {{nullptr, Label2}}));
    addPanel(pnlTop);
    addPanel(pnlBottom);
    setFindTarget(fbProd->txtName());
    emptiesOnChange(cmbPCls);
    emptiesOnChange(hcmbSHouse);
    emptiesOnFind(fbProd);
    // a new office empties the list and shows the office column only for every office
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        spList->setColHidden(c(Col::OName), hcmbBPlace->ListIndex() != 0);
        // Both tests keep changes made while the window is still being set up from emptying the
        // list.
        if (isVisible() && !loading()) emptyList();
    });

    connect(spList, &SpreadGrid::dblClick, this, [this](int, int row) {
        // Rows below 1 are not data, so a double click there opens nothing.
        if (row >= 1)
            openProductCard(spList->getText(c(Col::Code), spList->activeRow()),
                            QStringLiteral("재고조회 상품수정설명"), QStringLiteral("현화면(재고현황)"));
    });

    // The columns must exist before the office combo's state is applied to them further down.
    InitSheet();
    fillSmallClassCombo(cmbPCls, true, 0, false);
    fillOfficeCombo(*hcmbBPlace, true);
    applyOtherOfficeStockRight(*hcmbBPlace);
    fillStorehouseCombo(*hcmbSHouse, true, -1);
    fillLoadPlace(cmbLoadPlace);
    fbProd->setText(QString());
    // the two inclusion options query again at once
    auto requery = [this](bool) {
        // The same guard as for the office: setting the stored option values during set-up must
        // not start a query.
        if (isVisible() && !loading()) queryInPlace();
    };
    bindOption(chkViewZero, QStringLiteral("재고현황_재고0보기"), true, requery, false);
    bindOption(chkViewNoP, QStringLiteral("재고현황_비재고포함"), false, requery, false);
    // No callback is given, so this choice takes effect when the list is next queried.
    bindOption(chkSubTotal, QStringLiteral("재고현황_소계생략"), false, {}, false);
    cboPType->hide();
    // Repeated here because InitSheet hides the column before the combo is filled; the office
    // rights may also have changed the selection by now.
    spList->setColHidden(c(Col::OName), hcmbBPlace->ListIndex() != 0);
    // Comes last, once the combos and options hold their starting values.
    finishLoading();
}

FrmRPT_InvnFast::~FrmRPT_InvnFast() = default;

void FrmRPT_InvnFast::InitSheet() {
    const ProgramOptions& o = appState().options;
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(c(Col::Count));
    // The captions are given in column order, so a new column needs its caption at the same place
    // as its entry in Col.
    setSpreadColumns(
        g, {{"C코드", 5.37},   {"분류명", 9.33}, {"코드", 6},     {"관리코드", 8}, {"바코드", 8},
            {"상품명", 9.83},  {"규격", 7.37},   {"단위", 5},     {"사업장명", 8}, {"창고코드", 8},
            {"창고", 6.5},     {"최종재고", 7},  {"박스", 5},     {"낱개", 5},     {"내품수", 8},
            {"주문수량", 7.5}, {"가용재고", 8},  {"매입단가", 7}, {"재고금액", 8}, {"매출단가", 8}});
    const SpreadMerge A = SpreadMerge::Always, R = SpreadMerge::Restricted;
    const SpreadMerge merge[] = {A, R, A, A, A, R, R, R};
    // The array covers columns 1 to 8, hence i + 1; the two storehouse columns are set separately
    // because the office column lies between.
    for (int i = 0; i < 8; ++i) g.setColMerge(i + 1, merge[i]);
    g.setColMerge(c(Col::SCode), R);
    g.setColMerge(c(Col::SName), R);
    for (Col col : {Col::Qnt, Col::Orders, Col::Available})
        setNumberCell(g, c(col), o.qtyDecimals(), true, -1, true);
    for (Col col : {Col::BuyPrice, Col::SalePrice})
        setNumberCell(g, c(col), o.priceDecimals(), true, -1, true);
    setNumberCell(g, c(Col::Amount), o.amountDecimals(), true, -1, true);
    for (Col col : {Col::Boxes, Col::Pieces, Col::PackQnt}) setNumberCell(g, c(col), 0, true, -1, true);
    for (Col col : {Col::ClsCode, Col::SCode, Col::PackQnt}) g.setColHidden(c(col), true);
    // Only the display is affected here; invnFastRows gets the box option separately and decides
    // whether a row has box values.
    if (o.useBoxes() == 0) {
        hideSpreadColumnInto(g, c(Col::Boxes), c(Col::Name), true);
        hideSpreadColumnInto(g, c(Col::Pieces), c(Col::Norm), true);
    }
    if (!orderSides().any()) {
        hideSpreadColumnInto(g, c(Col::Orders), c(Col::Name), true);
        hideSpreadColumnInto(g, c(Col::Available), c(Col::Norm), true);
    } else {
        // Available stock is computed by the grid from the two cells of its own row, so writeRow
        // fills only stock and orders. With stock in column 12 and orders in column 16 the formula
        // reads "RC12+RC16".
        g.setFormula(c(Col::Available), -1, QStringLiteral("RC%1+RC%2").arg(c(Col::Qnt)).arg(c(Col::Orders)));
    }
    const int bits =
        getSetting(QStringLiteral("Config"), QStringLiteral("전표_표시상품코드"), QStringLiteral("0"))
            .toInt();
    // The setting is a sum of bits: 5 = 1 + 4 shows the product code and the barcode, the latter
    // only while barcodes are in use. The default 0 hides all three.
    g.setColHidden(c(Col::Code), !(bits & 1));
    g.setColHidden(c(Col::Code2), !(bits & 2));
    g.setColHidden(c(Col::Barcode), !((bits & 4) && o.useBarcode()));
    if (o.hideBuyPrice()) {
        hideSpreadColumnInto(g, c(Col::BuyPrice), c(Col::Name), true);
        // The amount goes with the price, since dividing it by the quantity would give the price
        // back.
        hideSpreadColumnInto(g, c(Col::Amount), c(Col::Name), true);
    }
    // Only a starting state; the constructor and the office combo show the column when every
    // office is listed.
    g.setColHidden(c(Col::OName), true);
}

InvnFastFilter FrmRPT_InvnFast::currentFilter() const {
    InvnFastFilter f;
    // Index 0 is the entry for every office and -1 is no selection; both leave the filter's
    // default. The storehouse works the same way.
    if (hcmbBPlace->ListIndex() > 0) f.office = hcmbBPlace->Text2().toInt();
    if (hcmbSHouse->ListIndex() > 0) f.storehouse = hcmbSHouse->Text2().toInt();
    f.viewZero = chkViewZero->isChecked();
    f.viewNoStock = chkViewNoP->isChecked();
    f.pcode = fbProd->code();
    // The product choice narrows in steps: one code wins over a list, and only without either do
    // the typed name, the location and the class count. With a code chosen, the class combo
    // therefore has no effect on the result.
    if (f.pcode.isEmpty()) f.codes = fbProd->multiCodes();
    if (f.pcode.isEmpty() && f.codes.isEmpty()) {
        f.namePattern = fbProd->text();
        f.loadPlace = cmbLoadPlace->currentText().trimmed();
        f.classPath = cmbPCls->Text2();
    }
    return f;
}

void FrmRPT_InvnFast::runQuery() {
    SpreadGrid& g = *spList;
    // Declared outside both lambdas because the first fills it and the second writes it to the
    // grid.
    std::vector<InvnFastRow> rows;
    runList(
        g,
        [&] {
            const ProgramOptions& o = appState().options;
            const InvnFastFilter f = currentFilter();
            const std::vector<InvnFastLine> lines = readInvnFast(mainDb(), f);
            // Stays without a value when there are no lines or the read fails, which is different
            // from an empty set of balances.
            std::optional<QHash<QString, double>> balances;
            try {
                // Limited to the chosen office, like the stock lines.
                if (!lines.empty()) balances = readOpenOrderBalances(mainDb(), orderSides(), f.office);
            } catch (const DbError& e) {
                // the stock still listed, the order column left empty
                svc::showStatementFailure(e);
            }
            InvnFastShow show;
            show.subtotals = !chkSubTotal->isChecked();
            show.oneLineSubtotal = o.showOneLineSubtotal() == 1;
            show.useBoxes = o.useBoxes() == 1;
            show.hideBuyPrice = o.hideBuyPrice();
            rows = invnFastRows(lines, balances, show);
            // At least one row must exist before the writer runs, as it calls rows.back().
            return !rows.empty();
        },
        [&](int active) {
            const int n = int(rows.size());
            // The last entry is the total, so the grid first gets one row fewer and addTotalRow
            // adds the rest. With 3 list rows and a total, n is 4: rows 1 to 3 are written in the
            // loop and the total goes to row 4.
            g.setMaxRows(n - 1);
            for (int i = 0; i + 1 < n; ++i) writeRow(i + 1, rows[size_t(i)]);
            // Limited to n - 1 so that the cursor lands on a list row, not on the total.
            g.setActiveCell(c(Col::Name), keptRow(active, n - 1));
            addTotalRow(g, c(Col::ClsName), true, rows.back().line.clsname, totalRowColor());
            // Must follow addTotalRow, which makes the row these numbers go into.
            writeRow(n, rows.back());
        });
}

// Writes the parts common to all row kinds first, then returns early for the total and the
// subtotal, so that the product fields below are reached only by ordinary rows.
void FrmRPT_InvnFast::writeRow(int row, const InvnFastRow& r) {
    SpreadGrid& g = *spList;
    const InvnFastLine& l = r.line;
    g.setValue(c(Col::Qnt), row, l.qnt);
    // These values are optional, and a missing one leaves the cell empty instead of showing 0.
    if (r.boxes) {
        g.setValue(c(Col::Boxes), row, double(r.boxes->boxes));
        g.setValue(c(Col::Pieces), row, double(r.boxes->pieces));
    }
    if (r.orderBalance) g.setValue(c(Col::Orders), row, *r.orderBalance);
    if (r.amount) g.setValue(c(Col::Amount), row, *r.amount);
    // The caption was already set by addTotalRow, so only the numbers above are needed.
    if (r.kind == FastRowKind::Total) return;
    if (r.kind == FastRowKind::Subtotal) {
        // The double-click handler reads this column even when it is hidden, so a subtotal row
        // must carry its product code too.
        g.setText(c(Col::Code), row, l.pcode);
        g.setText(c(Col::Norm), row, l.norm);
        g.setCellTag(0, row, QStringLiteral("subtot"));
        // Column -1 addresses the whole row.
        g.setLock(-1, row, true);
        g.setBlockBackColor(1, row, c(Col::Count), row, subTotalRowColor());
        g.setBlockBold(1, row, c(Col::Count), row, true);
        return;
    }
    g.setText(c(Col::ClsCode), row, l.clscode);
    g.setText(c(Col::ClsName), row, l.clsname);
    g.setText(c(Col::Code), row, l.pcode);
    g.setText(c(Col::Code2), row, l.code2);
    g.setText(c(Col::Barcode), row, l.bcode);
    g.setText(c(Col::Name), row, l.pname);
    g.setText(c(Col::Norm), row, l.norm);
    g.setText(c(Col::Unit), row, l.unit);
    g.setText(c(Col::OName), row, l.oname);
    g.setText(c(Col::SCode), row, QString::number(l.scode));
    g.setText(c(Col::SName), row, l.sname);
    g.setValue(c(Col::PackQnt), row, l.packqnt);
    // The price is kept out of the cell itself, not just hidden with its column.
    if (!appState().options.hideBuyPrice()) g.setValue(c(Col::BuyPrice), row, l.buyprice);
    g.setValue(c(Col::SalePrice), row, l.saleprice);
}

QString FrmRPT_InvnFast::printCentre() const {
    // Office and storehouse are named even when they stand on their first entry; the location
    // appears only when one is chosen.
    QString s =
        QStringLiteral("( 사업장: ") + hcmbBPlace->Text() + QStringLiteral(", 창고: ") + hcmbSHouse->Text();
    const QString place = cmbLoadPlace->currentText().trimmed();
    if (!place.isEmpty()) s += QStringLiteral(", 위치: ") + place;
    return s + QStringLiteral(" )");
}

void FrmRPT_InvnFast::printList() { printGrid(printCentre(), 1, 0.3, 0.2, 0.5, 0.5); }
