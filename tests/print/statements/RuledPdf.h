#pragma once
// A printed form read back at 300 dpi: its long rules (rows of the picture more than half of whose
// pixels across the sheet are the form's colour) and the dark ink of the texts in a word's box.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "../engine/PdfRead.h"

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
