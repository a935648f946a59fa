// Pictures of the tax invoice issuing window with March listed per customer by site and two
// rows ticked, of its options dialog and of the preview of a kind-1 invoice, saved into the folder named by
// ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh taxinvoice runs it under Xvfb); skipped without it.
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "shell/Fonts.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

namespace {
// Drives the issuing window, its options dialog and the print preview to a fixed state and grabs
// each one as a PNG. The tests share the window helpers of the base fixture and return early when
// no target folder is named. Settings and customer data are written before open() constructs the
// window. The preview test reaches its picture through two modal dialogs in a row, so the grab
// happens inside a handler while the preview is still up.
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
    // Row 0 is the header, whose mark cell holds the number of ticked rows as text; two clicks on
    // rows 2 and 4 must give "2" before the picture is worth taking.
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

TEST_F(TaxScreenshot, PreviewOfAKind1Invoice) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_양식종류"), QStringLiteral("1"));
    // The customer gets a registration number, owner, address and trade, so that these fields have
    // something to print in the preview.
    mainDb().exec(
        QStringLiteral("UPDATE customer SET compsn = '111-22-33333', ceoname = '이사장',"
                       " addr1 = '부산시 해운대구', status = '소매', item = '식품' WHERE code = 'C00001'"));
    open();
    click(w->optPrnType[1]);  // one row per line
    // F5 lists again with the grouping just chosen, and the ticks follow it because they belong to
    // the rows of the new list.
    QTest::keyClick(w.get(), Qt::Key_F5);
    clickCell(tax::Col::Mark, 1);
    clickCell(tax::Col::Mark, 2);
    bool saved = false;
    // Both handlers are set up before the click on print, since a modal dialog holds up the code
    // that opened it. The options dialog comes first and its print button leads on to the preview.
    auto opt = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) { d->btnPrint[0]->click(); });
    auto pv = answerNextModal<FrmPrintPreview>([&](FrmPrintPreview* p) {
        p->move(0, 0);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(p->frameGeometry()));
        p->repaint();
        QApplication::processEvents();
        saved = p->grab().save(QDir(folder).filePath(QStringLiteral("tax-invoice-preview.png")), "PNG");
        // The preview must be closed here, or its modal loop would keep the test from going on.
        p->btnClose->click();
    });
    QTest::mouseClick(w->btnPrint, Qt::LeftButton);
    opt.wait();
    // The handler writes to the local variable saved, so the test waits for it to finish before
    // reading the result.
    pv.wait();
    EXPECT_TRUE(saved);
}
}  // namespace
