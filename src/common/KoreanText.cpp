#include "common/KoreanText.h"

#include <QRegularExpression>
#include <vector>

#include "common/Cp949.h"
#include "common/messages.h"

namespace {
constexpr int kMaxWidth = 32767;

// A text as code points with their byte widths.
struct Measured {
    std::vector<char32_t> chars;
    std::vector<int> widths;
    int total = 0;
    explicit Measured(const QString& text) {
        const QList<uint> ucs = text.toUcs4();
        chars.reserve(ucs.size());
        widths.reserve(ucs.size());
        for (uint c : ucs) {
            const int w = cp949CharWidth(c);
            chars.push_back(c);
            widths.push_back(w);
            total += w;
        }
    }
    QString slice(size_t from, size_t to) const {
        if (from >= to) return {};
        return QString::fromUcs4(chars.data() + from, static_cast<qsizetype>(to - from));
    }
};

bool padArgsBad(const QString& text, const QString& fill, const char* procedure) {
    if (fill.isEmpty()) {
        showTrappedError(5, QStringLiteral("Invalid procedure call or argument"),
                         QString::fromLatin1(procedure), QStringLiteral("Class Module CKoreanString"));
        return true;
    }
    if (lenB(text) > kMaxWidth) {
        showTrappedError(6, QStringLiteral("Overflow"), QString::fromLatin1(procedure),
                         QStringLiteral("Class Module CKoreanString"));
        return true;
    }
    return false;
}

QString fillOf(const QString& fill, int n) { return n > 0 ? QString(n, fill.at(0)) : QString(); }
}  // namespace

int lenB(const QString& text) { return cp949Length(text); }

QString leftB(const QString& text, int width, bool noPad) {
    if (width <= 0) return {};
    const Measured m(text);
    if (m.total <= width) return text;
    int sum = 0;
    size_t n = 0;
    while (n < m.chars.size() && sum + m.widths[n] <= width) sum += m.widths[n++];
    QString out = m.slice(0, n);
    if (!noPad && sum < width) out += QString(width - sum, QLatin1Char(' '));
    return out;
}

QString rightB(const QString& text, int width) {
    if (width <= 0) return {};
    const Measured m(text);
    if (m.total <= width) return text;
    int sum = 0;
    size_t n = m.chars.size();
    while (n > 0 && sum + m.widths[n - 1] <= width) sum += m.widths[--n];
    return m.slice(n, m.chars.size());
}

QString midB(const QString& text, int startByte, int length) {
    const Measured m(text);
    const int start0 = std::max(startByte, 1) - 1;
    if (start0 >= m.total || length < 0) return {};
    size_t i = 0;
    int off = 0;
    while (i < m.chars.size() && off + m.widths[i] <= start0) off += m.widths[i++];
    // off is now the first byte of the character holding start0 (moved back from a trail byte).
    const int end = length == 0 ? m.total : off + length;
    size_t j = i;
    int pos = off;
    while (j < m.chars.size() && pos + m.widths[j] <= end) pos += m.widths[j++];
    return m.slice(i, j);
}

QString lPad(const QString& text, int width, const QString& fill) {
    if (padArgsBad(text, fill, "LPad")) return {};
    const int w = lenB(text);
    if (w > width) return leftB(text, width, false);
    return fillOf(fill, width - w) + text;
}

QString rpad(const QString& text, int width, const QString& fill) {
    if (padArgsBad(text, fill, "rpad")) return {};
    const int w = lenB(text);
    if (w > width) return leftB(text, width, false);
    return text + fillOf(fill, width - w);
}

QString cPad(const QString& text, int width, const QString& fill) {
    if (padArgsBad(text, fill, "CPad")) return {};
    const int w = lenB(text);
    if (w > width) return leftB(text, width, false);
    const int n = width - w;
    return fillOf(fill, n / 2) + text + fillOf(fill, n - n / 2);
}

QString fitToByteWidth(const QString& text, int width) {
    const Measured m(text);
    int sum = 0;
    size_t n = 0;
    while (n < m.chars.size() && sum < width) sum += m.widths[n++];
    if (sum <= width) return m.slice(0, n);
    // The last character crossed the edge: a blank keeps the exact width.
    const int before = sum - m.widths[n - 1];
    return m.slice(0, n - 1) + QString(width - before, QLatin1Char(' '));
}

QString wrapTextByBytes(const QString& text, int width) {
    if (width <= 0) return text;
    width = std::max(width, 2);  // a double-byte character needs two bytes
    QString rest = text;
    QStringList lines;
    while (lenB(rest) > width) {
        const QString line = leftB(rest, width, false);
        lines << line;
        rest = midB(rest, lenB(line) + 1, 0);
    }
    lines << rest;
    return lines.join(QStringLiteral("\r\n"));
}

int splitByBytes(const QString& text, int width, QStringList& lines) {
    lines.clear();
    width = std::max(width, 2);
    const Measured m(text);
    size_t i = 0;
    while (i < m.chars.size()) {
        int sum = 0;
        size_t j = i;
        while (j < m.chars.size() && sum + m.widths[j] <= width) sum += m.widths[j++];
        if (j == i) ++j;  // never stall on a character wider than the line
        lines << m.slice(i, j);
        i = j;
    }
    if (lines.isEmpty()) lines << QString();
    return static_cast<int>(lines.size());
}

QStringList splitKeepingCount(const QString& text, int width, int maxLines) {
    width = std::max(width, 2);
    maxLines = std::max(maxLines, 1);
    QStringList lines;
    splitByBytes(text, width, lines);
    static const QRegularExpression countAtEnd(QStringLiteral("\\s*외\\s*\\d+건$"));
    const QRegularExpressionMatch m = countAtEnd.match(text);
    const QString count = m.captured(0).trimmed();
    if (!m.hasMatch() || m.capturedStart() == 0 || lenB(count) > width) {
        while (lines.size() > maxLines) lines.removeLast();
        return lines;
    }
    if (lines.size() <= maxLines && lines.last().endsWith(count)) return lines;
    // the name's lines, the last of them shortened to leave room for the count
    QStringList name;
    splitByBytes(text.left(m.capturedStart()), width, name);
    while (name.size() > maxLines) name.removeLast();
    // the blank before the count stays when it had one
    const QString gap =
        m.captured(0).left(m.captured(0).size() - count.size()).isEmpty() ? QString() : QStringLiteral(" ");
    if (lenB(name.last() + gap + count) <= width) {
        name.last() += gap + count;
    } else if (name.size() < maxLines) {
        name << count;
    } else {
        const QString last = leftB(name.takeLast(), width - lenB(gap + count), true).trimmed();
        name << (last.isEmpty() ? count : last + gap + count);
    }
    return name;
}

bool containsText(const QString& text, const QString& part) {
    return !part.isEmpty() && text.contains(part, Qt::CaseSensitive);
}

QString nzStr(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return QString::number(value.toDouble(), 'g', 15);
        default:
            return value.toString();
    }
}

QString firstWord(const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) return {};
    return text.left(blank + 1).trimmed();
}

QString afterFirstWord(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.mid(blank + 1);
}
