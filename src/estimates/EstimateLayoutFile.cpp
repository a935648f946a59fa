// Reading estimate layout files: the magic line, each line's kind and fields, numbers within
// each field's range and the placeholders a layout may name.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "estimates/EstimateLayout.h"

namespace {
// Compared with the whole trimmed first line, so another number or any extra text there refuses
// the file.
const QString kMagic = QStringLiteral("ZORIM-LAYOUT 1");

// The first count words of a line (its kind among them) and the rest of the line.
bool takeFields(const QString& line, int count, QStringList& fields, QString& rest) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    fields.clear();
    rest.clear();
    int pos = 0;
    // With count 5, "text 2 1.5 12 cb Sum {page}" gives the fields text, 2, 1.5, 12 and cb, and
    // the rest "Sum {page}". Any run of white space separates two fields.
    while (fields.size() < count) {
        const auto m = word.match(line, pos);
        if (!m.hasMatch()) return false;
        fields << m.captured();
        pos = int(m.capturedEnd());
    }
    // Spaces within the rest are kept, but those at its ends are lost.
    rest = line.mid(pos).trimmed();
    return true;
}

// What a number field of a layout line may hold: a whole page and more in cm for a place,
// sizes and counts a printed page can show. Counts are cast to int only within these.
struct Range {
    // Both limits are themselves allowed. The name goes into the message about a refused value.
    double low, high;
    const char* name;
};
// Places may be negative. Band rows start at 1 because 0 rows is how EstimateLayout marks a layout
// without a band.
constexpr Range kPlace{-100, 100, "위치"}, kStep{0, 100, "줄 간격"}, kFontSize{1, 200, "글자 크기"},
    kPen{0, 100, "선 굵기"}, kLineCount{0, 1000, "줄 수"}, kByteCount{0, 10000, "글자 수"},
    kBandRows{1, 1000, "행 수"};

// The fields from "from" on, one per range; false when one is no number or out of its range
// (then *outOfRange tells which, else it stays empty).
bool numbers(const QStringList& f, int from, std::initializer_list<Range> ranges, std::vector<double>& out,
             QString* outOfRange) {
    // After a false result out may hold only the first few values, so callers read it only on
    // success.
    out.clear();
    int i = from;
    for (const Range& r : ranges) {
        bool ok = false;
        // Past the end of the list value() gives an empty string, which fails as no number instead
        // of reading out of bounds.
        const double v = f.value(i++).toDouble(&ok);
        if (!ok) return false;
        if (!std::isfinite(v) || v < r.low || v > r.high) {
            *outOfRange = QStringLiteral("%1 %2은(는) %3 ~ %4 사이여야 합니다.")
                              .arg(QString::fromUtf8(r.name), f.value(i - 1))
                              .arg(r.low)
                              .arg(r.high);
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Letters may come in any order and the last alignment wins: "rb" is right and bold, "lc" ends up
// centred.
bool flags(const QString& f, EstimateLayoutItem& it) {
    for (QChar c : f) {
        if (c == QLatin1Char('l'))
            it.align = 0;
        else if (c == QLatin1Char('c'))
            it.align = 1;
        else if (c == QLatin1Char('r'))
            it.align = 2;
        else if (c == QLatin1Char('b'))
            it.bold = true;
        else if (c != QLatin1Char('-'))
            return false;
    }
    return true;
}

// Placeholders name a named value, a known table's column or a page mark.
bool knownPlaceholders(const QString& text, bool inBand) {
    for (auto it = estimateLayoutPlaceholder().globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        const int dot = name.indexOf(QLatin1Char('.'));
        // A name without a dot passes unchecked, because the named values are supplied only when
        // the layout is printed.
        if (dot < 0) continue;
        const QString table = name.left(dot);
        if (table == QLatin1String("estimate_m") || table == QLatin1String("customer") ||
            table == QLatin1String("office"))
            continue;
        // A column of an estimate line has a value only while a line is being drawn, so it is
        // accepted in cells and refused in other texts.
        if (inBand && table == QLatin1String("estimate_d")) continue;
        return false;
    }
    return true;
}
}  // namespace

// Group 1 is the name, group 2 the form in lower-case letters: "{estimate_d.price:price}" gives
// "estimate_d.price" and "price". Braces that do not fit the pattern stay as plain text. The
// parser's check and the printing both use this pattern, so they agree on what a placeholder is.
const QRegularExpression& estimateLayoutPlaceholder() {
    static const QRegularExpression p(QStringLiteral("\\{([^{}:]+)(?::([a-z]+))?\\}"));
    return p;
}

// Stops at the first line it cannot accept, so the caller gets a complete layout or none. why is
// written only on failure.
std::optional<EstimateLayout> parseEstimateLayout(const QString& text, QString& why) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // This also removes the "\r" of Windows line ends, which would otherwise make the first line
    // differ from kMagic.
    for (QString& l : lines) l = l.trimmed();
    if (lines.isEmpty() || lines.first() != kMagic) {
        why = QStringLiteral("견적서 양식 파일이 아닙니다.");
        return std::nullopt;
    }
    EstimateLayout lay;
    bool band = false;
    for (int n = 1; n < lines.size(); ++n) {
        const QString& l = lines.at(n);
        if (l.isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
        const QString kind = l.section(QLatin1Char(' '), 0, 0);
        QStringList f;
        QString rest;
        std::vector<double> v;
        EstimateLayoutItem it;
        QString range;
        // Stays false for an unknown kind, which is then refused like a malformed line.
        bool ok = false;
        if (kind == QLatin1String("margins")) {
            // The count includes the kind word itself, so the numbers start at field 1. The order
            // of the tests matters: numbers reads the fields that takeFields has filled.
            ok = takeFields(l, 3, f, rest) && numbers(f, 1, {kPlace, kPlace}, v, &range);
            if (ok) lay.marginTop = v[0], lay.marginLeft = v[1];
        } else if (kind == QLatin1String("text")) {
            ok = takeFields(l, 5, f, rest) && numbers(f, 1, {kPlace, kPlace, kFontSize}, v, &range) &&
                 flags(f.value(4), it);
            it.kind = EstimateLayoutItem::Text;
            if (ok) it.x = v[0], it.y = v[1], it.size = int(v[2]);
        } else if (kind == QLatin1String("lines")) {
            ok = takeFields(l, 6, f, rest) &&
                 numbers(f, 1, {kPlace, kPlace, kFontSize, kLineCount, kByteCount}, v, &range);
            if (ok) {
                it.kind = EstimateLayoutItem::Lines;
                it.x = v[0], it.y = v[1], it.size = int(v[2]), it.maxLines = int(v[3]), it.bytes = int(v[4]);
            }
        } else if (kind == QLatin1String("line") || kind == QLatin1String("box")) {
            // These kinds carry no text, so words left over after the numbers refuse the line.
            ok = takeFields(l, 6, f, rest) &&
                 numbers(f, 1, {kPlace, kPlace, kPlace, kPlace, kPen}, v, &range) && rest.isEmpty();
            if (ok) {
                it.kind = kind == QLatin1String("line") ? EstimateLayoutItem::Line : EstimateLayoutItem::Box;
                it.x = v[0], it.y = v[1], it.x2 = v[2], it.y2 = v[3], it.width = int(v[4]);
            }
        } else if (kind == QLatin1String("band")) {
            // A layout has one band at most; a second band line is refused instead of replacing
            // the first.
            ok = !band && takeFields(l, 4, f, rest) && numbers(f, 1, {kPlace, kStep, kBandRows}, v, &range) &&
                 rest.isEmpty();
            if (ok) lay.bandY = v[0], lay.bandStep = v[1], lay.bandRows = int(v[2]), band = true;
        } else if (kind == QLatin1String("cell")) {
            // Cells and end texts must stand below the band line in the file, since their heights
            // are worked out from it.
            ok = band && takeFields(l, 4, f, rest) && numbers(f, 1, {kPlace, kFontSize}, v, &range) &&
                 flags(f.value(3), it);
            it.kind = EstimateLayoutItem::Cell;
            if (ok) it.x = v[0], it.size = int(v[1]);
        } else if (kind == QLatin1String("end")) {
            ok = band && takeFields(l, 3, f, rest) && numbers(f, 1, {kPlace, kFontSize}, v, &range);
            it.kind = EstimateLayoutItem::End;
            if (ok) it.x = v[0], it.size = int(v[1]);
        }
        if (ok && (kind == QLatin1String("text") || kind == QLatin1String("lines") ||
                   kind == QLatin1String("cell") || kind == QLatin1String("end"))) {
            it.text = rest;
            // Needs the kind set above, because only a Cell may name columns of estimate_d.
            ok = knownPlaceholders(rest, it.kind == EstimateLayoutItem::Cell);
        }
        if (!ok) {
            why = QStringLiteral("견적서 양식의 %1번째 줄을 읽을 수 없습니다.").arg(n + 1);
            if (!range.isEmpty()) why += QLatin1Char(' ') + range;
            return std::nullopt;
        }
        // Margins and band live in the layout's own fields. The other items keep their file order,
        // which is also the order they are drawn in.
        if (kind != QLatin1String("margins") && kind != QLatin1String("band")) lay.items.push_back(it);
    }
    return lay;
}

std::optional<EstimateLayout> readEstimateLayout(const QString& path, QString& why) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("견적서 양식 파일을 열 수 없습니다: ") + QDir::toNativeSeparators(path);
        return std::nullopt;
    }
    QString text = QString::fromUtf8(f.readAll());
    // A byte order mark left in front of the magic line would make the comparison fail.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return parseEstimateLayout(text, why);
}
