/*
 * Draws a laid-out grid print page by page with a painter scaled to points. The constructor
 * measures the header and footer, passes their heights to layoutSpreadPrint() and takes a copy of
 * the cell spans; from then on the division into pages is fixed, while texts, colours and fonts
 * are read from the grid at each paint. paintPage() draws header, footer and grid, and pageImage()
 * wraps it for the preview. The grid is held by a plain pointer and must outlive the document.
 */
#include "grid/SpreadPrintDoc.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "grid/PrintText.h"
#include "grid/SpreadGrid.h"

namespace {
constexpr double kCellPad = 2.0;
const QColor kGridLine(192, 192, 192);

// The cell type decides first, numbers to the right and the rest to the left; an alignment set on
// the cell then overrides it.
Qt::Alignment cellAlignment(const SpreadGrid& g, int col, int row) {
    Qt::Alignment v = Qt::AlignVCenter;
    Qt::Alignment h = g.cellType(col, row).isNumeric() ? Qt::AlignRight : Qt::AlignLeft;
    switch (g.hAlign(col, row)) {
        case SpreadAlign::Left:
            h = Qt::AlignLeft;
            break;
        case SpreadAlign::Right:
            h = Qt::AlignRight;
            break;
        case SpreadAlign::Center:
            h = Qt::AlignHCenter;
            break;
        default:
            break;
    }
    return h | v;
}

// A check box prints a tick only for the value "1", a button its caption and a picture nothing;
// other kinds print the text the grid gives.
QString printedText(const SpreadGrid& g, int col, int row) {
    const SpreadCellType t = g.cellType(col, row);
    switch (t.kind) {
        case SpreadCellKind::CheckBox:
            return g.getValue(col, row) == QLatin1String("1") ? QStringLiteral("\u2713") : QString();
        case SpreadCellKind::Button:
            return t.buttonText;
        case SpreadCellKind::Picture:
            return QString();
        default:
            return g.getText(col, row);
    }
}
}  // namespace

SpreadPrintDoc::SpreadPrintDoc(SpreadGrid* grid) : SpreadPrintDoc(grid, spreadPrintSettings(grid)) {}

SpreadPrintDoc::SpreadPrintDoc(SpreadGrid* grid, const SpreadPrintSettings& settings)
    : m_grid(grid), m_settings(settings) {
    m_layout =
        layoutSpreadPrint(*grid, m_settings, bandHeight(m_settings.header), bandHeight(m_settings.footer));
    m_cellSpans = grid->cellSpans();
}

SpreadPrintDoc::~SpreadPrintDoc() = default;

void SpreadPrintDoc::setPainterScale(QPainter& p, double dpi) { p.scale(dpi / 72.0, dpi / 72.0); }

double SpreadPrintDoc::bandHeight(const QString& codes) {
    // The codes are expanded as for page 1 and that one height serves the whole print, so the body
    // starts at the same place on each page.
    return headerFooterHeight(expandHeaderFooter(codes, 1), spreadPrintPointDevice());
}

// Qt turns a point size into pixels by the device's dpi, but this painter is already scaled to
// points, so the dpi is divided out here. At 600 dpi a 10 point font is set to 1.2, which Qt makes
// 10 units, and the painter's scale of 600 / 72 brings it to its real size. Sizes below 1 point
// are raised to 1.
QFont SpreadPrintDoc::deviceFont(const QPainter& p, QFont f, double points) const {
    const int dpi = p.device() ? p.device()->logicalDpiY() : 72;
    f.setPointSizeF(std::max(1.0, points) * 72.0 / dpi);
    return f;
}

QImage SpreadPrintDoc::pageImage(int page, double pixelsPerPoint) const {
    const QSize px(std::max(1, qRound(paperSize().width() * pixelsPerPoint)),
                   std::max(1, qRound(paperSize().height() * pixelsPerPoint)));
    QImage img(px, QImage::Format_RGB32);
    // The image's resolution must match the painter's scale, since deviceFont() and paintBand()
    // work from the device's dpi: 1.5 pixels per point gives 108 dpi, and 108 / 72 is 1.5 again.
    const int dpm = qRound(std::max(1.0, pixelsPerPoint * 72) / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    // A new QImage has undefined pixels, so the paper is filled before drawing.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(pixelsPerPoint, pixelsPerPoint);
    paintPage(p, page);
    return img;
}

void SpreadPrintDoc::paintPage(QPainter& p, int page) const {
    // An unknown page number draws nothing, so pageImage() returns a blank sheet for it.
    if (page < 1 || page > pageCount()) return;
    paintBand(p, m_settings.header, m_layout.area.top(), page);
    paintBand(p, m_settings.footer, m_layout.area.bottom() - m_layout.footerHeight, page);
    paintGrid(p, m_layout.pages[size_t(page - 1)]);
}

void SpreadPrintDoc::paintBand(QPainter& p, const QString& codes, double top, int page) const {
    if (codes.isEmpty()) return;
    // The header and footer are drawn in the device's own units, where fonts take their point sizes.
    const double k = (p.device() ? p.device()->logicalDpiY() : 72) / 72.0;
    // Scaling by 1 / k undoes the point scale, and the area is multiplied by k to stay in place.
    // This holds only while the painter's own scale is dpi / 72, as setPainterScale() sets it.
    p.save();
    p.scale(1 / k, 1 / k);
    const QRectF area(m_layout.area.left() * k, top * k, m_layout.area.width() * k,
                      m_layout.area.height() * k);
    drawHeaderFooter(p, area, expandHeaderFooter(codes, page));
    p.restore();
}

namespace {
// The entries [first, last) of sorted within [begin, end) whose values lie in [lo, hi].
std::pair<int, int> entriesIn(const std::vector<int>& sorted, int begin, int end, int lo, int hi) {
    const auto b = sorted.begin();
    const int first = int(std::lower_bound(b + begin, b + end, lo) - b);
    const int last = int(std::upper_bound(b + first, b + end, hi) - b);
    return {first, last};
}
}  // namespace

void SpreadPrintDoc::paintGrid(QPainter& p, const SpreadPrintPage& page) const {
    const SpreadGrid& g = *m_grid;
    const SpreadPrintLayout& L = m_layout;
    const bool color = m_settings.color;
    p.save();
    // From here on the origin is the body's top left corner, and the widths and heights of the
    // layout are used unscaled because L.scale is applied by the painter.
    p.translate(L.body.topLeft());
    p.scale(L.scale, L.scale);

    // One entry more than there are columns lets xs[k + 1] - xs[k] give each width: a row header
    // of 30 and columns of 50 and 60 give 30, 80, 140.
    std::vector<double> xs{L.rowHeaderWidth};  // left edge of each printed column, then the right edge
    for (int i = page.colBegin; i < page.colEnd; ++i) xs.push_back(xs.back() + L.colWidths[size_t(i)]);
    std::vector<double> ys{L.colHeaderHeight};
    for (int i = page.rowBegin; i < page.rowEnd; ++i) ys.push_back(ys.back() + L.rowHeights[size_t(i)]);
    const double right = xs.back(), bottom = ys.back();
    const int nCols = page.colEnd - page.colBegin, nRows = page.rowEnd - page.rowBegin;
    const QPen gridPen(kGridLine, 0.5);
    // The rectangle of page entries [c0, c1) x [r0, r1) of the cell area.
    auto cellRect = [&](int c0, int c1, int r0, int r1) {
        // The arguments index L.cols and L.rows, not grid columns and rows, hence the subtraction
        // of the page's first entry. c1 and r1 may equal the page's end, as xs and ys include the
        // closing edge.
        return QRectF(xs[size_t(c0 - page.colBegin)], ys[size_t(r0 - page.rowBegin)],
                      xs[size_t(c1 - page.colBegin)] - xs[size_t(c0 - page.colBegin)],
                      ys[size_t(r1 - page.rowBegin)] - ys[size_t(r0 - page.rowBegin)]);
    };

    const QColor headBack =
        m_settings.shadows ? (color ? g.shadowColor() : QColor(230, 230, 230)) : QColor(Qt::white);
    const QColor headText = color ? g.shadowText() : QColor(Qt::black);
    auto headerCell = [&](const QRectF& r, const QString& text, double points) {
        p.fillRect(r, headBack);
        p.setPen(gridPen);
        p.drawRect(r);
        p.setPen(headText.isValid() ? headText : QColor(Qt::black));
        p.setFont(deviceFont(p, g.gridFont(), points));
        drawPrintText(p, r.adjusted(kCellPad, 0, -kCellPad, 0), Qt::AlignCenter, text);
    };

    // Column header rows; a header span is drawn once over the part of it on this page
    if (L.colHeaderRows > 0) {
        const double h = L.colHeaderHeight / L.colHeaderRows;
        // One flag for each header row and column of this page; the spans set them so that the
        // single header cells below skip those places.
        std::vector<char> covered(size_t(L.colHeaderRows * nCols), 0);
        for (const SpreadSpanBlock& s : g.headerSpans()) {
            // The span is clipped to the existing header rows and to this page's columns, but its
            // text comes from its own first cell, even when that column is hidden or on an earlier
            // page.
            const int hr0 = std::max(0, s.row), hr1 = std::min(L.colHeaderRows, s.row + s.rows);
            const auto [c0, c1] = entriesIn(L.cols, page.colBegin, page.colEnd, s.col, s.col + s.cols - 1);
            if (hr0 >= hr1 || c0 >= c1) continue;
            const double x0 = xs[size_t(c0 - page.colBegin)], x1 = xs[size_t(c1 - page.colBegin)];
            headerCell(QRectF(x0, hr0 * h, x1 - x0, (hr1 - hr0) * h), g.headerText(s.col, s.row),
                       g.fontSize(s.col, 0));
            for (int hr = hr0; hr < hr1; ++hr)
                for (int k = c0; k < c1; ++k) covered[size_t(hr * nCols + k - page.colBegin)] = 1;
        }
        for (int hr = 0; hr < L.colHeaderRows; ++hr)
            for (int i = page.colBegin; i < page.colEnd; ++i) {
                const int k = i - page.colBegin;
                if (covered[size_t(hr) * size_t(nCols) + size_t(k)]) continue;
                const int col = L.cols[size_t(i)];
                headerCell(QRectF(xs[size_t(k)], hr * h, xs[size_t(k) + 1] - xs[size_t(k)], h),
                           g.headerText(col, hr), g.fontSize(col, 0));
            }
        if (L.rowHeaderWidth > 0)
            headerCell(QRectF(0, 0, L.rowHeaderWidth, L.colHeaderHeight), g.getText(0, 0), g.fontSize(0, 0));
    }

    // Row headers
    if (L.rowHeaderWidth > 0)
        for (int i = page.rowBegin; i < page.rowEnd; ++i) {
            const int row = L.rows[size_t(i)];
            // A row without header text shows its grid row number, so hidden rows leave gaps in
            // the numbering.
            const QString own = g.getText(0, row);
            const int k = i - page.rowBegin;
            headerCell(QRectF(0, ys[size_t(k)], L.rowHeaderWidth, ys[size_t(k) + 1] - ys[size_t(k)]),
                       own.isEmpty() ? QString::number(row) : own, g.gridFont().pointSizeF());
        }

    // One cell, or one block of cells, with the look and text of (col, row)
    auto drawCell = [&](const QRectF& r, int col, int row) {
        if (color) {
            const QColor back = g.backColor(col, row);
            if (back.isValid() && back != Qt::white) p.fillRect(r, back);
        }
        if (m_settings.gridLines) {
            p.setPen(gridPen);
            p.drawRect(r);
        }
        const QString text = printedText(g, col, row);
        if (!text.isEmpty()) {
            QFont f = deviceFont(p, g.gridFont(), g.fontSize(col, row));
            f.setBold(g.fontBold(col, row));
            p.setFont(f);
            const QColor fore = g.foreColor(col, row);
            p.setPen(color && fore.isValid() ? fore : QColor(Qt::black));
            drawPrintText(p, r.adjusted(kCellPad, 0, -kCellPad, 0), int(cellAlignment(g, col, row)), text);
        }
    };

    // Cell spans: each drawn once over the part of it on this page, with its anchor's text,
    // so a block crossing a page break starts again on the next page
    std::vector<char> covered(size_t(nRows * nCols), 0);
    // The first and last row are looked up in L.rows, which needs at least one row on the page.
    if (nRows > 0 && nCols > 0) {
        const int firstRow = L.rows[size_t(page.rowBegin)], lastRow = L.rows[size_t(page.rowEnd - 1)];
        for (const SpreadSpanBlock& s : m_cellSpans) {
            // Stopping here relies on the spans being sorted by anchor row; an unsorted list would
            // lose spans.
            if (s.row > lastRow) break;
            if (s.row + s.rows - 1 < firstRow || (s.rows == 1 && s.cols == 1)) continue;
            const auto [r0, r1] = entriesIn(L.rows, page.rowBegin, page.rowEnd, s.row, s.row + s.rows - 1);
            const auto [c0, c1] = entriesIn(L.cols, page.colBegin, page.colEnd, s.col, s.col + s.cols - 1);
            if (r0 >= r1 || c0 >= c1) continue;
            bool free = true;  // an overlapping later span gives way to the first
            for (int r = r0; r < r1 && free; ++r)
                for (int c = c0; c < c1 && free; ++c)
                    free = !covered[size_t((r - page.rowBegin) * nCols + c - page.colBegin)];
            // The whole block is tested before any flag is set, so a rejected span leaves no marks
            // and its free cells are drawn as ordinary ones below.
            if (!free) continue;
            for (int r = r0; r < r1; ++r)
                for (int c = c0; c < c1; ++c)
                    covered[size_t((r - page.rowBegin) * nCols + c - page.colBegin)] = 1;
            drawCell(cellRect(c0, c1, r0, r1), s.col, s.row);
        }
    }
    auto isCovered = [&](int rowIndex, int colIndex) {
        return covered[size_t((rowIndex - page.rowBegin) * nCols + colIndex - page.colBegin)] != 0;
    };

    // The other cells, a merged run of a column drawn once over its rows
    for (int i = page.colBegin; i < page.colEnd; ++i) {
        const int col = L.cols[size_t(i)];
        for (int j = page.rowBegin; j < page.rowEnd;) {
            if (isCovered(j, i)) {
                ++j;
                continue;
            }
            // The run grows while the next row merges with the one above and no span covers it,
            // then is drawn with its first row's text and look. Texts A, A, B give one block of
            // two rows and one of a single row; end is at least j + 1, so the loop advances.
            int end = j + 1;
            while (end < page.rowEnd && !isCovered(end, i) &&
                   spreadPrintMergedWithAbove(g, L, page, end, col))
                ++end;
            drawCell(cellRect(i, i + 1, j, end), col, L.rows[size_t(j)]);
            j = end;
        }
    }

    // Drawn last to lie over the grid lines, and around the headers as well, since right and
    // bottom include them.
    if (m_settings.border) {
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0, 0, right, bottom));
    }
    p.restore();
}
