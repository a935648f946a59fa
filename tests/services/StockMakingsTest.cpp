// Set makings in the stock builds, against a count by hand: a making (the set in, its components
// out), a break-up (a making of a negative quantity: the set out, the components back in), a
// making of the set alone (kind 2: no component leaves) and one of the components alone (kind 1:
// no set enters), in the first-in-first-out lots at several dates (their quantities and amounts)
// and in the quantities of a day.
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
        // two lots of each component at two prices
        slip("buy", "2009-01-02", kA, 10, 100, 0, 1000);
        slip("buy", "2009-01-03", kA, 10, 120, 0, 1200);
        slip("buy", "2009-01-02", kB, 6, 50, 0, 300);
        slip("buy", "2009-01-03", kB, 4, 60, 0, 240);
        making("2009-01-05", kSet, 4, 0, {{kA, 8}, {kB, 4}}, 1, 1, 250);     // made: S +4, A -8, B -4
        making("2009-01-06", kSet, -1, 0, {{kA, -2}, {kB, -1}}, 1, 1, 250);  // broken up: S -1, A +2, B +1
        making("2009-01-07", kSet, 2, 2, {{kA, 4}}, 1, 1, 280);              // the set alone: S +2
        making("2009-01-08", kSet, 3, 1, {{kB, 3}}, 1, 1, 290);              // the components alone: B -3
    }
    // The current quantity and amount of each product over its rows.
    struct Stock {
        double qnt = 0, amount = 0;
    };
    std::map<QString, Stock> current(const std::vector<Row>& rows) {
        std::map<QString, Stock> cur;
        for (const Row& r : rows) {
            cur[r.pcode].qnt += r.cur;
            cur[r.pcode].amount += r.cur * r.price;
        }
        return cur;
    }
};

TEST_F(StockMakingsTest, TheFifoStockAtEachDateCountsMakingsAndBreakUpsByTheirKind) {
    // counted by hand: the components leave their oldest lots first (A 10 at 100 then 10 at 120,
    // B 6 at 50 then 4 at 60); the set enters at its making's price, a break-up leaves the lot
    // of its price, a making of the components alone brings no set in
    const struct {
        const char* end;
        double set, a, b;
        double setAmount, aAmount, bAmount;
    } cases[] = {
        {"2009-01-04", 0, 20, 10, 0, 2200, 540},   {"2009-01-05", 4, 12, 6, 1000, 1400, 340},
        {"2009-01-06", 3, 14, 7, 750, 1600, 390},  {"2009-01-07", 5, 14, 7, 1310, 1600, 390},
        {"2009-01-08", 5, 14, 4, 1310, 1600, 240}, {"2009-01-31", 5, 14, 4, 1310, 1600, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        auto cur = current(fifo(period("2009-01-01", c.end)));
        EXPECT_NEAR(cur[kSet].qnt, c.set, 1e-9);
        EXPECT_NEAR(cur[kA].qnt, c.a, 1e-9);
        EXPECT_NEAR(cur[kB].qnt, c.b, 1e-9);
        EXPECT_NEAR(cur[kSet].amount, c.setAmount, 1e-6);
        EXPECT_NEAR(cur[kA].amount, c.aAmount, 1e-6);
        EXPECT_NEAR(cur[kB].amount, c.bAmount, 1e-6);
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
