// The price rules of the incentive levels, the multiple prices and the price history filter.
#include <gtest/gtest.h>

#include "master/products/IncentiveCalc.h"
#include "master/products/PriceHistory.h"

// Method 2 takes the input as a percentage of the basis: 10 % of 12345 is 1234.5, which becomes
// 1235 with no decimals and stays 1234.5 with one. Method 1 adds the input to the basis, so -500
// on 10000 gives 9500 and a rate of 95. Method 0 takes the input as the value, and 8000 on 10000
// is a rate of 80. With basis 0 the rate of methods 0 and 1 is 0 instead of a division by zero,
// while a percentage keeps its own rate. An unknown method yields 0 for both figures.
TEST(IncentiveCalcTest, LevelValueAndRateOfEachMethod) {
    struct Case {
        const char* what;
        int method;
        double input, basis;
        int decimals;
        double value, rate;
    };
    const Case cases[] = {
        {"percent rounds half up", 2, 10, 12345, 0, 1235, 10},
        {"percent keeps decimals", 2, 10, 12345, 1, 1234.5, 10},
        {"percent of basis 0", 2, 10, 0, 0, 0, 10},
        {"plus a negative input", 1, -500, 10000, 0, 9500, 95},
        {"plus with basis 0", 1, -500, 0, 0, -500, 0},
        {"direct", 0, 8000, 10000, 0, 8000, 80},
        {"direct with basis 0", 0, 8000, 0, 0, 8000, 0},
        {"unknown method", 3, 8000, 10000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelFigures f = levelFigures(c.method, c.input, c.basis, c.decimals);
        EXPECT_DOUBLE_EQ(f.value, c.value);
        EXPECT_DOUBLE_EQ(f.rate, c.rate);
    }
}

// When the basis changes, a direct input is scaled by newBasis / oldBasis: 8000 * 12000 / 10000 =
// 9600. Scaling 1234 by the displayed 12.3 % would give 2460 instead of 2468. An empty optional
// means the stored input stays as it is, which differs from the 0 that a new basis of 0 returns.
TEST(IncentiveCalcTest, RebaseKeepsTheRateOfDirectLevelsOnly) {
    struct Case {
        const char* what;
        int method;
        double input, oldBasis, newBasis;
        std::optional<double> rebased;
    };
    const Case cases[] = {
        {"direct 8000 on 10000 to 12000", 0, 8000, 10000, 12000, 9600},
        // the rate 12.34 % is kept at full precision, not as the 12.3 shown
        {"precision 1234 on 10000 to 20000", 0, 1234, 10000, 20000, 2468},
        {"old basis 0 keeps the input", 0, 1234, 0, 20000, std::nullopt},
        {"new basis 0", 0, 1234, 10000, 0, 0},
        {"plus follows by itself", 1, 50, 10000, 12000, std::nullopt},
        {"percent follows by itself", 2, 10, 10000, 12000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rebasedDirectInput(c.method, c.input, c.oldBasis, c.newBasis, 0), c.rebased);
    }
}

// The size text is evaluated first and its result multiplies the price: 2*3 is 6, and 6 * 1500 =
// 9000.
TEST(IncentiveCalcTest, SizeTimesBasePrice) {
    EXPECT_EQ(specTimesBasePrice(QStringLiteral("2*3"), 1500), 9000);
    // the size is one factor, whatever its operators
    EXPECT_EQ(specTimesBasePrice(QStringLiteral("1+2"), 1500), 4500);
    // A third of 1000 is 333.33, and the result comes back as the whole number 333.
    EXPECT_EQ(specTimesBasePrice(QStringLiteral("1/3"), 1000), 333);
    // A size that is no pure calculation, and also an empty one, gives 0 and not the bare base
    // price.
    EXPECT_EQ(specTimesBasePrice(QStringLiteral("10kg"), 1500), 0);
    EXPECT_EQ(specTimesBasePrice(QString(), 1500), 0);
}

// The rule first makes a raw price, then the won mode rounds it at the place given by digits,
// where -1 means tens. A percentage here is the share that remains, so 90 on 1000 is 900. With
// 1000 plus 231 the raw 1231 goes up to 1240 in mode 2, while mode 3 cuts 1239 to 1230. Mode 0
// leaves 1234 alone even though digits is -1.
TEST(IncentiveCalcTest, MultiplePriceUnitPriceWithWonRounding) {
    struct Case {
        const char* what;
        int rule;
        double value, base;
        int won, digits;
        double price;
    };
    const Case cases[] = {
        {"percent", 2, 90, 1000, 0, 0, 900},
        {"plus", 1, 50, 1000, 0, 0, 1050},
        {"fixed", 0, 700, 1000, 0, 0, 700},
        {"fixed ignores the base", 0, 700, 0, 0, 0, 700},
        {"percent of base 0", 2, 90, 0, 0, 0, 0},
        {"no won rule keeps 1234", 1, 234, 1000, 0, -1, 1234},
        {"half up to tens", 1, 235, 1000, 1, -1, 1240},
        {"half up to tens, down", 1, 234, 1000, 1, -1, 1230},
        {"up-nine to tens", 1, 231, 1000, 2, -1, 1240},
        {"cut to tens", 1, 239, 1000, 3, -1, 1230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(multiPriceUnitPrice(c.rule, c.value, c.base, 0, c.won, c.digits), c.price);
    }
}

namespace {
// Dates run backwards from 2026-01-30, so the first price given is the newest line.
std::vector<PriceLine> lines(std::initializer_list<double> prices) {
    std::vector<PriceLine> l;
    int day = 30;
    for (double p : prices) l.push_back({QStringLiteral("2026-01-%1").arg(day--), p, 1});
    return l;
}
std::vector<double> prices(const std::vector<ShownPriceLine>& rows) {
    std::vector<double> p;
    p.reserve(rows.size());
    for (const auto& r : rows) p.push_back(r.line.price);
    return p;
}
std::vector<bool> marks(const std::vector<ShownPriceLine>& rows) {
    std::vector<bool> m;
    m.reserve(rows.size());
    for (const auto& r : rows) m.push_back(r.changed);
    return m;
}
}  // namespace

// A line counts as changed when its price differs from the line just above it, the next newer one.
// The first line has none above it and is marked too. That keeps the newest day of each run, the
// 30th, 28th and 26th, and lists 1000 twice because the older run is compared with 900, not with
// all prices seen before.
TEST(IncentiveCalcTest, PriceHistoryChangeFilter) {
    const auto l = lines({1000, 1000, 900, 900, 1000});
    const auto only = priceHistoryRows(l, true);
    EXPECT_EQ(prices(only), (std::vector<double>{1000, 900, 1000}));
    EXPECT_EQ(only[0].line.date, QStringLiteral("2026-01-30"));
    EXPECT_EQ(only[1].line.date, QStringLiteral("2026-01-28"));
    EXPECT_EQ(only[2].line.date, QStringLiteral("2026-01-26"));
    const auto all = priceHistoryRows(l, false);
    EXPECT_EQ(prices(all), (std::vector<double>{1000, 1000, 900, 900, 1000}));
    EXPECT_EQ(marks(all), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(priceHistoryRows({}, true).empty());
}

// -1 is an ordinary price here. A filter that used -1 as its "no previous price" start value would
// drop the newest line and return just 500.
TEST(IncentiveCalcTest, PriceHistoryListsANewestLinePricedMinusOne) {
    const auto l = lines({-1, -1, 500});
    EXPECT_EQ(prices(priceHistoryRows(l, true)), (std::vector<double>{-1, 500}));
    EXPECT_EQ(marks(priceHistoryRows(l, false)), (std::vector<bool>{true, false, true}));
}
