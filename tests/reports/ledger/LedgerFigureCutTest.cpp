// The customer ledger of a customer who bought 1,234 of a product at a unit price of 9,876,543
// (amount 12,187,654,062, total and balance over 13,400,000,000), as the window lists it with its
// own column widths: the cells 단가, 공급가액, 합계액 and 잔액 of that line, as the grid's own cell
// painter draws them, read whole or marked as not whole ("###"), never with leading digits cut.
#include <gtest/gtest.h>

#include "LedgerWindowFixture.h"
#include "support/PaintedCell.h"

namespace {

struct LedgerFigureCut : LedgerWindowTest {};

TEST_F(LedgerFigureCut, AFigureIsShownWholeOrMarked) {
    line("sale", QStringLiteral("A0002"), QStringLiteral("2026-03-20"), QStringLiteral("P00001"), 1234,
         9876543);
    open();
    w->fbCust->setText(QStringLiteral("다라유통"));
    w->fbCust->setCode(QStringLiteral("A0002"));
    query();
    int row = -1;
    for (int r = 1; r <= g().maxRows() && row < 0; ++r)
        if (qRound64(at(ledgercol::Price, r)) == 9876543) row = r;
    ASSERT_GT(row, 0) << "the line of 9,876,543 is not listed";
    const struct {
        const char* name;
        int col;
    } cells[] = {{"단가", ledgercol::Price},
                 {"공급가액", ledgercol::Amount},
                 {"합계액", ledgercol::Total},
                 {"잔액", ledgercol::Balance}};
    for (const auto& c : cells) {
        const QString full = text(c.col, row);
        ASSERT_FALSE(full.isEmpty()) << c.name;
        const PaintedCell shown = paintedCell(g(), c.col, row);
        EXPECT_TRUE(shownWholeOrMarked(full, shown.text))
            << c.name << " " << full.toStdString() << " shown \"" << shown.text.toStdString() << '"';
    }
}

}  // namespace
