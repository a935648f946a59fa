// The numbered places of the backup program's windows: each running window holds its own, the
// lowest free one, and every place stands wholly on the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <memory>

#include "WindowSlot.h"
#include "support/TempDir.h"

namespace {

TEST(WindowSlotTest, EachHolderTakesTheLowestFreeSlotUntilItLetsGo) {
    TestFolder folder;
    const QString run = folder.path(QStringLiteral("run"));
    auto first = std::make_unique<WindowSlot>(QStringLiteral("prog"), run);
    auto second = std::make_unique<WindowSlot>(QStringLiteral("prog"), run);
    const WindowSlot other(QStringLiteral("other"), run);  // another program's places are its own
    EXPECT_EQ(first->number(), 0);
    EXPECT_EQ(second->number(), 1);
    EXPECT_EQ(other.number(), 0);
    first.reset();
    const WindowSlot third(QStringLiteral("prog"), run);
    EXPECT_EQ(third.number(), 0);
}

// Slot 0 is centred; each next slot stands elsewhere while the screen has room for it, and at
// slot 0's place when it has none.
TEST(WindowSlotTest, EverySlotStandsWhollyOnTheScreenAndNextSlotsDiffer) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QSize size;
        bool room;
    } cases[] = {{QSize(480, 220), true}, {QSize(900, 700), true}, {room.size() - QSize(10, 30), false}};
    for (const auto& c : cases) {
        QWidget w;
        w.resize(c.size);
        const int bar = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
        placeInWindowSlot(&w, 0);
        const QPoint centre = w.pos() + QPoint(w.width() / 2, (w.height() + bar) / 2);
        EXPECT_LE((centre - room.center()).manhattanLength(), 2) << c.size.width();
        const QPoint centred = w.pos();
        QPoint before = w.pos();
        for (int slot = 1; slot < 80; ++slot) {
            SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " slot " << slot);
            placeInWindowSlot(&w, slot);
            EXPECT_TRUE(room.contains(QRect(w.pos(), w.size() + QSize(0, bar))));
            if (c.room)
                EXPECT_NE(w.pos(), before);
            else
                EXPECT_EQ(w.pos(), centred);
            before = w.pos();
        }
    }
}

}  // namespace
