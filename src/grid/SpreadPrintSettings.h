#pragma once
// The print settings a grid keeps between print runs: header, footer, margins,
// orientation, what to print and how. They live beside the grid (a child object),
// so the grid itself carries no print state.
#include <QPageSize>
#include <QString>

class SpreadGrid;

enum class SpreadPrintType { All = 0, CellRange = 1, CurrentPage = 2, PageRange = 3 };

struct SpreadPrintSettings {
    QString header;  // header and footer in the print code language
    QString footer;
    int marginTop = 720;  // twips
    int marginBottom = 720;
    int marginLeft = 720;
    int marginRight = 720;
    int orientation = 1;  // 1 portrait, 2 landscape
    QPageSize pageSize = QPageSize(QPageSize::A4);
    SpreadPrintType printType = SpreadPrintType::All;
    int pageStart = 1, pageEnd = 1;                                  // page range, 1-based
    int currentPage = 1;                                             // the page printed by CurrentPage
    int blockCol = 1, blockRow = 1, blockCol2 = -1, blockRow2 = -1;  // cell range; -1 = to the end
    bool colHeaders = true;
    bool rowHeaders = true;
    bool gridLines = true;
    bool border = true;
    bool color = true;
    bool shadows = true;
    bool dataCellsOnly = false;
    int scalingMethod = 0;  // 0 none, 1 fit the sheet to the page width
};

// The print settings of a grid, created with defaults on first use.
SpreadPrintSettings& spreadPrintSettings(SpreadGrid* grid);
