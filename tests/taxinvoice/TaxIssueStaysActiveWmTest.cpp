// Issuing on paper the lines of the customer whose slip window is open and maximised in the main
// window: the slip window follows the new invoices behind the tax window, which stays the active
// one, so that its next key goes to it. Seen in the whole main window under a real X server with
// a window manager: there the dialogs of the issue are windows of their own that the window
// manager activates, and the main window gets the activation back from it when they close.
// What it can see: the slip window refreshed, the active window and the focus after the issue,
// and where the next key goes. What it cannot: in this build the slip window's refresh takes
// neither the focus nor the activation, and even a refresh that activates the slip window
// (formFocus, at once or queued) is undone when the window manager hands the main window its
// activation back; so the issuing window's own keep-active step (keepFormActive) is not what
// this test holds: with it removed the test passes too.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "TaxPrintFixture.h"
#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "shell/FrmMain.h"
#include "slips/FrmSlip_sale.h"
#include "slips/edit/SlipColumns.h"
#include "support/WindowManager.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

namespace {
struct TaxIssueStaysActiveWmTest : TaxWindowTest {
    void SetUp() override {
        ASSERT_EQ(WindowManager::missing(), std::string());
        TaxWindowTest::SetUp();
        appState().loginUserCode = QStringLiteral("00");  // every window of the menu
        saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
        saveSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림"), QStringLiteral("0"));
        saveSetting(QStringLiteral("Config"), QStringLiteral("시작화면"), QStringLiteral("0"));
        saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
        saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_양식종류"), QStringLiteral("0"));
        appState().options.useDeliveryCar.set(false);
    }
};
}  // namespace

TEST_F(TaxIssueStaysActiveWmTest, TheTaxWindowStaysActiveOverTheSlipWindowItIssuedFor) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QMdiArea* area = m.mdiArea();
    // the customer's slip window, maximised, its line grid in the entry row
    ASSERT_EQ(windowRegistry().open(QStringLiteral("OpenSlip"),
                                    {QStringLiteral("C00001"), 1, QStringLiteral("2026-03-10"),
                                     QStringLiteral("가나상사"), QString()}),
              QVariant(true));
    auto* slip = qobject_cast<FrmSlip_sale*>(m.loadedWindow(QStringLiteral("FrmSlip_sale")));
    ASSERT_NE(slip, nullptr);
    auto* slipFrame = qobject_cast<QMdiSubWindow*>(slip->parentWidget());
    ASSERT_NE(slipFrame, nullptr);
    slipFrame->showMaximized();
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    opt.wait();
    pv.wait();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 1)
        << rec.texts().join('|').toStdString();
    // the slip window shows the new invoice
    int line = 0;
    for (int r = 1; r < slip->spList->maxRows() && !line; ++r)
        if (slip->spList->getText(FrmSlip_sale::COL_SALENO, r).trimmed() == QLatin1String("260310000107"))
            line = r;
    ASSERT_GT(line, 0);
    EXPECT_FALSE(slip->spList->getText(slipcol::TaxNo, line).trimmed().isEmpty());
    // the main window active again from the window manager, every event of the run handled: the
    // tax window in front and holding the focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(area->activeSubWindow(), own)
        << (area->activeSubWindow() ? area->activeSubWindow()->windowTitle().toStdString() : "none");
    ASSERT_TRUE(focus && tax->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "none");
    // the next F5 queries again in the tax window, opening no receipt from the slip window
    QTest::keyClick(focus, Qt::Key_F5);
    EXPECT_EQ(m.loadedWindow(QStringLiteral("FrmSlip_recv")), nullptr);
    EXPECT_EQ(area->activeSubWindow(), own);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
}
