// Pictures of the stock windows, filled, into the folder named by
// ZORIM_SCREENSHOT_DIR (run under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include "InvnWindowFixture.h"
#include "ScreenGrab.h"
#include "reports/stock/FrmRPT_InvnFast.h"
#include "reports/stock/FrmRPT_invnedit.h"
#include "reports/stock/FrmRPT_safeInvn.h"
#include "reports/stock/FrmRPT_todayInvn.h"
#include "shell/Fonts.h"

namespace {

TEST_F(InvnWindowTest, StockScreenshotOfBothWindows) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    // Skipping comes before any setup, so an ordinary run leaves the books as seeded and writes no
    // picture.
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    // The adjustments go in before the windows are queried, one raising and one lowering the
    // stock, so the pictures show both signs.
    adjustment(QStringLiteral("2026-03-10"), QStringLiteral("P00001"), 5);
    adjustment(QStringLiteral("2026-03-11"), QStringLiteral("P00002"), -3, 1, 2, 50, QStringLiteral("파손"));
    open();
    // Clicked before the query, so the rows are filled with this choice already made.
    click(w->chkPrice);
    query();
    // The folder has to exist: saving does not create it, and a failed save fails the test.
    ASSERT_TRUE(grabWindowPng(w.get(), QDir(dir).filePath(QStringLiteral("stock-invn.png"))));
    FrmRPT_invnedit list;
    list.show();
    setPeriod(list.hmDate, "2026-03-01", "2026-03-31");
    choose(list.hcmbSHouse, 0);
    list.query();
    ASSERT_TRUE(grabWindowPng(&list, QDir(dir).filePath(QStringLiteral("stock-invnedit.png"))));
}

}  // namespace

namespace {

TEST_F(StockWindowTest, StockScreenshotOfTheDirectLists) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    // 50 lies above what office 1 holds of its stocked products: 30 + 10 - 4 = 36 of P00001, 20 of
    // P00002 and none of P00003. All three fall short for the safety-stock picture.
    exec(QStringLiteral("UPDATE product_d SET safeqnt = 50 WHERE ocode = 1"));
    FrmRPT_todayInvn today;
    ASSERT_TRUE(showActive(&today));
    setPeriod(today.hmDate, "2026-03-01", "2026-03-31");
    choose(today.hcmbBPlace, 0);
    choose(today.hcmbSHouse, 0);
    today.query();
    ASSERT_TRUE(grabWindowPng(&today, QDir(dir).filePath(QStringLiteral("stock-todayinvn.png"))));
    // The windows stay open side by side until the test ends; each is grabbed right after its own
    // query.
    FrmRPT_safeInvn safe;
    ASSERT_TRUE(showActive(&safe));
    safe.query();
    ASSERT_TRUE(grabWindowPng(&safe, QDir(dir).filePath(QStringLiteral("stock-safeinvn.png"))));
    FrmRPT_InvnFast fast;
    ASSERT_TRUE(showActive(&fast));
    choose(fast.hcmbBPlace, 0);
    fast.query();
    ASSERT_TRUE(grabWindowPng(&fast, QDir(dir).filePath(QStringLiteral("stock-invnfast.png"))));
}

}  // namespace
