// A figure wider than its cell: drawn whole, in a smaller type down to a floor, or as "###" with
// the whole figure in its tip; never with digits cut off. A double-click on a column's border
// fits it to its widest figure.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include "GridFixture.h"
#include "grid/FigureFit.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadTotals.h"
#include "support/GridMouse.h"
#include "support/PaintedCell.h"

namespace {

enum class Shown { Whole, Smaller, Mark };

// The width in pixels a column needs to show text whole in the grid's type.
int needOf(SpreadGrid& g, const QString& text) {
    return int(std::ceil(QFontMetricsF(g.gridFont(), &g).horizontalAdvance(text))) + 5;
}

TEST(FigureFit, AFigureIsDrawnWholeSmallerOrMarkedAndItsTipShowsItWhole) {
    GridWindow w(2, 1);
    setNumberCell(w.g(), 1, 0, true);  // a number cell; column 2 is a text cell holding figures
    const struct Case {
        int col;
        const char* text;
        double share;  // of the width the figure needs in the grid's type
        Shown shown;
    } cases[] = {
        {1, "9,876,543", 1.0, Shown::Whole},
        {1, "-999,999,999,999", 1.0, Shown::Whole},
        {1, "12,187,654,062", 0.9, Shown::Smaller},
        {1, "-999,999,999,999", 0.85, Shown::Smaller},
        {1, "13,409,942,528", 0.45, Shown::Mark},
        {1, "-9,999,999", 0.3, Shown::Mark},
        {2, "(1,500)", 0.9, Shown::Smaller},
        {2, "107,401,500", 0.5, Shown::Mark},
        {2, "12.50%", 0.4, Shown::Mark},
    };
    const double points = w.g().gridFont().pointSizeF();
    ASSERT_GT(points * 0.85, kFigureFloorPoints);
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const std::string what = std::string(c.text) + " at " + std::to_string(c.share);
        w.g().setColumnWidth(c.col - 1, int(needOf(w.g(), text) * c.share));
        w.g().setText(c.col, 1, text);
        ASSERT_EQ(w.g().getText(c.col, 1), text) << what;
        const PaintedCell p = paintedCell(w.g(), c.col, 1);
        EXPECT_TRUE(shownWholeOrMarked(text, p.text)) << what << " shown " << p.text.toStdString();
        switch (c.shown) {
            case Shown::Whole:
                EXPECT_EQ(p.text, text) << what;
                EXPECT_DOUBLE_EQ(p.points, points) << what;
                break;
            case Shown::Smaller:
                EXPECT_EQ(p.text, text) << what;
                EXPECT_LT(p.points, points) << what;
                EXPECT_GE(p.points, kFigureFloorPoints) << what;
                break;
            case Shown::Mark: {
                EXPECT_TRUE(!p.text.isEmpty() && p.text.count(QLatin1Char('#')) == p.text.size())
                    << what << " shown " << p.text.toStdString();
                // the mark fills the cell: one more would not fit
                const QRect cell = w.g().visualRect(w.g().model()->index(0, c.col - 1));
                const qreal mark =
                    QFontMetricsF(w.g().gridFont(), &w.g()).horizontalAdvance(QLatin1Char('#'));
                EXPECT_GT((p.text.size() + 1) * mark, cell.width() - 4) << what;
                QHelpEvent tip(QEvent::ToolTip, cell.center(), w.g().viewport()->mapToGlobal(cell.center()));
                QApplication::sendEvent(w.g().viewport(), &tip);
                EXPECT_EQ(QToolTip::text(), text) << what;
                QToolTip::hideText();
                break;
            }
        }
    }
}

TEST(FigureFit, ADoubleClickOnAColumnsBorderFitsItToItsWidestFigureInAnyRow) {
    const int rows = 1500;  // more than a view measures by itself
    GridWindow w(2, rows);
    setNumberCell(w.g(), 1, 0, true);
    w.g().setColWidth(1, 6);
    for (int r = 1; r < rows; ++r) w.g().setValue(1, r, r);
    w.g().setValue(1, rows, -999999999999.0);
    const QString widest = QStringLiteral("-999,999,999,999");
    ASSERT_EQ(w.g().getText(1, rows), widest);
    int reported = 0;
    QObject::connect(&w.g(), &SpreadGrid::colWidthChanged, [&](int c1, int) { reported = c1; });
    QHeaderView* h = w.g().horizontalHeader();
    const QPoint border(h->sectionViewportPosition(0) + h->sectionSize(0) - 1, h->height() / 2);
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, border);
    EXPECT_EQ(reported, 1);
    EXPECT_GE(w.g().columnWidth(0), needOf(w.g(), widest));
    EXPECT_LE(w.g().columnWidth(0), needOf(w.g(), widest) + 2);
    const PaintedCell p = paintedCell(w.g(), 1, rows);
    EXPECT_EQ(p.text, widest);
    EXPECT_DOUBLE_EQ(p.points, w.g().gridFont().pointSizeF());
}

}  // namespace

namespace {

// Columns whose figures do not fit their own widths take the room the view leaves free, left
// to right as far as it goes; a column the user sized keeps his width; a column whose figures
// fit again goes back to its own width.
TEST(FigureFit, FigureColumnsTakeTheFreeRoomOfTheView) {
    GridWindow w(4, 3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form));
    for (int c = 1; c <= 4; ++c) {
        setNumberCell(w.g(), c, 0, true);
        w.g().setColWidth(c, 8);
    }
    const QString wide = QStringLiteral("-999,999,999,999");
    const int own = w.g().columnWidth(0), need = needOf(w.g(), wide);
    ASSERT_GT(need, own);
    dragColumnBorder(w.g(), 1, own + 2);  // the user's width
    for (int c = 1; c <= 4; ++c) w.g().setText(c, 1, QStringLiteral("-999999999999"));
    // room for two columns more than their own widths and a part of a third
    const int spare = 2 * (need - own) + (need - own) / 2;
    w.g().resize(w.g().width() - w.g().viewport()->width() + own + 2 + 3 * own + spare, w.g().height());
    EXPECT_EQ(paintedCell(w.g(), 2, 1).text, wide);
    const int widths[] = {own + 2, need, need, own + (need - own) / 2};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(w.g().columnWidth(c - 1), widths[c - 1]) << c;
        const PaintedCell p = paintedCell(w.g(), c, 1);
        EXPECT_TRUE(shownWholeOrMarked(wide, p.text)) << c << " shown " << p.text.toStdString();
        if (c == 2 || c == 3) EXPECT_DOUBLE_EQ(p.points, w.g().gridFont().pointSizeF()) << c;
    }
    EXPECT_DOUBLE_EQ(w.g().colWidth(2), 8);  // its own width is kept
    w.g().setText(2, 1, QStringLiteral("5"));
    paintedCell(w.g(), 2, 1);
    EXPECT_EQ(w.g().columnWidth(1), own);
    EXPECT_EQ(w.g().columnWidth(3), need);  // the room it left goes to the next
}

}  // namespace

namespace {

// A totals strip under its list keeps its columns under the list's as the list's figure
// columns widen and narrow again.
TEST(FigureFit, ATotalsStripKeepsItsColumnsUnderTheWidenedList) {
    GridWindow w(3, 2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form));
    for (int c = 1; c <= 3; ++c) {
        setNumberCell(w.g(), c, 0, true);
        w.g().setColWidth(c, 8);
    }
    auto* strip = new SpreadGrid(&w.form);
    strip->setGeometry(w.g().x(), w.g().geometry().bottom() + 1, w.g().width(), 40);
    strip->setMaxRows(1);
    setupTotalSheet(*strip, w.g(), 1);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form));
    const auto under = [&] {
        paintedCell(w.g(), 1, 1);
        paintedCell(*strip, 1, 1);
        for (int c = 0; c < 3; ++c)
            if (strip->columnViewportPosition(c) != w.g().columnViewportPosition(c) ||
                strip->columnWidth(c) != w.g().columnWidth(c))
                return false;
        return true;
    };
    const int own = w.g().columnWidth(1);
    w.g().setText(2, 1, QStringLiteral("-999999999999"));
    EXPECT_TRUE(under());
    EXPECT_GT(w.g().columnWidth(1), own);
    w.g().setText(2, 1, QStringLiteral("7"));
    EXPECT_TRUE(under());
    EXPECT_EQ(w.g().columnWidth(1), own);
}

}  // namespace
