// Check cells ticked from the program report the change as a click does, so a handler that
// counts ticks sees both; an unchanged tick and other cell kinds report nothing.
#include <gtest/gtest.h>

#include "GridFixture.h"

TEST(SpreadCheck, ATickFromTheProgramIsReportedAsAClick) {
    GridWindow w(3, 3);
    w.g().setCellType(2, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    std::vector<std::tuple<int, int, int>> clicks;
    QObject::connect(w.grid, &SpreadGrid::buttonClicked,
                     [&](int c, int r, int d) { clicks.emplace_back(c, r, d); });
    w.g().setCheck(2, 1, true);
    w.g().setCheck(2, 1, true);   // already ticked
    w.g().setCheck(2, 2, false);  // already unticked
    w.g().setCheck(2, 1, false);
    w.g().setCheck(3, 1, true);  // not a check cell
    w.g().setCheck(2, 9, true);  // no such row
    EXPECT_EQ(clicks, (std::vector<std::tuple<int, int, int>>{{2, 1, 1}, {2, 1, 0}}));
    EXPECT_EQ(w.g().getText(2, 1), "");
    EXPECT_EQ(w.g().getText(3, 1), "");
    w.g().setActiveCell(2, 3);
    w.key(Qt::Key_Space);  // the user's tick goes the same way
    EXPECT_EQ(clicks.back(), std::make_tuple(2, 3, 1));
    EXPECT_EQ(w.g().getText(2, 3), "1");
}
