// Pictures of the import window with a product sheet loaded and mapped, and with the customer
// fields, saved into the folder named by ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh
// import runs it under Xvfb); skipped without it. Both check that the window lies on the screen
// and that no caption is cut.
#include <QDir>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "ImportFixture.h"
#include "shell/Fonts.h"

namespace {

struct ImportScreenshot : ImportTest {
    void picture(const char* file) {
        const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
        w->move(0, 0);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(w->frameGeometry()));
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().contains(QLatin1Char('\n')))
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        w->repaint();
        QApplication::processEvents();
        ASSERT_TRUE(w->grab().save(QDir(folder).filePath(QString::fromLatin1(file)), "PNG"));
    }
};

TEST_F(ImportScreenshot, ProductSheetMapped) {
    if (qEnvironmentVariable("ZORIM_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    load(0, {{"상품명", "규 격", "바코드", "분류명", "매입가", "매출가", "기초재고", "상품코드"},
             {"콜라", "500ml", "8801234500011", "음료", 1000, 1500, 24, "P001"},
             {"사이다", "500ml", "8801234500028", "음료", 950, 1400, 12, "P002"},
             {"생수", "2L", "8801234500035", "생수", 500, 800, 48, "P003"}});
    w->cmbEditMode->setCurrentIndex(1);
    picture("import-products.png");
}

TEST_F(ImportScreenshot, CustomerFields) {
    if (qEnvironmentVariable("ZORIM_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    load(1, {{"상호", "대표자", "사업자번호", "전화", "거래구분", "기초잔액"},
             {"(주)가나상사", "김가나", "123-45-67890", "02-123-4567", 1, 150000}});
    w->cmbVATType->setCurrentIndex(2);
    picture("import-customers.png");
}

}  // namespace
