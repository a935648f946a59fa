// The special price and discount list: its four menu entries, the period on the first day of
// validity, the office rule and the deletion of single rows.
#include <QLineEdit>
#include <QPushButton>

#include "OtherReportFixture.h"
#include "common/Settings.h"
#include "reports/other/FrmRPT_spec_price.h"
#include "shell/FrmMain.h"

namespace {

// Checks the list of special prices and discounts: which rows the mode, side, period and office
// rule let through, and how single rows are deleted. SetUp adds five price rows and one discount
// row to the seeded books. Outside the menu test, a window gets InitForm before it is shown, then
// run(), which sets the year 2026 and presses F5. InitForm's first value picks the side, 1 for
// sales and 0 for purchases, and its second the table, 0 for prices and 1 for discounts. The
// deletion tests compare the grid with the table through count().
struct SpecPriceTest : OtherReportTest {
    void SetUp() override {
        // The base comes first: it opens the database and adds the products and customers these
        // rows name.
        OtherReportTest::SetUp();
        special("special_price", "P00001", "A1", 1, 950, "2026-02-01");
        special("special_price", "P00002", "A5", 1, 700, "2026-03-01");   // shared, other office
        special("special_price", "P00002", "A4", 1, 710, "2026-03-01");   // other office
        special("special_price", "P00003", "A2", 1, 1400, "2025-12-31");  // before the period
        special("special_price", "P00001", "A7", 0, 500, "2026-02-01");   // purchases
        special("special_dc", "P00001", "A1", 1, 30, "2026-04-01");
    }
    static void run(FrmRPT_spec_price& w) {
        setPeriod(w.hmDate, "2026-01-01", "2026-12-31");
        QTest::keyClick(&w, Qt::Key_F5);
    }
    // The table name is put into the statement text because SQL cannot bind a name as a parameter.
    static int count(const char* table) {
        return int(
            mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt());
    }
};

// Goes through the main window's commands instead of building the form directly, so it covers the
// mode and side that each entry sets up.
TEST_F(SpecPriceTest, EachMenuEntryOpensItsModeAndSide) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    const struct {
        const char* entry;
        const char* caption;
        const char* header;
        bool shadow;
    } cases[] = {{"mnuSpecialUnitList_Sale", "특별단가 리스트(매출)", "단가", false},
                 {"mnuSpecialUnitList_Buy", "특별단가 리스트(매입)", "단가", true},
                 {"mnuSpecialDCList_Sale", "특별할인 리스트(매출)", "할인", false},
                 {"mnuSpecialDCList_Buy", "특별할인 리스트(매입)", "할인", true}};
    QWidget* before = nullptr;
    for (const auto& c : cases) {
        m.runCommand(QLatin1String(c.entry));
        auto* w = qobject_cast<FrmRPT_spec_price*>(m.loadedWindow(QStringLiteral("FrmRPT_spec_price")));
        // An assertion and not an expectation, since the pointer is used right below.
        ASSERT_TRUE(w) << c.entry;
        EXPECT_NE(w, before) << c.entry;  // a fresh window each time
        before = w;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.entry;
        EXPECT_EQ(w->spList->headerText(6, 0), QString::fromUtf8(c.header)) << c.entry;
        EXPECT_EQ(w->styleSheet().contains(QStringLiteral("#FBE9C7")), c.shadow) << c.entry;
        // The expected start is built from the clock, so the check does not depend on the year it
        // runs in.
        EXPECT_EQ(w->hmDate->Text1(), QStringLiteral("%1-01-01").arg(QDate::currentDate().year())) << c.entry;
    }
    m.runCommand(QStringLiteral("mnuLastPrice"));
    EXPECT_NE(m.loadedWindow(QStringLiteral("FrmRPT_lastprice")), nullptr);
    m.runCommand(QStringLiteral("mnuSaleRPT_NoSaleList"));
    EXPECT_NE(m.loadedWindow(QStringLiteral("FrmRPT_NoSaleList")), nullptr);
}

// Of the five price rows two remain at first: A4 belongs to the other office, A2 starts on
// 2025-12-31, one day before the period, and A7 is a purchase row.
TEST_F(SpecPriceTest, ThePeriodTheOfficeRuleAndTheSide) {
    FrmRPT_spec_price w;
    w.InitForm(1, 0);
    ASSERT_TRUE(showActive(&w));
    run(w);
    // the user's office and the shared customer; by product name
    EXPECT_EQ(column(*w.spList, 4), (QStringList{"A1", "A5"}));
    EXPECT_EQ(column(*w.spList, 6), (QStringList{"950", "700"}));
    // A chosen customer lifts the office rule, so A4 of office 2 appears.
    choose(w.fbCust, "A4", "라라상사");
    run(w);
    EXPECT_EQ(column(*w.spList, 4), QStringList{"A4"});
    // Emptying the text drops the chosen code too; otherwise the product pattern would be combined
    // with A4 and find nothing.
    w.fbCust->setText(QString());
    w.fbProd->setText(QStringLiteral("사이%"));
    run(w);
    EXPECT_EQ(column(*w.spList, 4), QStringList{"A1"});

    FrmRPT_spec_price buy;
    // Purchase discounts: the one discount row is a sale, so the list stays empty. A7's purchase
    // price lies in the other table.
    buy.InitForm(0, 1);
    ASSERT_TRUE(showActive(&buy));
    run(buy);
    EXPECT_EQ(buy.spList->maxRows(), 0);
    FrmRPT_spec_price dc;
    dc.InitForm(1, 1);
    ASSERT_TRUE(showActive(&dc));
    run(dc);
    EXPECT_EQ(column(*dc.spList, 6), QStringList{"30"});
}

TEST_F(SpecPriceTest, DeleteAsksAndRemovesOneRowByItsKey) {
    FrmRPT_spec_price w;
    w.InitForm(1, 0);
    ASSERT_TRUE(showActive(&w));
    run(w);
    ASSERT_EQ(w.spList->maxRows(), 2);
    // Row 2 is A5 with P00002. A4 has a price for the same product, so a fall from 5 to 4 with A5
    // gone shows that the customer is part of the key.
    w.spList->setActiveCell(2, 2);
    rec.clear();
    // The answer has to be ready before the key press, because the question is asked and answered
    // within it.
    rec.answer(7);  // No
    QTest::keyClick(w.spList, Qt::Key_F4);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries[0].text, specPriceDeleteQuestion());
    EXPECT_EQ(rec.entries[0].defaultAnswer, 7);
    EXPECT_EQ(count("special_price"), 5);
    rec.answer(6);
    // Delete starts the same action as F4, this time with 6 for Yes.
    QTest::keyClick(w.spList, Qt::Key_Delete);
    EXPECT_EQ(count("special_price"), 4);
    EXPECT_EQ(
        mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM special_price WHERE ccode = 'A5'")).toInt(), 0);
    EXPECT_EQ(column(*w.spList, 4), QStringList{"A1"});
    EXPECT_EQ(rec.lastText(), QStringLiteral("자료를 삭제하였습니다."));
    EXPECT_EQ(count("special_dc"), 1);
}

TEST_F(SpecPriceTest, ARowAnotherPcDeletedFirstIsReportedAndKept) {
    FrmRPT_spec_price w;
    w.InitForm(1, 0);
    ASSERT_TRUE(showActive(&w));
    run(w);
    w.spList->setActiveCell(2, 2);
    // Deleted after the query, so the grid still shows A5 while the table no longer has the row.
    // The attempt is reported and the list stays at two rows.
    exec(QStringLiteral("DELETE FROM special_price WHERE ccode = 'A5'"));
    rec.clear();
    rec.answer(6);
    click(w.btnRecDel);
    EXPECT_EQ(rec.lastText(), specPriceNotDeletedText());
    EXPECT_EQ(w.spList->maxRows(), 2);
}

TEST_F(SpecPriceTest, F4OutsideTheGridDeletesNothing) {
    FrmRPT_spec_price w;
    w.InitForm(1, 0);
    ASSERT_TRUE(showActive(&w));
    run(w);
    w.fbProd->txtName()->setFocus();
    rec.clear();
    // Yes is ready, so a deletion started from the find box would go through and show in the
    // count.
    rec.answer(6);
    QTest::keyClick(w.fbProd->txtName(), Qt::Key_F4);
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(count("special_price"), 5);
}

}  // namespace
