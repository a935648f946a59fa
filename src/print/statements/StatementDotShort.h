#pragma once
// The short continuous forms: 10 lines (kind 6, with provisional remainders at the end), 11 and 15
// lines with the discount rate (kinds 5 and 29, recipient only) and the wide 18-line form (kind
// 24, up to column 147). One band set for the family.
#include "print/statements/StatementDotTables.h"
#include "print/statements/StatementLayouts.h"

namespace dotshort {
extern const dotform::HeaderText kHeader11[9];
extern const dotform::HeaderText kHeader10[14];
extern const dotform::HeaderText kHeader18[11];
extern const dotform::DetailCol kDetail11[8];
extern const dotform::DetailCol kDetail10[7];
extern const dotform::DetailCol kDetail18[9];
extern const dotform::FooterFigure kFooter11[8];
extern const dotform::FooterFigure kFooter15[3];
extern const dotform::FooterFigure kFooter10[4];
extern const dotform::FooterFigure kFooter18[3];
double detailY(int kind, int pageLine);
// The last column and line where the kind prints (kind 24 reaches column 147).
StatementFormReach formReach(int kind);
}  // namespace dotshort

class DotShortBands : public StatementBandSet {
public:
    explicit DotShortBands(int kind) : m_kind(kind) {}
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) override;
    void statementEnd(StatementPrintState& s, const StatementRow& row) override;

private:
    int m_kind;
};
