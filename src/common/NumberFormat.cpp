#include "common/NumberFormat.h"

#include <cmath>

#include "common/AppState.h"
#include "common/KoreanText.h"
#include "common/Rounding.h"

QString getDecFormat(int decimals, bool thousands, bool showZero) {
    const QChar digit = (showZero || decimals > 0) ? QLatin1Char('0') : QLatin1Char('#');
    QString mask = thousands ? QStringLiteral("#,##") + digit : QString(digit);
    if (decimals > 0) mask += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return mask;
}

QString formatWithMask(double value, const QString& mask) {
    const qsizetype dot = mask.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : static_cast<int>(mask.size() - dot - 1);
    const QString intMask = dot < 0 ? mask : mask.left(dot);
    const bool group = intMask.startsWith(QStringLiteral("#,##"));
    const bool zeroDigit = intMask.endsWith(QLatin1Char('0'));

    const double r = roundHalfUp(value, decimals);
    const QString digits = QString::number(std::fabs(r), 'f', decimals);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    const QString frac = point < 0 ? QString() : digits.mid(point + 1);

    if (whole == QLatin1String("0")) {
        if (!zeroDigit) whole.clear();
    } else if (group) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
    }
    QString out = whole;
    if (decimals > 0) out += QLatin1Char('.') + frac;
    if (r < 0 && !out.isEmpty()) out.prepend(QLatin1Char('-'));
    return out;
}

QString formatAmount(double value, int decimals, bool thousands, bool showZero) {
    if (!showZero && value == 0) return {};
    if (value == std::trunc(value) && !showDecimalZeros()) decimals = 0;
    return formatWithMask(value, getDecFormat(decimals, thousands, showZero));
}

void setShowDecimalZeros(bool flag) { appState().showTrailingZeros = flag; }

bool showDecimalZeros() { return appState().showTrailingZeros; }

QString appendParenthesized(const QString& text, const QVariant& extra) {
    const QString e = nzStr(extra);
    if (e.isEmpty()) return text;
    return text + QLatin1Char('(') + e + QLatin1Char(')');
}
