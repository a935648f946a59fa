// Pictures of the three lists, filled, into the folder named by ZORIM_SCREENSHOT_DIR (run under
// Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QDir>

#include "OtherReportFixture.h"
#include "reports/other/FrmRPT_NoSaleList.h"
#include "reports/other/FrmRPT_lastprice.h"
#include "reports/other/FrmRPT_spec_price.h"
#include "reports/stock/ScreenGrab.h"
#include "shell/Fonts.h"

namespace {

// Each report goes through the same path: show the window, set its period, press F5, then save the
// picture. The windows have to be really shown, as the grab takes what is on them.
TEST_F(OtherReportTest, OtherScreenshotOfTheThreeLists) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    special("special_price", "P00001", "A1", 1, 950, "2026-02-01");
    special("special_price", "P00002", "A5", 1, 700, "2026-03-01");
    // The unique_ptr takes over the window, so it is deleted when the lambda returns, after a
    // failed check too. An ASSERT here leaves only the lambda, so the next window is still shot.
    auto shoot = [&](ReportFrame* w, const char* file, HCTerm* t, const char* from, const char* to) {
        std::unique_ptr<ReportFrame> keep(w);
        ASSERT_TRUE(showActive(w));
        setPeriod(t, from, to);
        QTest::keyClick(w, Qt::Key_F5);
        // An empty list would still give a picture, so the rows are checked before the grab.
        ASSERT_GT(w->spList->maxRows(), 0) << file;
        ASSERT_TRUE(grabWindowPng(w, QDir(dir).filePath(QLatin1String(file))));
    };
    auto* dormant = new FrmRPT_NoSaleList;
    shoot(dormant, "other-dormant.png", dormant->hmDate, "2026-11-01", "2026-11-30");
    auto* last = new FrmRPT_lastprice;
    shoot(last, "other-lastprice.png", last->hmDate, "2026-01-01", "2026-12-31");
    auto* special = new FrmRPT_spec_price;
    special->InitForm(0, 0);
    // Changes both seeded rows before shoot presses F5, so the list reads the new values.
    exec(QStringLiteral("UPDATE special_price SET part = 0"));
    shoot(special, "other-special.png", special->hmDate, "2026-01-01", "2026-12-31");
}

}  // namespace
