#pragma once
// Grid presets and cell-type operations: the standard and list presets, number,
// percent, picture and integer columns, row deletion, locking of columns and rows.
#include <QColor>

class SpreadGrid;

// The standard look of entry grids, lists and reports.
void commonSpreadDesign(SpreadGrid& g, bool readOnly, bool clearRows, bool sortable, bool rowSelect,
                        bool oddEven);
// Pick lists in which only one column can be changed.
void listSpreadDesign(SpreadGrid& g, int editableCol, bool sortable, bool oddEven);
// Header colours of both presets (only when UseColorScheme is on).
void applySpreadHeaderColors(SpreadGrid& g);

// row -1 = the whole column
void setNumberCell(SpreadGrid& g, int col, int decimals, bool vCenter, int row = -1, bool negRed = false,
                   bool hCenter = false);
void setPercentCell(SpreadGrid& g, int col, int decimals, bool vCenter, int row = -1, bool negRed = false);
void setPictureColumn(SpreadGrid& g, int col);
void setIntegerColumn(SpreadGrid& g, int col, bool vCenter);

// Deletes one row (-2 = the active row; row receives the row deleted); with
// shrink the row count becomes the rows holding data.
void deleteSpreadRow(SpreadGrid& g, int& row, bool notice, bool shrink);

void lockSpreadColumn(SpreadGrid& g, int col, bool colour, bool lock);
void lockSpreadRow(SpreadGrid& g, int row, bool colour, bool lock);
QColor lockedBackColor();
