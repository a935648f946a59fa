/*
 * Sets texts in fields of the character grid on the current job's output, where 15 columns make
 * one scale unit. The number, parenthesis and label fields first test whether the text fits its
 * bytes and then print it padded through prnText; a wider one goes to prnFieldText, which measures
 * it and steps the type down. Fitting works by changing the output's font size, so a wanted size
 * must be set before anything is measured.
 */
#include "print/engine/PrnFields.h"

#include <algorithm>

#include "common/KoreanText.h"
#include "print/engine/PrintEngine.h"

namespace {
PrnOutput* output() { return prnJob().prnOutput; }
// Bold takes effect only while prnToPrinter is 1; otherwise the text is both measured and set in
// regular weight.
void setWeight(PrnOutput* out, bool bold) { out->setFontBold(bold && prnJob().prnToPrinter == 1); }
constexpr double kGapColumns = 0.6;
}  // namespace

double prnFittingSize(const QString& text, double width, double size, bool bold) {
    PrnOutput* out = output();
    if (!out) return size;
    setWeight(out, bold);
    double n = size;
    out->setFontSize(n);
    // From size 9 this tries 8.5, 8 and so on; max turns a step from 4.3 to 3.8 into 4. A starting
    // size already at or below the floor is returned unchanged. The output is left at the size
    // found, which prnFieldText relies on.
    while (n > kPrnSmallestSize && out->textWidth(text) > width) {
        n = std::max(kPrnSmallestSize, n - 0.5);
        out->setFontSize(n);
    }
    return n;
}

double prnByteColumns(int width, double size) {
    PrnOutput* out = output();
    if (!out) return width;
    // The size is put back after measuring, so a caller can ask for the width of another type
    // without disturbing the one it prints in.
    const double was = out->fontSize();
    if (size > 0) out->setFontSize(size);
    const double columns = out->textWidth(QString(width, QLatin1Char(' '))) * 15;
    out->setFontSize(was);
    return columns;
}

void prnFieldText(double y, double x, double columns, const QString& text, double size, bool bold,
                  PrnAlign align, bool cut) {
    PrnOutput* out = output();
    if (!out) return;
    // The size is resolved to a real number here because the last line needs it to restore the
    // type.
    if (size <= 0) size = out->fontSize();
    out->setFontSize(size);
    setWeight(out, bold);
    if (text.isEmpty()) return;
    // a text set smaller keeps a gap to the next field, as the blanks of a padded one do
    const double width = out->textWidth(text) * 15 > columns ? (columns - kGapColumns) / 15 : columns / 15;
    // Taken before fitting, since afterwards the output measures in the smaller type.
    const double lineHeight = out->textHeight(QStringLiteral("A"));
    prnFittingSize(text, width, size, bold);
    // Each pass cuts the original text one byte shorter than the last, at the size fitting left,
    // and stops at one byte even if that is still too wide.
    QString t = text;
    if (cut)
        for (int bytes = lenB(t) - 1; bytes > 0 && out->textWidth(t) > width; --bytes)
            t = leftB(text, bytes, true);
    // the smaller type's middle on the middle of the line's type
    const double down = (lineHeight - out->textHeight(QStringLiteral("A"))) / 2 * 6;
    // Uses the width at the fitted size: in a field from column 10, 8 columns wide, a text of 6
    // columns starts at 12.
    const double at = align == PrnAlign::Right ? x + columns - out->textWidth(t) * 15 : x;
    prnText(y + down, at, t, 0, bold, 0);
    // Without this the next field printed at the current size would inherit the smaller type.
    out->setFontSize(size);
}

// With a width of 8, a text of 7 bytes is padded and printed at full size, while one of 9 bytes is
// fitted into the room 8 blanks take. That room is measured in the current font, hence prnSetFont
// first.
void prnNumberField(double y, double x, const QString& text, int width, int size, bool bold) {
    if (size > 0) prnSetFont(size, bold ? 1 : 0);
    if (lenB(text) <= width) {
        prnText(y, x, lPad(text, width), size, bold, 0);
        return;
    }
    prnFieldText(y, x, prnByteColumns(width), text, 0, bold, PrnAlign::Right);
}

void prnNumberFieldFrom(double y, double x, double from, const QString& text, int width, int size,
                        bool bold) {
    PrnOutput* out = output();
    if (!out || text.isEmpty()) return;
    if (size > 0) prnSetFont(size, bold ? 1 : 0);
    setWeight(out, bold);
    // The right edge stays where the plain field has it. With x 10, 8 columns and a rule at 13 the
    // edge is 18: a text of 4 columns starts at 14 and prints padded, one of 6 would start at 12
    // and is fitted between 13 and 18.
    const double end = x + prnByteColumns(width);
    if (lenB(text) <= width && end - out->textWidth(text) * 15 >= from) {
        prnText(y, x, lPad(text, width), size, bold, 0);
        return;
    }
    prnFieldText(y, from, end - from, text, 0, bold, PrnAlign::Right);
}

// Width 8 and "12345" give three blanks and the digits; dropping two blanks and adding the
// parentheses makes 8 bytes again. With 7 digits the cut would take a digit, so that text goes to
// prnNumberField with its parentheses.
void prnParenField(double y, double x, const QString& text, int width, int size) {
    // "(" + the padded text from its third character + ")" when that leaves every digit
    if (lenB(text) + 2 <= width) {
        prnText(y, x, QStringLiteral("(") + lPad(text, width).mid(2) + QStringLiteral(")"), size, false, 0);
        return;
    }
    prnNumberField(y, x, QStringLiteral("(") + text + QStringLiteral(")"), width, size, false);
}

void prnLabelledField(double y, double x, const QString& label, const QString& text, int width, int size,
                      bool bold) {
    if (lenB(text) <= width) {
        prnText(y, x, label + lPad(text, width), size, bold, 0);
        return;
    }
    // The text alone exceeds width, so label and text together exceed the sum passed here and
    // prnNumberField takes its fitting branch.
    prnNumberField(y, x, label + text, lenB(label) + width, size, bold);
}

// Two limits apply in turn: the text is cut to width bytes first, and only what still reaches past
// until is set smaller and, at the floor, cut further.
void prnCutField(double y, double x, const QString& text, int width, double until, int size, bool bold) {
    if (size > 0) prnSetFont(size, bold ? 1 : 0);
    prnFieldText(y, x, until - x, leftB(text, width, true), 0, bold, PrnAlign::Left, true);
}

void prnTextField(double y, double x, double until, const QString& text, int size, bool bold) {
    if (size > 0) prnSetFont(size, bold ? 1 : 0);
    prnFieldText(y, x, until - x, text, 0, bold, PrnAlign::Left);
}
