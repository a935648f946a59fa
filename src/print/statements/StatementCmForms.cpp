/*
 * Shifts table coordinates by an origin and hands them to the engine unconverted, so a
 * CentimetreScope has to be alive around the drawing unless the job is in centimetres already.
 * Drawing a text leaves the engine's font and colour changed.
 */
#include "print/statements/StatementCmForms.h"

#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"

namespace cmform {
// Switching returns the mode that was in force, which the destructor puts back.
CentimetreScope::CentimetreScope() : m_before(prnSetScaleMode(kScaleCentimetres)) {}
CentimetreScope::~CentimetreScope() {
    if (m_before != 0) prnSetScaleMode(m_before);
}
// A job not in centimetres keeps inches: a margin of 0.5 gives 1.27.
double CentimetreScope::marginLeft() const {
    return prnJob().prnLeftMargin * (m_before == kScaleCentimetres ? 1 : 2.54);
}
double CentimetreScope::marginTop() const {
    return prnJob().prnTopMargin * (m_before == kScaleCentimetres ? 1 : 2.54);
}

void drawStroke(const Stroke& s, double x0, double y0) {
    prnFormLine(s.x1 + x0, s.y1 + y0, s.x2 + x0, s.y2 + y0, s.width, s.colour, !s.box, s.dashed ? 1 : 0);
}

void drawStrokes(const Table<Stroke>& strokes, double x0, double y0) {
    for (const Stroke& s : strokes) drawStroke(s, x0, y0);
}

void drawText(double x, double y, const QString& text, int size, bool bold, Align align, qint32 colour,
              double x0, double y0, double width) {
    if (text.isEmpty()) return;
    prnSetFontEx(QString(), 0, colour);
    prnSetFont(size, bold ? 1 : 0);
    double down = 0;
    if (width > 0 && prnTextWidth(text) > width) {
        // smaller type within the width, its middle on the line's
        const double h = prnTextHeight(QStringLiteral("A"));
        // The text shrinks from the top, so half the lost height is added: 0.42 down to 0.30 moves
        // it by 0.06.
        prnFittingSize(text, width, size, bold);
        down = (h - prnTextHeight(QStringLiteral("A"))) / 2;
    }
    // Measured after any shrinking, so alignment follows the printed width. A text 4 wide at x 10
    // starts at 8 when centred and at 6 when right-aligned.
    const double w = align == Align::Left ? 0 : prnTextWidth(text);
    const double d = align == Align::Centre ? w / 2 : w;
    prnFormText(x + x0 - d, y + y0 + down, text, colour, width > 0 ? 0 : size, bold);
}

void drawTexts(const Table<Text>& texts, double x0, double y0) {
    for (const Text& t : texts)
        drawText(t.x, t.y, QString::fromUtf8(t.text), t.size, t.bold, t.align, t.colour, x0, y0);
}
}  // namespace cmform
