#pragma once
// A report's row model into its grid: rows whose cells are by column from 1 (QVariant or RowCell:
// an invalid value or an empty cell leaves the cell empty, a double is a number cell), the last of them the
// total row, and whose kind tells data rows from subtotal rows.
#include <QString>

#include "grid/SpreadGrid.h"
#include "grid/SpreadTotals.h"
#include "reports/RowCell.h"

// One row written at once into grid row `row`: a subtotal row gets its look, and `dress(row, r)`
// finishes a data row (its line-kind marks, ...).
template <class Row, class Dress>
void dressReportRow(SpreadGrid& g, int row, const Row& r, int cols, Dress&& dress) {
    if (r.kind == decltype(r.kind)::Subtotal)
        markSubTotalRow(g, row, cols);
    else
        dress(row, r);
}
template <class Row, class Dress>
void writeReportRow(SpreadGrid& g, int row, const Row& r, int cols, Dress&& dress) {
    g.setRowCells(row, r.cell.data(), cols);
    dressReportRow(g, row, r, cols, dress);
}

// The same as a new last row, for rows written as they are made, the row's cells moved into the
// grid.
template <class Row, class Dress>
void appendMovedReportRow(SpreadGrid& g, Row& r, int cols, Dress&& dress) {
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    g.takeRowCells(row, r.cell.data(), cols);
    dressReportRow(g, row, r, cols, dress);
}

// All rows but the last.
template <class Rows, class Dress>
void writeReportRows(SpreadGrid& g, const Rows& rows, int cols, Dress&& dress) {
    const int n = int(rows.size()) - 1;
    g.setMaxRows(n);
    for (int i = 0; i < n; ++i) writeReportRow(g, i + 1, rows[size_t(i)], cols, dress);
}

// The same for rows of RowCells, their cells moved into the grid: the rows keep their kinds and
// marks, not their cells.
template <class Rows, class Dress>
void moveReportRows(SpreadGrid& g, Rows& rows, int cols, Dress&& dress) {
    const int n = int(rows.size()) - 1;
    g.setMaxRows(n);
    for (int i = 0; i < n; ++i) {
        auto& r = rows[size_t(i)];
        g.takeRowCells(i + 1, r.cell.data(), cols);
        dressReportRow(g, i + 1, r, cols, dress);
    }
}

// The last row as the pinned total row: its caption and its numbers.
template <class Row>
void appendReportTotal(SpreadGrid& g, const Row& total, int captionCol, int cols) {
    addTotalRow(g, captionCol, true, cellText(total.cell[size_t(captionCol)]), totalRowColor());
    const int last = g.maxRows();
    for (int c = captionCol + 1; c <= cols; ++c)
        if (isNumberCell(total.cell[size_t(c)])) g.setValue(c, last, cellNumber(total.cell[size_t(c)]));
}
