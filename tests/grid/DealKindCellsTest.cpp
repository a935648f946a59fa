// Provisional line kinds shown in the grid: numbers in parentheses that still read as numbers.
#include <gtest/gtest.h>

#include "grid/DealKindCells.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadTotals.h"

namespace {
// Builds a small grid for each test, marks cells of its first row by line kind, and checks both
// what the cells show and what number they still give. The second row is left unmarked, so it
// shows that neighbours are unaffected and supplies the figures that remain in the column sums.
// The enumerators are 1-based column numbers, and Note doubles as the column count.
enum { Qty = 1, Amount = 2, Tax = 3, Note = 4 };

// One row of number cells (quantity, amount, tax) and a text cell, then a total row.
struct Sheet {
    SpreadGrid g;
    Sheet() {
        g.setMaxCols(Note);
        g.setMaxRows(2);
        for (int c : {int(Qty), int(Amount), int(Tax)}) setNumberCell(g, c, 1, true, -1, true);
        g.setValue(Qty, 1, 12.5);
        g.setValue(Amount, 1, -1234.5);
        g.setValue(Tax, 1, 1000);
        g.setText(Note, 1, QStringLiteral("비고"));
        g.setValue(Qty, 2, 3);
        g.setValue(Amount, 2, 100);
        g.setValue(Tax, 2, 10);
    }
};
}  // namespace

TEST(DealKindCellsTest, ParenthesizedCellShowsItsTextInParenthesesAndStillGivesItsNumber) {
    Sheet s;
    parenthesizeCell(s.g, Amount, 1);
    EXPECT_EQ(s.g.getText(Amount, 1), QStringLiteral("(-1,234.5)"));
    // The cell is no longer a number cell, so its value has to be read back from the shown text.
    // The minus sign stays inside the parentheses: they mark the cell and do not negate it.
    EXPECT_EQ(s.g.cellType(Amount, 1).kind, SpreadCellKind::Edit);
    EXPECT_EQ(s.g.hAlign(Amount, 1), SpreadAlign::Right);
    EXPECT_DOUBLE_EQ(getSpreadCellValue(s.g, Amount, 1), -1234.5);
    // the neighbours keep their number format
    EXPECT_EQ(s.g.getText(Amount, 2), QStringLiteral("100.0"));
    EXPECT_TRUE(s.g.cellType(Amount, 2).isNumeric());
}

TEST(DealKindCellsTest, CellValueReadsSeparatorsAndParenthesesAndGivesZeroForText) {
    Sheet s;
    EXPECT_DOUBLE_EQ(getSpreadCellValue(s.g, Tax, 1), 1000);  // shown "1,000.0"
    EXPECT_DOUBLE_EQ(getSpreadCellValue(s.g, Note, 1), 0);
    // The grid has only two rows, so row 5 must give zero as well.
    EXPECT_DOUBLE_EQ(getSpreadCellValue(s.g, Note, 5), 0);  // outside the grid
}

TEST(DealKindCellsTest, LineKindsMarkTheirCells) {
    // Kind 0 changes nothing. Kind 1 touches only the quantity: parentheses from one function,
    // blue type from the other. Kind 2 puts the amounts in parentheses, and the quantity too when
    // marking. A quantity column of -1 means there is none, so column 1 stays plain while the
    // amounts are still handled.
    const struct {
        int kind;
        bool mark;  // markDealKindCells instead of parenthesizeDealKindCells
        int qtyCol;
        bool qtyParen, amountsParen, qtyBlue;
    } cases[] = {
        {0, false, Qty, false, false, false}, {1, false, Qty, true, false, false},
        {2, false, Qty, false, true, false},  {1, false, -1, false, false, false},
        {0, true, Qty, false, false, false},  {1, true, Qty, false, false, true},
        {2, true, Qty, true, true, false},    {2, true, -1, false, true, false},
    };
    for (const auto& c : cases) {
        Sheet s;
        if (c.mark)
            markDealKindCells(s.g, 1, c.kind, c.qtyCol, {Amount, Tax});
        else
            parenthesizeDealKindCells(s.g, 1, c.kind, c.qtyCol, {Amount, Tax});
        const std::string at = "kind " + std::to_string(c.kind) + (c.mark ? " mark" : " paren") +
                               " qty col " + std::to_string(c.qtyCol);
        EXPECT_EQ(s.g.getText(Qty, 1).startsWith(QLatin1Char('(')), c.qtyParen) << at;
        EXPECT_EQ(s.g.getText(Amount, 1).startsWith(QLatin1Char('(')), c.amountsParen) << at;
        EXPECT_EQ(s.g.getText(Tax, 1).startsWith(QLatin1Char('(')), c.amountsParen) << at;
        EXPECT_EQ(s.g.foreColor(Qty, 1) == QColor(0, 0, 255), c.qtyBlue) << at;
        // Whatever the marking, the number read must not change: "(12.5)" gives 12.5, not -12.5.
        EXPECT_DOUBLE_EQ(getSpreadCellValue(s.g, Qty, 1), 12.5) << at;
        EXPECT_DOUBLE_EQ(getSpreadCellValue(s.g, Amount, 1), -1234.5) << at;
        EXPECT_EQ(s.g.getText(Note, 1), QStringLiteral("비고")) << at;
    }
}

TEST(DealKindCellsTest, SumsOfAColumnLeaveParenthesizedCellsOut) {
    Sheet s;
    // Kind 2 here encloses the amount and tax of row 1 but not its quantity.
    parenthesizeDealKindCells(s.g, 1, 2, Qty, {Amount, Tax});
    addTotalRow(s.g, Note, true, QStringLiteral("[합 계]"), totalRowColor());
    for (int c : {int(Qty), int(Amount), int(Tax)}) setTotalSumFormula(s.g, c);
    s.g.recalc();
    // The total lands in row 3, below the two lines. Quantity adds both rows, 12.5 + 3 = 15.5,
    // while amount and tax count row 2 alone, 100 and 10.
    EXPECT_DOUBLE_EQ(s.g.getNumber(Qty, 3), 15.5);
    EXPECT_DOUBLE_EQ(s.g.getNumber(Amount, 3), 100);
    EXPECT_DOUBLE_EQ(s.g.getNumber(Tax, 3), 10);
}
