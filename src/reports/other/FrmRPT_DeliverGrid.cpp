// The delivery report's grid: its design and sum types, the query's rows, the ticks and the
// courier sheet.
#include <QCheckBox>
#include <QComboBox>
#include <vector>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/DealKindCells.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "reports/DaySheet.h"
#include "reports/ReportRows.h"
#include "reports/other/FrmRPT_Deliver.h"

using namespace deliver;

namespace {
// The key has to stay the same where DeliverSpreadDesign() reads it and cmb1SumType_Click() writes
// it, both under section "Config". A changed key would make the remembered sum type fall back to
// the first entry.
const QString kSumTypeKey = QStringLiteral("매출명세서집계방법");
const QString kSortKey = QStringLiteral("일자별매출_정렬");
constexpr double kStandard = 8.43;

// A remembered index; one outside the list, or no number, falls back to the first entry.
int boundedIndex(const QString& section, const QString& key, int count) {
    bool ok = false;
    // A setting that was never saved reads as "0". With count 3, a stored "2" is kept, while "3",
    // "-1" and "abc" all give 0.
    const int i = getSetting(section, key, QStringLiteral("0")).toInt(&ok);
    return ok && i >= 0 && i < count ? i : 0;
}

QColor issuedRowColor() { return QColor(255, 204, 204); }
}  // namespace

void FrmRPT_Deliver::setCodeColumns(bool hideAll) {
    setProductCodeColumns(*sp1List, PCode, Code2, Barcode, hideAll);
}

void FrmRPT_Deliver::DeliverSpreadDesign() {
    SpreadGrid& g = *sp1List;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(Count);
    // The captions stand in column order, starting at column 1, so the list must keep step with
    // the column constants used below and in fillRows(). A caption inserted here without its
    // constant would shift the headings against the data.
    setSpreadColumns(g, {{"S", 3.12},
                         {"일자", 10},
                         {"ccode", kStandard},
                         {"사업자번호", 9},
                         {"거래처", 12},
                         {"수화인명", 10.83},
                         {"수화인약칭", 10.83},
                         {"우편번호", kStandard},
                         {"주소", 42.35},
                         {"전화번호", 10},
                         {"휴대폰", 10},
                         {"창고명", 6},
                         {"기본코드", 9.75},
                         {"관리코드", 9.75},
                         {"바코드", 9.75},
                         {"상  품  명", 13.08},
                         {"규  격", 9.08},
                         {"단위", 4.5},
                         {"박스", 4},
                         {"낱개", 4},
                         {"수량", 6.37},
                         {"단  가", 9},
                         {"공급가액", 10},
                         {"부가세", 9},
                         {"할  인", 9},
                         {"합계액", 11},
                         {"담당자", kStandard},
                         {"비고", 7.62},
                         {"선/착불", kStandard},
                         {"택배/직배송", 12.33},
                         {"메세지", kStandard},
                         {"Time", 5},
                         {"ROWKEY", kStandard},
                         {"담당자주소", kStandard},
                         {"담당자전화", kStandard},
                         {"담당자HP", kStandard},
                         {"담당자ZIP", kStandard}});
    setCodeColumns(false);
    // Hidden columns still carry data: toggleTick() and chkAllSel_Click() read RowKey to tell
    // whether a row can be ticked.
    for (int c : {CCode, Zip, RowKey, PersonAddress, PersonPhone, PersonMobile, PersonZip})
        g.setColHidden(c, true);
    designDaySheet(g, kDeliverColumns, {Date, CCode, CompSn, Customer, PCode, Code2, Barcode, Name});
    // Both combo boxes must already hold their entries, because boundedIndex() checks against
    // count(). With an empty box the count is 0 and the remembered choice would be lost.
    cmb1Sort->setCurrentIndex(boundedIndex(QStringLiteral("Config_Form"), kSortKey, cmb1Sort->count()));
    cmb1SumType->setCurrentIndex(boundedIndex(QStringLiteral("Config"), kSumTypeKey, cmb1SumType->count()));
    // Called directly because Qt emits no change signal when the restored index equals the current
    // one. The sort box and the Time column get their visibility here in either case.
    cmb1SumType_Click();
}

void FrmRPT_Deliver::designCourierSheet() {
    SpreadGrid& g = *spExcel;
    commonSpreadDesign(g, true, true, false, true, false);
    g.setMaxCols(kCourierCols);
    const auto& captions = courierCaptions();
    for (int c = 1; c <= kCourierCols; ++c) {
        // Row 0 is the heading row. Grid columns count from 1 and the captions from 0, so column 1
        // takes captions[0].
        g.setText(c, 0, QString::fromUtf8(captions[size_t(c - 1)]));
        g.setColWidth(c, 11.83);
    }
}

void FrmRPT_Deliver::cmb1SumType_Click() {
    const int kind = cmb1SumType->currentIndex();
    // Index 0 is the detail list, the one kind that offers a sort order and shows the Time column.
    cmb1Sort->setVisible(kind == 0);
    sp1List->setColHidden(Time, kind != 0);
    // The visibility above is applied even during loading; saving the choice and querying again
    // wait until the user can change it on the shown form.
    if (!isVisible() || loading()) return;
    saveSetting(QStringLiteral("Config"), kSumTypeKey, QString::number(kind));
    setCodeColumns(kind == 1);
    queryInPlace();
}

void FrmRPT_Deliver::Refresh_1Sheet(const DeliverFilter& f) {
    // Both lambdas hold this vector by reference: the first fills it and the second turns it into
    // grid rows, so it has to be declared outside them.
    std::vector<DeliverLine> lines;
    runList(
        *sp1List,
        [&] {
            lines = readDeliverLines(mainDb(), f, m_lastLines);
            // Set only after a read that returned. If readDeliverLines() throws, the count of the
            // earlier query stays; an empty result stores 0.
            m_lastLines = lines.size();
            return !lines.empty();
        },
        [&](int) { fillRows(deliverRows(lines, rowOptions())); }, QStringLiteral("Refresh_1Sheet"),
        QStringLiteral("Form FrmRPT_Deliver"));
}

void FrmRPT_Deliver::fillRows(std::vector<DeliverRow> rows) {
    SpreadGrid& g = *sp1List;
    // the ticks go in with the rows' cells, all sharing one text
    const QString unticked = QString(QLatin1Char('0'));
    // Rows with a negative printOx get no "0" in the tick cell, and further down no back colour
    // either. This has to run before the rows are handed to the grid.
    for (DeliverRow& r : rows)
        if (r.printOx >= 0) r.cell[Tick] = unticked;
    const QColor issued = issuedRowColor(), notIssued(Qt::white);
    const std::vector<int> amountCols{Amount, Tax, Total};
    // Runs per row with its grid row number. A printOx of 1 colours the row as issued, any other
    // value from 0 up paints it white, so a colour is set explicitly for both states.
    moveReportRows(g, rows, Count, [&](int row, const DeliverRow& r) {
        parenthesizeDealKindCells(g, row, r.lineKind, Qty, amountCols);
        // a waybill issued shows light red; no mark counts as not issued
        if (r.printOx >= 0) g.setBackColor(-1, row, r.printOx == 1 ? issued : notIssued);
    });
    // the date rather than the name: a narrow window keeps the ticks in sight
    g.setActiveCell(Date, 1);
    // The last element supplies the total row, so rows must not be empty: back() on an empty
    // vector is undefined.
    appendReportTotal(g, rows.back(), Date, Count);
}

void FrmRPT_Deliver::toggleTick(int row) {
    SpreadGrid& g = *sp1List;
    // A row without a key stands for no sales line and cannot be ticked.
    if (g.getText(RowKey, row).trimmed().isEmpty()) return;
    // An empty or non-numeric tick cell converts to 0 and therefore becomes "1"; only a cell equal
    // to 1 goes back to "0".
    g.setText(Tick, row, g.getText(Tick, row).toDouble() == 1 ? QStringLiteral("0") : QStringLiteral("1"));
}

void FrmRPT_Deliver::chkAllSel_Click() {
    if (!isVisible()) return;
    SpreadGrid& g = *sp1List;
    const QString tick = chkAllSel->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Applies the same key test as toggleTick(), so ticking all reaches exactly the rows that can
    // be ticked one by one.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (!g.getText(RowKey, r).trimmed().isEmpty()) g.setText(Tick, r, tick);
}

void FrmRPT_Deliver::FillCourierSheet(const CourierSheet& sheet) {
    SpreadGrid& g = *spExcel;
    // Dropping to 0 rows first discards the previous sheet. The loop skips empty values, so old
    // text would otherwise remain in those cells.
    g.setMaxRows(0);
    g.setMaxRows(int(sheet.rows.size()));
    for (size_t i = 0; i < sheet.rows.size(); ++i)
        for (int c = 1; c <= kCourierCols; ++c) {
            const QString& v = sheet.rows[i][size_t(c - 1)];
            if (!v.isEmpty()) g.setText(c, int(i) + 1, v);
        }
}

void FrmRPT_Deliver::btnInvoice_Click() {
    // Only the detail list, index 0, can be sent; for summed rows the user gets a message and
    // nothing is exported or marked.
    if (cmb1SumType->currentIndex() != 0) {
        msgInfo(QStringLiteral("송장출력은 집계구분이 상세일때만 출력 가능합니다."));
        return;
    }
    const SpreadGrid& list = *sp1List;
    // One pass over the grid yields both the rows to export and the line codes to mark, so the two
    // always describe the same lines. The grid is read through a callback taking column, then row.
    const CourierSheet sheet =
        courierSheet(list.maxRows(), [&list](int col, int row) { return list.getText(col, row); });
    FillCourierSheet(sheet);
    // marked only once the sheet was written
    if (exportToExcelFile(*spExcel, QStringLiteral("Sheet1"), true, false, false, true, true).isEmpty())
        return;
    try {
        // Uses the codes gathered before the export rather than reading the ticks again. A
        // database failure is shown to the user, and the exported file stays as it is.
        markWaybillsIssued(mainDb(), sheet.lineCodes);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("btnInvoice_Click"), QStringLiteral("Form FrmRPT_Deliver"));
    }
}
