/*
 * Turns header and footer code text into editor cells or drawable runs, and editor cells back into
 * text. scanCodes is the one reader; it reports to LayoutSink for the editor or PrintSink for the
 * printer. Each sink refers to the same PrintFont that scanCodes changes, so it sees the font in
 * force at each code. For printing, expandHeaderFooter builds the lines, and headerFooterHeight
 * and drawHeaderFooter both use lineMetrics, so measured and drawn heights agree.
 */
#include "grid/PrintHeaderFooter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "common/Rounding.h"
#include "grid/PrintText.h"

// Only name and size can come from the fallback. The four styles are always overwritten, so a bold
// fallback does not make the result bold.
QFont toQFont(const PrintFont& f, const QFont& fallback) {
    QFont q = fallback;
    if (!f.name.isEmpty()) q.setFamily(f.name);
    if (f.size > 0) q.setPointSize(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeout);
    return q;
}

void HfLayout::clearTexts() {
    for (auto& line : cells)
        for (auto& c : line) {
            c.text.clear();
            c.pageNumber = false;
        }
}

int HfLayout::lastLine() const {
    for (int line = kLines; line >= 1; --line)
        for (const auto& c : cells[size_t(line - 1)])
            if (c.hasData()) return line;
    return 0;
}

namespace {

// Measured from mark to mark: a value of 99 characters passes, one of 100 fails.
constexpr int kMaxQuoted = 100;

// The text between the double quotation marks after index from; false when the
// opening mark is missing or no closing mark comes within 100 characters.
bool quoted(const QString& s, qsizetype from, QString& value, qsizetype& after) {
    // The opening mark is searched for, not expected at once, so characters between the code and
    // the mark are skipped. value and after are set only on success.
    const qsizetype open = s.indexOf(QLatin1Char('"'), from);
    if (open < 0) return false;
    const qsizetype close = s.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0 || close - open > kMaxQuoted) return false;
    value = s.mid(open + 1, close - open - 1);
    after = close + 1;
    return true;
}

// Walks the codes of a header or footer, keeping the font state and telling the
// sink about texts, line ends, places and page numbers. maxRun > 0 stops the
// reading at a run of that many characters or more.
template <class Sink>
HfParseError scanCodes(const QString& s, PrintFont& cur, std::array<PrintFont, 10>& stored, int maxRun,
                       Sink& sink) {
    const qsizetype n = s.size();
    qsizetype pos = 0;
    while (pos < n) {
        if (s[pos] != QLatin1Char('/')) {
            const qsizetype slash = s.indexOf(QLatin1Char('/'), pos);
            const qsizetype end = slash < 0 ? n : slash;
            // With maxRun 100 a run of 99 characters is passed on. One of 100 is dropped and ends
            // the reading, and None is still returned.
            if (maxRun > 0 && end - pos >= maxRun) return HfParseError::None;
            sink.text(s.mid(pos, end - pos));
            pos = end;
            continue;
        }
        // A code cut off by the end of the text, here or in the checks below, is dropped without
        // an error.
        if (pos + 1 >= n) break;
        const QChar c = s[pos + 1];
        if (c == QLatin1Char('n')) {
            sink.newLine();
        } else if (c == QLatin1Char('l')) {
            sink.place(HfPlace::Left);
        } else if (c == QLatin1Char('c')) {
            sink.place(HfPlace::Center);
        } else if (c == QLatin1Char('r')) {
            sink.place(HfPlace::Right);
        } else if (c == QLatin1Char('p')) {
            sink.page();
        } else if (c == QLatin1Char('f')) {
            if (pos + 2 >= n) break;
            const QChar k = s[pos + 2];
            if (k == QLatin1Char('n') || k == QLatin1Char('z')) {
                QString value;
                qsizetype after = 0;
                if (!quoted(s, pos + 3, value, after))
                    return k == QLatin1Char('n') ? HfParseError::FontName : HfParseError::FontSize;
                if (k == QLatin1Char('n')) {
                    cur.name = value;
                } else {
                    bool ok = false;
                    const double size = value.trimmed().toDouble(&ok);
                    // A size that is not a number, is negative or is too large leaves the current
                    // size unchanged, but the code is still consumed.
                    if (ok && size >= 0 && size < 32768) cur.size = int(roundHalfUp(size));
                }
                pos = after;
                continue;
            }
            if (k == QLatin1Char('b') || k == QLatin1Char('i') || k == QLatin1Char('u') ||
                k == QLatin1Char('k') || k == QLatin1Char('s')) {
                if (pos + 3 >= n) break;
                const QChar d = s[pos + 3];
                // Only "0" switches a style off; any other character switches it on.
                const bool on = d != QLatin1Char('0');
                if (k == QLatin1Char('b')) cur.bold = on;
                if (k == QLatin1Char('i')) cur.italic = on;
                if (k == QLatin1Char('u')) cur.underline = on;
                if (k == QLatin1Char('k')) cur.strikeout = on;
                // isDigit() also accepts digits of other scripts, so the test against 128 limits
                // this to 0 to 9. The slot gets a copy, and later font codes do not change it.
                if (k == QLatin1Char('s') && d.isDigit() && d.unicode() < 128)
                    stored[size_t(d.digitValue())] = cur;
                pos += 4;
                continue;
            }
            // Recalling a slot that was never stored gives a default PrintFont: no name, size 0,
            // no styles. A character outside 1 to 9 changes nothing and is skipped with its code.
            if (k >= QLatin1Char('1') && k <= QLatin1Char('9')) cur = stored[size_t(k.digitValue())];
            pos += 3;
            continue;
        }
        // Unknown codes are skipped as two characters: "a/xb" gives the texts "a" and "b".
        pos += 2;
    }
    return HfParseError::None;
}

struct LayoutSink {
    HfLayout& layout;
    const PrintFont& cur;
    int line = 1;
    HfPlace where = HfPlace::Left;
    // Null after the ninth line. Texts there are dropped, while scanCodes goes on following the
    // fonts.
    HfCell* cell() { return line <= HfLayout::kLines ? &layout.at(line, where) : nullptr; }
    // A later text replaces the cell's earlier one, whereas PrintSink appends.
    void text(const QString& t) {
        if (HfCell* c = cell()) {
            c->text = t;
            c->pageNumber = false;
        }
    }
    // The place carries over, so text after "/n" without a place code goes to the same place on
    // the next line.
    void newLine() { ++line; }
    void place(HfPlace p) {
        where = p;
        // The cell takes its font at the place code, so font codes must come before it.
        // headerFooterCellCodes writes them in that order.
        if (HfCell* c = cell()) c->font = cur;
    }
    void page() {
        if (HfCell* c = cell()) {
            c->text.clear();
            c->pageNumber = true;
        }
    }
};

struct PrintSink {
    // Must hold at least one line before scanning starts, because every call writes to the last
    // one.
    std::vector<HfLine>& lines;
    const PrintFont& cur;
    int pageNo;
    HfPlace placeNow = HfPlace::Left;
    void add(const QString& t) {
        // Each run keeps its own copy of the font, so one line can mix fonts. Empty texts add no
        // run, which keeps HfLine::isEmpty() exact.
        if (!t.isEmpty()) lines.back().parts[size_t(placeNow)].push_back({t, cur});
    }
    void text(const QString& t) { add(t); }
    void newLine() {
        lines.back().font = cur;
        lines.emplace_back();
    }
    void place(HfPlace p) { placeNow = p; }
    void page() { add(QString::number(pageNo)); }
};

QString digit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

HfParseError HeaderFooterParser::parse(const QString& text, HfLayout& layout) {
    layout.clearTexts();
    if (text.isEmpty()) return HfParseError::None;
    // The parser's own current and stored are used, so a footer parsed after a header starts with
    // the fonts the header left. The order of the calls matters.
    LayoutSink sink{layout, current};
    return scanCodes(text, current, stored, 100, sink);
}

// A centred cell "A" in bold Arial 10 becomes /fn"Arial"/fz"10"/fb1/fi0/fu0/fk0/cA. All styles are
// written out, so nothing carries over from the cell before.
QString headerFooterCellCodes(const HfCell& cell, HfPlace place) {
    static const char* const placeCodes[] = {"/l", "/c", "/r"};
    QString s = QStringLiteral("/fn\"") + cell.font.name + QStringLiteral("\"/fz\"") +
                QString::number(cell.font.size) + QStringLiteral("\"");
    s += QStringLiteral("/fb") + digit(cell.font.bold);
    s += QStringLiteral("/fi") + digit(cell.font.italic);
    s += QStringLiteral("/fu") + digit(cell.font.underline);
    s += QStringLiteral("/fk") + digit(cell.font.strikeout);
    s += QLatin1String(placeCodes[int(place)]);
    s += cell.pageNumber ? QStringLiteral("/p") : cell.text;
    return s;
}

QString headerFooterText(const HfLayout& layout) {
    QString s;
    const int last = layout.lastLine();
    for (int line = 1; line <= last; ++line) {
        for (HfPlace p : {HfPlace::Left, HfPlace::Center, HfPlace::Right}) {
            const HfCell& c = layout.at(line, p);
            if (c.hasData()) s += headerFooterCellCodes(c, p);
        }
        s += QStringLiteral("/n");
    }
    return s;
}

QString standardFontDefinitions() {
    struct Def {
        int size;
        bool bold;
    };
    static const Def defs[] = {{16, true}, {10, true}, {10, false}, {10, true}, {9, false}};
    QString s;
    // The first pass gives size 16, bold, stored in slot 1. After the last one the font of slot 5,
    // size 9 and not bold, is also the current font.
    for (int i = 0; i < 5; ++i)
        s += QStringLiteral("/fn\"굴림체\"/fz\"%1\"/fb%2/fu0/fs%3")
                 .arg(defs[i].size)
                 .arg(defs[i].bold ? 1 : 0)
                 .arg(i + 1);
    return s;
}

QString standardHeaderText(const QString& title, const QString& headLeft, const QString& headCenter) {
    return standardFontDefinitions() + QStringLiteral("/f1/c") + title + QStringLiteral("/n/n/f2/l") +
           headLeft + QStringLiteral("/f4/c") + headCenter + QStringLiteral("/n");
}

QString standardFooterText(const QString& footText, bool printFoot, const QDate& printDate) {
    QString s = footText;
    // Only CR LF pairs become line ends; a lone LF stays in the text.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("/n"));
    if (printFoot)
        s += standardFontDefinitions() + QStringLiteral("/n/f3/lPage:/p/f5/c출력일:") +
             printDate.toString(QStringLiteral("yyyy.MM.dd"));
    return s;
}

std::vector<HfLine> expandHeaderFooter(const QString& text, int page) {
    std::vector<HfLine> lines;
    if (text.isEmpty()) return lines;
    lines.emplace_back();
    PrintFont cur;
    // Slots start empty on each call, so a header and a footer must each bring their own font
    // definitions.
    std::array<PrintFont, 10> stored;
    PrintSink sink{lines, cur, page};
    // A maxRun of 0 lifts the limit on run length that the editor's reading has. The result is not
    // used: after an unclosed quote, the lines read so far are printed.
    scanCodes(text, cur, stored, 0, sink);
    // No "/n" has recorded the font of the last line, so it is done here.
    lines.back().font = cur;
    // A closing "/n" ends the last line; it does not open another.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

namespace {

struct LineMetrics {
    double height = 0;
    double ascent = 0;
};

// The tallest run sets the height and the greatest ascent the common baseline. A line without runs
// takes the height of the font current at its end, so blank lines still take up room.
LineMetrics lineMetrics(const HfLine& line, const QPaintDevice* device, const QFont& fallback) {
    LineMetrics m;
    for (const auto& part : line.parts)
        for (const HfRun& r : part) {
            QFontMetricsF fm(toQFont(r.font, fallback), device);
            m.height = std::max(m.height, fm.height());
            m.ascent = std::max(m.ascent, fm.ascent());
        }
    if (m.height == 0) {
        QFontMetricsF fm(toQFont(line.font, fallback), device);
        m.height = fm.height();
        m.ascent = fm.ascent();
    }
    return m;
}

}  // namespace

double headerFooterHeight(const std::vector<HfLine>& lines, QPaintDevice* device, const QFont& fallback) {
    double h = 0;
    for (const HfLine& l : lines) h += lineMetrics(l, device, fallback).height;
    return h;
}

void drawHeaderFooter(QPainter& p, const QRectF& area, const std::vector<HfLine>& lines,
                      const QFont& fallback) {
    p.save();
    double y = area.top();
    for (const HfLine& line : lines) {
        const LineMetrics m = lineMetrics(line, p.device(), fallback);
        for (int place = 0; place < 3; ++place) {
            const auto& runs = line.parts[size_t(place)];
            if (runs.empty()) continue;
            // The total width is needed before the first run is drawn. In an area from 0 to 500,
            // runs 100 wide together start at 200 when centred and at 400 on the right.
            double width = 0;
            for (const HfRun& r : runs)
                width += QFontMetricsF(toQFont(r.font, fallback), p.device()).horizontalAdvance(r.text);
            double x = place == 0   ? area.left()
                       : place == 1 ? area.center().x() - width / 2
                                    : area.right() - width;
            for (const HfRun& r : runs) {
                const QFont f = toQFont(r.font, fallback);
                p.setFont(f);
                // Runs of different sizes share one baseline, as the ascent is that of the whole
                // line.
                drawPrintText(p, QPointF(x, y + m.ascent), r.text);
                x += QFontMetricsF(f, p.device()).horizontalAdvance(r.text);
            }
        }
        y += m.height;
    }
    p.restore();
}
