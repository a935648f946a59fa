/*
 * Holds the drawing state and turns calls in scale units into strokes, text runs and pictures in
 * inches, which a derived surface draws through its virtual functions. The current position is
 * kept in inches, so changing the scale mode does not move it. Texts are measured in pixels of the
 * derived class's measureDevice and divided by m_dpi, so the two resolutions must agree.
 */
#include "print/engine/PrnOutput.h"

#include <QFontMetricsF>

#include "common/Colors.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrintFonts.h"
#include "print/engine/PrnPaint.h"

PrnOutput::PrnOutput(double pixelsPerInch) : m_dpi(pixelsPerInch), m_fontName(QStringLiteral("굴림체")) {}

// Runs after the derived part is destroyed, so prnForgetOutput must not draw or measure through
// this pointer.
PrnOutput::~PrnOutput() { prnForgetOutput(this); }

void PrnOutput::setScaleMode(int mode) {
    // An unknown mode must not be stored: unitsPerInch would treat it as inches through its
    // default branch.
    if (mode == kScaleTwips || mode == kScalePoints || mode == kScaleInches || mode == kScaleMillimetres ||
        mode == kScaleCentimetres)
        m_scaleMode = mode;
}

double PrnOutput::unitsPerInch() const {
    switch (m_scaleMode) {
        case kScaleTwips:
            return 1440;
        case kScalePoints:
            return 72;
        case kScaleMillimetres:
            return 25.4;
        case kScaleCentimetres:
            return 2.54;
        default:
            return 1;
    }
}

void PrnOutput::setFontSize(double points) {
    // Zero or a negative size keeps the present one.
    if (points > 0) m_fontSize = points;
}

bool PrnOutput::setForeColor(int colour) {
    if (colour < 0 || colour > 0xFFFFFF) return false;
    m_foreColor = colour;
    return true;
}

QPointF PrnOutput::inches(double x, double y) const { return QPointF(x, y) / unitsPerInch(); }

double PrnOutput::currentX() const { return m_pos.x() * unitsPerInch(); }
double PrnOutput::currentY() const { return m_pos.y() * unitsPerInch(); }
// Setting 2.54 in centimetres stores 1 inch; read back after a switch to inches it is 1.
void PrnOutput::setCurrentX(double x) { m_pos.setX(x / unitsPerInch()); }
void PrnOutput::setCurrentY(double y) { m_pos.setY(y / unitsPerInch()); }

QFont PrnOutput::font() const { return printFont(m_fontName, m_fontSize, m_bold); }

double PrnOutput::lineHeightInches() const {
    // Line spacing includes the font's leading; print and textHeight both use it, so a measured
    // height equals the distance print moves down.
    return QFontMetricsF(font(), measureDevice()).lineSpacing() / m_dpi;
}

// Only the first line starts at the current x; the others start at the page's left edge. "A\nB" at
// (2, 1) with a step of 0.15 inch puts A at (2, 1), B at (0, 1.15) and leaves the position at (0,
// 1.3).
void PrnOutput::print(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = t.split(QLatin1Char('\n'));
    const double step = lineHeightInches();
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            PrnTextRun run;
            run.topLeft = m_pos;
            run.text = line;
            run.face = m_fontName;
            run.font = font();
            run.fixedPitch = isFixedPitchFace(m_fontName);
            run.colour = colorFromBgr(m_foreColor);
            run.transparent = m_transparent;
            drawText(run);
        }
        // Outside the test for an empty line, so blank lines, and an empty text too, still move
        // the position down.
        m_pos = QPointF(0, m_pos.y() + step);
    }
}

void PrnOutput::line(double x1, double y1, double x2, double y2, int colour) {
    drawStroke(
        {inches(x1, y1), inches(x2, y2), PrnStroke::Line, m_drawWidth, m_drawStyle, colorFromBgr(colour)});
    // The end point becomes the current position, as it does after box; paintPicture leaves the
    // position alone.
    m_pos = inches(x2, y2);
}

void PrnOutput::box(double x1, double y1, double x2, double y2, int colour, bool filled) {
    drawStroke({inches(x1, y1), inches(x2, y2), filled ? PrnStroke::Filled : PrnStroke::Rect, m_drawWidth,
                m_drawStyle, colorFromBgr(colour)});
    m_pos = inches(x2, y2);
}

void PrnOutput::paintPicture(const QImage& picture, double x, double y, double width, double height) {
    if (picture.isNull()) return;
    drawPicture(QRectF(inches(x, y), QSizeF(width, height) / unitsPerInch()), picture);
}

// For a text with line breaks the result is the width of its widest line, not their sum.
double PrnOutput::textWidth(const QString& text) const {
    if (text.isEmpty()) return 0;
    double widest = 0;
    for (const QString& line :
         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n'))
        widest =
            std::max(widest, prnTextWidthPixels(line, font(), isFixedPitchFace(m_fontName), measureDevice()));
    return widest / m_dpi * unitsPerInch();
}

double PrnOutput::textHeight(const QString& text) const {
    if (text.isEmpty()) return 0;
    const qsizetype lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).count('\n') + 1;
    // A trailing break counts as a further line, matching print: "A\n" is two lines high.
    return double(lines) * lineHeightInches() * unitsPerInch();
}
