// The frame the window manager states for a window of the program, read from the X server, and
// the program told when the window manager states a new one.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cstdlib>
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

// States a frame for the window as a window manager does (left, right, top, bottom).
bool stateFrame(const QWidget& w, const QString& sides) {
    QProcess set;
    set.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(w.winId()), QStringLiteral("-f"),
               QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("32c"), QStringLiteral("-set"),
               QStringLiteral("_NET_FRAME_EXTENTS"), sides});
    return set.waitForFinished(10000) && set.exitCode() == 0;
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
    ASSERT_TRUE(stateFrame(w, QStringLiteral("3,4,5,6")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen == QMargins(3, 5, 4, 6); }, 10000)) << marginsText(seen);
}

// The X server's notices of a new frame property, per window, seen where the watcher sees them
// (the program's native events).
class FrameNotices : public QAbstractNativeEventFilter {
public:
    FrameNotices() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        m_c = x11 ? x11->connection() : nullptr;
        if (m_c) {
            static const char name[] = "_NET_FRAME_EXTENTS";
            xcb_intern_atom_reply_t* r =
                xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof(name) - 1, name), nullptr);
            if (r) m_atom = r->atom;
            std::free(r);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameNotices() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (m_atom != XCB_ATOM_NONE && property->atom == m_atom) ++of[property->window];
        return false;
    }
    int count(const QWidget& w) const { return of.value(xcb_window_t(w.internalWinId())); }
    QHash<xcb_window_t, int> of;

private:
    xcb_connection_t* m_c = nullptr;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
};

// Another window's new frame does not reach the watcher of this one: the watcher is told once for
// each notice of this window's frame the X server sends, and never for the other window's.
TEST_F(WindowFrameWmTest, AnotherWindowsFrameDoesNotReachTheWatcher) {
    QWidget w, other;
    for (QWidget* x : {&w, &other}) x->setFixedSize(300, 200);
    FrameNotices notices;
    int told = 0;
    watchWindowManagerFrame(&w, [&] { ++told; });
    w.show();
    other.show();
    for (QWidget* x : {&w, &other}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(x));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frameProperty(*x).isEmpty(); }, 10000));
    }
    const int otherBefore = notices.count(other);
    ASSERT_TRUE(stateFrame(other, QStringLiteral("11,12,13,14")));
    ASSERT_TRUE(stateFrame(w, QStringLiteral("7,8,9,10")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count(other) > otherBefore; }, 10000));
    // the calls queued for the notices seen so far
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(notices.count(w), 0);
    EXPECT_EQ(told, notices.count(w)) << "of " << notices.count(other) << " notices of the other window";
    EXPECT_EQ(fromProperty(frameProperty(other)), QMargins(11, 13, 12, 14));
}

}  // namespace
