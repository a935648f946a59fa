#pragma once
// What the window-manager tests (suites named ...WmTest, label wm) need of the display they run
// on: the X platform, and a window manager that frames, places and activates the windows. Where
// either is missing such a test fails saying so, instead of passing on a platform where the
// faults it looks for never show.
#include <gtest/gtest.h>
#include <signal.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <string>

struct WindowManager {
    // Empty when windows are shown by a window manager on an X server, else what is missing.
    static std::string missing() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return "the platform is " + QGuiApplication::platformName().toStdString() + ", not xcb";
        QWidget probe;
        probe.resize(120, 60);
        probe.show();
        if (!QTest::qWaitForWindowExposed(&probe)) return "a window is never shown";
        // a window manager puts its frame around a new window
        if (!QTest::qWaitFor([&] { return probe.frameGeometry() != probe.geometry(); }, 5000))
            return "no window manager frames the windows";
        return {};
    }
};

// Base of a window-manager test suite.
struct WmTestBase : ::testing::Test {
    void SetUp() override { ASSERT_EQ(WindowManager::missing(), std::string()); }
};

// Holds the window manager still (SIGSTOP) until resumed or destroyed: a window shown meanwhile
// is neither framed nor placed by it, as on a busy PC where the window manager answers late.
class WindowManagerPause {
public:
    WindowManagerPause() {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_OPENBOX_PID")});
        if (xprop.waitForFinished(10000)) {
            const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
            m_pid = out.section(QLatin1Char('='), 1).trimmed().toInt();
        }
        if (m_pid > 0 && ::kill(m_pid, SIGSTOP) != 0) m_pid = 0;
    }
    ~WindowManagerPause() { resume(); }
    WindowManagerPause(const WindowManagerPause&) = delete;
    WindowManagerPause& operator=(const WindowManagerPause&) = delete;
    bool paused() const { return m_pid > 0; }
    void resume() {
        if (m_pid > 0) ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    int m_pid = 0;
};
