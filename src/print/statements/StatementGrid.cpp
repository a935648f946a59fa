/*
 * Turns statement rows into the list grid and works out the subtotal and total rows between them.
 * A fill first builds the complete row vector, then resizes the grid to it and writes it row by
 * row. Two accumulators run side by side, one for the open group and one for the whole list. The
 * returned vector mirrors the grid, element i standing on grid row i + 1, so a caller can go from
 * a grid row back to its data. Lines have to arrive sorted by the group key.
 */
#include "print/statements/StatementGrid.h"

#include "common/ProgramOptions.h"
#include "grid/DealKindCells.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "print/statements/StatementList.h"

using stmt::Col;
using stmt::col;

namespace {
// Decides which cells are written as numbers. A column missing here is written as text, even if
// the setup gave it a number cell.
bool isNumberCol(Col c) {
    switch (c) {
        case Col::Boxes:
        case Col::Pieces:
        case Col::Qty:
        case Col::Weight:
        case Col::Price:
        case Col::Amount:
        case Col::Tax:
        case Col::Dc:
        case Col::Total:
        case Col::PackQnt:
            return true;
        default:
            return false;
    }
}

// Sums of a group of rows over the summed columns, parenthesized cells left out as the grid's
// sums do.
struct Sums {
    // Indexed by the column number, which starts at 1, so slot 0 stays unused. Columns that are
    // not summed, such as the price, keep 0.
    double v[stmt::kColCount + 1] = {};
    void add(const StatementRow& r) {
        for (Col c :
             {Col::Boxes, Col::Pieces, Col::Qty, Col::Weight, Col::Amount, Col::Tax, Col::Dc, Col::Total}) {
            const QVariant x = r.cell(c);
            if (!x.isValid()) continue;
            // Kind 1 leaves out only the quantity, kind 2 only amount, tax and total; boxes,
            // pieces, weight and discount still count. A kind 2 line with quantity 3 and total
            // 5000 adds 3 to the quantity and nothing to the total.
            const bool qtyOut = r.lineKind.value_or(0) == 1 && c == Col::Qty;
            const bool amountOut =
                r.lineKind.value_or(0) == 2 && (c == Col::Amount || c == Col::Tax || c == Col::Total);
            if (!qtyOut && !amountOut) v[col(c)] += x.toDouble();
        }
    }
};

// Boxes and pieces stay unset when boxes are off, and weight and money stay unset on transfers,
// instead of carrying a sum of zero.
StatementRow sumRow(StatementRow::Kind kind, const QString& caption, const Sums& s, bool transfer,
                    bool boxes) {
    StatementRow r;
    r.kind = kind;
    r.customerText = caption;
    if (boxes) {
        r.boxes = s.v[col(Col::Boxes)];
        r.pieces = s.v[col(Col::Pieces)];
    }
    r.qnt = s.v[col(Col::Qty)];
    if (!transfer) {
        r.weight = s.v[col(Col::Weight)];
        r.amount = s.v[col(Col::Amount)];
        r.tax = s.v[col(Col::Tax)];
        r.dc = s.v[col(Col::Dc)];
        r.total = s.v[col(Col::Total)];
    }
    return r;
}
}  // namespace

void setupStatementGrid(SpreadGrid& g, const ProgramOptions& o) {
    g.setMaxCols(stmt::kColCount);
    g.setMaxRows(0);
    listSpreadDesign(g, col(Col::Mark), false, false);
    setSpreadColumns(
        g, {{"", 3.25},        {"거래처", 17}, {"거래번호", 12.5}, {"거래일자", 9.25}, {"상품분류", 7.62},
            {"상품명", 9.75},  {"규격", 6.12}, {"박스", 5},        {"낱개", 5},        {"수량", 4.62},
            {"중량", 6},       {"단가", 7},    {"공급가액", 8.58}, {"부가세", 7},      {"할인", 6.25},
            {"합계액", 8.58},  {"비고", 5.37}, {"미수", 4},        {"전표NO", 8},      {"pcode", 8},
            {"bcode", 8},      {"단위", 8},    {"내품수", 8},      {"ccode", 8},       {"거래구분", 8},
            {"가매출구분", 8}, {"샘플명", 8},  {"판매가율", 8},    {"인쇄코드", 8},    {"관리코드", 8},
            {"상품비고", 8},   {"적재위치", 8}});
    g.setCellType(col(Col::Mark), -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    g.setColMerge(col(Col::Customer), SpreadMerge::Always);
    for (Col c : {Col::DealNo, Col::DealDate, Col::ProductName})
        g.setColMerge(col(c), SpreadMerge::Restricted);
    setNumberCell(g, col(Col::Qty), o.qtyDecimals(), true, -1, true);
    setNumberCell(g, col(Col::Weight), o.weightDecimals(), true, -1, true);
    setNumberCell(g, col(Col::Price), o.priceDecimals(), true, -1, true);
    for (Col c : {Col::Amount, Col::Tax, Col::Dc, Col::Total})
        setNumberCell(g, col(c), o.amountDecimals(), true, -1, true);
    for (Col c : {Col::Boxes, Col::Pieces, Col::PackQnt}) setNumberCell(g, col(c), 0, true, -1, true);
    // Relies on the order of the enum: the run from SlipCode to ProdRemark is hidden as a whole,
    // so a column inserted between them is hidden too.
    for (int c = col(Col::SlipCode); c <= col(Col::ProdRemark); ++c) g.setColHidden(c, true);
    g.setColHidden(col(Col::Weight), o.businessType() != 7);
    if (o.useBoxes() == 0) {
        hideSpreadColumnInto(g, col(Col::Boxes), col(Col::ProductName), true);
        hideSpreadColumnInto(g, col(Col::Pieces), col(Col::Spec), true);
    }
}

void fillStatementRow(SpreadGrid& g, int row, const StatementRow& r) {
    for (int c = 1; c <= stmt::kColCount; ++c) {
        const Col k = Col(c);
        const QVariant v = r.cell(k);
        if (k == Col::Mark) {
            g.setText(c, row, v.toString());
        } else if (!v.isValid()) {
            // Clears what an earlier fill may have left in the cell.
            g.setText(c, row, QString());
        } else if (isNumberCol(k)) {
            g.setValue(c, row, v.toDouble());
        } else {
            g.setText(c, row, v.toString());
        }
    }
    // Has to follow the loop, which would otherwise write over these cells again. Sum and balance
    // rows are left as they are.
    if (r.kind == StatementRow::Kind::Line)
        parenthesizeDealKindCells(g, row, r.lineKind.value_or(0), col(Col::Qty),
                                  {col(Col::Amount), col(Col::Tax), col(Col::Total)});
}

std::vector<StatementRow> fillStatementList(SpreadGrid& g, std::vector<StatementRow> lines,
                                            std::vector<StatementRow> balances, bool issuedView,
                                            bool transfer, const ProgramOptions& o) {
    const bool boxes = o.useBoxes() == 1;
    const Col key = issuedView ? Col::DealNo : Col::Customer;
    // A group needs more lines than this for a subtotal: with 0 a single line gets one, with 1 it
    // takes two lines.
    const int minimum = o.showOneLineSubtotal() == 1 ? 0 : 1;
    std::vector<StatementRow> rows;
    // Room for the largest case, a subtotal after each line, plus the total and the balance rows.
    rows.reserve(lines.size() * 2 + balances.size() + 1);
    Sums total, group;
    int inGroup = 0, groups = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const StatementRow& r = lines[i];
        rows.push_back(r);
        total.add(r);
        group.add(r);
        ++inGroup;
        const bool last = i + 1 == lines.size();
        // Only neighbours are compared, so lines of one key that don't stand together form
        // separate groups. Testing last first keeps i + 1 inside the vector.
        if (last || lines[i + 1].cell(key) != r.cell(key)) {
            ++groups;
            // no subtotal when the whole list is one group: the total says it
            if (inGroup > minimum && !(last && groups == 1))
                rows.push_back(
                    sumRow(StatementRow::Kind::SubTotal, QStringLiteral("[소 계]"), group, transfer, boxes));
            group = Sums();
            inGroup = 0;
        }
    }
    // An empty list still gets its total row, with sums of zero.
    StatementRow totalRow =
        sumRow(StatementRow::Kind::Total, QStringLiteral("[합 계]"), total, transfer, boxes);
    if (issuedView && !transfer)
        totalRow.dealNo = QStringLiteral("건수: ") + QString::number(countStatements(lines));
    rows.push_back(totalRow);
    for (StatementRow& b : balances) rows.push_back(std::move(b));

    // The earlier redraw state is put back at the end, so a caller that had drawing switched off
    // keeps it off.
    const bool redraw = g.redraw();
    g.setRedraw(false);
    g.setMaxRows(int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        fillStatementRow(g, row, rows[i]);
        if (rows[i].kind == StatementRow::Kind::Total || rows[i].kind == StatementRow::Kind::SubTotal) {
            const QColor back =
                rows[i].kind == StatementRow::Kind::Total ? totalRowColor() : subTotalRowColor();
            g.setBlockBackColor(1, row, stmt::kColCount, row, back);
            g.setBlockBold(1, row, stmt::kColCount, row, true);
            g.setBlockLock(1, row, stmt::kColCount, row, true);
            // Replaces the column's check box, so that sum rows offer nothing to tick.
            g.setCellType(col(Col::Mark), row, SpreadCellType::edit());
        }
    }
    g.setRedraw(redraw);
    return rows;
}
