// The analysis window's by-date tab on the books: the four summary kinds and both sorts, the
// tab's own filters, returns only, remembered kinds, the sides and "새창열기".
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>

#include "SalesWindowFixture.h"
#include "controls/HCText.h"

using namespace bydate;

// Covers the plain line list from query to cells: the order and subtotals, the texts, the
// provisional marks, the sums and the focus.
TEST_F(SalesWindowTest, LinesByCustomerWithSubtotalTotalAndProvisionalCells) {
    open();
    choose(w->cmb1SumType, 0);
    choose(w->cmb1Sort, 0);
    query();
    // S01, S02 and S04 are one customer's lines on one day, so their subtotal is row 4. The other
    // three runs have one line each and get none.
    EXPECT_EQ(shape(RowKey), (QStringList{"S01", "S02", "S04", "S", "S03", "S05", "S06", "T"}));
    EXPECT_EQ(text(Customer, 1), QStringLiteral("가나"));
    EXPECT_EQ(text(Storehouse, 2), QStringLiteral("제2창고"));
    EXPECT_EQ(text(Time, 5), QStringLiteral("10:30"));
    EXPECT_EQ(text(CompSn, 5), QStringLiteral(" "));  // 다라 has no registration number
    EXPECT_EQ(text(Memo, 2), QStringLiteral("박스 파손"));
    // S04 is a return of 3, so the 27 is a net quantity.
    EXPECT_DOUBLE_EQ(g().getNumber(Qty, 4), 27);
    EXPECT_DOUBLE_EQ(g().getNumber(Total, 4), 28500);
    // kind 1: the quantity in parentheses; kind 2: the amounts
    EXPECT_EQ(text(Qty, 5), QStringLiteral("(3)"));
    EXPECT_TRUE(text(Amount, 6).startsWith(QLatin1Char('(')));
    const int t = g().maxRows();
    EXPECT_EQ(text(Date, t), QStringLiteral("[합 계]"));
    // Subtotal 27 plus 4 from S05 and 10 from S06. The 3 that row 5 shows in parentheses are not
    // counted.
    EXPECT_DOUBLE_EQ(g().getNumber(Qty, t), 41);
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, t), 40500);
    EXPECT_DOUBLE_EQ(g().getNumber(Total, t), 44250);
    // S05's discount is in the 400 although its amounts are left out of the sums above.
    EXPECT_DOUBLE_EQ(g().getNumber(Dc, t), 400);
    EXPECT_NEAR(g().getNumber(Price, t), 44250.0 / 41, 0.01);
    // The query hands the focus to the grid, so the keyboard moves through the rows at once.
    EXPECT_TRUE(g().hasFocus());
}

// By time, S03 of another customer falls between S02 and S04. S04 is then a run of its own, and
// the subtotal covers only S01 and S02.
TEST_F(SalesWindowTest, LinesByTimeSplitACustomersRuns) {
    open();
    choose(w->cmb1SumType, 0);
    choose(w->cmb1Sort, 1);
    // No query() comes before this check: choosing in the box is enough to refill the list.
    EXPECT_EQ(shape(RowKey), (QStringList{"S01", "S02", "S", "S03", "S04", "S05", "S06", "T"}));
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("일자별매출_정렬")),
              QStringLiteral("1"));
}

// Goes through the summed kinds in one window, so it also checks that columns hidden or texts set
// for one kind do not spoil the next.
TEST_F(SalesWindowTest, SummedPerCustomerProductOrBoth) {
    open();
    choose(w->cmb1SumType, 1);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("매출명세서집계방법")),
              QStringLiteral("1"));
    EXPECT_EQ(shape(Customer), (QStringList{"가나", "다라", "S", "가나", "마바", "S", "T"}));
    // The row sums S01, S02 and S04, hence the first product's name and 2 more.
    EXPECT_EQ(text(Name, 1), QStringLiteral("사이다(1.5L) 외 2건"));
    EXPECT_EQ(text(Name, 2), QStringLiteral("새우깡(90g)"));
    EXPECT_EQ(text(Storehouse, 1), QStringLiteral("집계"));
    EXPECT_DOUBLE_EQ(g().getNumber(Qty, 1), 27);
    // A row that sums several products has no single code, barcode or time, so these columns are
    // hidden, and sorting by time has no meaning either.
    EXPECT_TRUE(g().colHidden(PCode) && g().colHidden(Code2) && g().colHidden(Barcode));
    EXPECT_TRUE(g().colHidden(Time));
    EXPECT_FALSE(w->cmb1Sort->isVisible());

    choose(w->cmb1SumType, 2);
    EXPECT_EQ(shape(Name), (QStringList{"사이다", "새우깡", "콜라", "S", "사이다", "새우깡", "S", "T"}));
    EXPECT_EQ(text(Customer, 1), QStringLiteral("집계"));
    EXPECT_DOUBLE_EQ(g().getNumber(Qty, 1), 22);
    // For kind 2 the price includes VAT: 24200 / 22 = 1100.
    EXPECT_DOUBLE_EQ(g().getNumber(Price, 1), (22000 + 2200) / 22.0);

    choose(w->cmb1SumType, 3);
    // Within a day the rows go by customer and then by product, so 콜라 of the first customer comes
    // before 새우깡 of the second. For kind 2 above, the product name alone decides.
    EXPECT_EQ(shape(Name), (QStringList{"사이다", "콜라", "새우깡", "S", "새우깡", "사이다", "S", "T"}));
    EXPECT_EQ(shape(Customer).first(), QStringLiteral("가나"));
    // The same total as in the plain line list, since summing lines must not change it.
    EXPECT_DOUBLE_EQ(g().getNumber(Total, g().maxRows()), 44250);
}

TEST_F(SalesWindowTest, ReturnsOnlyReadPositiveAndZeroAmountsOnly) {
    open();
    choose(w->cmb1SumType, 0);
    choose(w->cmbBanpum, 2);
    EXPECT_EQ(shape(RowKey), (QStringList{"S04", "T"}));
    EXPECT_DOUBLE_EQ(g().getNumber(Qty, 1), 3);
    EXPECT_DOUBLE_EQ(g().getNumber(Amount, 1), 3000);
    EXPECT_DOUBLE_EQ(g().getNumber(Total, 1), 3200);
    // The stored discount is -100 and keeps its sign while the other cells are turned. The stored
    // total is -3000 - 300 + 100 = -3200, shown as 3200.
    EXPECT_DOUBLE_EQ(g().getNumber(Dc, 1), -100);

    choose(w->cmbBanpum, 0);
    // The box keeps only lines whose total is exactly 0, so S06 is set to 0 and becomes the one
    // row left.
    exec(QStringLiteral("UPDATE sale SET total = 0 WHERE code = 'S06'"));
    QTest::mouseClick(w->chkAmtZero, Qt::LeftButton);
    EXPECT_EQ(shape(RowKey), (QStringList{"S06", "T"}));
    exec(QStringLiteral("UPDATE sale SET total = 1 WHERE code = 'S06'"));
    // With no line left there is no total row either, and the window shows exactly one floating
    // message. The count is taken first because earlier steps may have shown some.
    const int before = floats();
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(floats(), before + 1);
}

TEST_F(SalesWindowTest, MemoAndCustomerFilterTheLines) {
    open();
    choose(w->cmb1SumType, 0);
    // The apostrophe must reach the statement as part of the text. Unescaped, it would end the SQL
    // literal and the query would fail.
    w->htBigo->setText(QStringLiteral("O'Neil"));
    query();
    EXPECT_EQ(shape(RowKey), (QStringList{"S06", "T"}));
    // The memo filter is cleared first, since the filters combine and no line would meet both.
    w->htBigo->setText(QString());
    w->fbCust->setText(QStringLiteral("다라상회"));
    w->fbCust->setCode(QStringLiteral("K2"));
    query();
    EXPECT_EQ(shape(RowKey), (QStringList{"S03", "T"}));
}

// The kind is remembered between windows, and a stored 9 has no entry in the box. It falls back to
// the first kind with that kind's columns, while 3 is accepted and hides the time.
TEST_F(SalesWindowTest, ARememberedKindOutOfRangeShowsTheFirst) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("매출명세서집계방법"), QStringLiteral("9"));
    open();
    EXPECT_EQ(w->cmb1SumType->currentIndex(), 0);
    EXPECT_FALSE(w->sp1List->colHidden(Time));
    saveSetting(QStringLiteral("Config"), QStringLiteral("매출명세서집계방법"), QStringLiteral("3"));
    open();
    EXPECT_EQ(w->cmb1SumType->currentIndex(), 3);
    EXPECT_TRUE(w->sp1List->colHidden(Time));
}

TEST_F(SalesWindowTest, PurchaseSideReadsBuyAndHidesTheStatementFilter) {
    // The only purchase line. Since the list shows B01 and none of the S lines, it is read from
    // buy and not from sale.
    line("buy", {"B01", "2026-03-05", "K1", "P2", 7, 500});
    open(0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("일자별 매입 현황"));
    EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("일자별 매입"));
    EXPECT_EQ(w->SSTab1->tabText(6), QStringLiteral("소분류/거래처별"));
    EXPECT_FALSE(w->cmbRecvPrn[1]->isVisible());
    EXPECT_FALSE(w->fbConst->isVisible());
    choose(w->cmb1SumType, 0);
    query();
    EXPECT_EQ(shape(RowKey), (QStringList{"B01", "T"}));
}

TEST_F(SalesWindowTest, OwnLinesRuleIsStoredForEveryone) {
    open();
    ASSERT_TRUE(w->SSPanel1->isVisible());  // the administrator
    // Each click turns a box around and stores it at once: the rule goes on and the
    // administrator's exemption goes off.
    QTest::mouseClick(w->chkViewCharge, Qt::LeftButton);
    QTest::mouseClick(w->chkViewChargeAdmin, Qt::LeftButton);
    EXPECT_EQ(
        mainDb()
            .scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = 'RPTSALES_CHARGEVIEW'"))
            .toString(),
        QStringLiteral("1"));
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = 'RPTSALES_CV_ADMIN'"))
                  .toString(),
              QStringLiteral("0"));
    choose(w->cmb1SumType, 0);
    query();
    EXPECT_EQ(g().maxRows(), 0);  // the administrator entered none of the lines
    // another user sees the panel hidden and only the lines he entered
    appState().loginUserCode = QStringLiteral("02");
    // The window is opened again because the rule and the user's rights are applied while it
    // loads.
    open();
    EXPECT_FALSE(w->SSPanel1->isVisible());
    EXPECT_TRUE(w->chkViewCharge->isChecked());
    EXPECT_FALSE(w->hcmbBPlace->isEnabled());
    w->hcmbBPlace->FindCODE(QStringLiteral("1"), true);  // his own office, as loaded
    choose(w->cmb1SumType, 0);
    query();
    EXPECT_EQ(shape(RowKey), (QStringList{"S02", "S05", "T"}));
}

TEST_F(SalesWindowTest, NewWindowCopiesFiltersAndMultiSelectionWithEmptyGrids) {
    open();
    choose(w->cmb1SumType, 0);
    // The codes are passed as a quoted, comma-separated list together with their count;
    // multiCodes() below gives them back without the quotes.
    w->fbCust->SetMultyCodes(QStringLiteral("'K2','K3'"), 2);
    choose(w->cmbBanpum, 1);
    query();
    const int rows = g().maxRows();
    ASSERT_GT(rows, 0);
    QTest::mouseClick(w->btnNewWin, Qt::LeftButton);
    FrmRPT_sales* copy = nullptr;
    // The new window is not returned anywhere, so it is looked up as the visible top-level window
    // of the same class that is not the first one.
    for (QWidget* x : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FrmRPT_sales*>(x); f && f != w.get() && f->isVisible()) copy = f;
    ASSERT_NE(copy, nullptr);
    // The filters come over but no query runs, so the grid stays empty until PublicRefresh().
    EXPECT_EQ(copy->sp1List->maxRows(), 0);
    EXPECT_EQ(copy->fbCust->GetMultiSelCount(), 2);
    EXPECT_EQ(copy->fbCust->multiCodes(), (QStringList{"K2", "K3"}));
    EXPECT_EQ(copy->cmbBanpum->currentIndex(), 1);
    EXPECT_EQ(copy->hmDate->Text1(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(copy->busiMode(), 1);
    copy->PublicRefresh();
    EXPECT_EQ(copy->sp1List->getText(RowKey, 1), QStringLiteral("S03"));
    EXPECT_EQ(copy->sp1List->getText(RowKey, 2), QStringLiteral("S06"));
    EXPECT_EQ(g().maxRows(), rows);  // the first window is untouched
    // Closes the copy and handles pending events, so that it does not linger into the next test.
    copy->close();
    QApplication::processEvents();
}
