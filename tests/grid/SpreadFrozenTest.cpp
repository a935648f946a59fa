// Frozen rows and columns stay in view while the grid scrolls.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>

#include "GridFixture.h"

namespace {

// The grid cell a person sees at a point of the grid: through whichever view draws there.
struct SeenCell {
    // Both numbers count from 1 as in the grid's API, so 0, 0 stands for no cell at that point.
    int col = 0, row = 0;
};

// childAt() gives the topmost, deepest widget, which over cells is the viewport of the view
// drawing there, either the grid or a frozen overlay. Its parent is then the table view to ask.
SeenCell seenAt(SpreadGrid& g, QPoint p) {
    QWidget* w = g.childAt(p);
    auto* view = w ? qobject_cast<QTableView*>(w->parentWidget()) : nullptr;
    // Headers are no QTableView, and other children of a table view, such as its corner button,
    // are not its viewport. Both end as no cell.
    if (!view || w != view->viewport()) return {};
    // indexAt() wants coordinates of that view's viewport, so the point is mapped out of the grid
    // first.
    const QModelIndex i = view->indexAt(w->mapFrom(&g, p));
    return i.isValid() ? SeenCell{i.column() + 1, i.row() + 1} : SeenCell{};
}

struct Frozen : ::testing::Test {
    GridWindow w{8, 60};
    void SetUp() override {
        for (int r = 1; r <= 60; ++r)
            for (int c = 1; c <= 8; ++c) w.g().setText(c, r, QString("%1-%2").arg(c).arg(r));
        // The sideways tests need columns too wide to fit together. Without a range to scroll, the
        // horizontal bar would hold any value set at 0.
        w.g().setColWidth(-1, 20);
        QApplication::processEvents();
    }
    // A point inside the data area: the n-th row (0-based) and the given x offset from the data's left edge.
    QPoint rowPoint(int n, int x = 5) const {
        SpreadGrid& g = *w.grid;
        const int top = g.frameWidth() + g.horizontalHeader()->height();
        const int rowH = g.verticalHeader()->defaultSectionSize();
        return QPoint(g.frameWidth() + g.verticalHeader()->width() + x, top + n * rowH + rowH / 2);
    }
    void scrollDown(int rows) {
        w.g().verticalScrollBar()->setValue(rows);
        QApplication::processEvents();
    }
};

TEST_F(Frozen, TopRowsStayInViewWhileTheRestScrolls) {
    w.g().setRowsFrozen(2);
    EXPECT_EQ(w.g().rowsFrozen(), 2);
    scrollDown(30);
    EXPECT_EQ(seenAt(w.g(), rowPoint(0)).row, 1);
    EXPECT_EQ(seenAt(w.g(), rowPoint(1)).row, 2);
    const SeenCell below = seenAt(w.g(), rowPoint(2));
    EXPECT_GT(below.row, 30);
    EXPECT_EQ(seenAt(w.g(), rowPoint(3)).row, below.row + 1);
    // sideways the frozen rows scroll with the grid
    w.g().horizontalScrollBar()->setValue(3);
    QApplication::processEvents();
    EXPECT_EQ(seenAt(w.g(), rowPoint(0)).col, seenAt(w.g(), rowPoint(2)).col);
    EXPECT_GT(seenAt(w.g(), rowPoint(0)).col, 1);

    // Unfreezing must uncover the scrolled rows at once, with no further scrolling to trigger it.
    w.g().setRowsFrozen(0);
    QApplication::processEvents();
    EXPECT_GT(seenAt(w.g(), rowPoint(0)).row, 30);
}

TEST_F(Frozen, ClickOnAFrozenRowMakesItActive) {
    w.g().setRowsFrozen(3);
    scrollDown(40);
    QWidget* target = w.g().childAt(rowPoint(1));
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(w.grid, rowPoint(1)));
    EXPECT_EQ(w.g().activeRow(), 2);
    EXPECT_EQ(w.g().activeCol(), 1);
}

TEST_F(Frozen, MovingUpBringsTheRowOutFromUnderTheFrozenRows) {
    w.g().setRowsFrozen(2);
    w.g().setActiveCell(1, 40);
    QApplication::processEvents();
    // A row behind the overlay is inside the viewport as far as Qt knows, so plain scrolling would
    // leave it covered. The active row's top must stay at or below the height of the two frozen
    // rows on every step, from 40 up to 10.
    const int cover = 2 * w.g().verticalHeader()->defaultSectionSize();
    for (int i = 0; i < 30; ++i) {
        w.key(Qt::Key_Up);
        ASSERT_GE(w.g().rowViewportPosition(w.g().activeRow() - 1), cover) << w.g().activeRow();
    }
    EXPECT_EQ(w.g().activeRow(), 10);
}

TEST_F(Frozen, HiddenFrozenRowIsLeftOut) {
    w.g().setRowHiddenFlag(1, true);
    w.g().setRowsFrozen(2);
    scrollDown(30);
    EXPECT_EQ(seenAt(w.g(), rowPoint(0)).row, 2);
    EXPECT_GT(seenAt(w.g(), rowPoint(1)).row, 30);
}

TEST_F(Frozen, RowsAndColumnsTogetherKeepTheCornerCells) {
    w.g().setRowsFrozen(1);
    w.g().setColsFrozen(1);
    scrollDown(30);
    w.g().horizontalScrollBar()->setValue(4);
    QApplication::processEvents();
    const int colW = w.g().columnWidth(0);
    const SeenCell corner = seenAt(w.g(), rowPoint(0));
    EXPECT_EQ(corner.col, 1);
    EXPECT_EQ(corner.row, 1);
    const SeenCell leftBelow = seenAt(w.g(), rowPoint(1));
    EXPECT_EQ(leftBelow.col, 1);
    EXPECT_GT(leftBelow.row, 30);
    const SeenCell topRight = seenAt(w.g(), rowPoint(0, colW + 5));
    EXPECT_EQ(topRight.row, 1);
    EXPECT_GT(topRight.col, 2);
    // The part that scrolls both ways must share its column with the frozen row above and its row
    // with the frozen column beside it, or the views have drifted apart.
    const SeenCell rest = seenAt(w.g(), rowPoint(1, colW + 5));
    EXPECT_EQ(rest.col, topRight.col);
    EXPECT_EQ(rest.row, leftBelow.row);
}

TEST_F(Frozen, MouseOnAFrozenColumnActsAsOnTheRest) {
    w.g().setColsFrozen(2);
    w.g().horizontalScrollBar()->setValue(4);
    QApplication::processEvents();
    const int colW = w.g().columnWidth(0);
    QSignalSpy dbl(w.grid, &SpreadGrid::dblClick);
    QSignalSpy right(w.grid, &SpreadGrid::rightClicked);
    QSignalSpy clicked(w.grid, &SpreadGrid::cellClicked);
    struct Case {
        int x;        // from the data's left edge
        bool frozen;  // drawn by the frozen overlay
    };
    // With equal column widths, colW + 5 falls in the second frozen column and 3 * colW + 5 lies
    // past both frozen ones. The same checks then run on the overlay and on the grid itself.
    for (const Case& c : {Case{colW + 5, true}, Case{3 * colW + 5, false}}) {
        dbl.clear();
        right.clear();
        clicked.clear();
        const QPoint p = rowPoint(2, c.x);
        const SeenCell seen = seenAt(w.g(), p);
        QWidget* target = w.g().childAt(p);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target != w.g().viewport(), c.frozen);
        if (c.frozen) {
            EXPECT_EQ(seen.col, 2);
        }
        const QPoint local = target->mapFrom(w.grid, p);
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
        // Exactly one: a double click handled by the overlay and passed on to the grid as well
        // would count twice.
        ASSERT_EQ(dbl.count(), 1) << c.x;
        EXPECT_EQ(dbl[0][0].toInt(), seen.col);
        EXPECT_EQ(dbl[0][1].toInt(), seen.row);
        // A simulated double click also sends ordinary presses, so the number of cellClicked
        // signals is left open.
        EXPECT_GE(clicked.count(), 1);
        EXPECT_EQ(w.g().activeCol(), seen.col);
        EXPECT_EQ(w.g().activeRow(), seen.row);
        QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, local);
        ASSERT_EQ(right.count(), 1) << c.x;
        EXPECT_EQ(right[0][0].toInt(), seen.col);
        EXPECT_EQ(right[0][1].toInt(), seen.row);
    }
}

}  // namespace
