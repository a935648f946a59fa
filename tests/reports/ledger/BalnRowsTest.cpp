// The split window, the split of the carried balance and the delay days.
#include <gtest/gtest.h>

#include <numeric>

#include "reports/ledger/BalnRows.h"

namespace {

// One start date and month count with the window expected from them. Both ends are inclusive, and
// heads holds the month numbers joined by spaces.
struct WindowCase {
    const char* start;
    int n;
    const char* from;
    const char* to;
    const char* heads;
};

// The window ends on the day before the start date. From 2024-05-15 with N=3 it ends on
// 2024-05-14, the begun May counts as one of the three months, and so it starts on 2024-03-01.
// From the first of May the last month is April instead. N=0 gives the start date at both ends and
// no heading.
TEST(BalnRows, SplitWindowCoversNCalendarMonths) {
    const WindowCase cases[] = {
        {"2024-05-01", 0, "2024-05-01", "2024-05-01", ""},
        {"2024-05-15", 0, "2024-05-15", "2024-05-15", ""},
        {"2024-05-01", 1, "2024-04-01", "2024-04-30", "4"},
        {"2024-05-15", 1, "2024-05-01", "2024-05-14", "5"},
        {"2024-05-01", 3, "2024-02-01", "2024-04-30", "2 3 4"},
        {"2024-05-15", 3, "2024-03-01", "2024-05-14", "3 4 5"},
        {"2024-03-01", 2, "2024-01-01", "2024-02-29", "1 2"},
        {"2024-01-01", 12, "2023-01-01", "2023-12-31", "1 2 3 4 5 6 7 8 9 10 11 12"},
        {"2024-01-20", 12, "2023-02-01", "2024-01-19", "2 3 4 5 6 7 8 9 10 11 12 1"},
    };
    for (const WindowCase& c : cases) {
        const SplitWindow w = setSplitMonths(QString::fromLatin1(c.start), c.n);
        EXPECT_EQ(w.months, c.n) << c.start;
        EXPECT_EQ(w.from, QString::fromLatin1(c.from)) << c.start << " N=" << c.n;
        EXPECT_EQ(w.to, QString::fromLatin1(c.to)) << c.start << " N=" << c.n;
        EXPECT_EQ(splitHeadings(w).join(' '), QString::fromLatin1(c.heads)) << c.start << " N=" << c.n;
    }
    // A start on the first and one inside the month must both give exactly N headings, from none
    // up to twelve.
    for (int n = 0; n <= 12; ++n) {
        EXPECT_EQ(splitHeadings(setSplitMonths(QStringLiteral("2025-07-01"), n)).size(), n);
        EXPECT_EQ(splitHeadings(setSplitMonths(QStringLiteral("2025-07-09"), n)).size(), n);
    }
}

// A carried balance, the movements per month and the parts expected after the split.
struct SplitCase {
    const char* what;
    const char* start;
    int n;
    double prebaln;
    std::vector<BalnMonth> months;
    std::vector<double> expected;  // A(0), A(1) ...; the rest 0
};

// The older part is what the balance leaves after the window's months are taken out. In the first
// case that is 100 - 30 + 50 = 120; April's -50 is paid from it, which leaves 70, 30 and 0. In the
// last case but one the older part is 0, March's -100 uses up February's 20, and the remaining -80
// joins April's -50 as -130.
TEST(BalnRows, MoneyPaysTheOldestOpenAmountsFirst) {
    const std::vector<SplitCase> cases = {
        {"paid from the older part",
         "2024-05-01",
         2,
         100,
         {{0, "2024-03", 30}, {0, "2024-04", -50}},
         {70, 30, 0}},
        {"older part then the first month",
         "2024-05-01",
         2,
         10,
         {{0, "2024-03", 30}, {0, "2024-04", -100}},
         {0, 10, 0}},
        {"overpayment stays in its month", "2024-05-01", 1, -40, {{0, "2024-04", -100}}, {0, -40}},
        {"no split", "2024-05-01", 0, 500, {{0, "2024-04", 30}}, {500}},
        {"window off a first",
         "2024-05-15",
         2,
         300,
         {{0, "2024-04", 100}, {0, "2024-05", 200}},
         {0, 100, 200}},
        {"a month of returns pays older amounts",
         "2024-05-01",
         3,
         60,
         {{0, "2024-02", 50}, {0, "2024-03", -20}, {0, "2024-04", 40}},
         {0, 20, 0, 40}},
        {"negative older part carried into later months",
         "2024-05-01",
         3,
         50,
         {{0, "2024-02", 100}, {0, "2024-03", 80}, {0, "2024-04", 20}},
         {0, 0, 30, 20}},
        {"carry stops at a later negative",
         "2024-05-01",
         3,
         -130,
         {{0, "2024-02", 20}, {0, "2024-03", -100}, {0, "2024-04", -50}},
         {0, 0, 0, -130}},
        {"months outside the window are left out", "2024-05-01", 1, 100, {{0, "2024-01", 40}}, {100, 0}},
    };
    for (const SplitCase& c : cases) {
        const auto a = splitCarried(c.prebaln, c.months, setSplitMonths(QString::fromLatin1(c.start), c.n));
        // Thirteen places are the older part and up to twelve months; places a case does not list
        // must be 0.
        for (size_t i = 0; i < 13; ++i)
            EXPECT_DOUBLE_EQ(a[i], i < c.expected.size() ? c.expected[i] : 0.0)
                << c.what << " A(" << i << ")";
        // The split only moves amounts about, so the parts must add up to the carried balance
        // again.
        EXPECT_DOUBLE_EQ(std::accumulate(a.begin(), a.end(), 0.0), c.prebaln) << c.what;
    }
}

TEST(BalnRows, SiteSplitTakesOnlyThatSitesMonths) {
    const std::vector<BalnMonth> months{{0, "2024-04", 30}, {7, "2024-04", 50}};
    const SplitWindow w = setSplitMonths(QStringLiteral("2024-05-01"), 1);
    // With a site given, only the month entry marked 7 counts; without one, both April entries are
    // added to 80.
    const auto a = splitCarried(50, months, w, qint64(7));
    EXPECT_DOUBLE_EQ(a[0], 0);
    EXPECT_DOUBLE_EQ(a[1], 50);
    const auto all = splitCarried(80, months, w);
    EXPECT_DOUBLE_EQ(all[0], 0);
    EXPECT_DOUBLE_EQ(all[1], 80);
}

// The count is today minus the last money date: 19 days from March 1, and 20 + 28 + 31 = 79 from
// December 31. A date after today gives a negative count. Without a positive balance or without a
// date the result tests false.
TEST(BalnRows, DelayDaysCountFromTheLastMoneyToToday) {
    const QDate today(2026, 3, 20);
    EXPECT_EQ(delayDays(100, QStringLiteral("2026-03-01"), today), 19);
    EXPECT_EQ(delayDays(100, QStringLiteral("2025-12-31"), today), 79);
    EXPECT_EQ(delayDays(100, QStringLiteral("2026-03-25"), today), -5);
    EXPECT_FALSE(delayDays(0, QStringLiteral("2026-03-01"), today));
    EXPECT_FALSE(delayDays(-10, QStringLiteral("2026-03-01"), today));
    EXPECT_FALSE(delayDays(100, QString(), today));
}

}  // namespace
