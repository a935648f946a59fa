// Saves a picture of the customer-product assignment window into the folder named by
// ZORIM_SCREENSHOT_DIR (run under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "CustomerFixture.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "master/customers/FrmCust_ProdMatch.h"
#include "shell/Fonts.h"

// Fills the database with one customer and six products, queries them through the real window and
// grabs the result from the screen. The folder is checked first, so a skipped run touches neither
// fonts nor data.
TEST_F(CustomerTest, ScreenshotOfTheAssignmentWindow) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    mainDb().execScript(QStringLiteral(
        "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0003', '음료', 0, 2, "
        "'01010003');"
        "INSERT INTO customer (code, compname, compalias, part, ocode, custshare, hidden, gcode) VALUES"
        " ('C00001', '가나상회', '가나상회', 1, 1, 0, 0, 1);"));
    const char* names[] = {"사이다", "콜라", "환타", "식혜", "녹차", "보리차"};
    for (int i = 0; i < 6; ++i) {
        const QString code = QStringLiteral("P0000%1").arg(i + 1);
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO product_m (code, name, norm, classcode, hidden, bmanage, taxmode, unit,"
                " bigo, code2, bcode) VALUES (?, ?, '500ml', '0003', 0, 1, 1, 'EA', '', '', '')"),
            {code, QString::fromUtf8(names[i])});
        // Prices rise with the index, so the rows can be told apart in the picture: product 3 (i =
        // 2) is bought at 700 and sold at 1200.
        mainDb().exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, 1, ?, ?)"),
            {code, 600 + 50 * i, 1000 + 100 * i});
        // Only P00001, P00003 and P00005 are assigned, so the picture has both assigned and
        // unassigned products to show.
        if (i % 2 == 0)
            mainDb().exec(
                QStringLiteral("INSERT INTO custprodmatch (ccode, pcode, btype) VALUES ('C00001', ?, 1)"),
                {code});
    }
    FrmCust_ProdMatch w;
    w.resize(1000, 500);
    w.move(0, 0);
    w.show();
    // Grabbing reads the screen, so the window has to be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The customer is chosen before the query button is clicked, since the query is made for that
    // customer.
    w.fbCust->FindName(QStringLiteral("C00001"));
    QTest::mouseClick(w.btnQuery, Qt::LeftButton);
    w.repaint();
    // The frame geometry includes the title bar and borders, which grabbing the widget alone would
    // leave out.
    const QRect frame = w.frameGeometry();
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    ASSERT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("customer-products.png")), "PNG"));
}
