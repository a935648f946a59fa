// The analysis window as the main window opens it: from the menu for either side, from the
// slip window's links for its customer (returns only for the second) and with a period and a
// query as the receivables report opens it; "새창열기" windows are not the shared instance.
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include "SalesWindowFixture.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/WindowRegistry.h"
#include "shell/FrmMain.h"
#include "slips/FrmSlip_sale.h"

namespace {
// Null when the window is not loaded or is of another class. Ask again after each opening, because
// a new opening replaces the shared window and an older pointer may no longer be valid.
FrmRPT_sales* analysis(FrmMain& m) {
    return qobject_cast<FrmRPT_sales*>(m.loadedWindow(QStringLiteral("FrmRPT_sales")));
}
}  // namespace

TEST_F(SalesWindowTest, MenuOpensEitherSideAfresh) {
    FrmMain m;
    m.resize(1600, 1000);
    ASSERT_TRUE(showActive(&m));
    m.runCommand(QStringLiteral("mnuSaleRPTs"));
    FrmRPT_sales* sales = analysis(m);
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->slipTable(), QStringLiteral("sale"));
    EXPECT_EQ(sales->windowTitle(), QStringLiteral("일자별 매출 현황"));
    EXPECT_EQ(sales->SSTab1->tabText(0), QStringLiteral("일자별 매출"));
    EXPECT_TRUE(sales->isVisible());
    EXPECT_EQ(sales->sp1List->maxRows(), 0);  // nothing queried until asked
    // The purchase side comes from the same window class, so the table name and the title tell
    // which side was opened.
    m.runCommand(QStringLiteral("mnuBuyRPTs"));
    FrmRPT_sales* buys = analysis(m);
    ASSERT_NE(buys, nullptr);
    EXPECT_EQ(buys->slipTable(), QStringLiteral("buy"));
    EXPECT_EQ(buys->windowTitle(), QStringLiteral("일자별 매입 현황"));
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    // Lets the events posted by the closing run before the main window goes out of scope.
    QApplication::processEvents();
}

TEST_F(SalesWindowTest, SlipLinksOpenTheCustomersDealsAndReturns) {
    FrmMain m;
    m.resize(1600, 1000);
    ASSERT_TRUE(showActive(&m));
    m.runCommand(QStringLiteral("mnuSlip2"));
    auto* slip = qobject_cast<FrmSlip_sale*>(m.loadedWindow(QStringLiteral("FrmSlip_sale")));
    ASSERT_NE(slip, nullptr);
    // Name and code are set separately, and the report has to take over both.
    slip->fbCust->setText(QStringLiteral("가나상사"));
    slip->fbCust->setCode(QStringLiteral("K1"));
    QTest::keyClick(slip, Qt::Key_F8);
    FrmRPT_sales* deals = analysis(m);
    ASSERT_NE(deals, nullptr);
    EXPECT_EQ(deals->fbCust->code(), QStringLiteral("K1"));
    EXPECT_EQ(deals->fbCust->text(), QStringLiteral("가나상사"));
    // Index 0 leaves returns and sales together; the second link below must choose index 2,
    // returns only.
    EXPECT_EQ(deals->cmbBanpum->currentIndex(), 0);
    EXPECT_EQ(deals->busiMode(), 1);
    // The report opened by F8 has come to the front, so the slip window needs the focus back
    // before its next key.
    formFocus(slip);
    QTest::keyClick(slip, Qt::Key_F6);
    FrmRPT_sales* returns = analysis(m);
    ASSERT_NE(returns, nullptr);
    EXPECT_EQ(returns->fbCust->code(), QStringLiteral("K1"));
    EXPECT_EQ(returns->cmbBanpum->currentIndex(), 2);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    QApplication::processEvents();
}

TEST_F(SalesWindowTest, AReportOpensWithPeriodAndCustomerAndQueries) {
    FrmMain m;
    m.resize(1600, 1000);
    ASSERT_TRUE(showActive(&m));
    // The arguments go by position: customer code and name are third and fourth, the period's
    // start and end are the last two. An opening without a result counts as false and stops the
    // test here.
    ASSERT_TRUE(windowRegistry()
                    .open(QStringLiteral("FrmRPT_sales"),
                          {QVariant(), 1, QStringLiteral("K1"), QStringLiteral("가나상사"), 0,
                           QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31")})
                    .value_or(false)
                    .toBool());
    FrmRPT_sales* a = analysis(m);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->fbCust->code(), QStringLiteral("K1"));
    // Nobody pressed the query key, so these rows show that the opening itself ran the query.
    // Opened from the menu, the list stays empty.
    ASSERT_GT(a->sp1List->maxRows(), 1);
    // The list shows the customer's alias, not the full name that was passed in.
    EXPECT_EQ(a->sp1List->getText(bydate::Customer, 1), QStringLiteral("가나"));
    // a further window is not the shared one, which the next opening replaces
    QTest::mouseClick(a->btnNewWin, Qt::LeftButton);
    m.runCommand(QStringLiteral("mnuSaleRPTs"));
    int open = 0;
    // The list of widgets also holds hidden ones, so only visible windows count. Three were
    // opened: the report's was replaced by the menu's, which leaves that one and the further
    // window.
    for (QWidget* x : QApplication::allWidgets())
        if (auto* f = qobject_cast<FrmRPT_sales*>(x); f && f->isVisible()) ++open;
    EXPECT_EQ(open, 2);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    QApplication::processEvents();
}
