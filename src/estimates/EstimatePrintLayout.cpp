/*
 * Shares the printed width among the visible grid columns and counts the pages.
 */
#include "estimates/EstimatePrintLayout.h"

namespace {
constexpr double kLeft = 0.6, kRight = 18.0, kShared = 17.4, kNarrowest = 4;
}  // namespace

EstimateColumns estimateColumnLayout(const std::array<double, kEstimatePrintCols>& gridWidths) {
    EstimateColumns c;
    double total = 0;
    for (double g : gridWidths)
        if (g >= kNarrowest) total += g;
    c.x[0] = kLeft;
    c.x[kEstimatePrintCols] = kRight;
    double x = kLeft;
    for (int i = 1; i <= kEstimatePrintCols; ++i) {
        const double g = gridWidths[size_t(i - 1)];
        // A hidden column gets width 0 and the same left edge as its neighbour. Widths 20 and 10
        // alone give 11.6 and 5.8 cm. If no column reaches 4, total is 0 but this division is
        // never made.
        if (g >= kNarrowest) {
            const double w = g * kShared / total;
            c.w[size_t(i - 1)] = w;
            x += w;
            if (i < kEstimatePrintCols) c.x[size_t(i)] = x;
        } else {
            if (i < kEstimatePrintCols) c.x[size_t(i)] = c.x[size_t(i - 1)];
            c.w[size_t(i - 1)] = 0;
        }
    }
    // Stretches the last visible column to exactly 18.0, which removes any rounding left from the
    // sums.
    for (int i = kEstimatePrintCols - 1; i >= 0; --i)
        if (c.w[size_t(i)] > 0) {
            c.w[size_t(i)] = kRight - c.x[size_t(i)];
            break;
        }
    return c;
}

// 20 lines give 19 / 20 + 1 = 1 page, 21 give 2.
int estimatePageCount(int lines) { return lines <= 0 ? 1 : (lines - 1) / kEstimateLinesPerPage + 1; }
