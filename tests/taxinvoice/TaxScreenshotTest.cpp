// Pictures of the tax invoice issuing window with March listed per customer by site and two
// rows ticked and of its options dialog, saved into the folder named by ZORIM_SCREENSHOT_DIR
// (scripts/screenshot-windows.sh taxinvoice runs it under Xvfb); skipped without it.
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "TaxWindowFixture.h"
#include "shell/Fonts.h"
#include "taxinvoice/FrmPrn_taxopt.h"

namespace {
struct TaxScreenshot : TaxWindowTest {};

TEST_F(TaxScreenshot, IssuingWindow) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    appState().options.useConstructionSites.set(true);
    open();
    w->move(0, 0);
    click(w->chkGroupConst);
    click(w->chkAutoSn);
    clickCell(tax::Col::Mark, 2);
    clickCell(tax::Col::Mark, 4);
    ASSERT_EQ(tickCount(), "2");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w->frameGeometry()));
    w->repaint();
    QApplication::processEvents();
    ASSERT_TRUE(w->grab().save(QDir(folder).filePath(QStringLiteral("tax-invoice-issue.png")), "PNG"));
}

TEST_F(TaxScreenshot, OptionsDialog) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    FrmPrn_taxopt d;
    d.show();
    d.move(0, 0);
    QApplication::processEvents();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(d.frameGeometry()));
    d.repaint();
    QApplication::processEvents();
    ASSERT_TRUE(d.grab().save(QDir(folder).filePath(QStringLiteral("tax-invoice-options.png")), "PNG"));
}
}  // namespace
