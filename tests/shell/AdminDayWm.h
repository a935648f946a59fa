#pragma once
// The administrator's new books and quiet main-window start (AdminDay.h) for a window-manager
// test suite, and how such a test writes a place on the screen.
#include <gtest/gtest.h>

#include <QRect>
#include <string>

#include "AdminDay.h"
#include "support/RecordingPresenter.h"
#include "support/WindowManager.h"

inline std::string placeText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Base of a suite: Base is ::testing::Test or a ::testing::TestWithParam<...>.
template <class Base = ::testing::Test>
struct AdminDayWmTest : Base {
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override {
        ASSERT_EQ(WindowManager::missing(), std::string());
        openAdminDay(folder);
    }
    void TearDown() override { mainDb().close(); }
};
