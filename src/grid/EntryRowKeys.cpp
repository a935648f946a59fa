/*
 * Steers the cursor around the entry row through two marks. keyDown and keyPressed set them,
 * editBegun clears the Enter mark, and leavingRow and afterEnter read them to redirect a move,
 * setting cancel when they do. They leave cancel alone otherwise, so the caller must start it at
 * false.
 */
#include "grid/EntryRowKeys.h"

#include <QTimer>

#include "common/messages.h"
#include "grid/SpreadGrid.h"

namespace {
bool isEnter(int key) { return key == 13 || key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

void EntryRowKeys::editBegun(SpreadGrid& g, int col, int row) {
    oldCell = g.getValue(col, row);
    enterMark = false;
}

void EntryRowKeys::restoreCell(SpreadGrid& g, int col, int row) const { g.setText(col, row, oldCell); }

void EntryRowKeys::placeCursor(SpreadGrid& g, int col, int row) {
    g.setActiveCell(col, row);
    // The grid is the timer's context, so the call is dropped if the grid is destroyed first; the
    // row is checked again because lines may have gone by then.
    QTimer::singleShot(0, &g, [&g, col, row] {
        if (row <= g.maxRows()) g.setActiveCell(col, row);
    });
}

bool EntryRowKeys::askDeleteLine(SpreadGrid& g, bool onLine, const QString& title) {
    if (!onLine) {
        msgInfo(QStringLiteral("삭제할 행을 먼저 선택하세요."));
        g.setFocus();
        return false;
    }
    const SpreadOperation mode = g.operationMode();
    g.setOperationMode(SpreadOperation::RowMode);
    const int a = msgAsk(QStringLiteral("선택된 내역을 삭제하시겠습니까?"), title, false);
    g.setOperationMode(mode);
    g.setFocus();
    return a == MsgYes;
}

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
        // The mark serves one move: with the entry row at 8, Up lands on the quantity of row 7.
        upMark = false;
        cancel = true;
        g.setActiveCell(e.qtyCol, newRow);
    }
    return true;
}

bool EntryRowKeys::afterEnter(SpreadGrid& g, const EntryRow& e, int col, int row, bool done, bool& cancel) {
    // e.row must be the entry row's place after the typed line was added: a line typed in row 5
    // passes once the entry row is 6.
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

void EntryRowKeys::keyDown(SpreadGrid& g, const EntryRow& e, SpreadKey& k,
                           const std::function<void(int mode)>& editMode,
                           const std::function<void()>& deleteLine) {
    if (isEnter(k.key) && !g.isEditing() && g.activeCol() == e.textCol && g.activeRow() == e.row &&
        g.getText(e.textCol, e.row).isEmpty()) {
        k.consumed = true;
        upMark = false;
        editMode(1);
        // Set between the two calls, because an editBegun run by the first would clear an earlier
        // mark, and the end of the edit has to find it.
        enterMark = true;
        editMode(0);
        return;
    }
    // The key is not consumed: the grid still makes its move, and leavingRow redirects it.
    if (k.key == Qt::Key_Up && g.activeRow() == e.row && g.activeCol() != e.qtyCol) {
        upMark = true;
        return;
    }
    upMark = false;
    if (k.key == Qt::Key_F4) {
        k.consumed = true;
        deleteLine();
    }
}

void EntryRowKeys::keyPressed(const SpreadKey& k) {
    if (isEnter(k.key)) enterMark = true;
}
