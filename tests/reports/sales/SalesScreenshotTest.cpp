// Pictures of the analysis window of both sides with the by-date tab queried, into
// ZORIM_SCREENSHOT_DIR (run under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QDir>

#include "../stock/ScreenGrab.h"
#include "SalesWindowFixture.h"

TEST_F(SalesWindowTest, SalesScreenshotOfBothSides) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    line("buy", {"B01", "2026-03-05", "K1", "P2", 7, 500});
    for (int side : {1, 0}) {
        open(side);
        w->cmb1SumType->setCurrentIndex(0);
        query();
        ASSERT_TRUE(grabWindowPng(w.get(), QDir(dir).filePath(side ? QStringLiteral("analysis-sale.png")
                                                                   : QStringLiteral("analysis-buy.png"))));
    }
}
