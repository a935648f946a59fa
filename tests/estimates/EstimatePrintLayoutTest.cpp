// The columns of the printed estimate from the grid's widths, and its pages.
#include <gtest/gtest.h>

#include "estimates/EstimatePrintLayout.h"

namespace {
// The estimate grid's design widths of the nine printed columns.
constexpr std::array<double, 9> kDesign = {24, 18.87, 4, 8.25, 9, 10, 9, 10, 12};
// The sum of kDesign, kept by hand: the expected widths below divide by it, so it changes whenever
// a design width does.
constexpr double kDesignSum = 105.12;
}  // namespace

// With all nine columns printed, each gets its grid width times 17.4 / 105.12, so the first, 24
// wide, takes about 3.97 cm and the second starts near 4.57.
TEST(EstimateColumnLayout, DesignWidthsShareTheSeventeenPointFourCentimetresInProportion) {
    const EstimateColumns c = estimateColumnLayout(kDesign);
    EXPECT_DOUBLE_EQ(c.x[0], 0.6);
    EXPECT_DOUBLE_EQ(c.x[9], 18.0);
    double x = 0.6;
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(c.x[size_t(i)], x, 1e-9) << i;
        EXPECT_NEAR(c.w[size_t(i)], kDesign[size_t(i)] * 17.4 / kDesignSum, 1e-9) << i;
        EXPECT_TRUE(c.printed(i));
        x += c.w[size_t(i)];
    }
    EXPECT_NEAR(c.x[8] + c.w[8], 18.0, 1e-12);
}

TEST(EstimateColumnLayout, ColumnsNarrowerThanFourOrHiddenDropOutAndTheRestShare) {
    const struct {
        const char* what;
        std::array<double, 9> widths;
        // Indexes of the columns expected to be left out, counted from 0.
        std::vector<int> out;
    } cases[] = {
        {"specification narrowed", {24, 3.9, 4, 8.25, 9, 10, 9, 10, 12}, {1}},
        {"VAT and line total hidden", {24, 18.87, 4, 8.25, 9, 10, 0, 0, 12}, {6, 7}},
        {"remark hidden: the line total reaches the edge", {24, 18.87, 4, 8.25, 9, 10, 9, 10, 0}, {8}},
        {"unit at three and a half", {24, 18.87, 3.5, 8.25, 9, 10, 9, 10, 12}, {2}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Only the printed widths share the 17.4 cm: without the specification the total is 105.12
        // - 18.87 = 86.25, and the first column grows to about 4.84 cm.
        double total = 0;
        for (int i = 0; i < 9; ++i)
            if (std::find(k.out.begin(), k.out.end(), i) == k.out.end()) total += k.widths[size_t(i)];
        const EstimateColumns c = estimateColumnLayout(k.widths);
        int last = -1;
        for (int i = 0; i < 9; ++i) {
            const bool out = std::find(k.out.begin(), k.out.end(), i) != k.out.end();
            EXPECT_EQ(c.printed(i), !out) << i;
            if (out) {
                EXPECT_EQ(c.w[size_t(i)], 0) << i;
                // a left-out column takes no room: the next one starts where it would have
                if (i + 1 < 9) EXPECT_NEAR(c.x[size_t(i + 1)], c.x[size_t(i)], 1e-9) << i;
            } else {
                last = i;
                // The share is compared only where the next column is printed too; the last
                // printed column is held to the right edge after the loop instead.
                if (i + 1 < 9 && std::find(k.out.begin(), k.out.end(), i + 1) == k.out.end())
                    EXPECT_NEAR(c.w[size_t(i)], k.widths[size_t(i)] * 17.4 / total, 1e-9) << i;
            }
        }
        ASSERT_GE(last, 0);
        EXPECT_NEAR(c.x[size_t(last)] + c.w[size_t(last)], 18.0, 1e-12);
        // The tenth position is the frame's right edge, which stays at 18 even when column 8 is
        // left out.
        EXPECT_DOUBLE_EQ(c.x[9], 18.0);
    }
}

TEST(EstimateColumnLayout, AColumnOfExactlyFourStays) {
    std::array<double, 9> w = kDesign;
    // Set explicitly, so that the limit stays tested if the design width changes.
    w[2] = 4;
    EXPECT_TRUE(estimateColumnLayout(w).printed(2));
}

TEST(EstimatePageCount, TwentyLinesAPageAndOnePageForNone) {
    const int cases[][2] = {{0, 1}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {200, 10}, {201, 11}};
    for (const auto& c : cases) EXPECT_EQ(estimatePageCount(c[0]), c[1]) << c[0] << " lines";
}
