// A picture of the delivery report, filled and with two lines ticked, into the folder named by
// ZORIM_SCREENSHOT_DIR (run under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QDir>

#include "DeliverFixture.h"
#include "controls/HCCombo.h"
#include "reports/other/FrmRPT_Deliver.h"
#include "reports/stock/ScreenGrab.h"
#include "shell/Fonts.h"

namespace {

TEST_F(DeliverTest, OtherScreenshotOfTheDeliveryReport) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    FrmRPT_Deliver w;
    w.InitForm(1);
    ASSERT_TRUE(showActive(&w));
    setPeriod(w.hmDate, "2026-12-01", "2026-12-31");
    w.hcmbBPlace->setListIndex(0);
    QTest::keyClick(&w, Qt::Key_F5);
    ASSERT_GT(w.sp1List->maxRows(), 0);
    w.sp1List->setText(1, 1, QStringLiteral("1"));
    w.sp1List->setText(1, 2, QStringLiteral("1"));
    ASSERT_TRUE(grabWindowPng(&w, QDir(dir).filePath(QStringLiteral("other-deliver.png"))));
}

}  // namespace
