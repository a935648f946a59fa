/*
 * Puts cells of provisional lines in parentheses or colours them by line kind, and reads such
 * cells back as numbers; any line kind other than 1 and 2 leaves the cells as they are.
 */
#include "grid/DealKindCells.h"

#include <QColor>
#include <cmath>

#include "grid/SpreadGrid.h"

void parenthesizeCell(SpreadGrid& g, int col, int row) {
    // Text and type are read before setCellType replaces the type, since both go into the new
    // cell.
    const QString text = g.getText(col, row);
    const SpreadCellType was = g.cellType(col, row);
    SpreadCellType t = SpreadCellType::edit();
    if (was.isNumeric()) {
        t.bracketed = true;
        t.decimals = was.decimals;
        t.separator = was.separator;
        t.negRed = was.negRed;
    }
    g.setCellType(col, row, t);
    g.setHAlign(col, row, SpreadAlign::Right);
    // Each call adds a pair, so a second one on the same cell shows "((500))".
    g.setText(col, row, QLatin1Char('(') + text + QLatin1Char(')'));
}

void parenthesizeDealKindCells(SpreadGrid& g, int row, int lineKind, int qtyCol,
                               const std::vector<int>& amountCols) {
    if (lineKind == 1) {
        if (qtyCol != -1) parenthesizeCell(g, qtyCol, row);
    } else if (lineKind == 2) {
        for (int c : amountCols) parenthesizeCell(g, c, row);
    }
}

void markDealKindCells(SpreadGrid& g, int row, int lineKind, int qtyCol, const std::vector<int>& amountCols) {
    if (lineKind == 1) {
        if (qtyCol != -1) g.setForeColor(qtyCol, row, QColor(0, 0, 255));
    } else if (lineKind == 2) {
        if (qtyCol != -1) parenthesizeCell(g, qtyCol, row);
        for (int c : amountCols) parenthesizeCell(g, c, row);
    }
}

double getSpreadCellValue(const SpreadGrid& g, int col, int row) {
    QString t = g.getText(col, row);
    t.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char(','));
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}
