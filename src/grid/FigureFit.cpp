/*
 * Tells figures from other text and picks the font or the "#" filling with which one fits its
 * cell, measuring for the given device.
 */
#include "grid/FigureFit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRegularExpression>
#include <cmath>

namespace {

QFontMetricsF metricsOf(const QFont& f, const QPaintDevice* device) {
    return device ? QFontMetricsF(f, device) : QFontMetricsF(f);
}

// The point size of f as the device shows it.
double pointsOf(const QFont& f, const QPaintDevice* device) {
    if (f.pointSizeF() > 0) return f.pointSizeF();
    // A font set in pixels has no point size; 16 pixels at 96 dpi make 12 points.
    const int dpi = device ? device->logicalDpiY() : 96;
    return f.pixelSize() * 72.0 / std::max(1, dpi);
}

}  // namespace

bool looksLikeFigure(const QString& text) {
    static const QRegularExpression figure(
        QStringLiteral("^\\s*[-+]?\\(?[-+]?[0-9][0-9,]*(\\.[0-9]*)?\\)?\\s*%?\\s*$"));
    return figure.match(text).hasMatch();
}

FigureFit fitFigure(const QString& text, const QFont& font, qreal room, const QPaintDevice* device) {
    FigureFit fit{text, font};
    if (metricsOf(font, device).horizontalAdvance(text) <= room) return fit;
    const double from = pointsOf(font, device);
    // Sizes fall on half points below the cell's own: 10 tries 9.5, 9 and so on down to 7. A font
    // already at the floor skips the loop.
    for (double pt = std::floor(from * 2 - 1) / 2; pt >= kFigureFloorPoints - 1e-9; pt -= 0.5) {
        QFont smaller = font;
        smaller.setPointSizeF(pt);
        if (metricsOf(smaller, device).horizontalAdvance(text) <= room) {
            fit.font = smaller;
            fit.stepped = true;
            return fit;
        }
    }
    const qreal mark = metricsOf(font, device).horizontalAdvance(QLatin1Char('#'));
    // Whole marks only: a room of 50 with marks 8 wide gives six, and a negative room gives none.
    const int n = mark > 0 ? int(std::floor(room / mark)) : 0;
    fit.text = QString(std::max(0, n), QLatin1Char('#'));
    fit.overflow = true;
    return fit;
}
