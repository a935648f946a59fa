// The last-price list: the last date of the type-1 lines of each product and customer, and the
// price and quantity of the greatest line of that date under the same rules.
#include <QRadioButton>

#include "OtherReportFixture.h"
#include "reports/other/FrmRPT_lastprice.h"

namespace {

struct LastPriceTest : OtherReportTest {
    void SetUp() override {
        OtherReportTest::SetUp();
        // 2025, product P00001 and customer A1: an older deal, two lines on the last date, a
        // sample line and another office's line of that day with greater codes
        line("sale", "250105000101", "A1", "2025-01-05", "P00001", "사이다", 7, 900);
        line("sale", "250310000101", "A1", "2025-03-10", "P00001", "사이다", 2, 1000);
        line("sale", "250310000201", "A1", "2025-03-10", "P00001", "사이다", 3, 1100);
        line("sale", "250310000301", "A1", "2025-03-10", "P00001", "사이다", 9, 0, 2);
        line("sale", "250310000401", "A1", "2025-03-10", "P00001", "사이다", 1, 50, 1, 2);
        // a later line of the other office only
        line("sale", "250420000101", "A1", "2025-04-20", "P00001", "사이다", 4, 1200, 1, 2);
        // a renamed product, a customer without row, a purchase
        line("sale", "250201000101", "A2", "2025-02-01", "P00003", "콜라", 1, 1500, 1, 1, 1, "01", "1.5L");
        line("sale", "250202000101", "A2", "2025-02-02", "P00003", "콜라제로", 2, 1600, 1, 1, 1, "01",
             "1.5L");
        line("sale", "250203000101", "ZZ", "2025-02-03", "P00003", "콜라", 1, 1400);
        line("buy", "250304000101", "A7", "2025-03-04", "P00002", "새우깡", 10, 600);
    }
    struct Row {
        QString pcode, pname, ccode, price, date, qnt;
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> rows(const SpreadGrid& g) {
        std::vector<Row> out;
        for (int r = 1; r <= g.maxRows(); ++r)
            out.push_back({g.getText(1, r), g.getText(2, r), g.getText(4, r), g.getText(6, r),
                           g.getText(7, r), g.getText(8, r)});
        return out;
    }
    static void run(FrmRPT_lastprice& w) {
        setPeriod(w.hmDate, "2025-01-01", "2025-12-31");
        QTest::keyClick(&w, Qt::Key_F5);
    }
};

void PrintTo(const std::vector<LastPriceTest::Row>& v, std::ostream* os) {
    for (const auto& r : v)
        *os << "[" << r.pcode.toStdString() << " " << r.pname.toStdString() << " " << r.ccode.toStdString()
            << " " << r.price.toStdString() << " " << r.date.toStdString() << " " << r.qnt.toStdString()
            << "] ";
}

TEST_F(LastPriceTest, TheLastLineOfTheLastDateUnderTheOfficeRule) {
    FrmRPT_lastprice w;
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(w.spList->maxRows(), 0);  // nothing until asked
    run(w);
    // the user's office: the other office's lines are left out of both the date and the line
    const std::vector<Row> want = {{"P00001", "사이다", "A1", "1,100", "2025-03-10", "3"},
                                   {"P00003", "콜라", "A2", "1,500", "2025-02-01", "1"},
                                   {"P00003", "콜라제로", "A2", "1,600", "2025-02-02", "2"}};
    EXPECT_EQ(rows(*w.spList), want);
}

TEST_F(LastPriceTest, AChosenCustomerOrSelectionCountsEveryOffice) {
    FrmRPT_lastprice w;
    ASSERT_TRUE(showActive(&w));
    choose(w.fbCust, "A1", "가가상사");
    run(w);
    EXPECT_EQ(rows(*w.spList), (std::vector<Row>{{"P00001", "사이다", "A1", "1,200", "2025-04-20", "4"}}));
    w.fbCust->setText(QString());
    w.fbCust->SetMultyCodes("'A1'", 1);
    run(w);
    EXPECT_EQ(rows(*w.spList), (std::vector<Row>{{"P00001", "사이다", "A1", "1,200", "2025-04-20", "4"}}));
}

TEST_F(LastPriceTest, ATypedNameIsTheWholePattern) {
    FrmRPT_lastprice w;
    ASSERT_TRUE(showActive(&w));
    w.fbProd->setText(QStringLiteral("콜라"));
    run(w);
    EXPECT_EQ(w.spList->maxRows(), 1);
    w.fbProd->setText(QStringLiteral("콜라%"));
    run(w);
    EXPECT_EQ(w.spList->maxRows(), 2);
    w.fbProd->setText(QStringLiteral("없는'상품"));
    rec.clear();
    run(w);
    EXPECT_EQ(w.spList->maxRows(), 0);
    EXPECT_EQ(floats(), 1);
}

TEST_F(LastPriceTest, TheSideSwitchEmptiesTheCustomerAndThePrintTitleNamesTheRowsShown) {
    FrmRPT_lastprice w;
    ASSERT_TRUE(showActive(&w));
    run(w);
    choose(w.fbCust, "A1", "가가상사");
    click(w.Option1[0]);
    EXPECT_EQ(w.fbCust->code(), QString());
    EXPECT_EQ(w.fbCust->text(), QString());
    EXPECT_EQ(w.spList->maxRows(), 3);  // the rows stay
    EXPECT_EQ(w.printTitle(), QStringLiteral("상품별 거래처별 최종단가표(매출)"));
    run(w);
    EXPECT_EQ(rows(*w.spList), (std::vector<Row>{{"P00002", "새우깡", "A7", "600", "2025-03-04", "10"}}));
    EXPECT_EQ(w.printTitle(), QStringLiteral("상품별 거래처별 최종단가표(매입)"));
}

}  // namespace
