// Issuing on paper the lines of the customer whose slip window is open and maximised in the same
// area: the slip window follows the new invoices behind the tax window, which stays the active
// one, so that its next key goes to it.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "TaxPrintFixture.h"
#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "common/widgets/MdiChild.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

TEST_F(TaxWindowTest, TheTaxWindowStaysActiveOverTheSlipWindowItIssuedFor) {
    registerCustomerWindows();
    registerOfficeWindows();
    registerSlipWindows();
    appState().options.useDeliveryCar.set(false);
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_양식종류"), QStringLiteral("0"));
    QMdiArea area;
    area.resize(1400, 900);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    // the slip window of the customer, maximised, its line grid in the entry row's editor
    auto* slip = new FrmSlip_sale;
    slip->InitForm(1, QStringLiteral("C00001"), QStringLiteral("가나상사"), QStringLiteral("2026-03-02"),
                   QString());
    QMdiSubWindow* slipFrame = addMdiChild(&area, slip);
    slipFrame->showMaximized();
    area.setActiveSubWindow(slipFrame);
    slip->spList->setFocus();
    ASSERT_GT(slip->spList->maxRows(), 1);
    slip->spList->setActiveCell(slip->spList->activeCol(), slip->spList->maxRows());
    // the tax window in front of it
    w = std::make_unique<FrmPrn_tax>();
    DocRecording printer{true};
    w->printerTarget = &printer;
    w->hmDate->setText1(QStringLiteral("2026-03-01"));
    w->hmDate->setText2(QStringLiteral("2026-03-31"));
    QMdiSubWindow* own = addMdiChild(&area, w.get());
    own->show();
    area.setActiveSubWindow(own);
    w->spList->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.activeSubWindow() == own; }, 5000));
    query();
    clickCell(tax::Col::Mark, 1);
    auto opt = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) { d->btnPrint[0]->click(); });
    auto pv = answerModalIfShown<FrmPrintPreview>([](FrmPrintPreview* p) { QTest::keyClick(p, Qt::Key_F7); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    opt.wait();
    pv.wait();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 1)
        << rec.texts().join('|').toStdString();
    // the area is the active window again once the dialogs are gone
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    EXPECT_EQ(area.activeSubWindow(), own);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && w->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "none");
    own->setWidget(nullptr);
    w.reset();
}
