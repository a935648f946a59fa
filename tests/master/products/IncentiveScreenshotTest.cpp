// Saves a picture of the incentive window into the folder named by ZORIM_SCREENSHOT_DIR (run
// under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QDir>
#include <QPushButton>
#include <QScreen>

#include "IncentiveFixture.h"
#include "shell/Fonts.h"

TEST_F(IncentiveTest, ScreenshotOfTheIncentiveWindow) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    prices(QStringLiteral("P00001"), 10000, 12000, 11000);
    prices(QStringLiteral("P00002"), 2500, 3000, 2800);
    prices(QStringLiteral("P00003"), 45000, 52000, 50000);
    bonus(QStringLiteral("P00001"), 2, 10, 2);
    bonus(QStringLiteral("P00001"), 3, 9000, 0);
    bonus(QStringLiteral("P00002"), 2, 300, 1);
    bonus(QStringLiteral("P00003"), 3, 5, 2);
    W w;
    w.resize(1100, 500);
    w.move(0, 0);
    w.show();
    // The picture is taken from the screen, so the window must really be exposed there first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The query loads the prices and incentive rows stored above; they have to be written before
    // this click.
    QTest::mouseClick(w.btnQuery, Qt::LeftButton);
    w.repaint();
    const QRect frame = w.frameGeometry();
    // Grabs the screen area of the window frame, title bar included, in screen coordinates.
    // Whatever lies over that area would be in the picture too.
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    ASSERT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("incentive-table.png")), "PNG"));
}
