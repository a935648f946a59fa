/*
 * Decides which characters an input kind takes and rewrites number, phone, time and ten-digit
 * texts into their display form. The functions keep no state between calls and report a refusal
 * through their result, so showing a message is left to the caller. parseNumberText is the base of
 * the number work: it splits a text into sign, integer digits and decimals, and formatNumberText
 * builds the output from those strings. Numbers stay decimal digits throughout, so no binary
 * rounding creeps in.
 */
#include "controls/InputRules.h"

#include <QRegularExpression>

// Narrower than textAccepted: a number box refuses a typed "," or "." here, and a phone, time or
// ten-digit box a typed dash or colon, though all of these may stand in the text. Codes 8 and 13
// are Backspace and Enter.
bool keyAccepted(int kind, QChar c) {
    const ushort u = c.unicode();
    if (u == 8 || u == 13) return true;
    const bool digit = u >= '0' && u <= '9';
    switch (kind) {
        case AcceptNumber:
            return digit || u == '-';
        case AcceptLetters:
            return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        case AcceptPhone:
        case AcceptTime:
        case AcceptTenDigit:
            return digit;
        default:
            return true;
    }
}

bool textAccepted(int kind, QChar c) {
    const ushort u = c.unicode();
    const bool digit = u >= '0' && u <= '9';
    switch (kind) {
        case AcceptNumber:
            return digit || u == '-' || u == ',' || u == '.' || u == ' ';
        case AcceptLetters:
            return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        case AcceptPhone:
        case AcceptTenDigit:
            return digit || u == '-';
        case AcceptTime:
            return digit || u == ':';
        default:
            return true;
    }
}

int numberDigits(const QString& text, int decimals) {
    QString bare = text;
    // Minus signs go first because a half-typed "12-3" would not parse. "1,234.5" with decimals 2
    // then counts 4 + max(2, 1) = 6.
    bare.remove(QLatin1Char('-'));
    if (bare.trimmed().isEmpty()) return 0;
    const auto n = parseNumberText(bare);
    if (!n) return -1;
    return int(n->intDigits.size()) + qMax(qMax(0, decimals), int(n->fracDigits.size()));
}

// Separators are dropped without checking their places, so "1,2,3" reads as 123, but a leading one
// is refused. ".5" is a number with empty intDigits; "." alone is not.
std::optional<NumberText> parseNumberText(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?)([0-9,]*)(?:\\.([0-9]*))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    QString intPart = m.captured(2);
    const QString frac = m.captured(3);
    if (intPart.startsWith(QLatin1Char(','))) return std::nullopt;
    intPart.remove(QLatin1Char(','));
    // Tested before the leading zeros are stripped, so "0" still counts as a number although its
    // intDigits end up empty.
    if (intPart.isEmpty() && frac.isEmpty()) return std::nullopt;
    NumberText n;
    n.negative = m.captured(1) == QLatin1String("-");
    int i = 0;
    while (i < intPart.size() && intPart[i] == QLatin1Char('0')) ++i;
    n.intDigits = intPart.mid(i);
    n.fracDigits = frac;
    return n;
}

namespace {
// Adds one to a string of decimal digits.
QString incrementDigits(QString d) {
    // Trailing nines turn to zeros and the digit before them goes up: "199" gives "200". When no
    // digit is left, as with "99" or "", a 1 is put in front.
    int i = d.size() - 1;
    while (i >= 0 && d[i] == QLatin1Char('9')) d[i--] = QLatin1Char('0');
    if (i < 0) return QLatin1Char('1') + d;
    d[i] = QChar(d[i].unicode() + 1);
    return d;
}

QString groupDigits(const QString& d) {
    QString out;
    const int n = d.size();
    for (int i = 0; i < n; ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one before index 1 and one before index 4.
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char(',');
        out += d[i];
    }
    return out;
}
}  // namespace

QString formatNumberText(const QString& text, int decimals, bool grouped) {
    auto n = parseNumberText(text);
    if (!n) return text;
    decimals = qMax(0, decimals);
    QString intD = n->intDigits;
    QString frac = n->fracDigits;
    if (frac.size() > decimals) {
        // Rounded half up at the last kept digit.
        const bool up = frac[decimals].unicode() >= '5';
        frac.truncate(decimals);
        if (up) {
            // Integer and decimal digits are raised as one string so that a carry crosses the
            // point. "9.995" with 2 decimals keeps "9" and "99", "999" becomes "1000", and the
            // split gives "10.00".
            QString all = incrementDigits(intD + frac);
            intD = all.left(all.size() - decimals);
            frac = all.right(decimals);
        }
    }
    while (frac.size() < decimals) frac += QLatin1Char('0');
    int i = 0;
    while (i < intD.size() - 1 && intD[i] == QLatin1Char('0')) ++i;
    intD = intD.mid(i);
    if (intD.isEmpty()) intD = QStringLiteral("0");
    // Judged after rounding, so "-0.004" with 2 decimals comes out as "0.00" without a minus.
    const bool zero =
        intD == QLatin1String("0") && !frac.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString out = grouped ? groupDigits(intD) : intD;
    if (decimals > 0) out += QLatin1Char('.') + frac;
    if (n->negative && !zero) out.prepend(QLatin1Char('-'));
    return out;
}

std::optional<LiveEdit> liveNumberFormat(const QString& t, int s, int d) {
    int a = 0;
    const int dot = t.indexOf(QLatin1Char('.'));
    // The number of decimals beyond d; zero or negative means nothing has to be cut.
    if (d > 0 && dot >= 0) a = int(t.size()) - (dot + 1) - d;
    auto format = [d](const QString& x) {
        if (!parseNumberText(x) && x.contains(QLatin1Char('-'))) {
            // A minus typed inside the number: the number without it, made negative below.
            QString bare = x;
            bare.remove(QLatin1Char('-'));
            if (parseNumberText(bare)) return QLatin1Char('-') + displayNumber(bare, d);
        }
        return displayNumber(x, d);
    };
    QString r;
    // Surplus decimals are cut before formatting, since formatNumberText would round them:
    // "12.345" with d = 2 becomes "12.34" and a further typed digit never changes those before it.
    // "-" and "-0" are handled apart because formatting would drop the minus of a zero, and "-0.5"
    // could not be typed.
    if (a > 0)
        r = format(t.left(t.size() - a));
    else if (t == QLatin1String("-"))
        r = t;
    else if (t == QLatin1String("-0"))
        r = QLatin1Char('-') + displayNumber(QStringLiteral("0"), d);
    else
        r = format(t);
    // A minus typed anywhere ends up once, in front: "12-3" becomes "-123".
    if (r.contains(QLatin1Char('-'))) {
        r.remove(QLatin1Char('-'));
        r.prepend(QLatin1Char('-'));
    }
    if (r == t) return std::nullopt;
    int c;
    // The caret follows the change in length. "1234" with d = 0 and caret 4 grows to "1,234" and
    // the caret goes to 5. If the growth brings in the point, as from "1" to "1.00", it stays at
    // 1, before the point.
    if (r.size() > t.size())
        c = (dot < 0 && d > 0) ? s : s + 1;
    else if (r.size() == t.size())
        c = s;
    else
        c = a > 0 ? s : qMax(0, s - 1);
    return LiveEdit{r, qBound(0, c, int(r.size()))};
}

QString normaliseNumberText(const QString& text) {
    // Only the start of the text is matched, with no anchor at the end, so "1,234" is judged by
    // its "1" and returned whole. "0.00", "-" and "abc" all give "0".
    static const QRegularExpression lead(QStringLiteral("^\\s*[-+]?([0-9]*)(?:\\.([0-9]*))?"));
    const auto m = lead.match(text);
    const QString digits = m.captured(1) + m.captured(2);
    if (digits.isEmpty() || !digits.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return QStringLiteral("0");
    return text;
}

QString formatTelNo(const QString& text) {
    if (text.size() <= 5) return text;
    QString s = text;
    // Text with dashes does not parse as a number and is reduced to its digits, so an already
    // formatted number can be formatted again with the same result.
    if (!parseNumberText(s)) {
        s.clear();
        for (QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) s += c;
    }
    if (parseNumberText(s) && s.size() > 4) {
        int n = 0;
        // The prefix length n is 2, 4 or 3, and "0505" must be tested before the general leading
        // 0. "01012345678" gives "010-1234-5678". Without a prefix only the last four digits are
        // split off: "15881234" gives "1588-1234".
        if (s.startsWith(QLatin1String("02")))
            n = 2;
        else if (s.startsWith(QLatin1String("0505")))
            n = 4;
        else if (s.startsWith(QLatin1Char('0')) && s.size() >= 9)
            n = 3;
        if (n > 0) {
            if (s.size() < n + 4) return s;
            return s.left(n) + QLatin1Char('-') + s.mid(n, s.size() - n - 4) + QLatin1Char('-') + s.right(4);
        }
        return s.left(s.size() - 4) + QLatin1Char('-') + s.right(4);
    }
    return s;
}

TimeResult formatTimeText(const QString& sTime) {
    QString t;
    // The length picks the reading: "9" becomes "09:00", "1425" becomes "14:25", and with five
    // characters any middle character is replaced by the colon. Other lengths return both fields
    // empty.
    switch (sTime.size()) {
        case 1:
        case 2: {
            bool ok = false;
            const int v = sTime.toInt(&ok);
            t = (ok ? QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')) : sTime) + QStringLiteral(":00");
            break;
        }
        case 4:
            t = sTime.left(2) + QLatin1Char(':') + sTime.right(2);
            break;
        case 5:
            t = sTime[2] == QLatin1Char(':') ? sTime : sTime.left(2) + QLatin1Char(':') + sTime.right(2);
            break;
        default:
            return {};
    }
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const auto m = re.match(t);
    if (m.hasMatch()) {
        const int h = m.captured(1).toInt(), mi = m.captured(2).toInt();
        if (h <= 23 && mi <= 59)
            return {QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(mi, 2, 10, QLatin1Char('0')),
                    {}};
    }
    // Holds the rewritten text and not the typed one, so "25" is reported as "25:00".
    return {QString(), t};
}

QString timeFormatMessage(const QString& rejected) {
    return QLatin1Char('[') + rejected +
           QStringLiteral(
               "]는 시간형식이 아닙니다.(00:00~23:59)\r\n시:분 방식으로 입력하세요.\r\n"
               "예) 14:25 또는 1425\r\n     01:05 또는 0105");
}

// Pads with zeros to ten digits and splits from the right: "1234567" becomes "000-123-4567".
// Longer numbers widen the first group, and a text that is not a number comes back without its
// dashes.
QString formatTenDigit(const QString& text) {
    QString rest = text;
    rest.remove(QLatin1Char('-'));
    auto n = parseNumberText(rest);
    if (!n) return rest;
    // Written as a whole number: the decimals are rounded away.
    QString d = plainNumber(rest, 0);
    const bool neg = d.startsWith(QLatin1Char('-'));
    if (neg) d.remove(0, 1);
    while (d.size() < 10) d.prepend(QLatin1Char('0'));
    const int len = int(d.size());
    return (neg ? QStringLiteral("-") : QString()) + d.left(len - 7) + QLatin1Char('-') + d.mid(len - 7, 3) +
           QLatin1Char('-') + d.right(4);
}

QString byteLimitMessage(int length, int maxLength) {
    return QStringLiteral(
               "최대 입력 길이를 초과하였습니다. 입력된 자료는 길이에 맞게 자동으로 짤립니다.\r\n\r\n"
               "현재 입력된 길이는 %1 이며, 최대입력 길이는 %2 입니다.\r\n(한글은 한 글자당 길이가 2입니다.)")
        .arg(length)
        .arg(maxLength);
}
