#include "common/Val.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// A number of sign, digits, point and exponent, read as QString::toDouble reads it: by from_chars,
// without its cost, and the slow way what from_chars does not take (a long text, out of range).
double asciiNumber(QStringView t) {
    double v = 0;
    char buf[64];
    const qsizetype from = t.startsWith(u'+') ? 1 : 0;
    if (t.size() - from <= qsizetype(sizeof buf)) {
        for (qsizetype k = from; k < t.size(); ++k) buf[k - from] = char(t[k].unicode());
        const char* end = buf + (t.size() - from);
        const auto r = std::from_chars(buf, end, v);
        if (r.ec == std::errc() && r.ptr == end) return v;
    }
    return t.toDouble();
}
}  // namespace

double val(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) ++i;
    bool digits = false;
    while (i < n && isDigit(text.at(i))) ++i, digits = true;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text.at(i))) ++i, digits = true;
    }
    if (!digits) return 0.0;
    const double v = asciiNumber(QStringView(text).mid(start, i - start));
    return std::isfinite(v) ? v : 0.0;
}

double val(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0.0;
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            return v.toDouble();
        default:
            return val(v.toString());
    }
}

qint64 valInt(const QString& text) {
    const double v = std::round(val(text));
    if (v >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (v <= -9.2e18) return std::numeric_limits<qint64>::min();
    return qint64(v);
}

double sheetVal(const QString& text, bool* wholly) {
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x00A0); };
    const auto space = [&](QChar c) {
        return blank(c) || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    qsizetype b = 0, e = text.size();
    while (b < e && space(text[b])) ++b;
    while (e > b && space(text[e - 1])) --e;
    // blanks are skipped inside as well; a tab or line break inside ends the number
    QVarLengthArray<char16_t, 64> s;
    for (qsizetype k = b; k < e; ++k)
        if (!blank(text[k])) s.append(text[k].unicode());
    const qsizetype n = s.size();
    auto digitAt = [&](qsizetype k) { return s[k] >= u'0' && s[k] <= u'9'; };
    qsizetype i = 0;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) ++i;
    bool digits = false;
    while (i < n && digitAt(i)) ++i, digits = true;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && digitAt(i)) ++i, digits = true;
    }
    if (digits && i < n && (s[i] == u'E' || s[i] == u'e')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'-' || s[j] == u'+')) ++j;
        const qsizetype firstDigit = j;
        while (j < n && digitAt(j)) ++j;
        if (j > firstDigit) i = j;  // an exponent without digits is not read
    }
    if (wholly) *wholly = n == 0 || (digits && i == n);
    if (!digits) return 0.0;
    const double v = asciiNumber(QStringView(s.constData(), i));
    if (std::isfinite(v)) return v;
    if (wholly) *wholly = false;  // beyond the range of a number
    return 0.0;
}

bool typedNumber(const QString& t, double& v) {
    const QChar* p = t.constData();
    qsizetype b = 0, e = t.size();
    while (b < e && p[b].isSpace()) ++b;
    while (e > b && p[e - 1].isSpace()) --e;
    if (e > b && p[e - 1] == u'%') {
        --e;
        while (e > b && p[e - 1].isSpace()) --e;
    }
    char buf[64];
    int n = 0;
    for (qsizetype i = b; i < e; ++i) {
        char16_t c = p[i].unicode();
        if (c == u',') continue;
        if (c > 127 || n >= 63) return false;
        buf[n++] = char(c);
    }
    const char* s = buf;
    if (n > 0 && *s == '+') ++s;
    if (s == buf + n) return false;
    auto r = std::from_chars(s, buf + n, v);
    return r.ec == std::errc() && r.ptr == buf + n && std::isfinite(v);
}

bool groupedNumber(const QString& text, double& v) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    QByteArray plain;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) plain += char(t[i++].unicode());
    qsizetype lead = 0;
    while (i < n && isDigit(t[i]) && lead < 4) plain += char(t[i++].unicode()), ++lead;
    if (lead < 1 || lead > 3) return false;
    int groups = 0;
    while (i < n && t[i] == u',') {
        ++i;
        for (int k = 0; k < 3; ++k, ++i) {
            if (i >= n || !isDigit(t[i])) return false;
            plain += char(t[i].unicode());
        }
        ++groups;
    }
    if (groups == 0) return false;
    if (i < n && t[i] == u'.') {
        plain += '.';
        ++i;
        while (i < n && isDigit(t[i])) plain += char(t[i++].unicode());
    }
    if (i != n) return false;
    const char* b = plain.constData();
    if (*b == '+') ++b;
    const auto r = std::from_chars(b, plain.constData() + plain.size(), v);
    return r.ec == std::errc() && r.ptr == plain.constData() + plain.size() && std::isfinite(v);
}

bool cellNumber(const QString& text, double& v) {
    bool wholly = true;
    v = sheetVal(text, &wholly);
    return wholly || groupedNumber(text, v);
}

double typedNumberOrZero(const QString& text) {
    double v = 0;
    return typedNumber(text, v) ? v : 0;
}
