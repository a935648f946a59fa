/*
 * Divides a grid into printed pages, with measurements in points. layoutSpreadPrint() works from
 * the outside in: paper, margins and body first, then the visible columns and rows with their
 * sizes, the headers, the scale, and last the bands of columns and rows whose combinations are the
 * pages. A page stores half-open index ranges into the lists of visible columns and rows, not grid
 * numbers. spreadPrintMergedWithAbove() uses those ranges while a page is drawn.
 */
#include "grid/SpreadPrintLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <algorithm>

#include "grid/SpreadGrid.h"

namespace {
constexpr double kColPadding = 3.0;  // points added to a column's character width, as on screen
constexpr double kRowHeaderPadding = 6.0;
}  // namespace

// At 72 dots per inch one pixel is one point, so fonts measured on this device give widths in
// points. The image lives as long as the program; callers must not delete it.
QPaintDevice* spreadPrintPointDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(72 / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

double spreadCharWidthPoints(const SpreadGrid& grid) {
    return std::max(
        1.0, QFontMetricsF(grid.gridFont(), spreadPrintPointDevice()).horizontalAdvance(QLatin1Char('0')));
}

// Gives a grid row number, or -1 for an unknown page or one without rows.
int SpreadPrintLayout::firstRowOfPage(int page) const {
    if (page < 1 || page > pageCount()) return -1;
    const SpreadPrintPage& p = pages[size_t(page - 1)];
    return p.rowBegin < p.rowEnd ? rows[size_t(p.rowBegin)] : -1;
}

std::vector<int> SpreadPrintLayout::pageBreakRows() const {
    std::vector<int> out;
    for (int p = 2; p <= pageCount(); ++p) out.push_back(firstRowOfPage(p));
    return out;
}

SpreadPrintLayout layoutSpreadPrint(const SpreadGrid& grid, const SpreadPrintSettings& s, double headerHeight,
                                    double footerHeight) {
    SpreadPrintLayout L;
    const QPageLayout::Orientation o = s.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QSizeF portrait = s.pageSize.size(QPageSize::Point);
    L.paper = o == QPageLayout::Landscape ? portrait.transposed() : portrait;
    // Margins are in twips, 20 to the point. The floors of 1 below keep the area and body from
    // vanishing when margins or bands exceed the paper.
    const double top = s.marginTop / 20.0, bottom = s.marginBottom / 20.0;
    const double left = s.marginLeft / 20.0, right = s.marginRight / 20.0;
    L.area = QRectF(left, top, std::max(1.0, L.paper.width() - left - right),
                    std::max(1.0, L.paper.height() - top - bottom));
    L.headerHeight = headerHeight;
    L.footerHeight = footerHeight;
    L.body = QRectF(L.area.left(), L.area.top() + headerHeight, L.area.width(),
                    std::max(1.0, L.area.height() - headerHeight - footerHeight));

    // The printed area of the grid
    int c1 = 1, c2 = grid.maxCols(), r1 = 1, r2 = grid.dataRowCnt();
    if (s.printType == SpreadPrintType::CellRange) {
        c1 = std::max(1, s.blockCol);
        r1 = std::max(1, s.blockRow);
        if (s.blockCol2 > 0) c2 = std::min(c2, s.blockCol2);
        // A given last row may go beyond the data, up to the grid's last row. Without one the data
        // decides, and a start beyond it gives an empty range: from row 50 with 20 data rows, r2
        // becomes 49.
        r2 = s.blockRow2 > 0 ? std::min(grid.maxRows(), s.blockRow2) : std::max(r2, r1 - 1);
    }
    const double cw = spreadCharWidthPoints(grid);
    for (int c = c1; c <= c2; ++c) {
        if (grid.colHidden(c)) continue;
        L.cols.push_back(c);
        // Grid column widths count characters, so 8 characters at 5.5 points make 8 * 5.5 + 3 =
        // 47. colWidths must stay parallel to cols, as rowHeights to rows.
        L.colWidths.push_back(std::max(0.0, grid.colWidth(c)) * cw + kColPadding);
    }
    for (int r = r1; r <= r2; ++r) {
        if (grid.rowHiddenFlag(r)) continue;
        L.rows.push_back(r);
        L.rowHeights.push_back(grid.rowHeight(r));
    }
    if (s.colHeaders) {
        L.colHeaderRows = std::max(1, grid.colHeaderRows());
        L.colHeaderHeight = L.colHeaderRows * grid.rowHeight(0);
    }
    if (s.rowHeaders) {
        // wide enough for the largest row number and for the corner's caption ("No")
        const int digits = int(QString::number(std::max(1, r2)).size());
        const double corner =
            QFontMetricsF(grid.gridFont(), spreadPrintPointDevice()).horizontalAdvance(grid.getText(0, 0));
        L.rowHeaderWidth = std::max(digits * cw, corner) + kRowHeaderPadding;
    }

    double sheetWidth = L.rowHeaderWidth;
    for (double w : L.colWidths) sheetWidth += w;
    // Fitting only shrinks. A sheet of 800 on a body of 500 gets scale 0.625, and dividing the
    // body by it below gives back the 800 points, so all columns fall into one band.
    if (s.scalingMethod == 1 && sheetWidth > L.body.width()) L.scale = L.body.width() / sheetWidth;

    // Column bands across the page width
    const double bandWidth = L.body.width() / L.scale - L.rowHeaderWidth;
    std::vector<std::pair<int, int>> bands;
    for (int i = 0; i < int(L.cols.size());) {
        int j = i;
        double used = 0;
        // The test j == i takes a column wider than the page into a band of its own, without which
        // the loop would never advance. The small tolerance keeps rounding from pushing the last
        // column of a fitted sheet onto another page.
        while (j < int(L.cols.size()) && (j == i || used + L.colWidths[size_t(j)] <= bandWidth + 1e-6))
            used += L.colWidths[size_t(j++)];
        bands.push_back({i, j});
        i = j;
    }
    // An empty band still yields a page, so a grid without visible columns prints its header and
    // footer.
    if (bands.empty()) bands.push_back({0, 0});

    // Row bands down the page height
    const double bandHeight = L.body.height() / L.scale - L.colHeaderHeight;
    std::vector<std::pair<int, int>> rowBands;
    for (int i = 0; i < int(L.rows.size());) {
        int j = i;
        double used = 0;
        while (j < int(L.rows.size())) {
            const double h = L.rowHeights[size_t(j)];
            // A page break starts a new band at its row. Once that row is first, j > i is false
            // and the break is not applied again; the same test lets a row taller than the page
            // stand alone.
            if (j > i && (used + h > bandHeight + 1e-6 || grid.rowPageBreak(L.rows[size_t(j)]))) break;
            used += h;
            ++j;
        }
        rowBands.push_back({i, j});
        i = j;
    }
    if (rowBands.empty()) rowBands.push_back({0, 0});

    // Pages run down first, then across: with 2 column bands and 3 row bands, pages 1 to 3 show
    // the left columns and 4 to 6 the right ones.
    for (const auto& cb : bands)
        for (const auto& rb : rowBands) L.pages.push_back({rb.first, rb.second, cb.first, cb.second});
    return L;
}

bool spreadPrintMergedWithAbove(const SpreadGrid& grid, const SpreadPrintLayout& layout,
                                const SpreadPrintPage& page, int rowIndex, int col) {
    // The first row of a page never merges upward, so a run crossing a page break shows its text
    // again.
    if (rowIndex <= page.rowBegin || rowIndex >= page.rowEnd) return false;
    const SpreadMerge m = grid.colMerge(col);
    if (m == SpreadMerge::None) return false;
    const int row = layout.rows[size_t(rowIndex)], above = layout.rows[size_t(rowIndex - 1)];
    const QString text = grid.getText(col, row);
    if (text.isEmpty() || text != grid.getText(col, above)) return false;
    // A restricted column merges only where the column to its left does too, checked column by
    // column by that column's own mode. If column 1 merges and holds A, A, B, equal texts in
    // column 2 join over the first two rows but not the third.
    if (m == SpreadMerge::Restricted && col > 1)
        return spreadPrintMergedWithAbove(grid, layout, page, rowIndex, col - 1);
    return true;
}
