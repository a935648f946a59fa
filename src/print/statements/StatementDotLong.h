#pragma once
// The continuous forms of 27 lines (kind 12, and kind 4 with boxes and pieces), of 46 lines (kind
// 14, with page subtotals and carried totals) and the preprinted A4 form of 30 lines (kind 27),
// which shares the 27-line detail line. One band set for the family.
#include "print/statements/StatementDotTables.h"
#include "print/statements/StatementLayouts.h"
#include "print/statements/StatementPrintHelpers.h"

namespace dotlong {
extern const dotform::HeaderText kHeader27[17];  // kind 27 prints the rows down to the addresses
inline constexpr int kHeader30Rows = 13;
extern const dotform::HeaderText kHeader46[17];
extern const dotform::DetailCol kDetail27Box[7];
extern const dotform::DetailCol kDetail27[6];
extern const dotform::DetailCol kDetail46[6];
extern const dotform::FooterFigure kFooter27Box[7];
extern const dotform::FooterFigure kFooter27[4];
extern const dotform::FooterFigure kFooter30[4];
extern const dotform::FooterFigure kFooter46[4];
extern const dotform::FooterFigure kSubtotals46[6];
// Kind 4's remark box: one text a page.
inline constexpr double kRemarkLine = 55.5, kRemarkCol = 24;
inline constexpr int kRemarkBytes = 80;
double detailY(int kind, int pageLine);
StatementFormReach formReach(int kind);
}  // namespace dotlong

class DotLongBands : public StatementBandSet {
public:
    explicit DotLongBands(int kind) : m_kind(kind) {}
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) override;
    void statementEnd(StatementPrintState& s, const StatementRow& row) override;
    void pageSubtotals(StatementPrintState& s) override;
    void pageClosing(StatementPrintState& s) override;

private:
    int m_kind;
    PageRemarkSlot m_slot;
};
