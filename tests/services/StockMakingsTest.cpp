// Set makings in the stock builds, against a count by hand: a making (the set in, its components
// out), a break-up (a making of a negative quantity: the set out, the components back in), a
// making of the set alone (kind 2: no component leaves) and one of the components alone (kind 1:
// no set enters), in the first-in-first-out lots at several dates and in the quantities of a day.
#include <map>

#include "StockReportsFixture.h"

namespace {

const QString kSet = QStringLiteral("S00001"), kA = QStringLiteral("A00001"), kB = QStringLiteral("B00001");

struct StockMakingsTest : StockReportsFixture {
    void SetUp() override {
        StockReportsFixture::SetUp();
        item(kSet, 300);
        item(kA, 100);
        item(kB, 50);
        slip("buy", "2009-01-02", kA, 20, 100, 0, 2000);
        slip("buy", "2009-01-02", kB, 10, 50, 0, 500);
        making("2009-01-05", kSet, 4, 0, {{kA, 8}, {kB, 4}});     // made: S +4, A -8, B -4
        making("2009-01-06", kSet, -1, 0, {{kA, -2}, {kB, -1}});  // broken up: S -1, A +2, B +1
        making("2009-01-07", kSet, 2, 2, {{kA, 4}});              // the set alone: S +2
        making("2009-01-08", kSet, 3, 1, {{kB, 3}});              // the components alone: B -3
    }
    // The current quantity of each product over its rows.
    std::map<QString, double> current(const std::vector<Row>& rows) {
        std::map<QString, double> cur;
        for (const Row& r : rows) cur[r.pcode] += r.cur;
        return cur;
    }
};

TEST_F(StockMakingsTest, TheFifoStockAtEachDateCountsMakingsAndBreakUpsByTheirKind) {
    const struct {
        const char* end;
        double set, a, b;  // counted by hand
    } cases[] = {
        {"2009-01-04", 0, 20, 10}, {"2009-01-05", 4, 12, 6}, {"2009-01-06", 3, 14, 7},
        {"2009-01-07", 5, 14, 7},  {"2009-01-08", 5, 14, 4}, {"2009-01-31", 5, 14, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        const auto cur = current(fifo(period("2009-01-01", c.end)));
        EXPECT_NEAR(cur.count(kSet) ? cur.at(kSet) : 0, c.set, 1e-9);
        EXPECT_NEAR(cur.at(kA), c.a, 1e-9);
        EXPECT_NEAR(cur.at(kB), c.b, 1e-9);
    }
}

// Each day's own quantities: carried in, in, out and current, per product.
TEST_F(StockMakingsTest, TheQuantitiesOfEachDayCountMakingsAndBreakUpsByTheirKind) {
    const struct {
        const char* day;
        const char* pcode;
        double pre, in, out, cur;  // counted by hand
    } cases[] = {
        {"2009-01-05", "S00001", 0, 4, 0, 4},    {"2009-01-05", "A00001", 20, 0, 8, 12},
        {"2009-01-05", "B00001", 10, 0, 4, 6},   {"2009-01-06", "S00001", 4, -1, 0, 3},
        {"2009-01-06", "A00001", 12, 0, -2, 14}, {"2009-01-07", "S00001", 3, 2, 0, 5},
        {"2009-01-07", "A00001", 14, 0, 0, 14},  {"2009-01-08", "S00001", 5, 0, 0, 5},
        {"2009-01-08", "B00001", 7, 0, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " " + c.pcode);
        ASSERT_TRUE(buildStockQuantities(db, rpt, period(c.day, c.day)));
        double pre = 0, in = 0, out = 0, cur = 0;
        for (const Row& r : rows())
            if (r.pcode == QLatin1String(c.pcode)) pre += r.pre, in += r.in, out += r.out, cur += r.cur;
        EXPECT_NEAR(pre, c.pre, 1e-9);
        EXPECT_NEAR(in - out, c.in - c.out, 1e-9);
        EXPECT_NEAR(cur, c.cur, 1e-9);
    }
}

}  // namespace
