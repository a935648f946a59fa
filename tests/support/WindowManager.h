#pragma once
// What the window-manager tests (suites named ...WmTest, label wm) need of the display they run
// on: the X platform, and a window manager that frames, places and activates the windows. Where
// either is missing such a test fails saying so, instead of passing on a platform where the
// faults it looks for never show.
#include <gtest/gtest.h>

#include <QGuiApplication>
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
