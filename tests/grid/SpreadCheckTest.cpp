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
    w.g().setCheck(2, 1, true);  // already ticked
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

TEST(SpreadCheck, KeysInACellEditorAreReportedOnlyWhenAsked) {
    GridWindow w(3, 2);
    w.g().setEditModePermanent(true);
    std::vector<int> downs;
    int enters = 0;
    QObject::connect(w.grid, &SpreadGrid::keyDown, [&](SpreadKey& k) {
        downs.push_back(k.key);
        if (k.key == Qt::Key_F4) k.consumed = true;
    });
    QObject::connect(w.grid, &SpreadGrid::keyPressed, [&](SpreadKey& k) { enters += k.key == 13; });
    w.g().setActiveCell(1, 1);
    w.g().startEdit();
    ASSERT_TRUE(w.g().isEditing());
    w.type("5");
    EXPECT_EQ(w.g().getText(1, 1), "5");
    EXPECT_EQ(enters, 0);
    downs.clear();
    w.g().setEditorKeysReported(true);
    w.g().setActiveCell(1, 2);
    ASSERT_TRUE(w.g().isEditing());
    w.key(Qt::Key_F4);
    EXPECT_TRUE(w.g().isEditing());  // consumed: the editor never saw it
    w.type("7");
    EXPECT_EQ(w.g().getText(1, 2), "7");
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(downs.front(), int(Qt::Key_F4));
    EXPECT_NE(std::find(downs.begin(), downs.end(), int(Qt::Key_Return)), downs.end());
}

TEST(SpreadCheck, MovingToAnotherRowWhileEditingLandsWhereAsked) {
    GridWindow w(4, 3);
    w.g().setEditModePermanent(true);
    w.g().setActiveCell(3, 3);
    ASSERT_TRUE(w.g().isEditing());
    w.g().setActiveCell(2, 1);  // the open editor is closed, the cursor does not move on
    EXPECT_EQ(w.g().activeCol(), 2);
    EXPECT_EQ(w.g().activeRow(), 1);
    w.type("9");  // Enter still moves on
    EXPECT_EQ(w.g().getText(2, 1), "9");
    EXPECT_EQ(w.g().activeCol(), 3);
}

TEST(SpreadCheck, LeavingAnEditedCellForAnotherControlKeepsTheFocusThere) {
    GridWindow w(3, 2);
    auto* other = new QLineEdit(&w.form);
    other->move(0, 485);
    other->show();
    w.g().setEditModePermanent(true);
    w.g().setActiveCell(1, 1);
    QApplication::processEvents();
    ASSERT_TRUE(w.g().isEditing());
    QTest::keyClick(w.editor(), '4');
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(w.g().getText(1, 1), "4");  // the typed text is kept
}
