// Issuing on paper the lines of the customer whose slip window is open and maximised in the main
// window: the slip window follows the new invoices behind the tax window, which stays the active
// one, so that its next key goes to it. Seen in the whole main window under a real X server with
// a window manager: there the dialogs of the issue are windows of their own that the window
// manager activates, and the main window gets the activation back from it when they close.
// The slip window's activations and the focus entering it are counted while it refreshes: a
// refresh that brings it to the front, even for a moment that the window manager's hand-back of
// the activation would hide, fails the test.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "TaxPrintFixture.h"
#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "slips/edit/SlipColumns.h"
#include "support/StaysActiveDay.h"
#include "support/WindowManager.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

namespace {
struct TaxIssueStaysActiveWmTest : TaxWindowTest {
    void SetUp() override {
        ASSERT_EQ(WindowManager::missing(), std::string());
        TaxWindowTest::SetUp();
        quietMainWindowDay();
        saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_양식종류"), QStringLiteral("0"));
    }
};
}  // namespace

TEST_F(TaxIssueStaysActiveWmTest, TheTaxWindowStaysActiveOverTheSlipWindowItIssuedFor) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QMdiArea* area = m.mdiArea();
    // the customer's slip window, maximised, its line grid in the entry row
    FrmSlip_sale* slip = openMaximisedSlip(m, QStringLiteral("2026-03-10"));
    ASSERT_NE(slip, nullptr);
    ASSERT_GT(slip->spList->maxRows(), 1);
    slip->spList->setFocus();
    slip->spList->setActiveCell(slip->spList->activeCol(), slip->spList->maxRows());
    slip->spList->startEdit();
    // the tax window from the menu, in front of it
    m.runCommand(QStringLiteral("mnuTax(0)"));
    auto* tax = qobject_cast<FrmPrn_tax*>(m.loadedWindow(QStringLiteral("FrmPrn_tax")));
    ASSERT_NE(tax, nullptr);
    auto* own = qobject_cast<QMdiSubWindow*>(tax->parentWidget());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->activeSubWindow() == own; }, 5000));
    DocRecording printer{true};
    tax->printerTarget = &printer;
    tax->hmDate->setText1(QStringLiteral("2026-03-01"));
    tax->hmDate->setText2(QStringLiteral("2026-03-31"));
    QTest::keyClick(tax, Qt::Key_F5);
    SpreadGrid& g = *tax->spList;
    ASSERT_GT(g.maxRows(), 0);
    g.showCell(tax::col(tax::Col::Mark), 1, 0);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.model()->index(0, tax::col(tax::Col::Mark) - 1)).center());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() && tax->isAncestorOf(QApplication::focusWidget()); }, 5000));
    // 종이발행 F7, through the options and the preview
    auto opt = answerNextModal<FrmPrn_taxopt>(
        [](FrmPrn_taxopt* d) { QTest::mouseClick(d->btnPrint[0], Qt::LeftButton); });
    auto pv = answerModalIfShown<FrmPrintPreview>([](FrmPrintPreview* p) { QTest::keyClick(p, Qt::Key_F7); });
    ActivationWatch slipWatch(slip);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    opt.wait();
    pv.wait();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 1)
        << rec.texts().join('|').toStdString();
    // the slip window shows the new invoice, refreshed without coming to the front
    const int line = slipLineOf(*slip, QStringLiteral("260310000107"));
    ASSERT_GT(line, 0);
    EXPECT_FALSE(slip->spList->getText(slipcol::TaxNo, line).trimmed().isEmpty());
    expectKeptInFront(m, tax);
    EXPECT_EQ(slipWatch.activations(), 0);
    EXPECT_EQ(slipWatch.focusEntries(), 0);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
}
