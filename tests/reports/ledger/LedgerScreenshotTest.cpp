// Pictures of both sides of the customer ledger, filled, into the folder named by
// ZORIM_SCREENSHOT_DIR (run under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QDir>

#include "LedgerWindowFixture.h"
#include "reports/stock/ScreenGrab.h"
#include "shell/Fonts.h"

namespace {

TEST_F(LedgerWindowTest, LedgerScreenshotOfBothSides) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    for (int side : {1, 0}) {
        open(side);
        query();
        ASSERT_GT(g().maxRows(), 0);
        ASSERT_TRUE(
            grabWindowPng(w.get(), QDir(dir).filePath(side == 1 ? QStringLiteral("ledger-sales.png")
                                                                : QStringLiteral("ledger-purchases.png"))));
    }
}

}  // namespace
