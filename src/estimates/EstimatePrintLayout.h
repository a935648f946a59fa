#pragma once
// The column layout and the pages of an estimate drawn on A4 paper (centimetres).
#include <QString>
#include <array>

// The nine printed columns: product name, specification, unit, quantity, unit price, supply
// amount, VAT, line total, line remark.
inline constexpr int kEstimatePrintCols = 9;
inline constexpr int kEstimateLinesPerPage = 20;

struct EstimateColumns {
    std::array<double, kEstimatePrintCols + 1> x{};  // left edges; x[9] the right edge 18.0
    std::array<double, kEstimatePrintCols> w{};      // widths, 0 for a column left out
    bool printed(int i) const { return w[size_t(i)] > 0; }
};

// Columns of grid width (in characters) below 4 are left out; the others share the 17.4 cm from
// x 0.6 to 18.0 in proportion to their widths, the rightmost one reaching 18.0. A hidden
// column is given as width 0.
EstimateColumns estimateColumnLayout(const std::array<double, kEstimatePrintCols>& gridWidths);

// Pages of an estimate of lines lines (one for none).
int estimatePageCount(int lines);
