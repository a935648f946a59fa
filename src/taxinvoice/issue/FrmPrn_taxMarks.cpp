// The tax invoice window's ticks and gestures, keys, the remark entry, the export and the making.
#include <QCheckBox>
#include <QColor>
#include <QKeyEvent>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCText.h"
#include "controls/InputDialogs.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "taxinvoice/TaxSettings.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/TaxIssueGrid.h"

using tax::Col;
using tax::col;

namespace {
// The mark cell holds its tick as the text "1"; anything else, an empty cell included, is
// unticked.
bool ticked(const SpreadGrid& g, int row) { return g.getText(col(Col::Mark), row) == QLatin1String("1"); }
}  // namespace

// An empty key tells the callers that the row carries no invoice line. setMark, dblClickCell and
// gridKey all refuse to tick such a row.
QString FrmPrn_tax::GetRowKey(int row) const {
    if (spList->maxRows() == 0) return QString();
    return spList->getText(col(Col::Key), row).trimmed();
}

// Looks below row for the next ticked line with another invoice code. If rows 2 to 4 carry code A
// and row 5 is ticked with code B, a search from 2 gives 5. Rows count from 1, so 0 means that
// none follows.
int FrmPrn_tax::FindNextInvoiceRow(int row) const {
    const int last = spList->maxRows() - 1;  // the total row is last
    const QString code = spList->getText(col(Col::InvoiceCode), row);
    for (int r = row + 1; r <= last; ++r)
        if (ticked(*spList, r) && spList->getText(col(Col::InvoiceCode), r) != code) return r;
    return 0;
}

// Gives one entry for each grid row, those that are not invoice lines included. Entry r - 1
// therefore belongs to grid row r, and the methods that write results back by position depend on
// this.
std::vector<TaxIssueRow> FrmPrn_tax::rows() const {
    std::vector<TaxIssueRow> out;
    out.reserve(size_t(spList->maxRows()));
    for (int r = 1; r <= spList->maxRows(); ++r) out.push_back(readTaxIssueRow(*spList, r, m_rows));
    return out;
}

// Keeps a running count instead of counting again, so it must run once for each real change of a
// tick. Row 0 is the header, which shows the count, and btnPrint_Click refuses to issue while it
// is 0.
void FrmPrn_tax::markChanged(int row, bool on) {
    m_count += on ? 1 : -1;
    spList->setText(col(Col::Mark), 0, QString::number(m_count));
    colourTaxIssueRow(*spList, row, on, !chkRePrn->isChecked());
}

// Out-of-range rows and rows without a key are passed over, so callers may hand in whole ranges.
// The count must not be changed here as well, or the tick would count twice.
void FrmPrn_tax::setMark(int row, bool on) {
    if (row < 1 || row > spList->maxRows() || GetRowKey(row).isEmpty()) return;
    spList->setCheck(col(Col::Mark), row, on);  // reported as a click: markChanged
}

// The loop stops before maxRows because the last row is the total.
void FrmPrn_tax::selectAll(bool on) {
    for (int r = 1; r < spList->maxRows(); ++r) setMark(r, on);
}

// The block may be dragged upwards or downwards. Each row turns from its own state, so a mixed
// block stays mixed the other way round.
void FrmPrn_tax::flipBlock(int row1, int row2) {
    const int a = std::min(row1, row2), b = std::max(row1, row2);
    for (int r = a; r <= b; ++r) setMark(r, !ticked(*spList, r));
}

void FrmPrn_tax::dblClickCell(int c, int row) {
    if (row < 1 || c == col(Col::Mark) || GetRowKey(row).isEmpty()) return;
    if (c == col(Col::Remark)) {
        EditTaxRemark(row);
        return;
    }
    // The clicked row decides for the whole merged block. If it is unticked, rows of the block
    // that already had a tick keep it and the others gain one.
    const bool on = !ticked(*spList, row);
    int first = row, last = row;
    // Columns from CustCode to DealDate can be merged over several rows, and the tick follows that
    // range. In other columns first and last stay at the clicked row.
    if (c >= col(Col::CustCode) && c <= col(Col::DealDate)) getMergeRowRange(*spList, row, c, first, last);
    for (int r = first; r <= last; ++r) setMark(r, on);
}

// Deletes on Delete and turns the active row's tick on Space or Enter. Keys it does not take leave
// consumed as it came.
void FrmPrn_tax::gridKey(int key, bool& consumed) {
    // Enter that ends a cell's entry reaches the grid too: it keeps the tick
    if (spList->isEditing()) return;
    if (key == Qt::Key_Delete) {
        consumed = true;
        DeleteTaxInvoices();  // in the issued list only
        return;
    }
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const int c = spList->activeCol(), row = spList->activeRow();
    // In these two columns Space and Enter are left to the grid's own handling, so consumed is not
    // set.
    if (c == col(Col::Mark) || c == col(Col::Item)) return;
    consumed = true;
    if (!GetRowKey(row).isEmpty()) setMark(row, !ticked(*spList, row));
}

// Opens the entry dialog with the cell's present text and puts the dialog's value back into the
// grid cell. It writes neither to the database nor to m_rows.
void FrmPrn_tax::EditTaxRemark(int row) {
    if (row <= 0) {
        msgInfo(QStringLiteral("비고를 입력할 라인을 선택하세요."));
        return;
    }
    FrmMLnInput dlg(this);
    placeFormNearControl(&dlg, pnlTop, 1, 3);
    dlg.setSCaption(QStringLiteral("세금계산서 비고입력"));
    dlg.setValue(spList->getText(col(Col::Remark), row));
    showModalOver(&dlg, this);
    spList->setText(col(Col::Remark), row, dlg.Value());
    spList->setFocus();
}

void FrmPrn_tax::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}

// Makes invoices from the ticked grid and copies the results into the grid and m_rows. On false
// the callers run CancelTaxListNo, which finds the made codes in the grid, so the write-back must
// also happen for a run that did not succeed.
bool FrmPrn_tax::MakeTaxInvoices(int mode) {
    m_iTaxCount = 0;
    m_madeCodes.clear();
    std::vector<TaxIssueRow> made = rows();
    TaxMakeContext ctx;
    ctx.way = mode;
    ctx.grouping = m_listed;
    loadTaxRunSettings(ctx);
    // Must follow loadTaxRunSettings, since it overrides the recalculation choice loaded there.
    if (m_iImmdMode == 1) ctx.vatKind = VatRecalcKind::AsOnSlip;
    ctx.autoNumbers = chkAutoSn->isChecked();
    ctx.typed = typedNumbers();
    ctx.periodTo = m_listedTo;
    // Pads a short code to two places: "7" becomes "07", while "12" and longer codes stay as they
    // are.
    ctx.userCode = appState().loginUserCode.rightJustified(2, QLatin1Char('0'));
    const TaxMakeOutcome out = TaxInvoiceStore(mainDb()).make(made, ctx);
    for (int r = 1; r <= spList->maxRows(); ++r) {
        const TaxIssueRow& row = made[size_t(r - 1)];
        // Rows that got no code keep their cells, as do rows that are not invoice lines.
        if (row.invoiceCode == tax::unissuedText() || row.kind != TaxIssueRow::Kind::Line) continue;
        writeMadeCells(*spList, r, row);
        const int i = taxIssueRowIndex(*spList, r, m_rows);
        // The record behind the row is replaced together with its cells, so a later rows() reads
        // both in the same state. A negative index means that the row has no record.
        if (i >= 0) m_rows[size_t(i)] = row;
    }
    // Codes, count and next numbers are taken over before ok is tested, so they are set after a
    // refused run too. IssueElectronically shows the count in its question.
    m_madeCodes = out.codes;
    m_iTaxCount = int(out.codes.size());
    if (!out.codes.isEmpty()) showNumbers(out.next);
    if (!out.ok) {
        msgInfo(out.why);
        return false;
    }
    return true;
}
