#pragma once
// Total rows, the total strip under a grid, and group subtotal rows.
#include <QColor>
#include <QString>
#include <vector>

class SpreadGrid;

// Appends a total row: caption, back colour, locked, bold. The row is pinned, so a
// sort by a column header leaves it last with its formats and sums.
void addTotalRow(SpreadGrid& g, int captionCol, bool bold, const QString& caption, const QColor& back);
// The last row of the column sums all rows above it.
void setTotalSumFormula(SpreadGrid& g, int col);
// Makes strip a one-row total strip of the main grid.
void setupTotalSheet(SpreadGrid& strip, SpreadGrid& main, int captionCol);
// Row 1 of the target column sums the whole summed column.
void setColumnSumFormula(SpreadGrid& g, int summedCol, int targetCol);
// Takes the last row out and puts it back as the last row; the whole row travels
// (texts, formats, lock and formulas). One saved row for the whole program.
void cutTotalRow(SpreadGrid& g);
void restoreTotalRow(SpreadGrid& g);

void insertSubTotalRows(SpreadGrid& g, int row, bool bold, bool alreadyThere, bool colour, int extra);
bool isSubTotalRow(const SpreadGrid& g, int row);
// A subtotal row made by a report's row builder: tagged as one, in the subtotal colour, bold
// and locked over columns 1 to lastCol.
void markSubTotalRow(SpreadGrid& g, int row, int lastCol);

struct SubTotalSpec {
    int keyCol = 0;
    std::vector<int> sumCols;  // elements of 0 or less are skipped
    int lastIndex = -1;        // elements 0..lastIndex are used
    int captionCol = 0;
    int carryCol1 = 0;
    int firstRow = 1;
    bool totalRow = false;   // the last row is a total row
    int endRow = 0;          // 0 = the row count
    bool twoColKey = false;  // key = text of keyCol - 1 followed by the text of keyCol
    int carryCol2 = 0;
    bool repeatKey = false;
    int firstCopyCol = 0;
    bool bold = false;
    int lastCopyCol = 0;
    QString caption;
    int spacerRow = 0;
    bool pageBreak = false;
    int cumulativeRows = 0;
};

// Inserts a subtotal row after each group of rows with one key.
void insertSubTotal(SpreadGrid& g, const SubTotalSpec& s);

inline QColor totalRowColor() { return QColor(224, 240, 224); }
inline QColor subTotalRowColor() { return QColor(224, 255, 224); }
