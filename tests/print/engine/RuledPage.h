#pragma once
// A printed page read back at 300 dpi against its own rules: pdftotext's words with their boxes,
// pdftoppm's picture, the long rules of the form's colour across the sheet, the rules a word
// crosses, and the ink of the texts in a word's box.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "PdfRead.h"

inline constexpr int kRuledDpi = 300;

enum class FormInk { Red, Blue };

inline bool formInk(QRgb p, FormInk ink) {
    return ink == FormInk::Red ? qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90
                               : qBlue(p) > 180 && qGreen(p) < 90 && qRed(p) < 90;
}

// The long rules of the form's colour, runs of neighbouring rows taken as one rule (its top and
// bottom row).
inline std::vector<std::pair<int, int>> longRules(const QImage& page, FormInk ink) {
    std::vector<std::pair<int, int>> rules;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        int n = 0;
        for (int x = 0; x < page.width(); ++x) n += formInk(line[x], ink);
        if (n < page.width() / 2) continue;
        if (!rules.empty() && rules.back().second == y - 1)
            rules.back().second = y;
        else
            rules.emplace_back(y, y);
    }
    return rules;
}

// The rows (pixels) holding dark ink (not the form's colours) inside the box (points), widened up
// and down by pad pixels; -1, -1 when there is none.
inline std::pair<int, int> inkRows(const QImage& page, const QRectF& box, int pad) {
    const double px = kRuledDpi / 72.0;
    int top = -1, bottom = -1;
    for (int y = std::max(0, int(box.top() * px) - pad);
         y <= int(box.bottom() * px) + pad && y < page.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = std::max(0, int(box.left() * px)); x <= int(box.right() * px) && x < page.width(); ++x)
            if (qGray(line[x]) < 110 && std::abs(qRed(line[x]) - qBlue(line[x])) < 40) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    }
    return {top, bottom};
}

// Whether the rule runs under the span of columns (pixels): most of the span is the form's colour
// on one of the rule's rows.
inline bool ruleSpans(const QImage& page, const std::pair<int, int>& rule, FormInk ink, int from, int to) {
    from = std::max(0, from), to = std::min(page.width() - 1, to);
    for (int y = rule.first; y <= rule.second; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        int n = 0;
        for (int x = from; x <= to; ++x) n += formInk(line[x], ink);
        if (2 * n > to - from + 1) return true;
    }
    return false;
}

// The rules just above and below a word's middle that run under the word (indexes into rules,
// -1 when none).
inline std::pair<int, int> rulesAround(const QImage& page, const std::vector<std::pair<int, int>>& rules,
                                       FormInk ink, const QRectF& wordBox) {
    const double px = kRuledDpi / 72.0;
    const double row = wordBox.center().y() * px;
    const int from = int(wordBox.left() * px), to = int(wordBox.right() * px);
    int above = -1, below = -1;
    for (size_t r = 0; r < rules.size(); ++r) {
        if (!ruleSpans(page, rules[r], ink, from, to)) continue;
        if (rules[r].second < row) above = int(r);
        if (rules[r].first > row && below < 0) below = int(r);
    }
    return {above, below};
}

// Every word of page 1 above bottom (points) whose ink is dark (the data, not the form's own
// captions) clear of the rules above and below it by more than a pixel, and each item word (by
// isItem) between two rules in a ruled row of its own. The number of item words read.
inline int expectClearOfRules(const PdfText& text, const QImage& page, FormInk ink, double bottom,
                              const std::function<bool(const QString&)>& isItem) {
    const auto rules = longRules(page, ink);
    std::set<int> rowsTaken;
    int items = 0;
    for (const PdfWord& w : text.words) {
        if (w.page != 1 || w.box.bottom() > bottom) continue;
        const auto [above, below] = rulesAround(page, rules, ink, w.box);
        const std::string word = w.text.toStdString();
        if (isItem(w.text)) {
            ++items;
            EXPECT_GE(above, 0) << word << " has no rule above";
            EXPECT_GE(below, 0) << word << " has no rule below";
            EXPECT_TRUE(rowsTaken.insert(above).second) << word << " shares its ruled row";
        }
        const auto [inkTop, inkBottom] = inkRows(page, w.box, 2);
        if (inkTop < 0) continue;
        if (above >= 0)
            EXPECT_GT(inkTop, rules[size_t(above)].second + 1) << word << " touches the rule above";
        if (below >= 0)
            EXPECT_LT(inkBottom, rules[size_t(below)].first - 1) << word << " touches the rule below";
    }
    return items;
}

// Any ink (a rule of any colour, a text): not the white of the paper.
inline bool anyInk(QRgb p) { return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200; }

// Page `page` of a PDF file: its words and its picture.
struct RuledPage {
    PdfText text;  // every page's words
    QImage image;
    int page = 1;
    bool read(const QString& file, int pageNo) {
        page = pageNo;
        text = readPdfText(file);
        image = renderPdfPage(file, pageNo, kRuledDpi);
        return text.pages >= pageNo && !image.isNull();
    }
    std::vector<const PdfWord*> words() const {
        std::vector<const PdfWord*> v;
        for (const PdfWord& w : text.words)
            if (w.page == page) v.push_back(&w);
        return v;
    }
    // The word's box in pixels.
    QRect pixels(const PdfWord& w) const {
        constexpr double k = kRuledDpi / 72.0;
        return QRect(QPoint(int(w.box.left() * k), int(w.box.top() * k)),
                     QPoint(int(w.box.right() * k), int(w.box.bottom() * k)));
    }
    bool inkAt(int x, int y) const {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && anyInk(image.pixel(x, y));
    }
    // The rules through or beside a word, in pixels: columns inked from above its box to below
    // it and rows inked from before it to after it (no glyph reaches past its own box), and the
    // extent of the word's own ink between them.
    struct Around {
        std::vector<int> columns, rows;
        QRect ink;
    };
    Around around(const PdfWord& w) const {
        const QRect b = pixels(w);
        Around a;
        for (int x = b.left() - 2; x <= b.right() + 2; ++x) {
            bool all = true;
            for (int y = b.top() - 3; y <= b.bottom() + 3 && all; ++y) all = inkAt(x, y);
            if (all) a.columns.push_back(x);
        }
        for (int y = b.top() - 2; y <= b.bottom() + 2; ++y) {
            bool all = true;
            for (int x = b.left() - 3; x <= b.right() + 3 && all; ++x) all = inkAt(x, y);
            if (all) a.rows.push_back(y);
        }
        const auto has = [](const std::vector<int>& v, int i) {
            return std::find(v.begin(), v.end(), i) != v.end();
        };
        int l = INT_MAX, t = INT_MAX, r = -1, bt = -1;
        for (int y = b.top(); y <= b.bottom(); ++y) {
            if (has(a.rows, y)) continue;
            for (int x = b.left(); x <= b.right(); ++x)
                if (!has(a.columns, x) && inkAt(x, y))
                    l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), bt = std::max(bt, y);
        }
        if (r >= 0) a.ink = QRect(QPoint(l, t), QPoint(r, bt));
        return a;
    }
    // A vertical rule through the word's glyphs or touching them; -1 when none.
    int ruleAcross(const PdfWord& w) const {
        const Around a = around(w);
        if (a.ink.isNull()) return -1;
        for (int x : a.columns)
            if (x >= a.ink.left() - 1 && x <= a.ink.right() + 1) return x;
        return -1;
    }
    // A horizontal rule through the word's glyphs or touching them; -1 when none.
    int ruleTouched(const PdfWord& w) const {
        const Around a = around(w);
        if (a.ink.isNull()) return -1;
        for (int y : a.rows)
            if (y >= a.ink.top() - 1 && y <= a.ink.bottom() + 1) return y;
        return -1;
    }
};

// A figure printed whole: digits in groups of three after the first, a sign, a money sign or
// parentheses around it, decimals after a point.
inline bool wholeFigure(const QString& word) {
    static const QRegularExpression figure(
        QStringLiteral("^[(]?[-+]?(?:[\\￦₩][-]?)?\\d{1,3}(?:,\\d{3})*(?:\\.\\d+)?[)]?원?$"));
    // after a caption ending in a colon ("잔여:1,000"); boxes and pieces ("833,333-3", "833,333/3")
    static const QRegularExpression parts(QStringLiteral("(?<=\\d)[-/](?=-?\\d)"));
    for (const QString& part : word.mid(word.lastIndexOf(QLatin1Char(':')) + 1).split(parts))
        if (!figure.match(part).hasMatch()) return false;
    return true;
}
// A word that holds a number with thousands separators (a figure, whole or not).
inline bool holdsGroupedDigits(const QString& word) {
    static const QRegularExpression grouped(QStringLiteral("\\d,\\d|^,\\d|\\d,$"));
    return grouped.match(word).hasMatch();
}

// Every word of the page clear of the rules (no rule through it, none touching its glyphs), no
// two words over each other, every grouped figure whole, and each of wanted read back as a word
// of its own. Returns the number of words read.
inline int expectFieldsHold(const RuledPage& p, const QStringList& wanted, const std::string& where) {
    const std::vector<const PdfWord*> words = p.words();
    for (const PdfWord* w : words) {
        const std::string word = w->text.toStdString();
        EXPECT_LT(p.ruleAcross(*w), 0) << where << ": " << word << " over a rule";
        EXPECT_LT(p.ruleTouched(*w), 0) << where << ": " << word << " on a rule";
        if (holdsGroupedDigits(w->text))
            EXPECT_TRUE(wholeFigure(w->text)) << where << ": " << word << " not whole";
    }
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            // their middle halves, so that the lines above and below never count
            const auto middle = [](const QRectF& r) {
                return r.adjusted(0.5, r.height() / 4, -0.5, -r.height() / 4);
            };
            const QRectF both = middle(words[i]->box).intersected(middle(words[j]->box));
            EXPECT_TRUE(both.isEmpty())
                << where << ": " << words[i]->text.toStdString() << " over " << words[j]->text.toStdString();
        }
    for (const QString& figure : wanted) {
        bool found = false;
        for (const PdfWord* w : words) found = found || w->text == figure;
        EXPECT_TRUE(found) << where << ": " << figure.toStdString() << " is not read back whole";
    }
    return int(words.size());
}
