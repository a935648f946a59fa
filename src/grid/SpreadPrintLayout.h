#pragma once
// Page layout of a grid print: which rows and columns go on which page, in
// points (1/72 inch). Pages run down first, then across when the columns do not
// fit the page width. Hidden rows and columns are left out; a row marked with a
// page break starts a new page.
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "grid/SpreadPrintSettings.h"

class SpreadGrid;

struct SpreadPrintPage {
    int rowBegin = 0, rowEnd = 0;  // [begin, end) into SpreadPrintLayout::rows
    int colBegin = 0, colEnd = 0;  // [begin, end) into SpreadPrintLayout::cols
};

struct SpreadPrintLayout {
    QSizeF paper;  // the sheet of paper as oriented
    QRectF area;   // inside the margins
    double headerHeight = 0, footerHeight = 0;
    QRectF body;                 // where the grid goes: the area less header and footer
    double scale = 1;            // grid drawn at this scale (fit to the page width)
    double colHeaderHeight = 0;  // unscaled
    double rowHeaderWidth = 0;   // unscaled
    int colHeaderRows = 0;
    std::vector<int> rows, cols;                // grid rows and columns printed
    std::vector<double> rowHeights, colWidths;  // unscaled, per entry of rows / cols
    std::vector<SpreadPrintPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The grid row at the top of a page (1-based page); -1 when the page has no row.
    int firstRowOfPage(int page) const;
    // The first row of each page after the first, as the grid's page-break sequence gives them.
    std::vector<int> pageBreakRows() const;
};

class QPaintDevice;
// A device of 72 dots per inch: font metrics measured on it are in points.
QPaintDevice* spreadPrintPointDevice();

// Width of one character of the grid font in points, as the grid sizes its columns.
double spreadCharWidthPoints(const SpreadGrid& grid);

// Lays out the grid on pages of the settings' paper, with room for a header and a
// footer of the given heights (points).
SpreadPrintLayout layoutSpreadPrint(const SpreadGrid& grid, const SpreadPrintSettings& s, double headerHeight,
                                    double footerHeight);

// True when the cell shows as one with the cell above it on the same page
// (merged columns); a merged block starts again at the top of every page.
bool spreadPrintMergedWithAbove(const SpreadGrid& grid, const SpreadPrintLayout& layout,
                                const SpreadPrintPage& page, int rowIndex, int col);
