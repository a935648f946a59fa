// Pictures of the purchase invoice window with marked lines, the detail list of March and the
// direct invoice search, saved into the folder named by ZORIM_SCREENSHOT_DIR
// (scripts/screenshot-windows.sh taxrecords runs it under Xvfb); skipped without it.
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "TaxListFixture.h"
#include "controls/DateControls.h"
#include "controls/HCTerm.h"
#include "grid/SpreadGrid.h"
#include "shell/Fonts.h"
#include "taxinvoice/detail/FrmTax_list.h"
#include "taxinvoice/direct/FrmTax_immd_sel.h"
#include "taxinvoice/purchase/FrmTax_buy.h"
#include "taxinvoice/purchase/PurchaseTaxGrid.h"

namespace {
// Fills the fixture's database with purchases and invoices before each test, then drives one
// window per test to a known state and grabs it as a PNG. Each test leaves its body early when the
// folder variable is empty, sets March 2026 as the period, lists, and checks the list before
// handing the window to save(). The check comes first so that an empty or unmarked window ends the
// test without a picture.
struct TaxRecordsScreenshot : TaxListTest {
    void SetUp() override {
        TaxListTest::SetUp();
        purchases();
        invoices();
    }
    static bool save(QWidget& w, const QString& name) {
        w.move(0, 0);
        w.show();
        QApplication::processEvents();
        // A window larger than the screen fails the test, but as an EXPECT it still lets the
        // picture be written, so the misfit can be looked at.
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w.frameGeometry()));
        w.repaint();
        QApplication::processEvents();
        return w.grab().save(QDir(qEnvironmentVariable("ZORIM_SCREENSHOT_DIR")).filePath(name), "PNG");
    }
};

TEST_F(TaxRecordsScreenshot, PurchaseInvoiceWindow) {
    if (qEnvironmentVariable("ZORIM_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    FrmTax_buy w;
    w.hmDate->setText1(QStringLiteral("2026-03-01"));
    w.hmDate->setText2(QStringLiteral("2026-03-31"));
    w.show();
    w.query();
    // The double click on the customer cell of row 2 has to leave three lines marked, which the
    // picture is meant to show.
    w.dblClickCell(buycol::Cust, 2);
    ASSERT_EQ(w.markCount(), 3);
    ASSERT_TRUE(save(w, QStringLiteral("tax-purchase.png")));
}

TEST_F(TaxRecordsScreenshot, DetailList) {
    if (qEnvironmentVariable("ZORIM_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    FrmTax_list w;
    w.hmDate->setText1(QStringLiteral("2026-03-01"));
    w.hmDate->setText2(QStringLiteral("2026-03-31"));
    w.cboTaxType->setCurrentIndex(0);
    w.show();
    w.Refresh_List();
    ASSERT_GT(w.spList->maxRows(), 0);
    ASSERT_TRUE(save(w, QStringLiteral("tax-detail-list.png")));
}

TEST_F(TaxRecordsScreenshot, DirectInvoiceSearch) {
    if (qEnvironmentVariable("ZORIM_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    FrmTax_immd_sel w;
    w.InitForm(1, 1, QStringLiteral("본점"));
    w.htDate->setText1(QStringLiteral("2026-03-01"));
    w.htDate->setText2(QStringLiteral("2026-03-31"));
    // The report runs on a window not yet shown; save() shows it.
    w.DoReport();
    ASSERT_GT(w.spList->maxRows(), 0);
    ASSERT_TRUE(save(w, QStringLiteral("tax-direct-search.png")));
}
}  // namespace
