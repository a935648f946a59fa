#pragma once
// The A4 estimate (kind 17) on preprinted paper: year and month, the customer, 20 double-spaced
// lines and the total in the last line slot, after a page break when the page is full.
#include "print/statements/StatementBands.h"

namespace estimate {
inline constexpr double kTotalLine = 64.5;  // the twentieth line slot
double lineY(int pageLine);
}  // namespace estimate

class EstimateBands : public StatementBandSet {
public:
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState&, double, double) override {}
    void statementEnd(StatementPrintState& s, const StatementRow& row) override;
};
