/*
 * Maps each kind to a factory for its bands and works out the paper size of the print document.
 * Form positions come in columns and lines, and are converted here at 15 columns and 6 lines to
 * the inch. The kind lists steer both the band class and the paper, so moving a kind to another
 * list can change both.
 */
#include "print/statements/StatementLayouts.h"

#include "print/statements/StatementA4All.h"
#include "print/statements/StatementA4Half.h"
#include "print/statements/StatementContract.h"
#include "print/statements/StatementDotLong.h"
#include "print/statements/StatementDotShort.h"
#include "print/statements/StatementEstimate.h"
#include "print/statements/StatementOwnForms.h"
#include "print/statements/StatementQuarter.h"
#include "print/statements/StatementReceipt.h"

std::map<int, StatementBandFactory> builtInStatementLayouts() {
    std::map<int, StatementBandFactory> m;
    // The lambda takes kind by value, because it runs after the loop variable is gone. Each call
    // makes a new band set, and a kind assigned twice would keep the later factory.
    for (int kind : kA4HalfKinds) m[kind] = [kind] { return std::make_unique<A4HalfBands>(kind); };
    for (int kind : kA4AllKinds) m[kind] = [kind] { return std::make_unique<A4AllBands>(kind); };
    for (int kind : kReceiptKinds) m[kind] = [kind] { return std::make_unique<ReceiptBands>(kind); };
    for (int kind : kDotLongKinds) m[kind] = [kind] { return std::make_unique<DotLongBands>(kind); };
    for (int kind : kDotShortKinds) m[kind] = [kind] { return std::make_unique<DotShortBands>(kind); };
    for (int kind : kOwnFormKinds) m[kind] = [kind] { return std::make_unique<OwnFormBands>(kind); };
    m[17] = [] { return std::make_unique<EstimateBands>(); };
    m[25] = [] { return std::make_unique<QuarterBands>(); };
    m[26] = [] { return std::make_unique<ContractBands>(); };
    return m;
}

namespace {
template <size_t N>
bool among(const int (&kinds)[N], int kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}
// Room right of the last column for its text, and below the last line.
constexpr double kRightRoomInches = 1.5, kBottomRoomLines = 2;
constexpr double kRollWidthInches = 80 / 25.4;
// The continuous paper's usual length.
constexpr double kFormLengthInches = 11;
}  // namespace

int receiptRows(int kind, int lines, bool twoRows) {
    // header, the lines, the footer's rows (kind 9: rule, seven figures, rule, time, account)
    const int footer = kind == 9 ? 12 : 9;
    // With 5 lines at two rows each, the lines take 10 rows; kind 9 adds 12 below them and kind 13
    // adds 9, both on top of the header's height.
    return (kind == 9 ? receipt::kTopA : receipt::kTopB) + lines * (twoRows ? 2 : 1) + footer;
}

PrnPageSize statementPageSize(int kind, double marginLeft, double marginTop, int statementRows) {
    // Only the roll depends on statementRows: 40 rows and a top margin of 0.5 give 0.5 + 42 / 6 =
    // 7.5 inches.
    if (among(kReceiptKinds, kind))
        return PrnPageSize::printerPaper(
            QSizeF(kRollWidthInches, marginTop + (statementRows + kBottomRoomLines) / 6));
    StatementFormReach reach{};
    // Kind 27 shares the bands of the long forms but is left out here, so it falls through to A4.
    if (among(kDotLongKinds, kind) && kind != 27)
        reach = dotlong::formReach(kind);
    else if (among(kDotShortKinds, kind))
        reach = dotshort::formReach(kind);
    else
        return PrnPageSize::a4();
    // A last column of 120 and a left margin of 0.5 give 0.5 + 8 + 1.5 = 10 inches. Narrower forms
    // stay at 8.5, and shorter ones at 11 inches of height.
    const double width = std::max(8.5, marginLeft + reach.column / 15 + kRightRoomInches);
    const double height = std::max(kFormLengthInches, marginTop + (reach.line + kBottomRoomLines) / 6);
    return PrnPageSize::printerPaper(QSizeF(width, height));
}
