// The daily stock report's grid: its set-up, the query that fills it and the refresh of a row
// after a saved adjustment.
#include <QCheckBox>
#include <QSet>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCTerm.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "reports/ReportPictures.h"
#include "reports/stock/FrmRPT_invn.h"
#include "reports/stock/InvnQuery.h"
#include "reports/stock/InvnRows.h"
#include "reports/stock/StockBuildProgress.h"
#include "services/StockReports.h"

using Col = FrmRPT_invn::Col;

namespace {
int c(Col col) { return int(col); }
}  // namespace

// Sets columns, formats and visibility from the program options. Values are not written here, and
// a hidden column can still be filled and read by the other methods.
void FrmRPT_invn::InitSheet() {
    SpreadGrid& g = *spList;
    const ProgramOptions& o = appState().options;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(c(Col::Count));
    // The entries are matched to columns by position, so their order must follow the Col enum: 24
    // entries for ClsCode (1) to PackQnt (24). A column added to one must be added at the same
    // place in the other.
    setSpreadColumns(g, {{"C코드", 5.37},
                         {"분류명", 11.33},
                         {"코드", 6},
                         {"관리코드", 8},
                         {"바코드", 8},
                         {"상품명", 13.08},
                         {"규격", 8.33},
                         {"이미지", 5.87},
                         {"창고코드", 8},
                         {"창고", 7},
                         {"위치", 4},
                         {"이월", 10},
                         {"입고", 8},
                         {"출고", 8},
                         {"현재고", 11},
                         {"박스", 5},
                         {"낱개", 5},
                         {"단가(원가)", 8},
                         {"재고금액", 10.83},
                         {"기본매입가", 9.25},
                         {"매입가 재고금액", 12.83},
                         {"기본매출가", 10.25},
                         {"매출가 재고금액", 12.75},
                         {"내품수", 8}});
    g.setRowHeaderWidth(3);
    g.setColMerge(c(Col::ClsCode), SpreadMerge::Always);
    for (Col col :
         {Col::ClsName, Col::Code, Col::Code2, Col::Barcode, Col::Name, Col::Norm, Col::SCode, Col::SName})
        g.setColMerge(c(col), SpreadMerge::Restricted);
    setPictureColumn(g, c(Col::Picture));
    for (Col col : {Col::Pre, Col::In, Col::Out, Col::Cur})
        setNumberCell(g, c(col), o.qtyDecimals(), true, -1, true);
    for (Col col : {Col::Boxes, Col::Pieces, Col::PackQnt}) setNumberCell(g, c(col), 0, true, -1, true);
    for (Col col : {Col::Cost, Col::BuyPrice, Col::SalePrice})
        setNumberCell(g, c(col), o.priceDecimals(), true, -1, true);
    for (Col col : {Col::Amount, Col::BuyValue, Col::SaleValue}) setNumberCell(g, c(col), 0, true, -1, true);
    // Hidden from the user but needed: SCode and PackQnt are read back from the active row when an
    // adjustment is opened or applied.
    for (Col col : {Col::ClsCode, Col::SCode, Col::PackQnt}) g.setColHidden(c(col), true);
    if (o.hideBuyPrice())
        for (Col col : {Col::Cost, Col::BuyPrice, Col::BuyValue, Col::Amount}) g.setColHidden(c(col), true);
    if (o.useBoxes() == 0) {
        hideSpreadColumnInto(g, c(Col::Boxes), c(Col::Name), true);
        hideSpreadColumnInto(g, c(Col::Pieces), c(Col::Norm), true);
    }
    // The setting is a sum of bits: 1 for Code, 2 for Code2, 4 for Barcode. A value of 5 shows
    // Code and Barcode and hides Code2; the default 0 hides all three. The barcode also needs its
    // own program option.
    const int bits =
        getSetting(QStringLiteral("Config"), QStringLiteral("전표_표시상품코드"), QStringLiteral("0"))
            .toInt();
    g.setColHidden(c(Col::Code), !(bits & 1));
    g.setColHidden(c(Col::Code2), !(bits & 2));
    g.setColHidden(c(Col::Barcode), !((bits & 4) && o.useBarcode()));
}

// Hands runList two steps, one that builds and reads the rows and one that fills the grid. Both
// lambdas refer to locals of this method, so they may only be called before runList returns.
void FrmRPT_invn::runQuery() {
    SpreadGrid& g = *spList;
    // Taken once, so the build, the reading and the row model all work with the same choices even
    // if a control changes meanwhile.
    const InvnFilter f = currentFilter();
    std::vector<InvnRow> rows;
    ListRun run;
    run.step = QStringLiteral("Refresh_Sheet");
    run.form = QStringLiteral("Form FrmRPT_invn");
    runList(
        g,
        [&] {
            bool built = false;
            {
                // The inner block ends the progress object's life as soon as the build is over,
                // before the lines are read and the grid is filled.
                const StockBuildProgress progress(this);
                built = f.fastView ? buildStockQuantities(mainDb(), rptDb(), f.build, progress.callbacks())
                                   : buildFifoStock(mainDb(), rptDb(), f.build,
                                                    appState().options.priceDecimals(), progress.callbacks());
            }
            // a build that stopped has told why
            run.cancelled = !built;
            // An empty result further down returns false too; run.cancelled, set just before, is
            // what tells a stopped build from a period without rows.
            if (!built) return false;
            rows = invnRows(readInvnLines(rptDb(), f.show.perCost), f.show);
            return !rows.empty();
        },
        [&](int active) {
            // pictures that cannot be placed leave the list empty
            if (!fillRows(rows)) {
                g.setMaxRows(0);
                return;
            }
            // The new list may be shorter than the old one, so the former row is checked against
            // the new row count before it becomes active.
            g.setActiveCell(c(Col::Name), keptRow(active, g.maxRows()));
        },
        run);
}

// Writes the cells that all kinds of row share first, then ends subtotal and total rows early, so
// that only product rows get codes, storehouse, prices and picture.
bool FrmRPT_invn::fillRows(const std::vector<InvnRow>& rows) {
    SpreadGrid& g = *spList;
    const bool hide = appState().options.hideBuyPrice();
    // A picture column that is hidden or has been narrowed to nothing skips the picture work
    // altogether.
    const bool showPictures = !g.colHidden(c(Col::Picture)) && g.colWidth(c(Col::Picture)) > 0;
    PictureCells pictures;
    const int n = int(rows.size());
    g.setMaxRows(n);
    for (int i = 0; i < n; ++i) {
        const InvnRow& r = rows[size_t(i)];
        // Grid rows count from 1, with row 0 as the heading, so rows[0] goes into row 1.
        const int row = i + 1;
        g.setText(c(Col::ClsCode), row, r.clscode);
        g.setText(c(Col::ClsName), row, r.clsname);
        g.setText(c(Col::Code), row, r.code);
        g.setText(c(Col::Name), row, r.name);
        g.setValue(c(Col::Pre), row, r.pre);
        g.setValue(c(Col::In), row, r.in);
        g.setValue(c(Col::Out), row, r.out);
        g.setValue(c(Col::Cur), row, r.cur);
        // The box split is optional; without one the two cells stay blank instead of showing 0.
        if (r.boxes) {
            g.setValue(c(Col::Boxes), row, double(r.boxes->boxes));
            g.setValue(c(Col::Pieces), row, double(r.boxes->pieces));
        }
        g.setValue(c(Col::SaleValue), row, r.saleValue);
        // With buy prices hidden the figures are not even written, so the hidden columns hold
        // nothing that could be read from the grid.
        if (!hide) {
            g.setValue(c(Col::Amount), row, r.amount);
            g.setValue(c(Col::BuyValue), row, r.buyValue);
        }
        if (r.isSubtotal()) {
            const bool total = r.kind == InvnRowKind::Total;
            // Column 0 carries the mark by which btnEditQnt_Click refuses a subtotal row.
            // isSubtotal() is also true for the total, which is left without the mark.
            if (!total) g.setCellTag(0, row, QStringLiteral("subtot"));
            g.setBlockBackColor(1, row, c(Col::Count), row, total ? totalRowColor() : subTotalRowColor());
            g.setBlockBold(1, row, c(Col::Count), row, true);
            continue;
        }
        g.setText(c(Col::Code2), row, r.code2);
        g.setText(c(Col::Barcode), row, r.bcode);
        g.setText(c(Col::Norm), row, r.norm);
        g.setText(c(Col::SCode), row, QString::number(r.scode));
        g.setText(c(Col::SName), row, r.sname);
        g.setText(c(Col::LoadPlace), row, r.loadplace);
        g.setValue(c(Col::PackQnt), row, r.packqnt);
        g.setValue(c(Col::SalePrice), row, r.saleprice);
        if (!hide) {
            g.setValue(c(Col::Cost), row, r.cost);
            g.setValue(c(Col::BuyPrice), row, r.buyprice);
        }
        if (!showPictures || r.pic1.isEmpty()) continue;
        // Stops at the first picture that cannot be placed. The rows written so far are still in
        // the grid, and runQuery removes them.
        if (!pictures.place(g, c(Col::Picture), row, r.pic1)) return false;
    }
    return true;
}

// Adds to what the cell shows now. A zero change returns early, so a blank cell is not turned into
// a 0.
void FrmRPT_invn::addToCell(Col col, int row, double delta) {
    if (delta == 0) return;
    spList->setValue(c(col), row, spList->getNumber(c(col), row) + delta);
}

// Brings the grid up to date without a new query by adding the adjustment's effect to the cells.
// Modes other than 1 change nothing here.
void FrmRPT_invn::SyncUpdateInvnEdit(QWidget*, const StockAdjustValues& saved, int eUpdateMode) {
    if (eUpdateMode != 1) return;
    SpreadGrid& g = *spList;
    const int row = g.activeRow(), last = g.maxRows();
    // The last row is taken as the total, so it cannot be the adjusted row itself. The test also
    // ends the method for an empty grid, where last is 0.
    if (row < 1 || row >= last) return;
    // Compares the saved storehouse and price with those of the row and the saved date with the
    // period, and returns the change for each quantity column.
    const InvnAdjustEffect e = invnAdjustEffect(
        {saved.date, saved.storehouse, saved.qty, saved.price}, int(g.getNumber(c(Col::SCode), row)),
        g.getNumber(c(Col::Cost), row), hmDate->Text1(), hmDate->Text2());
    if (!e.applies) return;
    const bool hide = appState().options.hideBuyPrice();
    // Values at base prices follow from the quantity change: 5 more pieces at a sale price of 1000
    // add 5000 to SaleValue, in the row and in the total.
    const double buy = hide ? 0 : e.cur * g.getNumber(c(Col::BuyPrice), row);
    const double sale = e.cur * g.getNumber(c(Col::SalePrice), row);
    for (int r : {row, last}) {
        addToCell(Col::Pre, r, e.pre);
        addToCell(Col::In, r, e.in);
        addToCell(Col::Out, r, e.out);
        addToCell(Col::Cur, r, e.cur);
        addToCell(Col::SaleValue, r, sale);
        if (!hide) {
            addToCell(Col::Amount, r, e.amount);
            addToCell(Col::BuyValue, r, buy);
        }
    }
    // Comes after the loop because the split is worked out from the new Cur: a row at 20 that
    // gained 5 is split from 25. A pack quantity of 0 gives nothing to divide by and is skipped.
    const double pack = g.getNumber(c(Col::PackQnt), row);
    if (pack > 0 && appState().options.useBoxes() == 1) {
        if (const auto bp = boxesAndPieces(g.getNumber(c(Col::Cur), row), pack)) {
            g.setValue(c(Col::Boxes), row, double(bp->boxes));
            g.setValue(c(Col::Pieces), row, double(bp->pieces));
        }
    }
}
