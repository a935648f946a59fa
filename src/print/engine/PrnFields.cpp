#include "print/engine/PrnFields.h"

#include "common/KoreanText.h"
#include "print/engine/PrintEngine.h"

QString numberFieldText(const QString& text, int width) {
    return lenB(text) <= width ? lPad(text, width) : text;
}

void prnNumberField(double y, double x, const QString& text, int width, int size, bool bold) {
    if (size > 0) prnSetFont(size, bold ? 1 : 0);
    const QString t = numberFieldText(text, width);
    double at = x;
    if (lenB(text) > width) {
        // the field's right edge stays where the padded text would end
        const double extra = prnTextWidth(t) - prnTextWidth(QString(width, QLatin1Char(' ')));
        at = x - extra * 15;
    }
    prnText(y, at, t, size, bold, 0);
}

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
    prnNumberField(y, x, label + text, lenB(label) + width, size, bold);
}
