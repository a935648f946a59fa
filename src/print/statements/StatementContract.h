#pragma once
// The sales contract (kind 26) on blank A4 paper, the whole job in centimetres: the form
// Prn_Form_Bovrak on every page, then the contract number, customer and delivery fields, twelve
// item rows, and the contract amount, deposit, remainder and consumer amount.
#include "print/statements/StatementBands.h"
#include "print/statements/StatementCmForms.h"

namespace contract {
inline constexpr double kRowTop = 7.6, kRowHeight = 0.76;
inline constexpr double kSealX = 6.4, kSealY = 20.5, kSealSize = 1.5;
extern const cmform::Table<cmform::Stroke> kStrokes;
extern const cmform::Table<cmform::Text> kTexts;
// The text line of item row n (1 to 12).
double rowY(int n);
}  // namespace contract

class ContractBands : public StatementBandSet {
public:
    void Prn_Form_Bovrak(const StatementPrintState& s);
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) override;
    void statementEnd(StatementPrintState& s, const StatementRow& row) override;
};
