#pragma once
// Four small statements on one A4 sheet (kind 25): the form Prn_Form_Tirel drawn in centimetres
// into the four quarters when a sheet begins, each statement in its quarter at the loop's
// offsets, at most 10 lines, with balances, the last receipt and the subtotal below.
#include "print/statements/StatementBands.h"
#include "print/statements/StatementCmForms.h"

namespace quarter {
// The quarters' origins on the sheet (cm): left-top, right-top, left-bottom, right-bottom.
inline constexpr double kOrigin[4][2] = {{0, 0}, {10.25, 0}, {0, 14.8}, {10.25, 14.8}};
extern const cmform::Table<cmform::Stroke> kCross, kQuarterStrokes;
extern const cmform::Table<cmform::Text> kQuarterTexts;
}  // namespace quarter

class QuarterBands : public StatementBandSet {
public:
    void Prn_Form_Tirel();
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) override;
};
