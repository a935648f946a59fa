/*
 * Builds total and subtotal rows, either as formulas or as computed values. Total rows and the
 * strip get SUM formulas over a column, while insertSubTotal walks the rows once, adds up each
 * group itself and writes plain values into rows made by insertSubTotalRows. A tag in column 0
 * marks a subtotal row, and isSubTotalRow reads it so that such rows are not added up again. A cut
 * total row waits in one shared slot until it is restored.
 */
#include "grid/SpreadTotals.h"

#include <memory>

#include "common/AppState.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadModel.h"

namespace {

// One slot shared by the grids: a second cut before the restore replaces the row saved first.
std::unique_ptr<SpreadRowData>& savedTotalRow() {
    static std::unique_ptr<SpreadRowData> row;
    return row;
}

// The first arg fills both %1 places: column 4 and last row 10 give "SUM(R1C4:R10C4)".
QString sumFormula(int col, int lastRow) { return QStringLiteral("SUM(R1C%1:R%2C%1)").arg(col).arg(lastRow); }

}  // namespace

void addTotalRow(SpreadGrid& g, int captionCol, bool bold, const QString& caption, const QColor& back) {
    int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(captionCol, r, caption);
    g.setBackColor(-1, r, back);
    g.setLock(-1, r, true);
    if (bold) g.setFontBold(-1, r, true);
    if (r > 1) g.setRowHeight(r, g.rowHeight(r - 1));
    g.setRowPinned(r, true);
}

void setTotalSumFormula(SpreadGrid& g, int col) {
    g.setFormula(col, g.maxRows(), sumFormula(col, g.maxRows() - 1));
}

void setupTotalSheet(SpreadGrid& strip, SpreadGrid& main, int captionCol) {
    strip.setMaxCols(main.maxCols());
    for (int c = 1; c <= main.maxCols(); ++c) {
        strip.setColHidden(c, main.colHidden(c));
        if (!main.colHidden(c)) strip.setColWidth(c, main.colWidth(c));
    }
    // Comes before the mode, selection and colour calls below, so that those have the last word.
    commonSpreadDesign(strip, true, false, true, true, true);
    strip.followColumnWidths(&main);  // its totals stay under the list's columns
    strip.setOperationMode(SpreadOperation::Normal);
    strip.setSelectBlockOptions(BlockNone);
    strip.setText(captionCol, 1, QStringLiteral("[합 계]"));
    strip.setActiveCell(0, 0);
    if (strip.maxRows() > 0) strip.setBackColor(-1, strip.maxRows(), totalRowColor());
    QPalette p = strip.palette();
    p.setColor(QPalette::Base, totalRowColor());
    strip.setPalette(p);
    strip.setRowHeadersShow(main.rowHeadersShow());
    if (main.rowHeadersShow()) {
        strip.setColWidth(0, main.colWidth(0));
        if (strip.maxRows() > 0) strip.setText(0, 1, QStringLiteral(" "));
    }
}

void setColumnSumFormula(SpreadGrid& g, int summedCol, int targetCol) {
    // Row -1 addresses the whole column. Old formulas and texts go first, since clearing
    // afterwards would take the new sum in row 1 with them.
    g.setFormula(targetCol, -1, QString());
    g.clearText(targetCol, -1, targetCol, -1);
    g.setFormula(targetCol, 1, sumFormula(summedCol, g.maxRows()));
}

void cutTotalRow(SpreadGrid& g) {
    if (g.maxRows() < 1) return;
    savedTotalRow() = g.takeRow(g.maxRows());
}

void restoreTotalRow(SpreadGrid& g) {
    if (savedTotalRow())
        g.putRow(g.maxRows() + 1, std::move(savedTotalRow()));
    else
        g.setMaxRows(g.maxRows() + 1);
    // Empties the slot, so a further restore without a cut adds a blank row instead of using the
    // moved-from one.
    savedTotalRow().reset();
}

// Formats rows row to row + extra as subtotal rows, inserting them first unless alreadyThere: row
// 5 with extra 1 covers rows 5 and 6, the second for a running total.
void insertSubTotalRows(SpreadGrid& g, int row, bool bold, bool alreadyThere, bool colour, int extra) {
    // Read before the insertion, while this row number still means an existing row; past the end,
    // the last row gives the height.
    double h = g.rowHeight(row > g.maxRows() ? g.maxRows() : row);
    if (!alreadyThere) {
        g.setMaxRows(g.maxRows() + extra + 1);
        g.insertRows(row, extra + 1);
    }
    for (int r = row; r <= row + extra; ++r) {
        g.setCellTag(0, r, QStringLiteral("subtot"));
        lockSpreadRow(g, r, colour, true);
        if (bold) {
            g.setFontBold(-1, r, true);
            g.setRowHeight(r, h);
        }
    }
    // each row's own colour, the same on every column as one per cell, kept once
    if (colour)
        for (int r = row; r <= row + extra; ++r) g.setBackColor(-1, r, subTotalRowColor());
}

bool isSubTotalRow(const SpreadGrid& g, int row) { return g.cellTag(0, row) == QLatin1String("subtot"); }

void markSubTotalRow(SpreadGrid& g, int row, int lastCol) {
    g.setCellTag(0, row, QStringLiteral("subtot"));
    if (lastCol >= g.maxCols()) {
        // every column: the row's own settings, which its cells read alike, kept once
        g.setBackColor(-1, row, subTotalRowColor());
        g.setFontBold(-1, row, true);
        g.setLock(-1, row, true);
        return;
    }
    // Only part of the row is a subtotal here: with 12 columns and lastCol 8, columns 9 to 12 keep
    // their own formats.
    g.setBlockBackColor(1, row, lastCol, row, subTotalRowColor());
    g.setBlockBold(1, row, lastCol, row, true);
    g.setBlockLock(1, row, lastCol, row, true);
}

// Closes a group when the key changes, so the rows must already be sorted or grouped by key. With
// keys A, A, B, B in rows 1 to 4 and no total or extra rows, the first subtotal goes in at row 3,
// the B rows move to 4 and 5, and the second subtotal lands on row 6.
void insertSubTotal(SpreadGrid& g, const SubTotalSpec& s) {
    const int cum = s.cumulativeRows;
    int k = 0;
    // A sum formula over the rows above would count the inserted subtotals as well, so the total
    // row's formulas are removed.
    if (s.totalRow && cum == 0) {
        int last = g.maxRows();
        for (int c = 1; c <= g.maxCols(); ++c)
            if (!g.formula(c, last).isEmpty()) g.setFormula(c, last, QString());
        k = 1;
    }
    if (g.dataRowCnt() < k + 2) return;
    const int n = s.lastIndex + 1;
    std::vector<double> sums(size_t(std::max(0, n)), 0.0), cums(size_t(std::max(0, n)), 0.0);
    // A group needs more rows than this to get a subtotal: two or more normally, one when the
    // option is set.
    const int minimum = appState().options.showOneLineSubtotal() == 1 ? 0 : 1;
    auto keyOf = [&](int r) {
        return s.twoColKey ? g.getText(s.keyCol - 1, r) + g.getText(s.keyCol, r) : g.getText(s.keyCol, r);
    };
    // Gives 0 past the end of the list, which the loops skip, so lastIndex may exceed the list.
    auto sumCol = [&](int i) { return size_t(i) < s.sumCols.size() ? s.sumCols[size_t(i)] : 0; };
    int r = s.firstRow;
    QString prevKey = keyOf(r), curKey;
    int keyChanges = 0, inGroup = 0;
    // The loop needs a row after the last group to insert in front of. The total row serves as
    // that row; otherwise a blank one is appended and removed at the end.
    const bool appended = !s.totalRow || cum > 0;
    if (appended) g.setMaxRows(g.maxRows() + 1);
    int endRow = s.endRow == 0 ? g.maxRows() : s.endRow;
    int lastCopy = s.firstCopyCol > 0 && s.lastCopyCol <= 0 ? s.firstCopyCol : s.lastCopyCol;

    for (;;) {
        if (r < endRow) {
            curKey = keyOf(r);
        } else {
            // At the end row, a lone group above a total row gets no subtotal, since the total
            // would show the same sum.
            if ((s.totalRow && keyChanges == 0 && cum == 0) || inGroup <= minimum) break;
            // A key that differs from prevKey forces the last group through the same closing code.
            curKey = prevKey + u' ';
        }
        if (curKey != prevKey) {
            if (inGroup > minimum && !prevKey.contains(QStringLiteral("[전기이월]"))) {
                // The end row moves down with the inserted rows, so the loop still stops at the
                // same data.
                endRow += 1 + cum;
                insertSubTotalRows(g, r, s.bold, false, true, cum);
                if (s.pageBreak && r + 1 + cum < g.maxRows()) g.setRowPageBreak(r + 1 + cum, true);
                double h = g.rowHeight(r);
                if (s.repeatKey) {
                    for (int rr = r; rr <= r + cum; ++rr) {
                        g.setText(s.keyCol, rr, prevKey);
                        if (s.firstCopyCol > 0)
                            for (int c = s.firstCopyCol; c <= lastCopy; ++c)
                                g.setText(c, rr, g.getText(c, r - 1));
                    }
                }
                g.setText(s.captionCol, r, s.caption);
                if (cum == 1) g.setText(s.captionCol, r + 1, QStringLiteral("[누 계]"));
                if (s.spacerRow == 1) {
                    int sp = r + 1 + cum;
                    g.setMaxRows(g.maxRows() + 1);
                    g.insertRows(sp, 1);
                    g.setRowHeight(sp, h * 1.5);
                    g.addCellSpan(1, sp, g.maxCols(), 1);
                    ++endRow;
                }
                for (int i = 0; i < n; ++i) {
                    if (sumCol(i) <= 0) continue;
                    g.setValue(sumCol(i), r, sums[size_t(i)]);
                    cums[size_t(i)] += sums[size_t(i)];
                    // Groups summing to 100 and 250 show running totals of 100 and 350.
                    if (cum == 1) g.setValue(sumCol(i), r + 1, cums[size_t(i)]);
                }
                for (int c : {s.carryCol1, s.carryCol2})
                    if (c > 0) g.setText(c, r, g.getText(c, r - 1));
                // Moves to the next group's first row, which the code below then adds up: a
                // subtotal at row 5 with a running total and a spacer continues at row 8.
                // spacerRow is both switch and step, so it must be 0 or 1.
                r += 1 + cum + s.spacerRow;
            }
            // The sums start again even when the closed group got no subtotal row, so its amounts
            // do not leak into the next group.
            std::fill(sums.begin(), sums.end(), 0.0);
            ++keyChanges;
            prevKey = curKey;
            inGroup = 0;
        }
        if (r >= endRow) break;
        if (!isSubTotalRow(g, r))
            for (int i = 0; i < n; ++i)
                if (sumCol(i) > 0) sums[size_t(i)] += g.getNumber(sumCol(i), r);
        ++inGroup;
        ++r;
    }
    if (appended) g.setMaxRows(g.maxRows() - 1);
}
