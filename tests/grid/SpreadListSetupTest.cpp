// Column set-up of the list windows' grids: headers and widths, and a column hidden
// into a neighbour's width and shown again.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "grid/SpreadListSetup.h"

TEST(SpreadListSetup, ColumnsGetTheirHeadersAndWidthsFromTheFirstColumnOn) {
    GridWindow w(2);
    setSpreadColumns(w.g(), {{"코드", 6.5}, {"상품명", 23}, {"규격", 15}}, 2);
    EXPECT_EQ(w.g().maxCols(), 4);
    EXPECT_EQ(w.g().getText(2, 0), QStringLiteral("코드"));
    EXPECT_EQ(w.g().getText(4, 0), QStringLiteral("규격"));
    EXPECT_DOUBLE_EQ(w.g().colWidth(2), 6.5);
    EXPECT_DOUBLE_EQ(w.g().colWidth(3), 23);
}

TEST(SpreadListSetup, HiddenColumnLendsItsWidthAndTakesItBack) {
    GridWindow w(4);
    SpreadGrid& g = w.g();
    setSpreadColumns(g, {{"A", 10}, {"B", 20}, {"C", 5}, {"D", 8}});
    struct Step {
        int col;
        bool hide;
        double widthOfB;
        bool hiddenA, hiddenC;
    };
    const Step steps[] = {
        {1, true, 30, true, false},                                  // A's width goes to B
        {1, true, 30, true, false},                                  // already hidden: nothing moves twice
        {3, true, 35, true, true},                                   // C too
        {1, false, 25, false, true},                                 // A shown: its width comes back
        {3, false, 20, false, false}, {3, false, 20, false, false},  // already shown
    };
    for (const Step& s : steps) {
        hideSpreadColumnInto(g, s.col, 2, s.hide);
        EXPECT_DOUBLE_EQ(g.colWidth(2), s.widthOfB);
        EXPECT_EQ(g.colHidden(1), s.hiddenA);
        EXPECT_EQ(g.colHidden(3), s.hiddenC);
    }
    EXPECT_DOUBLE_EQ(g.colWidth(1), 10);
    EXPECT_DOUBLE_EQ(g.colWidth(3), 5);
}
