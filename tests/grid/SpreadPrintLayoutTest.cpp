// Page layout of a grid print: rows and columns on each page.
#include <gtest/gtest.h>

#include "PrintFixture.h"
#include "grid/SpreadPrintLayout.h"

namespace {

struct RowCase {
    const char* name;
    int rows;
    int orientation;
    bool colHeaders;
    std::vector<int> breaks;                 // rows marked with a page break
    std::vector<int> hidden;                 // hidden rows
    std::vector<std::pair<int, int>> pages;  // first and last grid row of each page
};

// A4 is 595.28 x 841.89 points; margins 0.5 inch (36 points) above and below, rows 20 points.
// Portrait with headers: (841.89 - 72 - 20) / 20 = 37.5 -> 37 rows a page.
// Landscape with headers: (595.28 - 72 - 20) / 20 = 25.2 -> 25 rows a page.
// Portrait without headers: (841.89 - 72) / 20 = 38.5 -> 38 rows a page.
const RowCase kRowCases[] = {
    {"portrait", 100, 1, true, {}, {}, {{1, 37}, {38, 74}, {75, 100}}},
    {"landscape", 100, 2, true, {}, {}, {{1, 25}, {26, 50}, {51, 75}, {76, 100}}},
    {"noHeaders", 100, 1, false, {}, {}, {{1, 38}, {39, 76}, {77, 100}}},
    {"pageBreak", 100, 1, true, {10}, {}, {{1, 9}, {10, 46}, {47, 83}, {84, 100}}},
    {"twoBreaks", 30, 1, true, {5, 6}, {}, {{1, 4}, {5, 5}, {6, 30}}},
    {"exactFit", 37, 1, true, {}, {}, {{1, 37}}},
    {"oneOver", 38, 1, true, {}, {}, {{1, 37}, {38, 38}}},
    // Five hidden rows give room for five more on the first page.
    {"hiddenRows", 80, 1, true, {}, {3, 4, 5, 6, 7}, {{1, 42}, {43, 79}, {80, 80}}},
};

SpreadPrintSettings halfInch(int orientation, bool colHeaders) {
    SpreadPrintSettings s;
    s.marginTop = s.marginBottom = 720;
    s.marginLeft = s.marginRight = 720;
    s.orientation = orientation;
    s.colHeaders = colHeaders;
    s.rowHeaders = false;
    return s;
}

}  // namespace

TEST(SpreadPrintLayout, RowsOfEachPage) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.name);
        auto g = printGrid(c.rows);
        for (int r : c.breaks) g->setRowPageBreak(r, true);
        for (int r : c.hidden) g->setRowHiddenFlag(r, true);
        const SpreadPrintLayout L = layoutSpreadPrint(*g, halfInch(c.orientation, c.colHeaders), 0, 0);
        std::vector<std::pair<int, int>> got;
        for (const auto& p : L.pages)
            got.push_back({L.rows[size_t(p.rowBegin)], L.rows[size_t(p.rowEnd - 1)]});
        EXPECT_EQ(got, c.pages);
        for (int r : c.hidden) EXPECT_EQ(std::count(L.rows.begin(), L.rows.end(), r), 0);
        // The page-break sequence gives the first row of every page after the first.
        std::vector<int> firsts;
        for (size_t i = 1; i < c.pages.size(); ++i) firsts.push_back(c.pages[i].first);
        EXPECT_EQ(L.pageBreakRows(), firsts);
    }
}

TEST(SpreadPrintLayout, HeaderAndFooterTakeTheirRoom) {
    auto g = printGrid(100);
    // (841.89 - 72 - 20 - 60 - 40) / 20 = 32.5 -> 32 rows a page
    const SpreadPrintLayout L = layoutSpreadPrint(*g, halfInch(1, true), 60, 40);
    ASSERT_EQ(L.pageCount(), 4);
    EXPECT_EQ(L.firstRowOfPage(2), 33);
    EXPECT_EQ(L.firstRowOfPage(4), 97);
    EXPECT_DOUBLE_EQ(L.body.top(), 36 + 60);
}

TEST(SpreadPrintLayout, EmptyGridPrintsOnePageOfHeaders) {
    auto g = printGrid(0);
    const SpreadPrintLayout L = layoutSpreadPrint(*g, halfInch(1, true), 0, 0);
    ASSERT_EQ(L.pageCount(), 1);
    EXPECT_EQ(L.firstRowOfPage(1), -1);
    EXPECT_EQ(L.pages[0].colEnd - L.pages[0].colBegin, 3);
}

TEST(SpreadPrintLayout, WideGridGoesAcrossUnlessFitted) {
    auto g = printGrid(60, 12);
    for (int c = 1; c <= 12; ++c) g->setColWidth(c, 20);
    g->setColHidden(5, true);
    SpreadPrintSettings s = halfInch(1, true);

    const SpreadPrintLayout across = layoutSpreadPrint(*g, s, 0, 0);
    // Every printed column lies on exactly one column band, in order, and each band fits the width.
    std::vector<int> seen;
    int bands = 0;
    for (const auto& p : across.pages) {
        if (p.rowBegin != 0) continue;
        ++bands;
        double w = 0;
        for (int i = p.colBegin; i < p.colEnd; ++i) {
            seen.push_back(across.cols[size_t(i)]);
            w += across.colWidths[size_t(i)];
        }
        EXPECT_LE(w, across.body.width());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_GT(bands, 1);
    const int rowPages = 2;  // 60 rows at 37 a page
    EXPECT_EQ(across.pageCount(), bands * rowPages);
    // Down first, then across: the second page continues the rows of the first band.
    EXPECT_EQ(across.pages[1].colBegin, across.pages[0].colBegin);
    EXPECT_EQ(across.firstRowOfPage(2), 38);

    s.scalingMethod = 1;
    const SpreadPrintLayout fitted = layoutSpreadPrint(*g, s, 0, 0);
    EXPECT_LT(fitted.scale, 1.0);
    for (const auto& p : fitted.pages) EXPECT_EQ(p.colEnd - p.colBegin, 11);
    double sheet = 0;
    for (double w : fitted.colWidths) sheet += w;
    EXPECT_NEAR(sheet * fitted.scale, fitted.body.width(), 0.01);
    // Shrunk rows: more of them on a page.
    EXPECT_GT(fitted.firstRowOfPage(2) == -1 ? 61 : fitted.firstRowOfPage(2), 38);
}

TEST(SpreadPrintLayout, CellRangePrintsTheBlockOnly) {
    auto g = printGrid(100, 5);
    SpreadPrintSettings s = halfInch(1, true);
    s.printType = SpreadPrintType::CellRange;
    s.blockCol = 2;
    s.blockCol2 = 3;
    s.blockRow = 40;
    s.blockRow2 = 45;
    const SpreadPrintLayout L = layoutSpreadPrint(*g, s, 0, 0);
    EXPECT_EQ(L.cols, (std::vector<int>{2, 3}));
    EXPECT_EQ(L.rows, (std::vector<int>{40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(L.pageCount(), 1);
}

TEST(SpreadPrintLayout, MergedBlocksStartAgainOnEachPage) {
    auto g = printGrid(100, 3);
    const int cols = g->maxCols();
    for (int r = 1; r <= 100; ++r) {
        g->setText(1, r, r <= 50 ? QStringLiteral("GroupA") : QStringLiteral("GroupB"));
        g->setText(2, r, QStringLiteral("same"));
    }
    g->setColMerge(1, SpreadMerge::Always);
    g->setColMerge(2, SpreadMerge::Restricted);
    const SpreadPrintLayout L = layoutSpreadPrint(*g, halfInch(1, true), 0, 0);
    ASSERT_EQ(L.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const SpreadPrintPage& page = L.pages[size_t(p)];
        SCOPED_TRACE(p);
        EXPECT_FALSE(spreadPrintMergedWithAbove(*g, L, page, page.rowBegin, 1));
        EXPECT_FALSE(spreadPrintMergedWithAbove(*g, L, page, page.rowBegin, 2));
        EXPECT_TRUE(spreadPrintMergedWithAbove(*g, L, page, page.rowBegin + 1, 1));
    }
    // Row 51 starts GroupB on page 2: the restricted column starts again with it.
    const SpreadPrintPage& second = L.pages[1];
    const int at51 = int(std::find(L.rows.begin(), L.rows.end(), 51) - L.rows.begin());
    EXPECT_FALSE(spreadPrintMergedWithAbove(*g, L, second, at51, 1));
    EXPECT_FALSE(spreadPrintMergedWithAbove(*g, L, second, at51, 2));
    EXPECT_TRUE(spreadPrintMergedWithAbove(*g, L, second, at51 + 1, 2));
    // Column 3 does not merge.
    EXPECT_FALSE(spreadPrintMergedWithAbove(*g, L, second, second.rowBegin + 1, 3));
    EXPECT_EQ(g->maxCols(), cols);
}

TEST(SpreadPrintLayout, TheRowHeaderTakesTheCornerCaptionWhole) {
    auto g = printGrid(5);
    g->setText(0, 0, QStringLiteral("No"));
    SpreadPrintSettings s = halfInch(1, true);
    s.rowHeaders = true;
    const SpreadPrintLayout L = layoutSpreadPrint(*g, s, 0, 0);
    const QFontMetricsF fm(g->gridFont(), spreadPrintPointDevice());
    // one digit of row numbers, but the caption "No" is wider than a digit
    EXPECT_GT(fm.horizontalAdvance(QStringLiteral("No")), fm.horizontalAdvance(QLatin1Char('0')));
    EXPECT_GT(L.rowHeaderWidth, fm.horizontalAdvance(QStringLiteral("No")));
}
