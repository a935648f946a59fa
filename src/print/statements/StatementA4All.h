#pragma once
// The A4 full-page statements (kinds 2, 3, 7, 8, 11, 18 to 21): 42 or 21 detail lines a page, on
// preprinted paper or with the empty form drawn. One band set for the family.
#include <QString>

#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementPrintHelpers.h"

namespace a4all {
// One header text: the record's column at a line and column; fit > 0 is a two-line fit.
struct HeaderItem {
    enum Who { Supplier, Recipient, RecipientNot18, Recipient18 };
    Who who;
    const char* column;  // "group" the customer's group, "charge" the person in charge
    double line, col;
    int size;
    bool bold;
    int fit;
};
extern const HeaderItem kHeader[20];
struct Field {
    double col;
    int width;
};
// Money columns: general and the D form (kind 21, with the line total).
struct MoneyColumns {
    Field price, amount, tax, total;
};
extern const MoneyColumns kMoney, kMoneyD;
inline constexpr int kRemarkBoxBytes = 94;
// The line of the previous balance ("전미수") and the points at the foot of the remarks box.
inline constexpr double kPrevBalanceLine = 62.2;
// Lines per page and the line of detail line k.
bool doubleLine(int kind);
double detailY(int kind, int k);
// The variant of the empty form; -1 when the kind draws none on this pass.
int formVariant(int kind, bool toPrinter, bool consumerPrice);
}  // namespace a4all

class A4AllBands : public StatementBandSet {
public:
    explicit A4AllBands(int kind);
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) override;
    void statementEnd(StatementPrintState& s, const StatementRow& row) override;
    void pageClosing(StatementPrintState& s) override;

private:
    void moneyColumns(StatementPrintState& s, const StatementRow& row, double y);

    int m_kind;
    bool m_firstTradeMark = true;
    bool m_printPoints = true;
    PageRemarkSlot m_slot;
};
