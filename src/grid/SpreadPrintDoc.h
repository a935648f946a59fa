#pragma once
// One grid print as pages: the layout of the grid with its header and footer,
// and the drawing of one page. The painter is set up in points (1/72 inch) with
// the paper's top left corner at the origin; the same drawing goes to the
// printer and to the preview's images.
#include <QImage>
#include <vector>

#include "grid/PrintHeaderFooter.h"
#include "grid/SpreadPrintLayout.h"
#include "grid/SpreadPrintSettings.h"
#include "grid/SpreadTypes.h"

class QPainter;
class QPaintDevice;
class SpreadGrid;

class SpreadPrintDoc {
public:
    // Takes the grid's print settings as they are now.
    explicit SpreadPrintDoc(SpreadGrid* grid);
    SpreadPrintDoc(SpreadGrid* grid, const SpreadPrintSettings& settings);
    ~SpreadPrintDoc();

    const SpreadPrintSettings& settings() const { return m_settings; }
    const SpreadPrintLayout& layout() const { return m_layout; }
    int pageCount() const { return m_layout.pageCount(); }
    QSizeF paperSize() const { return m_layout.paper; }

    // Draws page (1-based) with the painter in points; device is the painter's target.
    void paintPage(QPainter& p, int page) const;
    // The page as an image of pixelsPerPoint pixels per point.
    QImage pageImage(int page, double pixelsPerPoint) const;

    // Scales a painter on a device of dpi dots per inch to points.
    static void setPainterScale(QPainter& p, double dpi);
    // Height in points of a header or footer text as printed.
    static double bandHeight(const QString& codes);

private:
    SpreadGrid* m_grid;
    SpreadPrintSettings m_settings;
    SpreadPrintLayout m_layout;
    std::vector<SpreadSpanBlock> m_cellSpans;  // by anchor row

    void paintGrid(QPainter& p, const SpreadPrintPage& page) const;
    void paintBand(QPainter& p, const QString& codes, double top, int page) const;
    QFont deviceFont(const QPainter& p, QFont f, double points) const;
};
