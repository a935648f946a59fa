// Moving in the slip grid, its keys and the ticking of lines, the memo box, the stock label,
// the change of the customer's main person, and the menu and the openers of the slip window.
#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "SlipWindowFixture.h"
#include "common/AppState.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "shell/FrmMain.h"
#include "slips/edit/SlipColumns.h"

namespace {
using namespace slipcol;

// Moves through the slip window by keys, mouse and focus changes and checks where the cursor
// lands, what the labels and title show and what reaches the database. Most tests open the same
// customer's month, which gives four stored lines in rows 1 to 4 and the entry row in row 5; the
// row numbers below rest on that. Scripted answers are queued before the step that raises the
// question, and settle() is called where a focus change or click has to take effect first. The
// menu test builds a main window of its own and reaches the slip window through it.
const QColor kChosen(254, 254, 186);

struct SlipNavTest : SlipWindowTest {
    // The 1 selects the sale side. A date without a day lists the whole month; one with a day, as
    // in the opener test further down, lists that day.
    void openMarch() {
        open(1, QStringLiteral("2024-03"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    }
};

TEST_F(SlipNavTest, EnterStopsAtTheStoredCursorStops) {
    // Saved before opening, because an open window keeps the stops it started with.
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표커서탭설정"),
                QStringLiteral("pname;qnt;price"));
    openMarch();
    ASSERT_EQ(grid().maxRows(), 5);
    EXPECT_EQ(grid().activeCol(), PName);
    EXPECT_EQ(grid().activeRow(), 5);
    // on a stored line Enter goes from stop to stop, the last stop to the first of the next row
    grid().setActiveCell(PName, 1);
    // No text is typed before Enter, so these are pure moves. From the price, the last stop, the
    // cursor goes to the product name of row 2, and the number of sale lines stays at 6.
    key(Qt::Key_Return);
    EXPECT_EQ(grid().activeCol(), Qnt);
    EXPECT_EQ(grid().activeRow(), 1);
    key(Qt::Key_Return);
    EXPECT_EQ(grid().activeCol(), Price);
    key(Qt::Key_Return);
    EXPECT_EQ(grid().activeRow(), 2);
    EXPECT_EQ(grid().activeCol(), PName);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toInt(), 6);  // nothing changed
}

TEST_F(SlipNavTest, UnknownStopTokensAreToldAndOtherStopsKept) {
    // Two bad tokens around one good one: the empty text between the semicolons and an identifier
    // in capitals. Tokens are matched by case, so PNAME does not count as pname.
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표커서탭설정"), QStringLiteral("dc;;PNAME"));
    rec.clear();
    openMarch();
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("알수없는 커서위치 정보입니다 - ")));
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("알수없는 커서위치 정보입니다 - PNAME")));
    EXPECT_TRUE(w->isStop(Dc));
    EXPECT_FALSE(w->isStop(PName));
    // The one stop left is also the cell the window opens on.
    EXPECT_EQ(grid().activeCol(), Dc);
}

TEST_F(SlipNavTest, EnteringTheEntryRowGoesToItsFirstStopAndUpLandsOnTheQuantity) {
    openMarch();
    // Starts in a column that is not the entry row's first stop, so that a plain move straight
    // down would be noticed.
    grid().setActiveCell(Amount, 4);
    key(Qt::Key_Down);
    EXPECT_EQ(grid().activeRow(), 5);
    EXPECT_EQ(grid().activeCol(), PName);
    key(Qt::Key_Up);  // with barcodes on, up from the product lands on the quantity
    EXPECT_EQ(grid().activeRow(), 4);
    EXPECT_EQ(grid().activeCol(), Qnt);
}

TEST_F(SlipNavTest, ACurrentLineShowsItsMemoStockAndTaxInvoice) {
    openMarch();
    grid().setActiveCell(PName, 5);
    grid().setActiveCell(PName, 3);
    // The step onto the line is made with the key, as a person makes it, and the label, memo and
    // title must follow the new current row.
    key(Qt::Key_Up);  // onto the 볼펜 line of the 15th
    ASSERT_EQ(grid().activeRow(), 2);
    EXPECT_EQ(w->lblStock->text(), "40");
    EXPECT_EQ(w->lblStock->property("tag").toString(), "볼펜(흑색)");
    // The line has no tax invoice, so the number after the colon stays empty. The line above has
    // one, shown in groups of six, four and two characters.
    EXPECT_EQ(w->windowTitle(), "매출전표 등록 (계산서No : )");
    key(Qt::Key_Up);
    EXPECT_EQ(w->txtMemo->text(), "빨리");
    EXPECT_EQ(w->windowTitle(), "매출전표 등록 (계산서No : T24031-5000-01)");
    EXPECT_EQ(w->lblStock->text(), "0");  // 공책 has no stock rows
    rec.clear();
    // The double click tells the same stock figure in a message, headed by the product name and
    // size of the current line.
    QTest::mouseDClick(w->lblStock, Qt::LeftButton);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, "재고량 확인");
    EXPECT_EQ(rec.entries[0].text, "공책(A4)\r\n\r\n재고량: 0");
}

TEST_F(SlipNavTest, TheMemoBoxStoresTheLineMemoOnLeaving) {
    openMarch();
    grid().setActiveCell(PName, 2);
    settle();
    w->txtMemo->setFocus();
    settle();
    typeText(QStringLiteral("포장주의"));
    // Moving the focus back to the grid is what stores the memo; typing alone does not finish the
    // step.
    grid().setFocus();
    settle();

    EXPECT_EQ(
        mainDb().scalar(QStringLiteral("SELECT prnbigo FROM sale WHERE code = '240315000101'")).toString(),
        "포장주의");
    // A line with a memo is marked by a bold product name.
    EXPECT_TRUE(grid().fontBold(PName, 2));
    EXPECT_EQ(text(Memo, 2), "포장주의");
    // too long: told, kept as typed
    rec.clear();
    w->txtMemo->setFocus();
    settle();
    w->txtMemo->clear();
    // 51 Hangul syllables are enough to bring the message, and it comes while typing, before the
    // box loses the focus.
    typeText(QString(51, QChar(0xAC00)));
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("비고는 최대 한글100자까지 입력 가능합니다.")));
    // on the entry row nothing is stored
    w->txtMemo->clear();
    grid().setFocus();
    settle();
    grid().setActiveCell(PName, 5);
    settle();
    w->txtMemo->setFocus();
    settle();
    rec.clear();
    typeText(QStringLiteral("x"));
    grid().setFocus();
    settle();
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("메모를 입력할 거래자료를 먼저 선택하세요.")));
}

// Ticking is a toggle, and the window keeps a running count beside the cells. The count changes by
// one for each toggled line; it is not counted anew from the grid.
TEST_F(SlipNavTest, TickingSingleBlockAndWholeColumn) {
    openMarch();
    grid().setActiveCell(Choose, 1);
    key(Qt::Key_Space);
    EXPECT_EQ(w->chosenCount(), 1);
    EXPECT_EQ(grid().backColor(PName, 1), kChosen);
    key(Qt::Key_Space);
    EXPECT_EQ(w->chosenCount(), 0);
    EXPECT_EQ(grid().backColor(PName, 1), QColor(255, 255, 255));
    // a block over rows 2 to 5 (the entry row among them) toggles the stored lines only
    grid().setText(Choose, 3, QStringLiteral("1"));
    // The arguments are column, row, column, row. The tick in row 3 was written straight into the
    // cell and never counted, so the count goes 0 + 1 (row 2) - 1 (row 3) + 1 (row 4) = 1,
    // although two lines are now ticked.
    emit grid().blockSelected(3, 2, 5, 5);
    EXPECT_EQ(text(Choose, 2), "1");
    EXPECT_EQ(text(Choose, 3), "");
    EXPECT_EQ(text(Choose, 4), "1");
    EXPECT_EQ(text(Choose, 5), "");
    EXPECT_EQ(w->chosenCount(), 1);  // +1 +1 -1
    EXPECT_EQ(grid().backColor(Amount, 4), kChosen);
    EXPECT_EQ(grid().backColor(Amount, 3), QColor(255, 255, 255));
    EXPECT_EQ(grid().activeRow(), 5);
    // the whole column toggles every stored line
    emit grid().blockSelected(Choose, -1, Choose, -1);
    EXPECT_EQ(text(Choose, 1), "1");
    EXPECT_EQ(text(Choose, 2), "");
    EXPECT_EQ(text(Choose, 3), "1");
    EXPECT_EQ(text(Choose, 5), "");
    EXPECT_EQ(w->chosenCount(), 1 + 1 - 1 + 1 - 1);
}

TEST_F(SlipNavTest, SortingKeepsTheEntryRowLast) {
    openMarch();
    // The entry row is recognised by its empty sale number and must still carry the slip's day
    // after the sort.
    grid().sortByCol(Qnt, false);
    EXPECT_EQ(text(SaleNo, 5), "");
    EXPECT_EQ(text(Day, 5), w->slipDay());
}

TEST_F(SlipNavTest, TheMainPersonChangesAfterTheQuestion) {
    openMarch();
    // Queued before typing, since the question comes up while Enter is handled. Answer 6 lets the
    // change go on.
    rec.answer(6);
    QTest::mouseClick(w->fbUser->txtName(), Qt::LeftButton);
    w->fbUser->txtName()->selectAll();
    // Only the beginning of the name is typed; Enter completes it to the full name that the
    // question then shows.
    typeText(QStringLiteral("이담"));
    QTest::keyClick(w->fbUser->txtName(), Qt::Key_Return);
    settle();
    EXPECT_EQ(rec.entries.front().title, "담당자 변경");
    EXPECT_EQ(rec.entries.front().text, "거래처【한빛상사】에 대한 주담당자를【이담당】로 변경하시겠습니까?");
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT charge FROM customer WHERE code = 'S00001'")).toString(),
              "02");
    // The entry row takes over the new person too, so the next line typed is booked under the code
    // just stored for the customer.
    EXPECT_EQ(text(ChargeCode, 5), "02");
    EXPECT_EQ(text(Charge, 5), "이담당");
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("담당자가 변경되었습니다.")));
}

TEST_F(SlipNavTest, F3StartsANewCustomerAndAltF2KeepsTheCurrentMonth) {
    const QString now = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    open(1, now, QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    // Uses today's month because the key goes by the clock. Pressed in the current month it
    // changes nothing; after F2 has moved away it leads back.
    QTest::keyClick(w.get(), Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(w->btnDate->text(), now);
    QTest::keyClick(w.get(), Qt::Key_F2);
    EXPECT_NE(w->btnDate->text(), now);
    QTest::keyClick(w.get(), Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(w->btnDate->text(), now);
    QTest::keyClick(w.get(), Qt::Key_F3);
    settle();
    EXPECT_TRUE(w->fbCust->code().isEmpty());
    EXPECT_TRUE(w->fbCust->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->fbCust->txtName());
}

TEST_F(SlipNavTest, TheTipIsAskedOnceUnlessHidden) {
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("0"));
    // Answer 7 leaves the tip switched on, so it appears again at the next opening. Answer 6
    // stores 1, and the third opening shows no message.
    rec.answer(7);
    open(1);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(rec.entries.front().text.startsWith(QStringLiteral("[ 전표사용 Tip ]\r\n\r\n=====")));
    EXPECT_EQ(rec.entries.front().defaultAnswer, 7);
    rec.clear();
    rec.answer(6);
    open(1);
    EXPECT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(getSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명")), "1");
    rec.clear();
    open(1);
    EXPECT_TRUE(rec.entries.empty());
}

struct SlipMenuTest : SlipWindowTest {};

TEST_F(SlipMenuTest, TheMenuOpensEachSideAndTheOpenersReplaceTheWindow) {
    appState().loginUserCode = QStringLiteral("00");
    FrmMain m;
    m.show();
    m.runCommand("mnuSlip1(1)");
    auto* buy = qobject_cast<FrmSlip_sale*>(m.loadedWindow("FrmSlip_sale"));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->windowTitle(), "매입전표 등록");
    // A QPointer becomes null when its widget is destroyed, so it can show that the first window
    // is really gone and not just hidden.
    QPointer<QWidget> first = buy;
    m.runCommand("mnuSlip2");
    // A widget released with deleteLater lives until its deferred delete event is handled; this
    // handles those events before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    auto* sale = qobject_cast<FrmSlip_sale*>(m.loadedWindow("FrmSlip_sale"));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->windowTitle(), "매출전표 등록");

    EXPECT_EQ(windowRegistry().open("OpenSlip", {"S00001", 1, "2024-03-15", "한빛상사", "240315000101"}),
              QVariant(true));
    // Looked up again after each opener, because the window found before may have been replaced
    // and its pointer must not be used any more.
    sale = qobject_cast<FrmSlip_sale*>(m.loadedWindow("FrmSlip_sale"));
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->optListDay[0]->isChecked());
    // Two lines of the 15th and the entry row.
    EXPECT_EQ(sale->spList->maxRows(), 3);
    EXPECT_EQ(sale->spList->activeRow(), 2);  // the line asked for
    // An opener gives false when it cannot work with its arguments: here the customer is empty, in
    // the next call the date cannot be read.
    EXPECT_EQ(windowRegistry().open("OpenSlip", {"", 1, "2024-03-15", "", ""}), QVariant(false));
    EXPECT_EQ(windowRegistry().open("OpenSlip", {"S00001", 1, "15th", "", ""}), QVariant(false));

    // This opener takes its arguments in another order: side, name, code, date. Side 0 leads to
    // the buy table, and the day is dropped from the date.
    EXPECT_EQ(windowRegistry().open("OpenSlipMonth", {0, "대한물산", "B00001", "2024-03-15"}),
              QVariant(true));
    auto* month = qobject_cast<FrmSlip_sale*>(m.loadedWindow("FrmSlip_sale"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->table(), "buy");
    EXPECT_EQ(month->btnDate->text(), "2024-03");
    EXPECT_EQ(month->spList->getText(SaleNo, 1), "240315000101");
    // Closes the inner windows while the main window still exists. subWindowList() returns a list
    // of its own, so closing does not disturb the loop.
    for (QMdiSubWindow* s : m.mdiArea()->subWindowList()) s->close();
}
}  // namespace
