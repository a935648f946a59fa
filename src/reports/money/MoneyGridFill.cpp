/*
 * Lays prepared rows onto a grid: it is sized to the data and subtotal rows, these are written in
 * order, and the total is appended last.
 */
#include "reports/money/MoneyGridFill.h"

#include "grid/SpreadGrid.h"
#include "grid/SpreadTotals.h"

void writeMoneyRow(SpreadGrid& g, int r, const MoneyRow& row) {
    for (int c = 1; c < int(row.cells.size()); ++c) {
        const QVariant& v = row.cells[size_t(c)];
        // An unset cell is written as empty text, so a row written again does not keep the old
        // content there.
        if (!v.isValid()) {
            g.setText(c, r, QString());
            continue;
        }
        if (v.typeId() == QMetaType::Double)
            g.setValue(c, r, v.toDouble());
        else
            g.setText(c, r, v.toString());
    }
}

void fillMoneyRows(SpreadGrid& g, const std::vector<MoneyRow>& rows) {
    g.setMaxRows(0);
    if (rows.empty()) return;
    const bool total = rows.back().kind == MoneyRowKind::Total;
    // The total is not counted, as addTotalRow brings its row: three data rows and a total give n
    // = 3.
    const int n = int(rows.size()) - (total ? 1 : 0);
    g.setMaxRows(n);
    for (int i = 0; i < n; ++i) {
        writeMoneyRow(g, i + 1, rows[size_t(i)]);
        if (rows[size_t(i)].kind == MoneyRowKind::Subtotal) insertSubTotalRows(g, i + 1, true, true, true, 0);
    }
    if (!total) return;
    addTotalRow(g, 1, true, rows.back().text(1), totalRowColor());
    writeMoneyRow(g, g.maxRows(), rows.back());
}
