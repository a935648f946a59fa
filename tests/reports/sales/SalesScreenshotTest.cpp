// Pictures of the analysis window of both sides with the by-date tab queried, and of the
// by-product tab split per customer with product pictures, into
// ZORIM_SCREENSHOT_DIR (run under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QDir>
#include <QImage>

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

TEST_F(SalesWindowTest, SalesScreenshotOfTheProductTab) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    QDir().mkpath(folder.path(QStringLiteral("DBS/상품이미지")));
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(QColor(40, 160, 90));
    ASSERT_TRUE(img.save(folder.path(QStringLiteral("DBS/상품이미지/cider.png"))));
    exec(QStringLiteral("UPDATE product_m SET pic1 = 'cider.png' WHERE code = 'P1'"));
    appState().options.useBoxes.set(1);
    open();
    w->SSTab1->setCurrentIndex(1);
    choose(w->cmb2SumType, 1);
    ASSERT_GT(w->grid(1)->maxRows(), 0);
    ASSERT_TRUE(grabWindowPng(w.get(), QDir(dir).filePath(QStringLiteral("analysis-product.png"))));
}
