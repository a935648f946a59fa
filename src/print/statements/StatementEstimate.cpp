/*
 * Prints the estimate's values at fixed row and column positions, taking the customer, the current
 * line, the options and the running total from the shared print state.
 */
#include "print/statements/StatementEstimate.h"

#include "common/NumberFormat.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"
#include "print/statements/StatementLoop.h"

// Slots are two rows apart: pageLine 1 gives 26.5 and pageLine 20 gives 64.5, which has to stay
// equal to kTotalLine.
double estimate::lineY(int pageLine) { return 2 * pageLine + 24.5; }

void EstimateBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    prnSetFont(10, -1);
    if (s.set.printIssueDate == 1)
        prnText(14.5, 22, t.prnDate.left(4) + QString(8, QLatin1Char(' ')) + t.prnDate.mid(5, 2), 0, false);
    prnText(17.5, 12, s.customer.value(QStringLiteral("compname")).toString(), 12, true);
}

void EstimateBands::detailLine(StatementPrintState& s, const StatementRow&) {
    const StatementLineRecord& L = s.line;
    const double y = estimate::lineY(s.pageLine);
    prnSetFont(10, -1);
    prnTextField(y, 12, 39.5, L.name);
    prnTextField(y, 40, 56.5, L.spec);
    prnNumberField(y, 57, L.qtyText, 11);
    if (s.set.printPrice == 1)
        prnNumberField(y, 77, formatAmount(L.price, s.opt.priceDecimals, true, false), 11);
    if (s.set.printAmount == 1)
        prnNumberField(y, 94, formatAmount(L.total, s.opt.amountDecimals, true, false), 14);
}

void EstimateBands::statementEnd(StatementPrintState& s, const StatementRow& row) {
    // On a full page slot 20 already holds a detail line, so the break comes first or the total
    // would print over it. With 19 lines the total fits below them.
    if (s.pageLine == s.linesPerPage && s.pageBreak) s.pageBreak(row);
    prnSetFont(10, -1);
    prnText(estimate::kTotalLine, 12, QStringLiteral("[ 합 계 ]"), 0, false);
    prnNumberField(estimate::kTotalLine, 94, formatAmount(s.sumTotal, s.opt.amountDecimals, true, false), 14);
}
