// The slip totals on a real database: day, month and year rows, provisional sales left out,
// receipts with their discounts, the running balance of each side, the display modes and the
// office totals without a customer.
#include "SlipFixture.h"
#include "slips/SlipTotals.h"

namespace {

struct SlipTotalsTest : SlipTest {
    SlipTotalsScope scope(const char* customer, int side = 1) {
        SlipTotalsScope s;
        s.side = side;
        s.customer = QString::fromLatin1(customer);
        return s;
    }
    static double at(const SlipTotals& t, int col, int row) { return t.cell(col, row).value_or(-1); }
};

TEST_F(SlipTotalsTest, DayMonthAndYearOfACustomer) {
    SlipTotals t;
    t.refresh(mainDb(), scope("S00001"), QStringLiteral("2024-03-15"), false);
    // day: 15000 + 4000 supply, 1500 + 400 VAT, 400 discount, receipt 10000 with 500 discount
    EXPECT_EQ(at(t, 2, 1), 19000);
    EXPECT_EQ(at(t, 3, 1), 1900);
    EXPECT_EQ(at(t, 4, 1), 400 + 500);
    EXPECT_EQ(at(t, 5, 1), 19000 + 1900 - 400);
    EXPECT_EQ(at(t, 6, 1), 10000);
    // month: the provisional sale of the 20th (10000) is left out, the provisional delivery counts
    EXPECT_EQ(at(t, 2, 2), 19000 + 5000);
    EXPECT_EQ(at(t, 6, 2), 13000);
    // year: April's line too, not 2023's
    EXPECT_EQ(at(t, 2, 3), 24000 + 500);
    EXPECT_EQ(at(t, 7, 1), 150000);
    EXPECT_EQ(t.sumDate(), "2024-03-15");
}

TEST_F(SlipTotalsTest, PurchaseSideUsesBuyPaymentsAndTheBuyBalance) {
    SlipTotals t;
    t.refresh(mainDb(), scope("B00001", 0), QStringLiteral("2024-03-15"), false);
    EXPECT_EQ(at(t, 2, 1), 30000);
    EXPECT_EQ(at(t, 6, 1), 20000);
    EXPECT_EQ(at(t, 7, 1), 88000);
}

TEST_F(SlipTotalsTest, EmptyPeriodsShowZeroAndSkippedBalanceStays) {
    SlipTotals t;
    t.refresh(mainDb(), scope("S00001"), QStringLiteral("2024-03-15"), false);
    t.refresh(mainDb(), scope("S00001"), QStringLiteral("2024-03-16"), true);
    EXPECT_EQ(at(t, 2, 1), 0);
    EXPECT_EQ(at(t, 6, 1), 0);
    EXPECT_EQ(at(t, 7, 1), 150000);  // not recomputed, not cleared
    t.refresh(mainDb(), scope("NOROW1"), QStringLiteral("2024-03-16"), false);
    EXPECT_EQ(at(t, 7, 1), 0);
}

TEST_F(SlipTotalsTest, DisplayModes) {
    SlipTotals t;
    t.refresh(mainDb(), scope("S00001"), QStringLiteral("2024-03-15"), false);
    EXPECT_FALSE(t.changeMode(SumHideAll));
    for (int r = 1; r <= 3; ++r) EXPECT_FALSE(t.cell(2, r).has_value());
    EXPECT_FALSE(t.cell(7, 1).has_value());
    t.refresh(mainDb(), scope("S00001"), QStringLiteral("2024-03-15"), false);
    EXPECT_FALSE(t.cell(2, 1).has_value());  // mode 1 computes nothing

    EXPECT_TRUE(t.changeMode(SumHideMonthYear));
    t.refresh(mainDb(), scope("S00001"), QStringLiteral("2024-03-15"), false);
    EXPECT_EQ(at(t, 2, 1), 19000);
    EXPECT_FALSE(t.cell(2, 2).has_value());
    EXPECT_FALSE(t.cell(2, 3).has_value());
    EXPECT_EQ(at(t, 7, 1), 150000);

    EXPECT_TRUE(t.changeMode(SumHideYear));
    EXPECT_TRUE(t.sumDate().isEmpty());
    t.refresh(mainDb(), scope("S00001"), QStringLiteral("2024-03-15"), false);
    EXPECT_EQ(at(t, 2, 2), 24000);
    EXPECT_FALSE(t.cell(2, 3).has_value());
}

TEST_F(SlipTotalsTest, WithoutACustomer) {
    SlipTotals t;
    t.refresh(mainDb(), scope("S00001"), QStringLiteral("2024-03-15"), false);
    t.refresh(mainDb(), scope(""), QStringLiteral("2024-04-02"), false);
    EXPECT_EQ(at(t, 2, 1), 19000);  // the previous customer's figures stay
    t.skipWithoutCustomer = false;
    t.refresh(mainDb(), scope(""), QStringLiteral("2024-03-15"), false);
    EXPECT_EQ(at(t, 2, 1), 19000);  // the office's sales of the day
    EXPECT_EQ(at(t, 7, 1), 150000);
    // the same month again: only the day row is computed
    mainDb().exec(QStringLiteral("UPDATE sale SET amount = amount + 1 WHERE code = '240320000102'"));
    t.refresh(mainDb(), scope(""), QStringLiteral("2024-03-20"), false);
    EXPECT_EQ(at(t, 2, 1), 5001);
    EXPECT_EQ(at(t, 2, 2), 24000);
    // another month of the same year: day and month rows
    t.refresh(mainDb(), scope(""), QStringLiteral("2024-04-02"), false);
    EXPECT_EQ(at(t, 2, 1), 500);
    EXPECT_EQ(at(t, 2, 2), 500);
}

TEST_F(SlipTotalsTest, OwnLinesAndReceiptsOnly) {
    SlipTotals t;
    SlipTotalsScope s = scope("S00001");
    s.ownOnly = true;
    s.userCode = QStringLiteral("02");
    t.refresh(mainDb(), s, QStringLiteral("2024-03-20"), false);
    EXPECT_EQ(at(t, 2, 1), 5000);
    EXPECT_EQ(at(t, 6, 2), 3000);
    EXPECT_EQ(at(t, 7, 1), 150000);  // the whole balance
}
}  // namespace
