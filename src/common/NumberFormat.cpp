/*
 * Turns numbers into display text in two steps: getDecFormat builds a mask, and formatWithMask
 * reads the decimals, grouping and zero display back out of it. formatAmount joins the two and
 * first decides whether zeros and decimals are shown, using a switch kept in appState().
 */
#include "common/NumberFormat.h"

#include <cmath>

#include "common/AppState.h"
#include "common/KoreanText.h"
#include "common/Rounding.h"

QString getDecFormat(int decimals, bool thousands, bool showZero) {
    // With decimals the whole part always ends in 0, so 0.5 shows as "0.50", not ".50". Without
    // them, (0, true, false) gives "#,###".
    const QChar digit = (showZero || decimals > 0) ? QLatin1Char('0') : QLatin1Char('#');
    QString mask = thousands ? QStringLiteral("#,##") + digit : QString(digit);
    if (decimals > 0) mask += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return mask;
}

QString formatWithMask(double value, const QString& mask) {
    const qsizetype dot = mask.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : static_cast<int>(mask.size() - dot - 1);
    const QStringView intMask = dot < 0 ? QStringView(mask) : QStringView(mask).left(dot);
    const bool group = intMask.startsWith(u"#,##");
    const bool zeroDigit = intMask.endsWith(u'0');

    // a whole number below 10^14 is its own rounding and prints as its digits
    const bool whole14 = decimals == 0 && value == std::trunc(value) && std::fabs(value) < 1e14;
    // The sign and the digits below come from the rounded value, so a small negative that rounds
    // to 0 shows no minus.
    const double r = whole14 ? value : roundHalfUp(value, decimals);
    const QString digits =
        whole14 ? QString::number(qint64(std::fabs(r))) : QString::number(std::fabs(r), 'f', decimals);
    const qsizetype point = whole14 ? -1 : digits.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? QStringView(digits) : QStringView(digits).left(point);
    const bool bareZero = whole == u"0" && !zeroDigit;  // "0" shown only by a mask ending in 0

    // one text made: the sign, the whole part (grouped by three), the decimals
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (r < 0 && !(bareZero && decimals <= 0)) out += QLatin1Char('-');
    if (!bareZero) {
        const qsizetype n = whole.size();
        const bool grouped = group && whole != u"0";
        for (qsizetype i = 0; i < n; ++i) {
            // A comma goes in wherever a multiple of three digits is left: 1234567 has 7 digits,
            // so before i = 1 and i = 4, giving "1,234,567".
            if (grouped && i > 0 && (n - i) % 3 == 0) out += QLatin1Char(',');
            out += whole[i];
        }
    }
    if (decimals > 0) {
        out += QLatin1Char('.');
        if (point >= 0) out += QStringView(digits).mid(point + 1);
    }
    if (out.isEmpty()) return QString();  // nothing shown: a null text
    return out;
}

QString formatAmount(double value, int decimals, bool thousands, bool showZero) {
    // Only an exact 0 is caught here. 0.4 with no decimals goes on to the mask "#,###", rounds to
    // 0 and comes out empty there.
    if (!showZero && value == 0) return {};
    // With the switch off and decimals 2, 12 shows as "12" while 12.5 shows as "12.50".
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
