// The frame the window manager states for a window of the program, read from the X server, and
// the program told when the window manager states a new one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/widgets/WindowFrame.h"
#include "support/WindowManager.h"

namespace {

// The window's frame property as the X server holds it (xprop asks the server), or "" unset.
QString frameProperty(const QWidget& w) {
    QProcess p;
    p.start(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(w.winId()), QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!p.waitForFinished(10000)) return {};
    const QString out = QString::fromLatin1(p.readAllStandardOutput());
    const qsizetype at = out.indexOf(QLatin1Char('='));
    return at < 0 ? QString() : out.mid(at + 1).trimmed();
}

// left, right, top, bottom as the property lists them
QMargins fromProperty(const QString& text) {
    const QStringList n = text.split(QLatin1Char(','));
    if (n.size() != 4) return {};
    return QMargins(n[0].trimmed().toInt(), n[2].trimmed().toInt(), n[1].trimmed().toInt(),
                    n[3].trimmed().toInt());
}

std::string marginsText(const std::optional<QMargins>& m) {
    if (!m) return "none";
    return QStringLiteral("%1,%2,%3,%4")
        .arg(m->left())
        .arg(m->top())
        .arg(m->right())
        .arg(m->bottom())
        .toStdString();
}

struct WindowFrameWmTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(WindowManager::missing(), std::string()); }
};

// A fixed-size window (no resize handle) has the frame the window manager put on the window.
TEST_F(WindowFrameWmTest, TheFrameIsTheOneTheWindowManagerStates) {
    QWidget w;
    w.setFixedSize(300, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QString stated;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(stated = frameProperty(w)).isEmpty(); }, 10000));
    const QMargins expected = fromProperty(stated);
    ASSERT_NE(expected, QMargins()) << stated.toStdString();
    EXPECT_EQ(marginsText(windowManagerFrame(&w)), marginsText(expected)) << stated.toStdString();
}

// A new frame stated for the window reaches the watcher, and is the one then read.
TEST_F(WindowFrameWmTest, ANewFrameReachesTheWatcher) {
    QWidget w;
    w.setFixedSize(300, 200);
    int told = 0;
    std::optional<QMargins> seen;
    watchWindowManagerFrame(&w, [&] {
        ++told;
        seen = windowManagerFrame(&w);
    });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frameProperty(w).isEmpty(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 10000)) << "the framing was not told";
    // every side different: left 3, right 4, top 5, bottom 6
    QProcess set;
    set.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(w.winId()), QStringLiteral("-f"),
               QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("32c"), QStringLiteral("-set"),
               QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("3,4,5,6")});
    ASSERT_TRUE(set.waitForFinished(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen == QMargins(3, 5, 4, 6); }, 10000)) << marginsText(seen);
}

}  // namespace
