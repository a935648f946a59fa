// The discount fee: rate over the days to maturity, cut to one decimal, then each rounding rule.
#include <gtest/gtest.h>

#include "money/NoteFee.h"

namespace {
struct FeeCase {
    double amount, rate;
    qint64 days;
    FeeRounding rounding;
    double fee;
};
}  // namespace

TEST(NoteFee, TableOfRatesDaysAndRoundings) {
    const FeeCase cases[] = {
        // 98,630.1369... cut to 98,630.1
        {10000000, 12, 30, FeeRounding::HalfUp, 98630},
        {10000000, 12, 30, FeeRounding::Up, 98631},
        {10000000, 12, 30, FeeRounding::Down, 98630},
        // 12.05 cuts to 12.0: "올림" keeps 12; 12.1 raises to 13
        {1205, 1, 365, FeeRounding::Up, 12},
        {1210, 1, 365, FeeRounding::Up, 13},
        // 12.5: half up 13, cut 12
        {1250, 1, 365, FeeRounding::HalfUp, 13},
        {1250, 1, 365, FeeRounding::Down, 12},
        // a rate with decimals: 9,246.575... cut to 9,246.5
        {1000000, 7.5, 45, FeeRounding::HalfUp, 9247},
        {1000000, 7.5, 45, FeeRounding::Down, 9246},
        // a year always counts 365 days, also in a leap year's 366
        {3650000, 10, 366, FeeRounding::HalfUp, 366000},
        {5000000, 12, 0, FeeRounding::Up, 0},
    };
    for (const FeeCase& c : cases) {
        const DiscountFee f = discountFee(c.amount, c.rate, c.days, c.rounding);
        EXPECT_DOUBLE_EQ(f.fee, c.fee)
            << c.amount << " " << c.rate << "% " << c.days << " days, rule " << int(c.rounding);
        EXPECT_DOUBLE_EQ(f.net, c.amount - c.fee);
        EXPECT_EQ(f.days, c.days);
    }
    EXPECT_DOUBLE_EQ(discountFee(10000000, 12, 30, FeeRounding::HalfUp).net, 9901370);
}

TEST(NoteFee, CalendarDaysToMaturity) {
    EXPECT_EQ(daysBetween(QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31")), 30);
    EXPECT_EQ(daysBetween(QStringLiteral("2028-02-01"), QStringLiteral("2028-03-01")), 29);
    EXPECT_EQ(daysBetween(QStringLiteral("2026-12-20"), QStringLiteral("2027-01-10")), 21);
    EXPECT_EQ(daysBetween(QStringLiteral("2026-03-31"), QStringLiteral("2026-03-01")), -30);
    EXPECT_EQ(daysBetween(QString(), QStringLiteral("2026-03-01")), 0);
}

TEST(NoteFee, TextShowsTheRateAsTyped) {
    EXPECT_EQ(discountFeeText(98630, QStringLiteral("12"), 30, QStringLiteral("국민은행")),
              QStringLiteral("수수료:98,630원(년12%, 30일), 국민은행"));
    EXPECT_EQ(discountFeeText(9247, QStringLiteral("7.50"), 45, QString()),
              QStringLiteral("수수료:9,247원(년7.50%, 45일), "));
}
