// Saves a picture of the product list to the file named by ZORIM_SCREENSHOT_PRODLIST (run under
// Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QScreen>

#include "ProductListFixture.h"
#include "master/products/FrmProd_admin.h"
#include "shell/Fonts.h"

TEST_F(ProdListTest, ScreenshotOfTheProductList) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT_PRODLIST");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_PRODLIST not set";
    installKoreanFontSubstitutes();
    const char* names[] = {"사이다", "콜라", "환타", "식혜", "녹차"};
    for (int i = 0; i < 5; ++i)
        addProduct(QStringLiteral("P0000%1").arg(i + 1), QString::fromUtf8(names[i]), QStringLiteral("0003"),
                   0, 0, 0, QStringLiteral("500ml"), 1000 + 100 * i);
    FrmProd_admin w;
    w.resize(1000, 600);
    w.move(0, 0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.repaint();  // painted and sent to the screen before the picture is taken
    // the layout may widen the window past the asked size: take the whole frame
    const QRect frame = w.frameGeometry();
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    ASSERT_TRUE(shot.save(file, "PNG"));
}
