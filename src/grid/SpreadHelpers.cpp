/*
 * Gathers small operations on a grid, done through its own public calls, and the setters of two
 * colour options held in the application state. The grid functions keep nothing between calls,
 * while the colour setters change a setting shared by the program.
 */
#include "grid/SpreadHelpers.h"

#include "common/AppState.h"
#include "common/messages.h"
#include "grid/SpreadGrid.h"

void setSpreadBlockColor(SpreadGrid& g, int col, int row, int col2, int row2, const QColor& back) {
    g.setBlockBackColor(col, row, col2, row2, back);
}

QString getSpreadText(const SpreadGrid& g, int col, int row) {
    if (col == -2) col = g.activeCol();
    if (row == -2) row = g.activeRow();
    if (col < 0 || row < 0 || col > g.maxCols() || row > g.maxRows()) return QString();
    return g.getText(col, row);
}

// Walks up and then down from row while the text stays equal. With A, B, B, B, C in rows 1 to 5,
// row 3 gives first = 2 and last = 4. An empty text in the column to the left puts no limit on the
// run.
void getMergeRowRange(const SpreadGrid& g, int row, int col, int& first, int& last) {
    const QString t = g.getText(col, row);
    const QString p =
        g.colMerge(col) == SpreadMerge::Restricted && col > 1 ? g.getText(col - 1, row) : QString();
    auto same = [&](int r) { return g.getText(col, r) == t && (p.isEmpty() || g.getText(col - 1, r) == p); };
    first = row;
    for (int r = row - 1; r >= 1 && same(r); --r) first = r;
    last = row;
    const int n = g.dataRowCnt();
    for (int r = row + 1; r <= n && same(r); ++r) last = r;
}

void showSpreadShortcuts(SpreadGrid& g) {
    msgInfo(QStringLiteral(
                " - Ctrl + H : 단축키 목록보기\r\n\r\n - Ctrl + F : 찾기\r\n\r\n - Ctrl + E : 행숨김\r\n\r\n"
                " - Ctrl + W : 행숨김 취소(아래/위행)"),
            QStringLiteral("시트내 단축키 목록"));
    g.setFocus();
}

void showLastRow(SpreadGrid& g) { g.showCell(std::max(1, g.leftCol()), g.maxRows(), 6); }

void setSpreadColHidden(SpreadGrid& g, int col, bool hidden) {
    // Taken before the hiding, which may move the active cell; it is set back just when it did
    // move.
    int c = g.activeCol(), r = g.activeRow();
    g.setColHidden(col, hidden);
    if (c != g.activeCol() || r != g.activeRow()) g.setActiveCell(c, r);
}

void setSpreadShadowColor(qint64 colour) { appState().options.spreadHeadColor.set(colour); }
void setSpreadShadowText(qint64 colour) { appState().options.spreadHeadTextColor.set(colour); }
