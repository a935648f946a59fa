// Pictures of the direct invoice window on both sides with two lines typed, and of the batch
// issue window with a sheet loaded, saved into the folder named by ZORIM_SCREENSHOT_DIR
// (scripts/screenshot-windows.sh directtax runs it under Xvfb); skipped without it.
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "DirectTaxWindowFixture.h"
#include "common/Settings.h"
#include "shell/Fonts.h"
#include "support/WorkbookFiles.h"
#include "taxinvoice/batch/FrmTool_BatchTax.h"

namespace {
// Renders live windows into PNG files, so a test passes only when the window fits the screen and
// its picture is written. Each test skips itself while the folder is empty, then fills a window
// through the fixture's typing helpers and hands it to save().
struct DirectTaxScreenshot : DirectTaxWindowTest {
    QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    void save(QWidget* form, const char* file) {
        form->move(0, 0);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(form->frameGeometry()));
        form->repaint();
        QApplication::processEvents();
        // ASSERT_TRUE leaves only this helper: a failed write is recorded, but the calling test
        // goes on to its next picture.
        ASSERT_TRUE(form->grab().save(QDir(folder).filePath(QString::fromLatin1(file)), "PNG"));
    }
};

TEST_F(DirectTaxScreenshot, BothSides) {
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    const struct {
        int side;
        const char* customer;
        const char* file;
    } sides[] = {{1, "가나", "direct-tax-sale.png"}, {0, "부산", "direct-tax-buy.png"}};
    for (const auto& s : sides) {
        // Builds a new window per side, so nothing typed for the sale shows in the purchase
        // picture.
        open(s.side);
        chooseCustomer(QString::fromUtf8(s.customer));
        addProduct(QStringLiteral("콜라"));
        edit(immdcol::Qty, 1, QStringLiteral("3"));
        addProduct(QStringLiteral("사이다"));
        save(w.get(), s.file);
    }
}

TEST_F(DirectTaxScreenshot, BatchIssueWithASheet) {
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    // The qualifier is needed because the picture folder declared above hides the fixture's own
    // folder member.
    const QString path = TaxTest::folder.path(QStringLiteral("계산서.xlsx"));
    std::vector<std::vector<SheetCell>> rows = {
        {"발행일자", "거래처", "상품코드", "수량", "공급가액", "부가세"}};
    // Row 12, for example, is P00002 with quantity 12, supply 12000 and VAT 1200.
    for (int i = 1; i <= 12; ++i)
        rows.push_back({QDate(2026, 3, i), "가나상사", i % 2 ? "P00001" : "P00002", i, i * 1000, i * 100});
    ASSERT_TRUE(writeXlsxWorkbook(path, {{QStringLiteral("3월"), rows}}));
    saveSetting(QStringLiteral("TaxDataImp"), QStringLiteral("ExcelFilePath"), path);
    FrmTool_BatchTax b;
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    // The heading row is not counted: 13 sheet rows give 12.
    ASSERT_EQ(b.dataCount(), 12);
    save(&b, "batch-tax.png");
}
}  // namespace
