#pragma once
// A report's row model into its grid: rows whose cells are by column from 1 (an invalid value
// leaves the cell empty, a double is a number cell), the last of them the total row, and whose
// kind tells data rows from subtotal rows.
#include <QString>

#include "grid/SpreadGrid.h"
#include "grid/SpreadTotals.h"

// All rows but the last, each written at once: subtotal rows get their look, and `dress(row,
// r)` finishes each data row (its line-kind marks, ...).
template <class Rows, class Dress>
void writeReportRows(SpreadGrid& g, const Rows& rows, int cols, Dress&& dress) {
    const int n = int(rows.size()) - 1;
    g.setMaxRows(n);
    for (int i = 0; i < n; ++i) {
        const auto& r = rows[size_t(i)];
        const int row = i + 1;
        g.setRowCells(row, r.cell.data(), cols);
        if (r.kind == decltype(r.kind)::Subtotal)
            markSubTotalRow(g, row, cols);
        else
            dress(row, r);
    }
}

// The last row as the pinned total row: its caption and its numbers.
template <class Row>
void appendReportTotal(SpreadGrid& g, const Row& total, int captionCol, int cols) {
    addTotalRow(g, captionCol, true, total.cell[size_t(captionCol)].toString(), totalRowColor());
    const int last = g.maxRows();
    for (int c = captionCol + 1; c <= cols; ++c)
        if (total.cell[size_t(c)].typeId() == QMetaType::Double)
            g.setValue(c, last, total.cell[size_t(c)].toDouble());
}
