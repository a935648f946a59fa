/*
 * Shows the products shipped in a period beside their current stock, and prints that list. The
 * constructor builds two panels of controls, connects their change hooks, prepares the grid and
 * fills the combos before it ends the loading phase. A query then turns the controls into a
 * filter, reads and shapes the rows, and hands them to the grid filler, with the total row as the
 * last element of the same vector. The print heading is read from the controls at print time, not
 * from the filter of the last query.
 */
#include "reports/stock/FrmRPT_todayInvn.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "controls/CodeCombos.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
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
using TodayCol = FrmRPT_todayInvn::Col;
int c(TodayCol col) { return int(col); }

// Shortens a date for the print heading: "2024-03-05" becomes "03-05". Text that does not parse as
// a full date comes back unchanged, so an empty or partial entry still prints as it is.
QString monthDay(const QString& date) {
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("MM-dd")) : date;
}
}  // namespace

FrmRPT_todayInvn::FrmRPT_todayInvn(QWidget* parent)
    : ReportFrame(
          {{QStringLiteral("FrmRPT_todayInvn"), QStringLiteral("당일 출고분 재고"), QString(), QString()},
           11115,
           9195},
          parent) {
    auto& f = frame();
    pnlTop = stockPanel(this, QStringLiteral("pnlTop"));
    hcmbBPlace = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    hcmbBPlace->setMinimumWidth(140);
    hcmbSHouse = f.named(new HCCombo(pnlTop), QStringLiteral("hcmbSHouse"));
    hcmbSHouse->setMinimumWidth(110);
    cmbPCls = f.named(new HCCombo(pnlTop), QStringLiteral("cmbPCls"));
    cmbPCls->setMinimumWidth(150);
    cmbLoadPlace = f.named(new QComboBox(pnlTop), QStringLiteral("cmbLoadPlace"));
    cmbLoadPlace->setMinimumWidth(80);
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    // The buttons placed here and in the lower panel are members inherited from ReportFrame, so
    // they exist before this constructor body runs and only get their place here.
    top->addLayout(stockPanelLine(pnlTop, {{"사업장:", hcmbBPlace},
                                           {"창고:", hcmbSHouse},
                                           {nullptr, nullptr},
                                           {nullptr, btnExcel},
                                           {nullptr, btnClose}}));
    top->addLayout(
        stockPanelLine(pnlTop, {{"상품분류:", cmbPCls}, {"위치:", cmbLoadPlace}, {nullptr, nullptr}}));
    pnlBottom = stockPanel(this, QStringLiteral("pnlBottom"));
    hmDate = f.named(new HCTerm(pnlBottom), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    fbProd = f.named(new ucFindBox(pnlBottom), QStringLiteral("fbProd"));
    fbProd->setFindType(1);
    fbProd->setMinimumWidth(220);
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addLayout(stockPanelLine(
        pnlBottom, {{"출고일:", hmDate}, {nullptr, nullptr}, {nullptr, btnPrint}, {nullptr, btnQuery}}));
    bottom->addLayout(stockPanelLine(pnlBottom, {{"상  품:", fbProd}, {nullptr, nullptr}}));
    addPanel(pnlTop);
    addPanel(pnlBottom);
    setFindTarget(fbProd->txtName());
    // a new class or storehouse queries at once, a new office empties the list
    queriesOnChange(cmbPCls);
    queriesOnChange(hcmbSHouse);
    emptiesOnChange(hcmbBPlace);
    emptiesOnFind(fbProd);

    // The grid gets its columns before anything can fill it. The change hooks above are already
    // connected while the combos below receive their entries, so finishLoading must stay the last
    // call, after every control has its starting value.
    InitSheet();
    fillLoadPlace(cmbLoadPlace);
    fillSmallClassCombo(cmbPCls, true, 0, false);
    fillOfficeCombo(*hcmbBPlace, true);
    // Works on the office list, so it has to follow the call that fills it.
    applyOtherOfficeStockRight(*hcmbBPlace);
    fillStorehouseCombo(*hcmbSHouse, true, appState().loginStorehouse);
    fbProd->setText(QString());
    hmDate->ToDay();
    finishLoading();
}

FrmRPT_todayInvn::~FrmRPT_todayInvn() = default;

void FrmRPT_todayInvn::InitSheet() {
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(c(TodayCol::Count));
    // The titles stand in the order of Col, one for each column from ClsCode to Pieces. A column
    // added to the enum needs its entry at the same position here, or the later titles and widths
    // shift.
    setSpreadColumns(g, {{"C코드", 5.37},
                         {"분류명", 13.08},
                         {"코드", 6},
                         {"상품명", 14.08},
                         {"규격", 10.33},
                         {"단위", 4.12},
                         {"창고코드", 8},
                         {"창고", 8.83},
                         {"출고량", 10.25},
                         {"현재고", 10.25},
                         {"박스", 5},
                         {"낱개", 5}});
    // Both code columns stay hidden but are still filled for each data row, so their values can be
    // read from the grid.
    g.setColHidden(c(TodayCol::ClsCode), true);
    g.setColHidden(c(TodayCol::SCode), true);
    // Entry i belongs to column i + 1, because grid columns count from 1. The six entries cover
    // ClsCode to Unit; the storehouse and quantity columns get no merge setting here.
    const SpreadMerge merge[] = {SpreadMerge::Always, SpreadMerge::Restricted, SpreadMerge::Always,
                                 SpreadMerge::Always, SpreadMerge::Restricted, SpreadMerge::Restricted};
    for (int i = 0; i < 6; ++i) g.setColMerge(i + 1, merge[i]);
    // Shipped and current quantities follow the decimals set in the options, while boxes and
    // pieces are whole numbers.
    const int qd = appState().options.qtyDecimals();
    setNumberCell(g, c(TodayCol::Out), qd, true, -1, true);
    setNumberCell(g, c(TodayCol::Cur), qd, true, -1, true);
    setNumberCell(g, c(TodayCol::Boxes), 0, true, -1, true);
    setNumberCell(g, c(TodayCol::Pieces), 0, true, -1, true);
    // Without boxes the two columns are hidden, Boxes paired with Name and Pieces with Norm.
    if (appState().options.useBoxes() == 0) {
        hideSpreadColumnInto(g, c(TodayCol::Boxes), c(TodayCol::Name), true);
        hideSpreadColumnInto(g, c(TodayCol::Pieces), c(TodayCol::Norm), true);
    }
}

ShippedStockFilter FrmRPT_todayInvn::currentFilter() const {
    ShippedStockFilter f;
    f.from = hmDate->Text1();
    f.to = hmDate->Text2();
    // Entry 0 and an empty selection (-1) both leave the filter's default in place; only a later
    // entry narrows the list to one office. The storehouse works the same way.
    if (hcmbBPlace->ListIndex() > 0) f.office = hcmbBPlace->Text2().toInt();
    if (hcmbSHouse->ListIndex() > 0) f.storehouse = hcmbSHouse->Text2().toInt();
    f.pcode = fbProd->code();
    // A chosen product code wins. The typed text serves as a name pattern only when there is no
    // code, so the two conditions are never set together.
    if (f.pcode.isEmpty()) f.namePattern = fbProd->text();
    f.classPath = cmbPCls->Text2();
    f.loadPlace = cmbLoadPlace->currentText().trimmed();
    // The login's own office goes along whichever office is chosen in the combo.
    f.userOffice = appState().loginOffice;
    return f;
}

void FrmRPT_todayInvn::runQuery() {
    SpreadGrid& g = *spList;
    std::vector<ShippedStockRow> rows;
    // The first lambda loads and reports whether there is anything to show, the second fills the
    // grid. Both capture the local rows by reference, so they must run before this function
    // returns.
    runList(
        g,
        [&] {
            rows = shippedStockRows(readShippedStock(mainDb(), currentFilter()),
                                    appState().options.useBoxes() == 1);
            return !rows.empty();
        },
        [&](int active) { fillRows(rows, active); });
}

void FrmRPT_todayInvn::fillRows(const std::vector<ShippedStockRow>& rows, int active) {
    SpreadGrid& g = *spList;
    // The last element is the total row, so 4 elements give 3 data rows. The vector must not be
    // empty, since rows.back() is read below; the loader in runQuery returns false for an empty
    // one.
    const int dataRows = int(rows.size()) - 1;
    g.setMaxRows(dataRows);
    for (int i = 0; i < dataRows; ++i) {
        const ShippedStockRow& r = rows[size_t(i)];
        // Vector index 0 goes to grid row 1.
        const int row = i + 1;
        const ShippedStockLine& l = r.line;
        g.setText(c(TodayCol::ClsCode), row, l.clscode);
        g.setText(c(TodayCol::ClsName), row, l.clsname);
        g.setText(c(TodayCol::Code), row, l.pcode);
        g.setText(c(TodayCol::Name), row, l.pname);
        g.setText(c(TodayCol::Norm), row, l.norm);
        g.setText(c(TodayCol::Unit), row, l.unit);
        g.setText(c(TodayCol::SCode), row, QString::number(l.scode));
        g.setText(c(TodayCol::SName), row, l.sname);
        g.setValue(c(TodayCol::Out), row, l.outqnt);
        g.setValue(c(TodayCol::Cur), row, l.curqnt);
        // A row without a box split leaves both cells unset instead of showing 0.
        if (r.boxes) {
            g.setValue(c(TodayCol::Boxes), row, double(r.boxes->boxes));
            g.setValue(c(TodayCol::Pieces), row, double(r.boxes->pieces));
        }
    }
    // Done while the grid holds data rows only, with dataRows as the limit, so the total row is
    // not counted as a place for the active cell.
    g.setActiveCell(c(TodayCol::Name), keptRow(active, dataRows));
    // Only the label is taken from the last element. The sums for Out and Cur come from grid
    // formulas set after the row is added; boxes and pieces get no total.
    addTotalRow(g, c(TodayCol::ClsName), true, rows.back().line.clsname, totalRowColor());
    setTotalSumFormula(g, c(TodayCol::Out));
    setTotalSumFormula(g, c(TodayCol::Cur));
}

// Gives, for example, "( 출고일: 03-01 ~ 03-05, office, storehouse )" with the texts shown in the two
// combos. The year is dropped from both dates.
QString FrmRPT_todayInvn::printCentre() const {
    return QStringLiteral("( 출고일: ") + monthDay(hmDate->Text1()) + QStringLiteral(" ~ ") +
           monthDay(hmDate->Text2()) + QStringLiteral(", ") + hcmbBPlace->Text() + QStringLiteral(", ") +
           hcmbSHouse->Text() + QStringLiteral(" )");
}

void FrmRPT_todayInvn::printList() { printGrid(printCentre(), 1, 0.3, 0.2, 0.5, 0.5); }
