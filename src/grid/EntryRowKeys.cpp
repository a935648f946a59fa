#include "grid/EntryRowKeys.h"

#include "grid/SpreadGrid.h"

namespace {
bool isEnter(int key) { return key == 13 || key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

bool EntryRowKeys::leavingRow(SpreadGrid& g, const EntryRow& e, int row, int newCol, int newRow,
                              bool& cancel) {
    if (newRow == row) return false;
    if (newRow < 1) return true;
    if (newRow == e.row) {
        if (newCol == e.textCol || !g.getText(e.textCol, e.row).isEmpty()) return true;
        cancel = true;
        g.setActiveCell(e.textCol, e.row);
        return true;
    }
    if (row == e.row && newRow == e.row - 1 && upMark) {
        upMark = false;
        cancel = true;
        g.setActiveCell(e.qtyCol, newRow);
    }
    return true;
}

bool EntryRowKeys::afterEnter(SpreadGrid& g, const EntryRow& e, int col, int row, bool done, bool& cancel) {
    if (row != e.row - 1 || !enterMark) return false;
    if (col == e.textCol) {
        cancel = true;
        g.setActiveCell(e.qtyCol, row);
        return true;
    }
    if (!done) return false;
    cancel = true;
    g.setActiveCell(e.textCol, e.row);
    return true;
}

bool EntryRowKeys::keyDown(SpreadGrid& g, const EntryRow& e, SpreadKey& k,
                           const std::function<void()>& emptySearch) {
    if (isEnter(k.key) && !g.isEditing() && g.activeCol() == e.textCol && g.activeRow() == e.row &&
        g.getText(e.textCol, e.row).isEmpty()) {
        k.consumed = true;
        upMark = false;
        emptySearch();
        return true;
    }
    if (k.key == Qt::Key_Up && g.activeRow() == e.row && g.activeCol() != e.qtyCol) {
        upMark = true;
        return true;
    }
    upMark = false;
    return false;
}

void EntryRowKeys::keyPressed(const SpreadKey& k) {
    if (isEnter(k.key)) enterMark = true;
}
