#pragma once
// Small grid operations shared by the windows: block colour, cell text, runs of
// equal cells, shortcut list, last row, column hiding, header colours.
#include <QColor>
#include <QString>

class SpreadGrid;

void setSpreadBlockColor(SpreadGrid& g, int col, int row, int col2, int row2, const QColor& back);
// col -2 / row -2 = the active column / row; "" outside the grid.
QString getSpreadText(const SpreadGrid& g, int col, int row);
// The run of rows around row showing the same text in col (merge mode 2: also
// the same text in col - 1).
void getMergeRowRange(const SpreadGrid& g, int row, int col, int& first, int& last);
void showSpreadShortcuts(SpreadGrid& g);
// Scrolls so that the last row shows at the bottom.
void showLastRow(SpreadGrid& g);
// Hides or shows a column; the active column stays as it was.
void setSpreadColHidden(SpreadGrid& g, int col, bool hidden);
// Store SpreadHeadColor / SpreadHeadTextColor (colour integers) for grids set up afterwards.
void setSpreadShadowColor(qint64 colour);
void setSpreadShadowText(qint64 colour);
