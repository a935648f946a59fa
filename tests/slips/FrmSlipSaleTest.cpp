// The slip window as a person uses it: opened for each side, a customer chosen in the
// customer box (and a stopped one), the day and month views, the listed lines and the totals
// with their display modes.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "SlipWindowFixture.h"
#include "common/AppState.h"
#include "db/MainDb.h"
#include "slips/edit/SlipColumns.h"

namespace {
using namespace slipcol;

// Opens the buying side first, then the selling side. The headings of columns 6 and 7 in the
// totals grid are read on both sides, because each side names the paid amount and the open balance
// in its own words.
TEST_F(SlipWindowTest, EachSideHasItsCaptionTitlesAndTable) {
    open(0);
    EXPECT_EQ(w->windowTitle(), "매입전표 등록");
    EXPECT_EQ(w->table(), "buy");
    EXPECT_EQ(w->spSum->headerText(6, 0), "지불");
    EXPECT_EQ(w->spSum->headerText(7, 0), "미불금");
    EXPECT_EQ(w->btnPay->text(), "출금 F5  ");
    // The deal number, buy price and margin columns are hidden when buying. DealNo is read again
    // after open(1), so a column left hidden by the first side would show.
    EXPECT_TRUE(grid().colHidden(DealNo));
    EXPECT_TRUE(grid().colHidden(BuyPrice) && grid().colHidden(Margin));
    EXPECT_EQ(grid().maxRows(), 0);  // no customer: no rows, not even the entry row
    open(1);
    EXPECT_EQ(w->windowTitle(), "매출전표 등록");
    EXPECT_EQ(w->table(), "sale");
    EXPECT_EQ(w->spSum->headerText(6, 0), "수금");
    EXPECT_EQ(w->spSum->headerText(7, 0), "미수금");
    EXPECT_FALSE(grid().colHidden(DealNo));
}

TEST_F(SlipWindowTest, ChoosingACustomerListsTheDayThenTheMonth) {
    open(1, QStringLiteral("2024-03-15"));
    EXPECT_EQ(w->btnDate->text(), "2024-03");
    EXPECT_TRUE(w->optListDay[0]->isChecked());
    chooseCustomer(QStringLiteral("한빛"));
    ASSERT_EQ(w->fbCust->code(), "S00001");
    // Rows count from 1 and the entry row comes last, so maxRows is also the number of the entry
    // row: two lines of the 15th give 3.
    ASSERT_EQ(grid().maxRows(), 3);  // two lines and the entry row
    // The higher slip number stands above the lower one. The deal number in row 2 is the sale
    // number with dashes: 240315000101 becomes 240315-0001-01.
    EXPECT_EQ(text(SaleNo, 1), "240315000201");
    EXPECT_EQ(text(SaleNo, 2), "240315000101");
    EXPECT_EQ(text(DealNo, 2), "240315-0001-01");
    EXPECT_EQ(text(Qnt, 2), "30");
    EXPECT_EQ(text(Total, 2), "16,500");
    // Before anything is typed, the entry row already carries the day of the opened date, the user
    // and the customer's person in charge. The cursor waits in its product name cell.
    EXPECT_EQ(text(Day, 3), "15");
    EXPECT_EQ(text(RegUser, 3), "01");
    EXPECT_EQ(text(ChargeCode, 3), "01");  // the customer's main person
    EXPECT_EQ(text(Charge, 3), "김영업");
    EXPECT_EQ(grid().activeRow(), 3);
    EXPECT_EQ(grid().activeCol(), PName);
    EXPECT_EQ(w->pnlInfo[0]->text(), "김대표");
    EXPECT_EQ(w->pnlInfo[1]->text(), " T.02-111-2222");
    EXPECT_EQ(w->cmbVatType->currentText(), "별도");
    EXPECT_EQ(w->fbUser->text(), "김영업");
    EXPECT_TRUE(w->btnMemo->property("memoExists").toBool());

    // Each click both relists and stores the choice, 1 for the month and 0 for the day. The month
    // has four lines, so with the entry row there are 5 rows.
    QTest::mouseClick(w->optListDay[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(grid().maxRows(), 5);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("전표일월설정")), "1");
    QTest::mouseClick(w->optListDay[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(grid().maxRows(), 3);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("전표일월설정")), "0");

    // retyping the name drops the customer
    QTest::keyClicks(w->fbCust->txtName(), QStringLiteral("x"));
    settle();
    // One typed character is enough to drop the code. Without a code the entry row goes too and
    // product input is disabled.
    EXPECT_TRUE(w->fbCust->code().isEmpty());
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_FALSE(w->fbProdInput->isEnabled());
}

TEST_F(SlipWindowTest, AnEmptyPeriodSaysSoAndKeepsTheEntryRow) {
    open(1, QStringLiteral("2024-05"));
    // Drops messages recorded while the window opened, so the text found below must come from
    // choosing the customer.
    rec.clear();
    chooseCustomer(QStringLiteral("한빛"));
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("검색된 결과가 없습니다.")));
}

TEST_F(SlipWindowTest, AStoppedCustomerIsRefusedUnlessTheAdministratorMayKeepIt) {
    open(1, QStringLiteral("2024-03"));
    rec.clear();
    chooseCustomer(QStringLiteral("중지"));
    EXPECT_TRUE(
        rec.texts().contains(QStringLiteral("중지는『거래중지』업체입니다.")));  // the name the box shows
    EXPECT_TRUE(w->fbCust->code().isEmpty());
    EXPECT_EQ(grid().maxRows(), 0);

    // User code 00 and the option are both in place before the window is opened again. The
    // customer is then kept, but the message still appears, with other wording.
    appState().loginUserCode = QStringLiteral("00");
    mainDb().exec(QStringLiteral("UPDATE options SET optvalue = '1' WHERE optname = '기능제한_거래중지'"));
    open(1, QStringLiteral("2024-03"));
    rec.clear();
    chooseCustomer(QStringLiteral("중지"));
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("중지는『거래중지』업체지만\r\n환경설정에 의해 관리자는 처리가능합니다.")));
    EXPECT_EQ(w->fbCust->code(), "S00002");
    // This customer has no lines in March, so the entry row stands alone.
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(w->txtInput2->text(), "12번단가");
}

TEST_F(SlipWindowTest, ListedLinesShowBoldMemoNamesBoxSplitsKindsAndLinesWithoutAProduct) {
    // The options are set and the product row is deleted before the window opens, so its first
    // listing already works with them.
    appState().options.useBoxes.set(1);
    appState().options.useProvisionalSales.set(true);
    mainDb().exec(QStringLiteral("DELETE FROM product_m WHERE code = 'P00002'"));
    open(1, QStringLiteral("2024-03"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    ASSERT_EQ(grid().maxRows(), 5);
    // row 1: 공책 of the 15th (memo, no product row), row 2: 볼펜 30 pieces of 12
    EXPECT_EQ(text(PName, 1), "공책");
    EXPECT_TRUE(grid().fontBold(PName, 1));
    EXPECT_FALSE(grid().fontBold(PName, 2));
    // 30 pieces at 12 to a box are 2 boxes and 6 pieces. The line without a product row has no box
    // count, so its 2 stay pieces.
    EXPECT_EQ(text(Box, 2), "2");
    EXPECT_EQ(text(Piece, 2), "6");
    EXPECT_EQ(text(Box, 1), "");
    EXPECT_EQ(text(Piece, 1), "2");
    EXPECT_EQ(text(Kind, 3), "가출");
    EXPECT_EQ(grid().foreColor(Kind, 3), QColor(0, 0, 255));
    EXPECT_EQ(text(Kind, 4), "가대");
    EXPECT_EQ(grid().foreColor(Kind, 4), QColor(255, 0, 0));
    EXPECT_EQ(text(V, 1), "○");
    EXPECT_EQ(text(Time, 1), "09:30");
    EXPECT_EQ(text(Kind, 5), "일반");  // the entry row
    EXPECT_FALSE(grid().colHidden(Kind));
    EXPECT_FALSE(grid().colHidden(Box));
}

TEST_F(SlipWindowTest, TotalsByDayMonthAndYearWithTheBalance) {
    open(1, QStringLiteral("2024-03-15"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    // Rows 1 to 3 are day, month and year, each containing the one before: 19,000 on the 15th,
    // 5,000 more on the 20th, and 500 more elsewhere in the year.
    EXPECT_EQ(sum(2, 1), 19000);
    EXPECT_EQ(sum(4, 1), 900);
    EXPECT_EQ(sum(6, 1), 10000);
    EXPECT_EQ(sum(2, 2), 24000);
    EXPECT_EQ(sum(2, 3), 24500);
    EXPECT_EQ(sumText(7, 1), "150,000");
    // moving to a line of another day recomputes the day row, not the balance
    mainDb().exec(QStringLiteral("UPDATE customer SET curn_baln_sale = 1 WHERE code = 'S00001'"));
    QTest::mouseClick(w->optListDay[1], Qt::LeftButton);
    settle();
    // Row 2 is the last line of the 15th and row 3 is of the 20th, so a single Down crosses from
    // one day to the next.
    grid().setActiveCell(PName, 2);
    key(Qt::Key_Down);  // the 15th to the 20th
    EXPECT_EQ(grid().activeRow(), 3);
    EXPECT_EQ(sum(2, 1), 5000);
    EXPECT_EQ(sumText(7, 1), "1");  // the month view's listing refreshed the balance
}

TEST_F(SlipWindowTest, TheDayRowIsTheSlipsDayKeptWithinTheMonth) {
    line("sale", "240229000101", "S00001", "P00001", "볼펜", "흑색", "2024-02-29", 2, 500, 0, "", "1000", "",
         "", "", 0);
    open(1, QStringLiteral("2024-01-31"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    QTest::mouseClick(w->optListDay[1], Qt::LeftButton);
    settle();
    QTest::keyClick(w.get(), Qt::Key_F2, Qt::ShiftModifier);  // next month
    settle();
    EXPECT_EQ(w->btnDate->text(), "2024-02");
    EXPECT_EQ(grid().maxRows(), 2);
    // The added line is 2 at 500 on the last day of a leap February. The day 31 carried over from
    // January must become 29 for its 1,000 to appear in the day row.
    EXPECT_EQ(sum(2, 1), 1000);  // the 29th of February, not today's day
    QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
    settle();
    EXPECT_EQ(sum(2, 1), 1000);
    QTest::keyClick(w.get(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);  // previous month
    settle();
    EXPECT_EQ(w->btnDate->text(), "2024-01");
}

TEST_F(SlipWindowTest, DisplayModesHideRowsAndAreRemembered) {
    open(1, QStringLiteral("2024-03-15"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    w->spSum->setActiveCell(7, 3);
    w->spSum->startEdit();
    auto* box = w->spSum->viewport()->findChild<QComboBox*>();
    // The mode box is created by startEdit as a child of the viewport, so it is looked up
    // afterwards and tested before keys are sent to it.
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);  // "년월 숨김"
    settle();
    // The state equals the entry's position in the box. Mode 2 blanks month and year but keeps day
    // and balance; mode 1 blanks these as well.
    EXPECT_EQ(w->GetSumHideState(), 2);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("전표_HideSum")), "2");
    EXPECT_EQ(sum(2, 1), 19000);
    EXPECT_EQ(sumText(2, 2), "");
    EXPECT_EQ(sumText(2, 3), "");
    EXPECT_EQ(sumText(7, 1), "150,000");
    QTest::keyClick(box, Qt::Key_Up);  // "집계 숨김"
    settle();
    EXPECT_EQ(sumText(2, 1), "");
    EXPECT_EQ(sumText(7, 1), "");
    // a new window starts with the stored mode and computes nothing
    open(1, QStringLiteral("2024-03-15"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    // Mode 1 was chosen last, so the stored value must have followed the second change too.
    EXPECT_EQ(w->GetSumHideState(), 1);
    EXPECT_EQ(sumText(2, 1), "");
    EXPECT_EQ(w->spSum->getText(7, 3), "집계 숨김");
}
}  // namespace
