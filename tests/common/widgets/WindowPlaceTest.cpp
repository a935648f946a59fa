#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"

namespace {
TEST(WindowPlace, PlaceNearControlAndMinimumSize) {
    QWidget host;
    host.setGeometry(100, 100, 400, 300);
    auto* edit = new QLineEdit(&host);
    edit->setGeometry(50, 40, 120, 20);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QWidget popup;
    popup.resize(200, 100);
    placeFormNearControl(&popup, edit, 1, 3, 0, 0);
    const QPoint c = edit->mapToGlobal(QPoint(0, 0));
    popup.show();  // its frame, once drawn, ends at the control's right edge
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    EXPECT_EQ(popup.frameGeometry().right() + 1, c.x() + edit->width());
    EXPECT_EQ(popup.pos().y(), c.y() + edit->height());
    placeFormNearControl(&popup, edit, 0, 6, 150, 300);  // dx, dy in twips: 10 and 20 pixels
    EXPECT_EQ(popup.pos(), c + QPoint(10, 20));

    QWidget small;
    small.resize(3000 / 15, 6000 / 15);
    small.show();
    EXPECT_TRUE(canResizeForm(&small));
    EXPECT_EQ(small.size(), QSize(4635 / 15, 6000 / 15));
    small.showMinimized();
    EXPECT_FALSE(canResizeForm(&small));
}

TEST(WindowPlace, APlacedWindowIsMovedUpOrLeftJustEnoughToBeOnTheScreen) {
    // a window of its own below a control near the bottom of a user's 1600x1000 screen
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget host;
    host.setGeometry(screen.left() + 100, screen.bottom() - 150, 400, 120);
    auto* edit = new QLineEdit(&host);
    edit->setGeometry(50, 40, 120, 20);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_NE(host.frameGeometry(), host.geometry());  // framed, as by a window manager
    QWidget form;
    form.resize(300, 497);
    placeFormNearControl(&form, edit, 0, 3);
    EXPECT_EQ(form.x(), edit->mapToGlobal(QPoint(0, 0)).x());  // the left edge kept
    // not framed yet: placed so that it is on the screen once its frame is drawn
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.frameGeometry().bottom(), screen.bottom());  // up just as far as needed
    placeFormNearControl(&form, edit, 0, 6, (screen.width() + 100) * 15, 0);
    EXPECT_EQ(form.frameGeometry().right(), screen.right());

    // an MDI child stays inside its area; a window that fits keeps its place
    QMdiArea area;
    area.resize(1600, 1000);
    area.show();
    auto* child = new QWidget;
    child->resize(600, 497);
    QMdiSubWindow* frame = addMdiChild(&area, child);
    frame->show();
    auto* anchor = new QLineEdit(area.viewport());
    anchor->setGeometry(200, 693 - 20, 100, 20);
    anchor->show();
    placeFormNearControl(child, anchor, 0, 3);
    EXPECT_EQ(frame->geometry().bottom(), area.viewport()->rect().bottom());
    EXPECT_EQ(frame->x(), 200);
    anchor->move(200, 100);
    placeFormNearControl(child, anchor, 0, 3);
    EXPECT_EQ(frame->pos(), QPoint(200, 120));
}
}  // namespace
