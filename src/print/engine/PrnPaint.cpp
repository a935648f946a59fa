/*
 * Paints the inch-based strokes, texts and pictures on a QPainter and measures texts for the
 * surfaces. Positions are multiplied by dpi, while pen widths are already in device pixels. For a
 * fixed-pitch face both measuring and painting count half-width cells instead of the font's own
 * advances, so alignment computed from a measured width holds on paper. Other faces use the font's
 * advance and drawPrintText.
 */
#include "print/engine/PrnPaint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "common/Cp949.h"
#include "grid/PrintText.h"

namespace {
// The half-width cell of a fixed-pitch font.
double cellWidth(const QFontMetricsF& fm) { return fm.horizontalAdvance(QLatin1Char('0')); }

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Characters whose own width matches their cells are gathered into a run and drawn together. A
// blank or a glyph of another width ends the run, and the next one starts on its exact column, so
// small differences do not add up across the line.
void paintFixedPitch(QPainter& p, const QFontMetricsF& fm, QPointF baseline, const QString& text) {
    const double cell = cellWidth(fm);
    double x = baseline.x(), runX = x;
    QString run;
    auto flush = [&] {
        if (!run.isEmpty()) p.drawText(QPointF(runX, baseline.y()), run);
        run.clear();
    };
    for (char32_t c : text.toUcs4()) {
        const double w = cp949CharWidth(c) * cell;
        if (isBlank(c)) {
            flush();
        } else {
            const QString ch = QString::fromUcs4(&c, 1);
            const double natural = fm.horizontalAdvance(ch);
            // With a cell of 10 pixels a two-cell character is 20 wide. One of 19.9 joins the run;
            // one of 18 is drawn alone, moved right by 1.
            if (std::abs(natural - w) < 0.02 * cell) {
                if (run.isEmpty()) runX = x;
                run += ch;
            } else {
                // a glyph of another width stands in the middle of its columns
                flush();
                p.drawText(QPointF(x + (w - natural) / 2, baseline.y()), ch);
            }
        }
        // Advances by whole cells, not by the glyph's width, which keeps the columns whatever the
        // font draws.
        x += w;
    }
    // The last run has no blank after it to flush it.
    flush();
}
}  // namespace

double prnTextWidthPixels(const QString& text, const QFont& font, bool fixedPitch,
                          const QPaintDevice* device) {
    if (text.isEmpty()) return 0;
    const QFontMetricsF fm(font, device);
    if (fixedPitch) return cp949Length(text) * cellWidth(fm);
    return fm.horizontalAdvance(text);
}

void paintPrnStroke(QPainter& p, double dpi, const PrnStroke& s) {
    const QPointF a = s.from * dpi, b = s.to * dpi;
    QPen pen(s.colour, s.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (s.style == 1 || s.style == 2) {
        // dashes of 0.03 inch with gaps of 0.01 inch, dots of 0.005 inch, whatever the pen
        const double on = (s.style == 1 ? 0.03 : 0.005) * dpi, off = (s.style == 1 ? 0.01 : 0.005) * dpi;
        pen.setCapStyle(Qt::FlatCap);
        // Qt counts dash patterns in pen widths. At 600 dpi a dash is 18 pixels and its gap 6, so
        // a pen of 3 gets 6 and 2. The flat cap keeps the ends from growing into the gaps. The
        // width must not be 0, which setDrawWidth ensures.
        pen.setDashPattern({on / s.width, off / s.width});
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (s.shape == PrnStroke::Filled) {
        p.fillRect(QRectF(a, b).normalized(), s.colour);
    } else if (s.shape == PrnStroke::Line || a.x() == b.x() || a.y() == b.y()) {
        // A rectangle without width or height comes here too: drawn as a rectangle, its opposite
        // edges would lie on each other.
        p.setPen(pen);
        p.drawLine(a, b);
    } else {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(a, b).normalized());
    }
    p.restore();
}

void paintPrnText(QPainter& p, double dpi, const PrnTextRun& t) {
    p.save();
    p.setFont(t.font);
    const QFontMetricsF fm(t.font, p.device());
    const QPointF origin = t.topLeft * dpi;
    // The white ground goes down before the glyphs and covers the measured width, blanks included.
    if (!t.transparent)
        p.fillRect(
            QRectF(origin, QSizeF(prnTextWidthPixels(t.text, t.font, t.fixedPitch, p.device()), fm.height())),
            Qt::white);
    p.setPen(t.colour);
    // QPainter places text by its baseline, while the run gives the top-left corner, hence the
    // ascent.
    const QPointF baseline(origin.x(), origin.y() + fm.ascent());
    if (t.fixedPitch)
        paintFixedPitch(p, fm, baseline, t.text);
    else
        drawPrintText(p, baseline, t.text);
    p.restore();
}

void paintPrnPicture(QPainter& p, double dpi, const QRectF& inches, const QImage& picture) {
    // The picture is stretched to this rectangle whatever its own proportions.
    const QRectF r(inches.topLeft() * dpi, inches.size() * dpi);
    p.drawImage(r, picture);
}
