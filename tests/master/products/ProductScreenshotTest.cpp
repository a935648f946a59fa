// Saves a picture of the product list to the file named by ZORIM_SCREENSHOT_PRODLIST (run under
// Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QLabel>
#include <QScreen>

#include "ProductListFixture.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "master/products/FrmProd_admin.h"
#include "master/products/ProductWindows.h"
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

// The product window opened below a control low on the screen (as from the list's lower rows),
// the whole screen to the file named by ZORIM_SCREENSHOT_PRODLOW.
TEST_F(ProdListTest, ScreenshotOfTheProductWindowOpenedLow) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT_PRODLOW");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_PRODLOW not set";
    installKoreanFontSubstitutes();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget owner;
    owner.setGeometry(screen.adjusted(0, 0, 0, -40));
    auto* anchor = new QLabel(QStringLiteral("여기 아래에 엽니다"), &owner);
    anchor->setGeometry(600, 673, 200, 20);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    registerProductWindows();
    std::unique_ptr<QWidget> w(windowRegistry().create(wn::ProductSave));
    ASSERT_NE(w, nullptr);
    if (auto* form = dynamic_cast<AddRecordForm*>(w.get())) form->SetFormMode(1, &owner, QString(), {});
    w->setParent(&owner, Qt::Dialog);
    w->adjustSize();
    placeFormNearControl(w.get(), anchor, 2, 3);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->repaint();
    QApplication::processEvents();
    EXPECT_LE(w->frameGeometry().bottom(), screen.bottom());
    ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG"));
}
