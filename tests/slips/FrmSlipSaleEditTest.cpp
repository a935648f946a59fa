// Typing a sale into the slip window and editing its stored lines, as a person does: the
// stored line, the customer's balance and the stock after each step.
#include <QPushButton>
#include <functional>

#include "SlipEditWindowFixture.h"
#include "common/messages.h"
#include "controls/HCCombo.h"

namespace {
using namespace slipcol;

// Drives the slip window through its grid and checks three places after a step: the cell text, the
// stored sale line and the running figures for balance and stock. Balance and stock are read
// before the first edit and later compared as differences, so the checks do not depend on the
// starting figures. Options, settings and database changes are mostly made before the window is
// opened, and rec holds the messages shown, so it is cleared shortly before the step whose
// messages matter. Grid rows count from 1, and a stored line is found by its sale number.
TEST_F(SlipEditTest, ASaleTypedFromTheEntryRowIsStoredAndEdited) {
    openMarch();
    const double bal = balance(), stk = stock("P00001");
    const int row = entryRow();
    ASSERT_EQ(grid().activeCol(), PName);
    const int lines = lineCount();
    edit(PName, row, QStringLiteral("볼펜"));  // one match: no picker
    ASSERT_EQ(lineCount(), lines + 1);
    const QString code = text(SaleNo, row);
    // Later lookups go by this code, so the test stops here if the line got no full number. The
    // codes used in these tests start with the date as yyMMdd, as in 240315000101 for 2024-03-15.
    ASSERT_EQ(code.size(), 12);
    EXPECT_EQ(text(PCode, row), "P00001");
    EXPECT_EQ(stored("qnt", code).toDouble(), 1);
    EXPECT_EQ(stored("price", code).toDouble(), 500);
    EXPECT_EQ(stored("dealdate", code).toString(), QStringLiteral("2024-03-") + text(Day, row));
    EXPECT_EQ(balance(), bal + 550);  // VAT separate
    EXPECT_EQ(stock("P00001"), stk - 1);
    EXPECT_EQ(entryRow(), row + 1);  // a new entry row
    // Enter went on to the quantity of the stored line
    EXPECT_EQ(grid().activeRow(), row);
    EXPECT_EQ(grid().activeCol(), Qnt);
    // The cursor already stands on the quantity, so no cell is named. 3 x 500 gives an amount of
    // 1500 and a tax of 150, which puts the balance 1650 above the start; the 550 of the single
    // piece is replaced, not added to.
    retype(QStringLiteral("3"));
    EXPECT_EQ(stored("qnt", code).toDouble(), 3);
    EXPECT_EQ(stored("amount", code).toDouble(), 1500);
    EXPECT_EQ(stored("tax", code).toDouble(), 150);
    EXPECT_EQ(balance(), bal + 1650);
    EXPECT_EQ(stock("P00001"), stk - 3);
    EXPECT_EQ(grid().activeCol(), Price);
    // 3 x 450 = 1350 plus 135 tax makes the total 1485. Stock is not checked again because the
    // quantity stays at 3.
    retype(QStringLiteral("450"));
    EXPECT_EQ(stored("price", code).toDouble(), 450);
    EXPECT_EQ(stored("total", code).toDouble(), 1485);
    EXPECT_EQ(balance(), bal + 1485);
    EXPECT_EQ(text(Total, row), "1,485");
    // The discount comes off the total with tax: 1485 - 85 = 1400. Amount and tax are not worked
    // out anew from it.
    edit(Dc, row, QStringLiteral("85"));
    EXPECT_EQ(stored("dc", code).toDouble(), 85);
    EXPECT_EQ(balance(), bal + 1400);
}

TEST_F(SlipEditTest, EditsOfAStoredLineMoveItsAmountsBalanceAndStock) {
    openMarch();
    const int r = rowOf(QStringLiteral("240315000101"));
    ASSERT_GT(r, 0);
    const QString code = QStringLiteral("240315000101");
    const double bal = balance(), stk = stock("P00001");
    // One edit of the same line. The two differences are measured from the state before the first
    // edit, not from the case before.
    struct Case {
        int col;
        const char* typed;
        const char* column;
        double stored;
        double balanceDiff;
        double stockDiff;
    };
    // The order matters, because each case builds on the line the previous one left. The line
    // starts at 30 x 500 + 1500 = 16500. A typed amount leaves the tax of 1200 alone, so 12500 +
    // 1200 = 13700, which is 2800 less. A typed tax leaves the amount alone: 12500 + 1000 = 13500,
    // 3000 less. The stock difference stays 10 after the first case since only that one changes
    // the quantity.
    const Case cases[] = {
        {Qnt, "20", "qnt", 20, -5500, 10},        // 30 -> 20: 10000 + 1000
        {Price, "600", "price", 600, -3300, 10},  // 20 x 600 = 12000 + 1200
        {Amount, "12500", "amount", 12500, -2800, 10},
        {Tax, "1000", "tax", 1000, -3000, 10},
        {Dc, "500", "dc", 500, -3500, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        edit(c.col, r, QString::fromLatin1(c.typed));
        EXPECT_EQ(stored(c.column, code).toDouble(), c.stored);
        EXPECT_EQ(balance(), bal + c.balanceDiff);
        EXPECT_EQ(stock("P00001"), stk + c.stockDiff);
    }
    // 13000, which agrees with the last balance difference: 16500 - 3500.
    EXPECT_EQ(stored("total", code).toDouble(), 12500 + 1000 - 500);
    // the day: a new code of that day, the line moves
    edit(Day, r, QStringLiteral("3"));
    // A null value means that no line is left under the old code, so the move to another day
    // leaves no second copy behind.
    EXPECT_TRUE(stored("qnt", code).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT dealdate FROM sale WHERE code = ?"), {text(SaleNo, r)}).toString(),
              "2024-03-03");
    EXPECT_EQ(text(Day, r), "03");
    // the size is asked about first
    rec.clear();
    // The number has to be read from the grid again, because the day change gave the line a new
    // one and the old code no longer finds anything.
    const QString now = text(SaleNo, r);
    edit(Norm, r, QStringLiteral("청색"));
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("규격을 직접 수정할 경우")));
    EXPECT_EQ(stored("pnorm", now).toString(), "청색");
}

// Runs one quantity edit against five reasons to refuse it. Whatever the reason, the first message
// must be the expected one, and the cell, the stored quantity and the balance must be as they
// were.
TEST_F(SlipEditTest, ARefusedChangePutsTheOldTextBack) {
    // setUp brings about the one condition that blocks the edit. The message is compared as a
    // beginning only, and an empty title means that the title is not checked.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int col;
        const char* code;
        QString message;
        QString title;
    };
    const Case cases[] = {
        {"closed month", [] { appState().closingMonth = QStringLiteral("202403"); }, Qnt, "240315000101",
         QStringLiteral("마감된 월이기 때문에 전표를 변경,등록 및 삭제할 수 없습니다.\r\n전표를 처리하실려면 "
                        "마감을 풀어주세요."),
         QString()},
        {"tax invoice", [] {}, Qnt, "240315000201",
         QStringLiteral("계산서가 발행된 전표는 수정할 수 없습니다.\r\n\r\n먼저 계산서 발행화면에서 "
                        "발행내역자료 중 해당 자료를 "
                        "찾아 삭제하세요."),
         QStringLiteral("계산서번호:T24031500001")},
        {"issued statement", [] { setOption(QStringLiteral("기능제한_전표수정"), QStringLiteral("1")); }, Qnt,
         "240315000101", QStringLiteral("환경설정에 의해 명세표 발행된 자료는 관리자만 수정할 수 있습니다."),
         QString()},
        {"quantity limit", [] { setOption(QStringLiteral("전표수량한도"), QStringLiteral("100")); }, Qnt,
         "240315000101",
         QStringLiteral("입력한 수량이 너무 큽니다.(101)\r\n\r\n정말로, 수정을 하시겠습니까?\r\n\r\n※이 "
                        "메시지를 숨기고 싶을 경우 "
                        "[환경설정]의 [전표]탭 부분에 있는\r\n[수량 입력시 xxxx 이상이면 알림]의 값을 0이나 "
                        "원하는 값으로 "
                        "변경하세요."),
         QString()},
        {"other month",
         [] {
             // With this setting at 0 the window asks before it changes a line of another month.
             // The question goes on with the previous data after the part given here, which is why
             // a prefix is compared.
             saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("0"));
         },
         Qnt, "240315000101",
         QStringLiteral(
             "이번달 자료가 아닙니다. 그래도, 수정하시겠습니까?\r\n\r\n(※환경설정(개별)창 [전표]탭안의 [전표 "
             "수정시 "
             "묻지 않고 바로 수정]에 체크하면,\r\n 이 메시지가 생략됩니다.)\r\n\r\n\r\n이전 데이터: "),
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The conditions of one case would otherwise carry over into the next, so all four are put
        // back before setUp changes its own. The last one must be 1, or the question about the
        // other month could come up in the other cases too.
        appState().closingMonth = QStringLiteral("000000");
        setOption(QStringLiteral("기능제한_전표수정"), QStringLiteral("0"));
        setOption(QStringLiteral("전표수량한도"), QStringLiteral("999999"));
        saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("1"));
        c.setUp();
        // Opened after setUp and anew for each case, so the window meets the condition from the
        // start. The row is looked up again for the same reason.
        openMarch();
        const QString code = QString::fromLatin1(c.code);
        const int r = rowOf(code);
        ASSERT_GT(r, 0);
        const QString before = text(c.col, r);
        const double qty = stored("qnt", code).toDouble(), bal = balance();
        rec.clear();
        // Only this case scripts an answer. The quantity limit also puts a question, and its edit
        // is expected to come to nothing without a scripted one.
        if (QString::fromLatin1(c.name) == QLatin1String("other month")) rec.answer(MsgNo);
        // 101 is one above the limit of 100 set in the quantity case, and the number reappears in
        // that message.
        edit(c.col, r, QStringLiteral("101"));
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(rec.entries.empty());
        EXPECT_TRUE(rec.entries.front().text.startsWith(c.message)) << rec.entries.front().text.toStdString();
        if (!c.title.isEmpty()) {
            EXPECT_EQ(rec.entries.front().title, c.title);
        }
        EXPECT_EQ(text(c.col, r), before);
        EXPECT_EQ(stored("qnt", code).toDouble(), qty);
        EXPECT_EQ(balance(), bal);
    }
}

TEST_F(SlipEditTest, TheCreditLimitStopsANewLineUnlessTheAdministratorMayGoOn) {
    mainDb().exec(QStringLiteral("UPDATE customer SET limitbaln = 100000 WHERE code = 'S00001'"));
    openMarch();
    const int lines = lineCount();
    edit(PName, entryRow(), QStringLiteral("볼펜"));
    EXPECT_EQ(rec.lastText(),
              "『한빛상사』의『한도(100,000)』가 초과되어 더 이상 자료를 입력할 수 없습니다.");
    EXPECT_EQ(lineCount(), lines);
    EXPECT_EQ(text(PName, entryRow()), "볼펜");  // the typed text stays
    // the stop mark 2 lifts the limit for a while
    mainDb().exec(QStringLiteral("UPDATE customer SET salestop = 2 WHERE code = 'S00001'"));
    // The stop mark was written while the window was open, and the next line already goes by it,
    // so no reopening is needed. The new name replaces the text left by the refused attempt.
    edit(PName, entryRow(), QStringLiteral("공책"));
    EXPECT_EQ(lineCount(), lines + 1);
}

// A shortage does not turn the new line away: it gets a number and is stored, but with quantity
// and total 0.
TEST_F(SlipEditTest, AShortageStoresANewLineWithQuantityZero) {
    appState().options.stockShortageCheck.set(true);
    mainDb().exec(QStringLiteral("UPDATE product_m SET bmanage = 1 WHERE code = 'P00002'"));
    openMarch();
    const int row = entryRow();
    rec.clear();
    edit(PName, row, QStringLiteral("공책"));
    const QString code = text(SaleNo, row);
    // Without a code the two lookups below would have no line to read.
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(stored("qnt", code).toDouble(), 0);
    EXPECT_EQ(stored("total", code).toDouble(), 0);
    EXPECT_FALSE(rec.entries.empty());  // the shortage was told
}

// A stock-managed product with no stock row where the slip sells is not short: the quantity of
// its stored line changes.
TEST_F(SlipEditTest, AProductWithoutAStockRowTakesAnyQuantity) {
    appState().options.stockShortageCheck.set(true);
    mainDb().exec(QStringLiteral("UPDATE product_m SET bmanage = 1 WHERE code = 'P00001'"));
    openMarch();
    // The stock row deleted below is that of scode 1, so the window has to be selling from there,
    // or the sale would still find a stock row.
    ASSERT_EQ(w->hcmbSHouse->Text2().toInt(), 1);
    const QString code = QStringLiteral("240315000101");
    const int r = rowOf(code);
    ASSERT_GT(r, 0);
    ASSERT_EQ(stored("qnt", code).toDouble(), 30);
    // Deleted only after the window is open, so the edit itself runs into the missing row.
    mainDb().exec(QStringLiteral("DELETE FROM invn_real WHERE pcode = 'P00001' AND ocode = 1 AND scode = 1"));
    rec.clear();
    // Going from 30 to 31 takes one more piece out. With no row to start from, the stock ends at
    // -1, the figure the alert has to show.
    edit(Qnt, r, QStringLiteral("31"));
    EXPECT_EQ(stored("qnt", code).toDouble(), 31);
    // only the alert after the stock change, on the row the sale made
    for (const QString& t : rec.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("현재 재고량: -1\r\n"))) << t.toStdString();
}

TEST_F(SlipEditTest, PercentEntriesOfPriceAndDiscount) {
    setOption(QStringLiteral("전표단가입력방식"), QStringLiteral("1"));
    // With both entry modes at 1 a typed price or discount is read as a percentage, not as an
    // amount of money.
    appState().options.slipDcInputMode.set(1);
    openMarch();
    const QString code = QStringLiteral("240315000101");
    const int r = rowOf(code);
    rec.clear();
    edit(Price, r, QStringLiteral("90"));  // 90 % of 500, without a question
    EXPECT_EQ(stored("price", code).toDouble(), 450);
    EXPECT_TRUE(rec.entries.empty());
    edit(Dc, r, QStringLiteral("10"));  // 10 % of 13500 + 1350
    EXPECT_EQ(stored("dc", code).toDouble(), 1485);
    appState().options.slipDcInputMode.set(0);
}

// Deletion must undo what the line did: its 30 x 500 + 1500 = 16500 leaves the balance and its 30
// pieces return to stock.
TEST_F(SlipEditTest, DeletingATickedLineTakesItsEffectsBack) {
    openMarch();
    const QString code = QStringLiteral("240315000101");
    const double bal = balance(), stk = stock("P00001");
    tick(rowOf(code));
    const int rows = grid().maxRows();
    rec.clear();
    QTest::mouseClick(w->btnDel, Qt::LeftButton);
    settle();
    // The question has to come before anything else; the notice of success is checked as the last
    // message.
    EXPECT_EQ(rec.entries.front().text, "선택된 전표자료들을 정말로 삭제 하시겠습니까?");
    EXPECT_TRUE(stored("qnt", code).isNull());
    EXPECT_EQ(balance(), bal - 16500);
    EXPECT_EQ(stock("P00001"), stk + 30);
    EXPECT_EQ(grid().maxRows(), rows - 1);
    // rowOf gives 0 for a number that is not in the grid, which is also why the other tests ask
    // for a row above 0 first.
    EXPECT_EQ(rowOf(code), 0);
    EXPECT_EQ(rec.lastText(), "자료를 삭제하였습니다.");
}

TEST_F(SlipEditTest, TheVehicleAndSiteColumnsRefuseInput) {
    // Both options are switched on before opening, so the window is set up with them when the two
    // columns are tried.
    appState().options.useDeliveryCar.set(true);
    appState().options.useConstructionSites.set(true);
    openMarch();
    const int r = rowOf(QStringLiteral("240315000101"));
    for (int col : {int(Car), int(Site)}) {
        // Compared with whatever the cell showed before, so the check holds for a filled cell as
        // well as for an empty one.
        const QString before = text(col, r);
        edit(col, r, QStringLiteral("A1"));
        EXPECT_EQ(text(col, r), before);
    }
    appState().options.useConstructionSites.set(false);
}

}  // namespace
