/*
 * Lays out the purchase invoice list and fills it with lines, subtotals and a total. The setup
 * runs once, and each fill expects a grid emptied beforehand. Two hidden columns and the row id
 * tie the rows to the data: a blank line code marks a sum row, and the row id is the index into
 * the vector the grid was filled from. purchaseLineIndex turns a row back into that index, so the
 * caller must keep the vector unchanged while the grid shows it.
 */
#include "taxinvoice/purchase/PurchaseTaxGrid.h"

#include "common/ProgramOptions.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"

using namespace buycol;

void setupPurchaseTaxGrid(SpreadGrid& g, const ProgramOptions& o) {
    g.setMaxCols(Count);
    g.setMaxRows(0);
    listSpreadDesign(g, Mark, false, false);
    setSpreadColumns(g, {{" ", 3.25},
                         {"거래처", 15},
                         {"발행일", 10.5},
                         {"일련번호", 7},
                         {"거래일자", 10.5},
                         {"상품명/규격", 17},
                         {"단위", 5},
                         {"수량", 6},
                         {"단가", 8},
                         {"공급가액", 10},
                         {"부가세", 9},
                         {"합계액", 10},
                         {"전표NO", 12},
                         {"계산서No", 12}});
    g.setCellType(Mark, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    g.setColMerge(Cust, SpreadMerge::Always);
    for (int c = IssueDate; c <= Item; ++c) g.setColMerge(c, SpreadMerge::Restricted);
    setNumberCell(g, Qnt, o.qtyDecimals(), true, -1, true);
    setNumberCell(g, Price, o.priceDecimals(), true, -1, true);
    for (int c : {Supply, Vat, Total}) setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    // The hidden columns still carry data: the window tells lines from sum rows by LineCode and
    // deletes invoices by TaxNo.
    g.setColHidden(LineCode, true);
    g.setColHidden(TaxNo, true);
}

void fillPurchaseTaxGrid(SpreadGrid& g, const std::vector<PurchaseTaxLine>& lines, bool processed) {
    g.setMaxRows(int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        const PurchaseTaxLine& l = lines[i];
        const int r = int(i) + 1;
        g.setText(Cust, r, l.custText());
        g.setText(IssueDate, r, l.issueDate);
        g.setText(Serial, r, l.serial);
        g.setText(DealDate, r, l.dealDate);
        g.setText(Item, r, l.item);
        g.setText(Unit, r, l.unit);
        // A missing quantity or price leaves the cell blank instead of showing 0.
        if (l.qnt) g.setValue(Qnt, r, *l.qnt);
        if (l.price) g.setValue(Price, r, *l.price);
        g.setValue(Supply, r, l.supply);
        g.setValue(Vat, r, l.vat);
        g.setValue(Total, r, l.total);
        g.setText(LineCode, r, l.lineCode);
        g.setText(TaxNo, r, l.invoiceCode);
        // The id is zero-based, so row 1 gets 0. It is needed because the subtotals inserted below
        // move the rows away from index + 1.
        g.setRowId(r, QString::number(i));
    }
    // An empty list gets no total row, so the grid keeps 0 rows, which query tests for.
    if (lines.empty()) return;
    addTotalRow(g, Cust, true, QStringLiteral("[합 계]"), totalRowColor());
    const int total = g.maxRows();
    // the sums of the lines as values: the subtotal rows inserted next stay out of them
    double qnt = 0, supply = 0, vat = 0, sum = 0;
    for (const PurchaseTaxLine& l : lines) {
        qnt += l.qnt.value_or(0);
        supply += l.supply;
        vat += l.vat;
        sum += l.total;
    }
    g.setValue(Qnt, total, qnt);
    g.setValue(Supply, total, supply);
    g.setValue(Vat, total, vat);
    g.setValue(Total, total, sum);
    // An edit cell replaces the check box, so the total row offers nothing to tick.
    g.setCellType(Mark, total, SpreadCellType::edit());
    SubTotalSpec s;
    // A customer with two invoices gets two subtotals in the processed list but a single one in
    // the unprocessed list.
    s.keyCol = processed ? TaxNo : Cust;
    s.sumCols = {Qnt, Supply, Vat, Total};
    s.lastIndex = 3;
    s.captionCol = Cust;
    s.totalRow = true;
    s.bold = true;
    s.caption = QStringLiteral("[소 계]");
    insertSubTotal(g, s);
    // Runs after the insertion, when the subtotal rows exist. Blanking the line code and the row
    // id keeps them from being marked or taken for a line.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (isSubTotalRow(g, r)) {
            g.setCellType(Mark, r, SpreadCellType::edit());
            g.setText(LineCode, r, QString());
            g.setRowId(r, QString());
        }
}

// With two lines of one customer and one of the next, rows 1 and 2 give 0 and 1, the subtotal in
// row 3 gives -1 and row 4 gives 2. An id that is no number or lies beyond lineCount also gives
// -1.
int purchaseLineIndex(const SpreadGrid& g, int row, size_t lineCount) {
    if (row < 1 || row > g.maxRows() || g.getText(LineCode, row).trimmed().isEmpty()) return -1;
    bool ok = false;
    const int i = g.rowId(row).toInt(&ok);
    return ok && i >= 0 && size_t(i) < lineCount ? i : -1;
}
