/*
 * Sets up grids with ready-made looks, cell types and locks by calling SpreadGrid's setters,
 * keeping no state of its own. The two presets share the header colours, which come from the
 * program options, and the odd and even row colours. A column or row of -1 addresses all of them,
 * so one call can reach a whole column, a whole row or the whole grid.
 */
#include "grid/SpreadDesign.h"

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/messages.h"
#include "grid/SpreadGrid.h"

QColor lockedBackColor() { return QColor(225, 225, 225); }

void applySpreadHeaderColors(SpreadGrid& g) {
    const ProgramOptions& o = appState().options;
    // With the scheme off the grid keeps the header colours it already has.
    if (!o.useColorScheme()) return;
    const qint64 back = o.spreadHeadColor();
    const qint64 text = o.spreadHeadTextColor();
    // A stored 0 counts as not set and gives the default, so black cannot be chosen through these
    // options. Each of the two colours falls back on its own.
    g.setShadowColor(back ? colorFromBgr(int(back)) : QColor(185, 220, 185),
                     text ? colorFromBgr(int(text)) : QColor(3, 55, 6));
}

namespace {

void oddEvenColors(SpreadGrid& g) {
    g.setOddEvenRowColor(QColor(255, 255, 255), QColor(0, 0, 0), QColor(243, 249, 251), QColor(0, 0, 0));
}

}  // namespace

void commonSpreadDesign(SpreadGrid& g, bool readOnly, bool clearRows, bool sortable, bool rowSelect,
                        bool oddEven) {
    if (readOnly) {
        if (rowSelect) g.setOperationMode(SpreadOperation::SingleSelect);
        g.viewport()->setCursor(Qt::ArrowCursor);
        g.setSelectBlockOptions(BlockNone);
        g.setLock(-1, -1, true);
    } else {
        g.setEditModePermanent(true);
        g.setEditModeReplace(true);
    }
    g.setNoBeep(true);
    if (sortable) g.setUserColAction(true);
    applySpreadHeaderColors(g);
    g.setSelBackColor(QColor(254, 254, 186));
    g.setTextTip(true);
    if (clearRows) g.setMaxRows(0);
    if (oddEven) oddEvenColors(g);
    // The corner caption is written only along with clearing the rows; a grid that keeps its rows
    // keeps its corner text too.
    if (clearRows && g.rowHeadersShow()) g.setText(0, 0, QStringLiteral("No"));
}

void listSpreadDesign(SpreadGrid& g, int editableCol, bool sortable, bool oddEven) {
    g.setNoBeep(true);
    g.viewport()->setCursor(Qt::ArrowCursor);
    g.setLock(-1, -1, true);
    // Must follow the lock of the whole grid, which would otherwise close this column again.
    g.setLock(editableCol, -1, false);
    g.setSelBackColor(QColor(0, 80, 250));
    g.setSelectBlockOptions(BlockCells);
    g.setMaxRows(0);
    applySpreadHeaderColors(g);
    if (g.rowHeadersShow()) g.setText(0, 0, QStringLiteral("No"));
    g.setTextTip(true);
    if (sortable) g.setUserColAction(true);
    if (oddEven) oddEvenColors(g);
}

void setNumberCell(SpreadGrid& g, int col, int decimals, bool vCenter, int row, bool negRed, bool hCenter) {
    g.setCellType(col, row, SpreadCellType::number(decimals, true, negRed));
    // A false flag leaves the alignment as it was; it does not reset it.
    if (vCenter) g.setVAlign(col, row, SpreadAlign::Center);
    if (hCenter) g.setHAlign(col, row, SpreadAlign::Center);
}

void setPercentCell(SpreadGrid& g, int col, int decimals, bool vCenter, int row, bool negRed) {
    g.setCellType(col, row, SpreadCellType::percent(decimals, negRed));
    if (vCenter) g.setVAlign(col, row, SpreadAlign::Center);
}

void setPictureColumn(SpreadGrid& g, int col) {
    g.setCellType(col, -1, SpreadCellType::of(SpreadCellKind::Picture));
}

void setIntegerColumn(SpreadGrid& g, int col, bool vCenter) {
    g.setCellType(col, -1, SpreadCellType::number(0, false));
    if (vCenter) g.setVAlign(col, -1, SpreadAlign::Center);
}

void deleteSpreadRow(SpreadGrid& g, int& row, bool notice, bool shrink) {
    // Written back through the reference, so the caller learns which row was meant by -2.
    if (row == -2) row = g.activeRow();
    g.deleteRows(row, 1);
    // Counted after the deletion, so the removed row is no longer among the data rows.
    if (shrink) g.setMaxRows(g.dataRowCnt());
    g.viewport()->update();
    if (notice) showFloatMsg(QStringLiteral("자료를 삭제하였습니다."), 500);
}

void lockSpreadColumn(SpreadGrid& g, int col, bool colour, bool lock) {
    g.setLock(col, -1, lock);
    // Unlocking with colour paints the column white, replacing whatever background was set for it.
    if (colour) g.setBackColor(col, -1, lock ? lockedBackColor() : QColor(255, 255, 255));
}

void lockSpreadRow(SpreadGrid& g, int row, bool colour, bool lock) {
    g.setLock(-1, row, lock);
    // Unlike a column, an unlocked row keeps its present background.
    if (colour && lock) g.setBackColor(-1, row, lockedBackColor());
}
