// The tabs' grids as the window loads them, and the by-date tab's query and rows.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/DealKindCells.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "reports/DaySheet.h"
#include "reports/ReportRows.h"
#include "reports/sales/FrmRPT_sales.h"

using namespace bydate;

namespace {
// Lays out the grids of the eight tabs and runs the by-date list. Init_1Sheet and initOtherSheets
// give the grids their columns, merging, number cells and hidden key columns; later column rules
// and fills address these columns by number, so the layout has to come first. A change of kind
// goes through cmb1SumType_Click, which sets the visible columns, stores the choice and queries
// again. Refresh_1Sheet reads the slip lines and turns them into rows, which fillByDate writes
// with the total last.
const QString kSumTypeKey = QStringLiteral("매출명세서집계방법");
const QString kSortKey = QStringLiteral("일자별매출_정렬");

// A remembered index; one outside the list falls back to the first entry.
int boundedIndex(const QString& section, const QString& key, int count) {
    // Text that is no number converts to 0. With three entries a stored 2 is kept, while 3 or -1
    // gives 0.
    const int i = getSetting(section, key, QStringLiteral("0")).toInt();
    return i >= 0 && i < count ? i : 0;
}

// One tab's layout, with columns counted from 1. The three code columns stay 0 where a tab names
// none. An initializer_list does not own its elements, so a SheetDesign must not be kept beyond
// initOtherSheets, where the arrays behind its lists live.
struct SheetDesign {
    std::initializer_list<SpreadColumn> cols;
    bool sortable;
    std::initializer_list<int> restricted;
    std::initializer_list<int> qty, amounts;
    int base = 0, code2 = 0, barcode = 0;
};
}  // namespace

void FrmRPT_sales::setCodeColumns(SpreadGrid& g, int base, int code2, int barcode, bool hideAll) {
    setProductCodeColumns(g, base, code2, barcode, hideAll);
}

void FrmRPT_sales::Init_1Sheet() {
    cmb1Sort->setCurrentIndex(boundedIndex(QStringLiteral("Config_Form"), kSortKey, cmb1Sort->count()));
    SpreadGrid& g = *sp1List;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(Count);
    // The captions have to stand in the order of the bydate column constants, since hiding,
    // merging and filling go by those numbers.
    setSpreadColumns(
        g, {{"일자", 9.5},    {"ccode", 6},    {"사업자번호", 11.5}, {"거래처", 12},     {"창고명", 7},
            {"기본코드", 7},  {"관리코드", 7}, {"바코드", 11},       {"상  품  명", 20}, {"규  격", 10},
            {"단위", 4.5},    {"박스", 5},     {"낱개", 5},          {"수량", 7},        {"단  가", 9},
            {"공급가액", 10}, {"부가세", 9},   {"할  인", 8},        {"합계액", 10},     {"비고", 12},
            {"Time", 5},      {"ROWKEY", 10}});
    g.setColHidden(CCode, true);
    g.setColHidden(RowKey, true);
    setCodeColumns(g, PCode, Code2, Barcode);
    designDaySheet(g, kByDateColumns, {Date, CCode, CompSn, Customer, PCode, Code2, Barcode, Name});
    const int kind = boundedIndex(QStringLiteral("Config"), kSumTypeKey, cmb1SumType->count());
    cmb1SumType->setCurrentIndex(kind);
    // Called directly because setCurrentIndex emits no change signal when the box already stands
    // at that entry, and the column rules must be applied even then.
    cmb1SumType_Click();
}

void FrmRPT_sales::cmb1SumType_Click() {
    const int kind = cmb1SumType->currentIndex();
    // The sort choice and the Time column belong to kind 0 alone.
    cmb1Sort->setVisible(kind == 0);
    sp1List->setColHidden(Time, kind != 0);
    // Kind 1 hides all code columns; going to another kind applies the normal code column rule
    // again.
    setCodeColumns(*sp1List, PCode, Code2, Barcode, kind == 1);
    // Restoring the remembered kind ends here, so loading neither writes the setting back nor
    // starts a query.
    if (!isVisible() || loading()) return;
    saveSetting(QStringLiteral("Config"), kSumTypeKey, QString::number(kind));
    queryInPlace();
}

void FrmRPT_sales::initOtherSheets() {
    const ProgramOptions& o = appState().options;
    // tabs 1 to 7: columns, merging, number cells and code columns as they load
    const SheetDesign designs[kTabs - 1] = {
        {{{"코드", 7},
          {"관리코드", 7},
          {"바코드", 11},
          {"상  품  명", 22},
          {"규  격", 12},
          {"이미지", 6},
          {"ccode", 6},
          {"거래처", 14},
          {"일자", 9.5},
          {"단가", 9},
          {"박스", 5},
          {"수량", 8},
          {"단위", 5},
          {"공급가액", 11},
          {"부가세", 10},
          {"할  인", 9},
          {"합계액", 11}},
         false,
         {4, 5},
         {12},
         {14, 15, 16, 17},
         0,
         2,
         3},
        {{{"코드", 6},
          {"거래처", 18},
          {"PCODE", 6},
          {"상  품  명", 20},
          {"규  격", 12},
          {"단위", 5},
          {"일자", 9.5},
          {"수량", 8},
          {"공급가액", 11},
          {"부가세", 10},
          {"할  인", 9},
          {"합계액", 11}},
         true,
         {2, 3, 4, 5},
         {8},
         {9, 10, 11, 12}},
        {{{"코드", 5},
          {"담당자", 10},
          {"거래처", 16},
          {"PCODE", 6},
          {"상  품  명", 20},
          {"규  격", 12},
          {"단위", 5},
          {"일자", 9.5},
          {"수량", 8},
          {"공급가액", 11},
          {"부가세", 10},
          {"할  인", 9},
          {"합계액", 11},
          {"인센티브", 10}},
         true,
         {2, 3, 4, 5, 6},
         {9},
         {10, 11, 12, 13, 14}},
        {{{"코드", 7}, {"구분", 20}, {"규격", 12}, {"합계", 12}}, false, {2}, {}, {4}},
        {{{"코드", 9},
          {"분류명", 14},
          {"기본코드", 7},
          {"관리코드", 7},
          {"바코드", 11},
          {"상품명", 20},
          {"규격", 12},
          {"수량", 8},
          {"단위", 5},
          {"공급가액", 11},
          {"부가세", 10},
          {"할  인", 9},
          {"합계액", 11}},
         true,
         {2, 6},
         {8},
         {10, 11, 12, 13},
         3,
         4,
         5},
        {{{"코드", 9},
          {"분류명", 14},
          {"기본코드", 7},
          {"관리코드", 7},
          {"바코드", 11},
          {"상품명", 20},
          {"규격", 12},
          {"ccode", 6},
          {"거래처", 14},
          {"수량", 8},
          {"단위", 5},
          {"공급가액", 11},
          {"부가세", 10},
          {"할  인", 9},
          {"합계액", 11}},
         true,
         {2, 3, 4, 5, 6, 7},
         {10},
         {12, 13, 14, 15},
         3,
         4,
         5},
        {{{"코드", 7},
          {"그룹명", 20},
          {"수량", 9},
          {"공급가액", 12},
          {"부가세", 11},
          {"할  인", 10},
          {"합계액", 12}},
         true,
         {2},
         {3},
         {4, 5, 6, 7}},
    };
    // designs begins with tab 1, so tab t takes entry t - 1; tab 0 is laid out by Init_1Sheet.
    for (int t = 1; t < kTabs; ++t) {
        const SheetDesign& d = designs[t - 1];
        SpreadGrid& g = *m_grids[size_t(t)];
        commonSpreadDesign(g, true, true, d.sortable, true, true);
        g.setMaxCols(int(d.cols.size()));
        setSpreadColumns(g, d.cols);
        g.setColMerge(1, SpreadMerge::Always);
        for (int c : d.restricted) g.setColMerge(c, SpreadMerge::Restricted);
        for (int c : d.qty) setNumberCell(g, c, o.qtyDecimals(), true, -1, true);
        for (int c : d.amounts) setNumberCell(g, c, o.amountDecimals(), true, -1, true);
        setCodeColumns(g, d.base, d.code2, d.barcode);
    }
    SpreadGrid& product = *m_grids[1];
    // Boxes are whole numbers and the unit price has its own decimals, so columns 11 and 10 are in
    // neither list of the design.
    setNumberCell(product, 11, 0, true, -1, true);
    setNumberCell(product, 10, o.priceDecimals(), true, -1, true);
    setPictureColumn(product, 6);
    m_grids[3]->setColHidden(14, !o.useMultiIncentive());
    // The customer and product key columns keep their place in the column numbering and are only
    // hidden.
    m_grids[6]->setColHidden(8, true);
    m_grids[2]->setColHidden(3, true);
    m_grids[3]->setColHidden(4, true);
}

ByDateOptions FrmRPT_sales::byDateOptions() const {
    ByDateOptions o;
    o.kind = cmb1SumType->currentIndex();
    o.sort = cmb1Sort->currentIndex();
    o.zeroOnly = chkAmtZero->isChecked();
    o.memo = htBigo->text();
    return o;
}

ByDateRowOptions FrmRPT_sales::byDateRowOptions() const {
    ByDateRowOptions o;
    // The cast assigns just the DayRowOptions part shared with other day lists; kind is the
    // by-date addition. It comes from the same box as in byDateOptions, so the rows are shaped for
    // the lines that were read.
    static_cast<DayRowOptions&>(o) =
        dayRowOptions(appState().options, cmbBanpum->currentIndex(), fbCust->text(), m_storehouseNames);
    o.kind = cmb1SumType->currentIndex();
    return o;
}

void FrmRPT_sales::Refresh_1Sheet(const SalesFilter& f) {
    std::vector<DateLine> lines;
    // Both callbacks work on the local lines by reference, so they have to run before this method
    // returns. Reading no lines returns false.
    runList(
        *sp1List,
        [&] {
            lines = readByDateLines(mainDb(), m_slipTable, f, byDateOptions());
            return !lines.empty();
        },
        [&](int) { fillByDate(byDateRows(lines, byDateRowOptions())); }, QStringLiteral("Refresh_1Sheet"),
        salesForm());
}

// rows must not be empty, because its last element is taken as the total row.
void FrmRPT_sales::fillByDate(const std::vector<DateRow>& rows) {
    SpreadGrid& g = *sp1List;
    writeReportRows(g, rows, Count, [&g](int row, const DateRow& r) {
        // The deal kind of the line decides how its quantity and amount cells are marked.
        parenthesizeDealKindCells(g, row, r.lineKind, Qty, {Amount, Tax, Total});
    });
    g.setActiveCell(Name, 1);
    appendReportTotal(g, rows.back(), Date, Count);
}
