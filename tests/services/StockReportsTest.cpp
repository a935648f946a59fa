// The stock report builds on a real SQLite file: first-in-first-out lots, quantities only and
// the carried-forward quantities, case by case.
#include <QFile>
#include <functional>

#include "StockReportsFixture.h"
#include "services/MonthClosing.h"

namespace {

using Rows = std::vector<StockReportsFixture::Row>;

// Fixture constants shared by the tests below. They are only codes: a product exists in the books
// once a test calls item() for it. day0 is the date on lots that have no receipt behind them, such
// as opening stock or a shortage. As text it sorts before real dates, and the expected lists show
// such a lot first.
struct StockReportsTest : StockReportsFixture {
    const QString a = QStringLiteral("A00001"), b = QStringLiteral("B00001");
    const QString day0 = QStringLiteral("0000-00-00");
    QString d(const char* t) const { return QString::fromLatin1(t); }
};

// Each case writes its own slips, runs the lot build and compares the whole list, so a missing,
// extra or misplaced row fails too. A Row reads product, storehouse, lot date, carried quantity,
// receipts, issues, remaining quantity and unit cost. In every expected row, remaining equals
// carried plus receipts minus issues.
TEST_F(StockReportsTest, FifoLotsFollowTheRulesOfEachCase) {
    struct Case {
        const char* name;
        std::function<void(StockReportsTest&)> books;
        StockFilter filter;
        int decimals;
        std::function<Rows(StockReportsTest&)> want;
    };
    // An office of 0 means no office is chosen, so the lots of different offices are pooled.
    auto f = [](const char* s, const char* e, bool noVat = false, int office = 0) {
        StockFilter x = period(s, e);
        x.noBuyVat = noVat;
        x.office = office;
        return x;
    };
    const std::vector<Case> cases = {
        {"purchase cost with VAT", [](auto& t) { t.slip("buy", "2009-01-05", t.a, 3, 3030, 909, 10000); },
         f("2009-01-01", "2009-01-31"), 0,
         [](auto& t) {
             // With VAT the unit cost comes from the slip's total: 10000 / 3 = 3333.33, rounded to
             // 3333 at 0 decimals. Price plus VAT would add up to 9999 only, so the total is what
             // counts.
             return Rows{{t.a, 1, t.d("2009-01-05"), 0, 3, 0, 3, 3333}};
         }},
        {"purchase cost without VAT", [](auto& t) { t.slip("buy", "2009-01-05", t.a, 3, 3030, 909, 10000); },
         f("2009-01-01", "2009-01-31", true), 0,
         [](auto& t) {
             return Rows{{t.a, 1, t.d("2009-01-05"), 0, 3, 0, 3, 3030}};
         }},
        {"sales return with and without VAT",
         [](auto& t) {
             // A sale with a negative quantity brings goods back, so it opens a lot of its own
             // dated by the return. The amounts on the slip are negative as well, yet the expected
             // unit cost is positive: 1000 once the VAT of 100 is left out of 1100.
             t.slip("sale", "2009-01-05", t.a, -1, 1000, -100, -1100);
             t.slip("sale", "2009-01-06", t.b, -1, 1000, -100, -1100);
         },
         f("2009-01-01", "2009-01-31", true), 0,
         [](auto& t) {
             return Rows{{t.a, 1, t.d("2009-01-05"), 0, 1, 0, 1, 1000},
                         {t.b, 1, t.d("2009-01-06"), 0, 1, 0, 1, 1000}};
         }},
        {"cost decimals", [](auto& t) { t.slip("buy", "2009-01-05", t.a, 3, 0, 0, 1000); },
         f("2009-01-01", "2009-01-31"), 2,
         [](auto& t) {
             return Rows{{t.a, 1, t.d("2009-01-05"), 0, 3, 0, 3, 333.33}};
         }},
        {"consumption across the period start",
         [](auto& t) {
             t.slip("buy", "2009-01-05", t.a, 10, 100, 0, 1000);
             t.slip("buy", "2009-01-15", t.a, 5, 120, 0, 600);
             t.slip("sale", "2009-01-20", t.a, 12, 200, 0, 2400);
         },
         f("2009-01-10", "2009-01-31"), 0,
         [](auto& t) {
             // The sale of 12 empties the older lot of 10 first and takes the other 2 from the lot
             // of the 15th. The first lot was received before the 10th, so its 10 stand as
             // carried; the second counts as a receipt of the period.
             return Rows{{t.a, 1, t.d("2009-01-05"), 10, 0, 10, 0, 100},
                         {t.a, 1, t.d("2009-01-15"), 0, 5, 2, 3, 120}};
         }},
        {"sales before the start are consumed before those within",
         [](auto& t) {
             t.slip("buy", "2009-01-05", t.a, 10, 100, 0, 1000);
             t.slip("sale", "2009-01-06", t.a, 4, 200, 0, 800);
             t.slip("sale", "2009-01-20", t.a, 3, 200, 0, 600);
         },
         f("2009-01-10", "2009-01-31"), 0,
         [](auto& t) {
             // The 4 sold on the 6th are taken off before the period opens, so 10 - 4 = 6 is
             // carried. Only the 3 sold on the 20th show as issues.
             return Rows{{t.a, 1, t.d("2009-01-05"), 6, 0, 3, 3, 100}};
         }},
        {"a sale beyond the only lot",
         [](auto& t) {
             t.slip("buy", "2009-01-05", t.a, 3, 100, 0, 300);
             t.slip("sale", "2009-01-20", t.a, 5, 200, 0, 1000);
         },
         f("2009-01-01", "2009-01-31"), 0,
         [](auto& t) {
             // A shortage stays on the lot as a negative remainder, 3 - 5 = -2, and gets no row of
             // its own as long as the product has a lot to carry it.
             return Rows{{t.a, 1, t.d("2009-01-05"), 0, 3, 5, -2, 100}};
         }},
        {"a sale without lots, before and within",
         [](auto& t) {
             t.slip("sale", "2009-01-03", t.a, 4, 200, 0, 800);
             t.slip("sale", "2009-01-20", t.b, 4, 200, 0, 800);
         },
         f("2009-01-10", "2009-01-31"), 0,
         [](auto& t) {
             // With no lot to take from, the shortage gets a row dated day0 at the product's own
             // purchase price, 90 for a and 40 for b. A sale before the period makes the carried
             // quantity negative, while one within it counts as an issue.
             return Rows{{t.a, 1, t.day0, -4, 0, 0, -4, 90}, {t.b, 1, t.day0, 0, 0, 4, -4, 40}};
         }},
        {"beyond the lots: the lot at the purchase price",
         [](auto& t) {
             t.slip("buy", "2009-01-05", t.a, 2, 90, 0, 180);
             t.slip("buy", "2009-01-06", t.a, 2, 95, 0, 190);
             // This return costs 95 and so empties the lot of the 6th, leaving only the 2 at 90.
             // The sale of 5 takes those 2, and the 3 left over are booked to the lot whose cost
             // equals the product's purchase price of 90, not to the newest lot. That gives 5
             // issued and -3 remaining there.
             t.slip("buy", "2009-01-07", t.a, -2, 95, 0, -190);
             t.slip("sale", "2009-01-20", t.a, 5, 200, 0, 1000);
         },
         f("2009-01-01", "2009-01-31"), 0,
         [](auto& t) {
             return Rows{{t.a, 1, t.d("2009-01-05"), 0, 2, 5, -3, 90},
                         {t.a, 1, t.d("2009-01-06"), 0, 0, 0, 0, 95},
                         {t.a, 1, t.d("2009-01-07"), 0, 0, 0, 0, 95}};
         }},
        {"a return settled at its cost",
         [](auto& t) {
             t.slip("buy", "2009-01-01", t.a, 5, 100, 0, 500);
             t.slip("buy", "2009-01-03", t.a, 5, 120, 0, 600);
             // A purchase return looks for a lot of the same cost first. The 2 come off the lot at
             // 100 although the one at 120 is newer, and they lower its receipts from 5 to 3
             // instead of counting as issues. The return keeps a row of its own with zero
             // quantities.
             t.slip("buy", "2009-01-05", t.a, -2, 100, 0, -200);
         },
         f("2009-01-01", "2009-01-31"), 0,
         [](auto& t) {
             return Rows{{t.a, 1, t.d("2009-01-01"), 0, 3, 0, 3, 100},
                         {t.a, 1, t.d("2009-01-03"), 0, 5, 0, 5, 120},
                         {t.a, 1, t.d("2009-01-05"), 0, 0, 0, 0, 100}};
         }},
        {"a return of another cost from the latest lot",
         [](auto& t) {
             t.slip("buy", "2009-01-01", t.a, 5, 100, 0, 500);
             t.slip("buy", "2009-01-03", t.a, 5, 120, 0, 600);
             // No lot costs 110, so the return falls back to the newest lot, the one at 120, and
             // leaves 3 of its 5. The older lot at 100 stays whole.
             t.slip("buy", "2009-01-05", t.a, -2, 110, 0, -220);
         },
         f("2009-01-01", "2009-01-31"), 0,
         [](auto& t) {
             return Rows{{t.a, 1, t.d("2009-01-01"), 0, 5, 0, 5, 100},
                         {t.a, 1, t.d("2009-01-03"), 0, 3, 0, 3, 120},
                         {t.a, 1, t.d("2009-01-05"), 0, 0, 0, 0, 110}};
         }},
        {"a return within the period from a lot before it",
         [](auto& t) {
             t.slip("buy", "2009-01-02", t.a, 5, 100, 0, 500);
             t.slip("buy", "2009-01-15", t.a, -2, 100, 0, -200);
         },
         f("2009-01-10", "2009-01-31"), 0,
         [](auto& t) {
             // The lot was carried in whole, so its 5 must stay as the carried quantity. The
             // return happened within the period and therefore shows as receipts of -2, leaving 3.
             return Rows{{t.a, 1, t.d("2009-01-02"), 5, -2, 0, 3, 100},
                         {t.a, 1, t.d("2009-01-15"), 0, 0, 0, 0, 100}};
         }},
        {"a carried shortage covered by a later receipt",
         [](auto& t) {
             // The base month hands over a negative lot of -4. The receipt of 10 first fills that
             // gap, which shows as 4 received on the day0 row, and only the other 6 form the new
             // lot. The receipts still add up to 10, and the sale of 3 then comes from the new
             // lot.
             t.baseLot("200902", t.a, t.day0, 90, -4);
             t.slip("buy", "2009-02-05", t.a, 10, 100, 0, 1000);
             t.slip("sale", "2009-02-20", t.a, 3, 200, 0, 600);
         },
         f("2009-02-01", "2009-02-28"), 0,
         [](auto& t) {
             return Rows{{t.a, 1, t.day0, -4, 4, 0, 0, 90}, {t.a, 1, t.d("2009-02-05"), 0, 6, 3, 3, 100}};
         }},
        {"transfers enter as lots and leave at the cost they consume",
         [](auto& t) {
             t.slip("buy", "2009-01-02", t.a, 5, 100, 0, 500);
             // The arguments after the price are the office and storehouse the goods leave, then
             // those they enter. A transfer without a price enters storehouse 2 at the product's
             // purchase price of 90; the next one carries its own price of 70. In storehouse 1
             // both consume the lot at 100, 3 + 1 = 4 of its 5.
             t.movePriced("2009-01-04", t.a, 3, 0, 1, 1, 1, 2);
             t.movePriced("2009-01-05", t.a, 1, 70, 1, 1, 1, 2);
         },
         f("2009-01-01", "2009-01-31"), 0,
         [](auto& t) {
             return Rows{{t.a, 1, t.d("2009-01-02"), 0, 5, 4, 1, 100},
                         {t.a, 2, t.d("2009-01-04"), 0, 3, 0, 3, 90},
                         {t.a, 2, t.d("2009-01-05"), 0, 1, 0, 1, 70}};
         }},
        {"offices pooled, oldest first",
         [](auto& t) {
             // The last argument is the office of the slip. With no office chosen, the sale by
             // office 1 may use up the older lot bought by office 2 before it takes 1 from its own
             // lot.
             t.slip("buy", "2009-01-02", t.a, 2, 100, 0, 200, 0, 2);
             t.slip("buy", "2009-01-03", t.a, 2, 120, 0, 240, 0, 1);
             t.slip("sale", "2009-01-20", t.a, 3, 200, 0, 600, 0, 1);
         },
         f("2009-01-01", "2009-01-31"), 0,
         [](auto& t) {
             return Rows{{t.a, 1, t.d("2009-01-02"), 0, 2, 2, 0, 100},
                         {t.a, 1, t.d("2009-01-03"), 0, 2, 1, 1, 120}};
         }},
        {"one office chosen",
         [](auto& t) {
             t.slip("buy", "2009-01-02", t.a, 2, 100, 0, 200, 0, 2);
             t.slip("buy", "2009-01-03", t.a, 2, 120, 0, 240, 0, 1);
             t.slip("sale", "2009-01-20", t.a, 3, 200, 0, 600, 0, 1);
         },
         f("2009-01-01", "2009-01-31", false, 1), 0,
         [](auto& t) {
             // The same books as the case before, read for office 1 alone. The lot of office 2
             // drops out, so the sale of 3 meets only 2 pieces and leaves -1.
             return Rows{{t.a, 1, t.d("2009-01-03"), 0, 2, 3, -1, 120}};
         }},
        {"zero lots of the base and a zero sale",
         [](auto& t) {
             t.baseLot("200902", t.a, t.d("2009-01-05"), 100, 0);
             t.slip("sale", "2009-02-03", t.b, 0, 200, 0, 0);
         },
         f("2009-02-01", "2009-02-28"), 0,
         [](auto& t) {
             // A quantity of zero does not hide a row here: the empty base lot stays with its own
             // date and cost, and the zero sale alone gives b a day0 row at its purchase price.
             return Rows{{t.a, 1, t.d("2009-01-05"), 0, 0, 0, 0, 100}, {t.b, 1, t.day0, 0, 0, 0, 0, 40}};
         }},
        {"line kind 1 moves no stock",
         [](auto& t) {
             t.slip("buy", "2009-01-02", t.a, 2, 100, 0, 200, 1);
             t.slip("buy", "2009-01-03", t.a, 2, 100, 0, 200, 2);
             t.slip("sale", "2009-01-04", t.a, 1, 100, 0, 100, 1);
         },
         f("2009-01-01", "2009-01-31"), 0,
         [](auto& t) {
             // Only the purchase of line kind 2 is left. The kind 1 purchase opens no lot and the
             // kind 1 sale consumes nothing, so the 2 received also remain.
             return Rows{{t.a, 1, t.d("2009-01-03"), 0, 2, 0, 2, 100}};
         }},
    };
    for (const Case& c : cases) {
        // The cases share one database, so the slips, transfers and base lots of the case before
        // must go first. The product row coded 000000 is kept, and a and b are then entered again
        // with fresh prices.
        for (const char* t : {"buy", "sale", "invn_move", "invn_base"})
            db.exec(QStringLiteral("DELETE FROM %1").arg(t));
        db.exec(QStringLiteral("DELETE FROM product_m WHERE code <> '000000'"));
        db.exec(QStringLiteral("DELETE FROM product_d"));
        item(a, 90, 95);
        item(b, 40);
        c.books(*this);
        // The case name goes into the failure text, and EXPECT lets the remaining cases run after
        // a mismatch.
        EXPECT_EQ(fifo(c.filter, c.decimals), c.want(*this)) << c.name;
    }
}

// The three sales have the quantities 1, 2 and 4, so the sum tells which line kinds were counted.
// Normally kinds 0 and 2 count: 1 + 4 = 5. When provisional lines are in use and choice 1 is made,
// kind 1 takes the place of kind 2: 1 + 2 = 3. The choice has no effect while they are not in use.
TEST_F(StockReportsTest, ProvisionalLineKindsFollowTheChoice) {
    item(a, 90);
    slip("buy", "2009-01-02", a, 10, 100, 0, 1000);
    slip("sale", "2009-01-03", a, 1, 100, 0, 100, 0);
    slip("sale", "2009-01-04", a, 2, 100, 0, 200, 1);
    slip("sale", "2009-01-05", a, 4, 100, 0, 400, 2);
    struct Case {
        bool inUse;
        int choice;
        double out;
    } cases[] = {{false, 0, 5}, {false, 1, 5}, {true, 0, 5}, {true, 1, 3}};
    for (const Case& c : cases) {
        StockFilter f = period("2009-01-01", "2009-01-31");
        f.provisionalInUse = c.inUse;
        f.provisionalChoice = c.choice;
        const Rows lots = fifo(f);
        ASSERT_EQ(lots.size(), 1u);
        EXPECT_EQ(lots[0].out, c.out) << c.inUse << c.choice;
        // The quantity build reads the line kinds by the same rule, so both reports must give the
        // same issues for one filter.
        ASSERT_TRUE(buildStockQuantities(db, rpt, f));
        EXPECT_EQ(rows().at(0).out, c.out) << c.inUse << c.choice;
    }
}

TEST_F(StockReportsTest, QuantityOnlyBuildSumsPerProductAndStorehouse) {
    item(a, 90);
    item(b, 40);
    // Two lots of the base month with different dates and costs. The quantity build adds them up,
    // so the carried quantity of a is 4 + 3 from here plus the 2 bought on the 3rd, 9 in all.
    baseLot("200902", a, QStringLiteral("2009-01-05"), 100, 4);
    baseLot("200902", a, QStringLiteral("2009-01-15"), 110, 3);
    slip("buy", "2009-02-03", a, 2, 100, 0, 200);      // before the period: carried
    slip("sale", "2009-02-12", a, 3, 100, 0, 300);     // within
    slip("sale", "2009-02-13", a, -1, 100, 0, -100);   // a sales return lowers the issues
    slip("buy", "2009-02-14", a, 10, 100, 0, 1000);    // within
    slip("buy", "2009-02-15", a, -2, 100, 0, -200);    // a purchase return lowers the receipts
    adjust(QStringLiteral("2009-02-16"), a, -1);       // an adjustment down is an issue
    adjust(QStringLiteral("2009-02-16"), a, 0.5);      // up, a receipt
    // 1.23456 plus the 2 made below gives 3.23456, which is kept as 3.2346.
    slip("buy", "2009-02-12", b, 1.23456, 10, 0, 12);  // four decimals
    // Making 2 of b receives b and issues its component a. The component quantity is the total
    // used, not the use per piece: a loses 1, not 2.
    making(QStringLiteral("2009-02-20"), b, 2, 0, {{a, 1}});
    move(QStringLiteral("2009-02-21"), a, 1, 1, 1, 1, 2);
    ASSERT_TRUE(buildStockQuantities(db, rpt, period("2009-02-10", "2009-02-28")));
    // For a in storehouse 1 the receipts are 10 - 2 + 0.5 = 8.5. The issues are 3 - 1 for the
    // sales, 1 for the adjustment, 1 for the component and 1 for the transfer, 5 in all. The
    // transfer enters storehouse 2 as a receipt. These rows carry neither a lot date nor a cost.
    const Rows want = {
        {a, 1, day0, 9, 8.5, 5, 12.5, 0}, {a, 2, day0, 0, 1, 0, 1, 0}, {b, 1, day0, 0, 3.2346, 0, 3.2346, 0}};
    EXPECT_EQ(rows(), want);
    // the first-in-first-out build has the same quantities, the sales return as a receipt
    double pre = 0, in = 0, out = 0, cur = 0;
    // Lots are added up here because this build gives one row per lot. The returned piece moves
    // from one side to the other: receipts 8.5 + 1 = 9.5 and issues 5 + 1 = 6, so the remaining
    // 12.5 is the same in both builds.
    for (const auto& r : fifo(period("2009-02-10", "2009-02-28")))
        if (r.pcode == a && r.scode == 1) pre += r.pre, in += r.in, out += r.out, cur += r.cur;
    EXPECT_DOUBLE_EQ(pre, 9);
    EXPECT_DOUBLE_EQ(in, 9.5);
    EXPECT_DOUBLE_EQ(out, 6);
    EXPECT_DOUBLE_EQ(cur, 12.5);
}

// The carried quantity starts from the latest base month that is not after the start date, then
// adds the movements from that month up to the day before the start. Earlier base months are not
// added in, so the opening 5 of month 000000 has no part in the results that start from 202303 or
// 202305.
TEST_F(StockReportsTest, CarriedForwardTakesTheBaseMonthRange) {
    item(a, 90);
    item(b, 40);
    baseLot("000000", a, day0, 0, 5);
    baseLot("000000", b, day0, 0, 0);  // only zero lots and no movement: no row
    baseLot("202303", a, QStringLiteral("2023-02-01"), 100, 7);
    baseLot("202303", a, QStringLiteral("2023-02-02"), 100, -7);  // sums to zero: still a row
    baseLot("202305", a, QStringLiteral("2023-04-01"), 100, 20);
    slip("buy", "2023-03-05", a, 10, 100, 0, 1000);
    slip("buy", "2023-03-06", a, 4, 100, 0, 400, 1);  // line kind 1 never counts
    slip("sale", "2023-04-10", a, 3, 100, 0, 300, 2);
    slip("sale", "2023-03-07", b, 2, 100, 0, 200);  // a product without base rows
    slip("sale", "2023-05-09", a, 1, 100, 0, 100);
    making(QStringLiteral("2023-03-08"), b, 1, 1, {{a, 2}});  // components only
    making(QStringLiteral("2023-03-08"), b, 3, 2, {{a, 5}});  // the made product only
    // Goes from office 1 to office 2. It cancels out over the whole company and matters only once
    // an office is chosen.
    move(QStringLiteral("2023-03-09"), a, 4, 1, 1, 2, 1);
    // Stays within office 1 and goes from storehouse 1 to 2, so it changes the result only when a
    // storehouse is chosen as well.
    move(QStringLiteral("2023-03-10"), a, 2, 1, 1, 1, 2);
    struct Case {
        const char* start;
        int office, storehouse;
        std::vector<std::pair<QString, double>> want;
    } cases[] = {
        {"", 0, 0, {{a, 5}}},                                      // no period: the opening stock
        {"2023-05-01", 0, 0, {{a, 20}}},                           // the base of the month itself
        {"2023-05-10", 0, 0, {{a, 19}}},                           // its base plus the days before
        {"2023-04-11", 0, 0, {{a, 0 + 10 - 3 - 2}, {b, -2 + 3}}},  // base 202303, transfers left out
        {"2023-04-11", 1, 0, {{a, 10 - 3 - 2 - 4}, {b, 1}}},       // office 1: out to office 2
        {"2023-04-11", 2, 0, {{a, 4}}},                            // office 2: in from office 1
        {"2023-04-11", 1, 1, {{a, 10 - 3 - 2 - 4 - 2}, {b, 1}}},   // storehouse 1: out to 2 as well
    };
    for (const Case& c : cases) {
        StockFilter f = period(c.start, "2023-12-31");
        f.office = c.office;
        f.storehouse = c.storehouse;
        ASSERT_TRUE(buildCarriedForward(db, rpt, f));
        std::vector<std::pair<QString, double>> got;
        for (const auto& r : rows(false)) {
            // The carried-forward list fills in the product and the carried quantity but no lot
            // date.
            EXPECT_EQ(r.indate, QString()) << c.start;
            got.emplace_back(r.pcode, r.pre);
        }
        EXPECT_EQ(got, c.want) << c.start << " " << c.office << "/" << c.storehouse;
        // the same quantities kept in memory, no scratch table written
        rpt.exec(QStringLiteral("DELETE FROM invnlist"));
        const std::optional<QHash<QString, double>> kept = carriedForward(db, f);
        ASSERT_TRUE(kept) << c.start;
        EXPECT_EQ(*kept, (QHash<QString, double>(c.want.begin(), c.want.end())))
            << c.start << " " << c.office << "/" << c.storehouse;
        EXPECT_TRUE(rows(false).empty()) << c.start;
    }
}

TEST_F(StockReportsTest, ATypedNameIsTheWholeBoundPattern) {
    // The apostrophe would end a quoted SQL string early, and ".ocode" looks like a column
    // reference. The name therefore matches only if it reaches the query as a bound value. Product
    // a has the same stock and transfer, so a filter that let it through would show as a second
    // row.
    const QString odd = QStringLiteral("O00001");
    item(a, 90);
    item(odd, 50);
    db.exec(QStringLiteral("UPDATE product_m SET name = ? WHERE code = ?"),
            {QStringLiteral("it's.ocode"), odd});
    baseLot("000000", odd, day0, 50, 5);
    baseLot("000000", a, day0, 50, 5);
    move(QStringLiteral("2009-01-03"), odd, 2, 1, 1, 2, 1);
    move(QStringLiteral("2009-01-03"), a, 2, 1, 1, 2, 1);
    StockFilter f = period("2009-02-01", "2009-02-28");
    f.office = 1;
    f.namePattern = QStringLiteral("it's.ocode");
    ASSERT_TRUE(buildCarriedForward(db, rpt, f));
    const Rows carried = rows(false);
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0].pcode, odd);
    // The opening 5 less the 2 that left office 1, so the name filter holds for the base lots and
    // for the transfers alike.
    EXPECT_EQ(carried[0].pre, 3);
    const Rows lots = fifo(f);
    ASSERT_EQ(lots.size(), 1u);
    EXPECT_EQ(lots[0].cur, 3);
    ASSERT_TRUE(buildStockQuantities(db, rpt, f));
    ASSERT_EQ(rows().size(), 1u);
    // The pattern goes to the match as typed, so the user's own percent sign works as a wildcard.
    // It finds "it's.ocode" but not a, whose name is its code.
    f.namePattern = QStringLiteral("it%");  // a wildcard the user typed
    ASSERT_TRUE(buildCarriedForward(db, rpt, f));
    EXPECT_EQ(rows(false).size(), 1u);
    EXPECT_TRUE(rec.entries.empty());
}

// The builds read products and storehouses from copies in the report file. Each of the three
// builds must notice a changed hidden choice and newly added rows by itself, without relying on
// another build having run before it.
TEST_F(StockReportsTest, ScratchCopiesAreMadeAfreshAtEachBuild) {
    item(a, 90);
    item(b, 40);
    db.exec(QStringLiteral("UPDATE product_m SET hidden = 1 WHERE code = ?"), {b});
    auto copied = [&] {
        QStringList codes;
        Recordset rs = rpt.query(QStringLiteral("SELECT code FROM tmp_product ORDER BY code"));
        for (int r = 0; r < rs.rowCount(); ++r) codes << rs.text(r, 0);
        return codes;
    };
    StockFilter f = period("2009-01-01", "2009-01-31");
    using Build = std::function<bool(StockFilter)>;
    const std::vector<Build> builds = {[&](StockFilter x) { return buildFifoStock(db, rpt, x, 0); },
                                       [&](StockFilter x) { return buildStockQuantities(db, rpt, x); },
                                       [&](StockFilter x) { return buildCarriedForward(db, rpt, x); }};
    for (size_t i = 0; i < builds.size(); ++i) {
        // Takes away what the round before added, so that each build starts with two products and
        // two storehouses and sees the third arrive.
        db.exec(QStringLiteral("DELETE FROM product_m WHERE code = 'C00001'"));
        db.exec(QStringLiteral("DELETE FROM storehouse WHERE code = 3"));
        f.includeHidden = false;
        ASSERT_TRUE(builds[i](f));
        EXPECT_EQ(copied(), QStringList({a})) << i;
        f.includeHidden = true;  // ticked after a query
        ASSERT_TRUE(builds[i](f));
        EXPECT_EQ(copied(), QStringList({a, b})) << i;
        item(QStringLiteral("C00001"), 10);  // added since
        db.exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (3, 'third', 0)"));
        ASSERT_TRUE(builds[i](f));
        EXPECT_EQ(copied(), QStringList({a, b, QStringLiteral("C00001")})) << i;
        EXPECT_EQ(rpt.scalar(QStringLiteral("SELECT COUNT(*) FROM tmp_shouse")).toInt(), 3) << i;
        // The rows of C00001 in product_d go here and its product_m row at the top of the next
        // round, so item() can enter the product again.
        db.exec(QStringLiteral("DELETE FROM product_d WHERE pcode = 'C00001'"));
    }
}

TEST_F(StockReportsTest, ScratchCopiesAreWrittenOnlyWhenTheyWouldDiffer) {
    item(a, 90);
    item(b, 40);
    rpt.exec(QStringLiteral("CREATE TABLE copied (pcode VARCHAR(6))"));
    // Counts the rows inserted into the product copy. The trigger lives as long as its table, so
    // the counts also rely on the builds refilling tmp_product rather than dropping and creating
    // it again.
    rpt.exec(
        QStringLiteral("CREATE TRIGGER t_copied AFTER INSERT ON tmp_product BEGIN INSERT INTO copied VALUES "
                       "(new.code); END"));
    // Reads the count and resets it, so each call tells what was written since the last one.
    auto written = [&] {
        const int n = rpt.scalar(QStringLiteral("SELECT COUNT(*) FROM copied")).toInt();
        rpt.exec(QStringLiteral("DELETE FROM copied"));
        return n;
    };
    // A column name cannot be bound as a parameter, so it is put into the text; the code is bound.
    // A product that is not in the copy gives an invalid value, which a case below relies on.
    auto copy = [&](const QString& code, const char* column) {
        return rpt.scalar(
            QStringLiteral("SELECT %1 FROM tmp_product WHERE code = ?").arg(QLatin1String(column)), {code});
    };
    StockFilter f = period("2009-01-01", "2009-01-31");
    ASSERT_TRUE(buildCarriedForward(db, rpt, f));
    EXPECT_EQ(written(), 2);
    // Writes made through this connection are not among the changes rpt makes itself, so a build
    // that looked only at its own connection would miss them.
    Connection other;  // another connection to this PC's report file
    other.open(rpt.path(), Connection::Mode::ReadWrite);
    struct Case {
        const char* name;
        std::function<void()> change;
        int copies;  // products written by the next build
        std::function<void()> check;
    };
    // The cases run in order on the same data and build on each other: the name 'new' set in the
    // second is still expected in the last. A single changed row, even one in storehouse, has both
    // products written again, hence 2 where one might expect 1 or 0.
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, 0, [&] { EXPECT_EQ(copy(a, "name").toString(), a); }},
        {"a product renamed",
         [&] { db.exec(QStringLiteral("UPDATE product_m SET name = 'new' WHERE code = ?"), {a}); }, 2,
         [&] { EXPECT_EQ(copy(a, "name").toString(), QStringLiteral("new")); }},
        {"an office price changed",
         [&] {
             db.exec(QStringLiteral("UPDATE product_d SET buyprice = 77 WHERE pcode = ? AND ocode = 1"), {b});
         },
         2, [&] { EXPECT_EQ(copy(b, "buyprice").toDouble(), 77); }},
        {"a storehouse renamed",
         [&] { db.exec(QStringLiteral("UPDATE storehouse SET name = 'x' WHERE code = 1")); }, 2,
         [&] {
             EXPECT_EQ(rpt.scalar(QStringLiteral("SELECT name FROM tmp_shouse WHERE code = 1")).toString(),
                       QStringLiteral("x"));
         }},
        {"the window emptied the copies", [&] { rpt.exec(QStringLiteral("DELETE FROM tmp_product")); }, 2,
         [&] { EXPECT_EQ(copy(b, "code").toString(), b); }},
        {"another connection changed a copy",
         [&] { other.exec(QStringLiteral("UPDATE tmp_product SET name = 'stale' WHERE code = ?"), {b}); }, 2,
         [&] { EXPECT_EQ(copy(b, "name").toString(), b); }},
        {"a product hidden, hidden ones asked for: the same rows",
         [&] {
             // The books change here, but with hidden products included the copy would hold the
             // same rows as before. A change in the books alone is no reason to write; the content
             // has to differ.
             db.exec(QStringLiteral("UPDATE product_m SET hidden = 1 WHERE code = ?"), {b});
             f.includeHidden = true;
         },
         0, [&] { EXPECT_EQ(copy(b, "code").toString(), b); }},
        {"hidden products no longer asked for", [&] { f.includeHidden = false; }, 1,
         [&] { EXPECT_FALSE(copy(b, "code").isValid()); }},
        {"nothing changed again", [] {}, 0,
         [&] { EXPECT_EQ(copy(a, "name").toString(), QStringLiteral("new")); }},
    };
    for (const Case& c : cases) {
        c.change();
        ASSERT_TRUE(buildCarriedForward(db, rpt, f)) << c.name;
        EXPECT_EQ(written(), c.copies) << c.name;
        c.check();
    }
    EXPECT_TRUE(rec.entries.empty());
}

// A backup put in place of the books, opened again as fresh as before: the counts of the two
// connections agree, the file does not.
TEST_F(StockReportsTest, ScratchCopiesFollowABackupPutInPlaceOfTheBooks) {
    item(a, 90);
    db.exec(QStringLiteral("UPDATE product_m SET name = 'backed up' WHERE code = ?"), {a});
    const QString path = db.path(), saved = db.path() + QStringLiteral(".saved");
    // VACUUM INTO writes the current content to a new file as a complete database, so it can be
    // taken while db is open and later copied into place as it is.
    db.exec(QStringLiteral("VACUUM INTO ?"), {saved});
    db.exec(QStringLiteral("UPDATE product_m SET name = 'since' WHERE code = ?"), {a});
    auto reopen = [&](const QString& from) {
        // The connection must be closed before its file is replaced; otherwise it would go on with
        // the old file or fail to let it go.
        db.close();
        if (!from.isEmpty()) {
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::copy(from, path));
        }
        db.open(path, Connection::Mode::ReadWrite);
    };
    auto copiedName = [&] {
        return rpt.scalar(QStringLiteral("SELECT name FROM tmp_product WHERE code = ?"), {a}).toString();
    };
    const StockFilter f = period("2009-01-01", "2009-01-31");
    // Opening the same file again puts the connection in the fresh state it will also have after
    // the backup is put in place. The two builds then differ in the content of the file, not in
    // what the connection has done since it was opened.
    reopen(QString());
    ASSERT_TRUE(buildCarriedForward(db, rpt, f));
    EXPECT_EQ(copiedName(), QStringLiteral("since"));
    reopen(saved);
    ASSERT_TRUE(buildCarriedForward(db, rpt, f));
    EXPECT_EQ(copiedName(), QStringLiteral("backed up"));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(StockReportsTest, AFailedCarriedForwardInMemoryIsShownOnce) {
    item(a, 90);
    baseLot("000000", a, day0, 0, 5);
    // Renamed rather than dropped, so that the table can come back with its content. The build
    // then fails in the middle of its work, once it reads the transfers, which it does because an
    // office is chosen.
    db.exec(QStringLiteral("ALTER TABLE invn_move RENAME TO invn_move_gone"));
    StockFilter f = period("2009-02-01", "2009-02-28");
    f.office = 1;  // transfers read
    EXPECT_FALSE(carriedForward(db, f));
    EXPECT_EQ(rec.entries.size(), 1u);
    db.exec(QStringLiteral("ALTER TABLE invn_move_gone RENAME TO invn_move"));
    rec.entries.clear();
    // The same call works again once the table is back, so the failure left nothing behind that
    // would block or distort the next build.
    const std::optional<QHash<QString, double>> kept = carriedForward(db, f);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (QHash<QString, double>{{a, 5}}));
    EXPECT_TRUE(rec.entries.empty());
}

// A build replaces the list as a whole or not at all: when writing the new rows fails, removing
// the old ones must be undone too.
TEST_F(StockReportsTest, AFailedBuildKeepsTheListAsItWas) {
    item(a, 90);
    slip("buy", "2009-01-02", a, 10, 100, 0, 1000);
    ASSERT_TRUE(buildStockQuantities(db, rpt, period("2009-01-01", "2009-01-31")));
    // RAISE(ABORT) makes each insert into the list fail, which stops the build after it has worked
    // out its lots and begins to write them.
    rpt.exec(QStringLiteral(
        "CREATE TRIGGER t_fail BEFORE INSERT ON invnlist BEGIN SELECT RAISE(ABORT, 'full'); END"));
    EXPECT_FALSE(buildFifoStock(db, rpt, period("2009-01-01", "2009-01-31"), 0));
    EXPECT_EQ(rec.entries.size(), 1u);
    rpt.exec(QStringLiteral("DROP TRIGGER t_fail"));
    // This is the row of the quantity build, with day0 and no cost. The failed lot build would
    // have left one dated 2009-01-02 at a cost of 100.
    const Rows kept = {{a, 1, day0, 0, 10, 0, 10, 0}};
    EXPECT_EQ(rows(), kept);
}

}  // namespace

TEST_F(StockReportsTest, EachBuildTellsItsStagesAndALineReadAsAStep) {
    item(a, 90);
    baseLot("200902", a, QStringLiteral("2009-01-05"), 100, 4);
    slip("buy", "2009-02-03", a, 2, 100, 0, 200);   // carried in
    slip("sale", "2009-02-04", a, 1, 100, 0, 100);  // carried out
    slip("buy", "2009-02-14", a, 10, 100, 0, 1000);
    slip("sale", "2009-02-15", a, 3, 100, 0, 300);
    slip("sale", "2009-02-16", a, 2, 100, 0, 200);
    QStringList titles;
    QList<int> steps;
    BuildProgress told;
    // A stage opens a new counter and each step raises the latest one, so a build has to announce
    // a stage before its first step; on an empty list last() would have nothing to refer to.
    told.stage = [&](const QString& t, qint64) {
        titles << t;
        steps << 0;
    };
    told.step = [&] { ++steps.last(); };
    const StockFilter f = period("2009-02-10", "2009-02-28");
    // Without this the first build below would also report the stage that writes the product copy,
    // and its titles would not match.
    ASSERT_TRUE(buildCarriedForward(db, rpt, f));  // the copy of the products made beforehand
    const struct {
        std::function<bool()> build;
        QStringList titles;
        QList<int> steps;
    } cases[] = {
        {[&] { return buildFifoStock(db, rpt, f, 0, told); },
         {"자료 처리중(기초)...", "자료 처리중(입고)...", "자료 처리중(출고)..."},
         // one base lot; two receipts read; three sales read, then the walk of the two receipts
         // and the two summed issues (before and within the period)
         {1, 2, 3 + 2 + 2}},
        {[&] { return buildStockQuantities(db, rpt, f, told); },
         {"자료 처리중(기초)...", "자료 처리중(이월입고)...", "자료 처리중(이월출고)...",
          "자료 처리중(기간입고)...", "자료 처리중(기간출고)..."},
         {1, 1, 1, 1, 2}},
        {[&] { return buildCarriedForward(db, rpt, f, told); },
         {"자료 처리중(기초 STEP1)...", "자료 처리중(기초 STEP2)..."},
         {1, 2}},
    };
    // Both lists are emptied for each build because the callbacks only append to them.
    for (const auto& c : cases) {
        titles.clear();
        steps.clear();
        ASSERT_TRUE(c.build());
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(steps, c.steps) << titles.join(QLatin1Char('|')).toStdString();
    }
}

// A progress window lets events in: a build asked for while another runs is refused, in memory too.
TEST_F(StockReportsTest, ABuildAskedForDuringAnotherIsRefused) {
    item(a, 90);
    baseLot("000000", a, day0, 50, 5);
    move(QStringLiteral("2009-01-03"), a, 2, 1, 1, 2, 1);
    const StockFilter f = period("2009-02-01", "2009-02-28");
    const std::optional<QHash<QString, double>> alone = carriedForward(db, f);
    ASSERT_TRUE(alone);
    ASSERT_TRUE(alone->contains(a));
    // The outer optional tells whether the nested call was made at all, the inner one whether it
    // gave a result. A refusal is thus an outer value that holds an empty inner one.
    std::optional<std::optional<QHash<QString, double>>> inner;
    BuildProgress told;
    told.step = [&] {
        // Asks only at the first step of the outer build, while that build is surely still
        // running. The nested call gets no progress callbacks, so it cannot come back here.
        if (!inner) inner = carriedForward(db, f);
    };
    const struct {
        const char* name;
        std::function<bool()> outer;
    } cases[] = {
        {"carried forward in memory", [&] { return carriedForward(db, f, told).has_value(); }},
        {"first in, first out", [&] { return buildFifoStock(db, rpt, f, 0, told); }},
    };
    for (const auto& c : cases) {
        inner.reset();
        // The refused call must not harm the build already under way, which still has to finish
        // with success.
        ASSERT_TRUE(c.outer()) << c.name;
        ASSERT_TRUE(inner) << c.name;
        EXPECT_FALSE(*inner) << c.name;
        // and once the first is done, the same build runs
        EXPECT_EQ(carriedForward(db, f), alone) << c.name;
    }
    // A refusal is silent: the caller sees it from the empty result and no message is recorded.
    EXPECT_TRUE(rec.entries.empty());
}

// Writing the copy of the products is a stage of its own, one step per product; a copy that is up
// to date shows none.
TEST_F(StockReportsTest, WritingTheProductCopyIsAStageOfTheBuild) {
    item(a, 90);
    item(b, 40);
    QStringList titles;
    QList<int> steps;
    BuildProgress told;
    told.stage = [&](const QString& t, qint64 total) {
        titles << t;
        steps << 0;
        // the products are counted beforehand; the lines read and walked are not
        EXPECT_EQ(total, t == QStringLiteral("자료 준비중(상품)...") ? 2 : 0) << qPrintable(t);
    };
    told.step = [&] { ++steps.last(); };
    const StockFilter f = period("2009-02-01", "2009-02-28");
    const std::function<bool()> builds[] = {[&] { return buildFifoStock(db, rpt, f, 0, told); },
                                            [&] { return buildStockQuantities(db, rpt, f, told); },
                                            [&] { return buildCarriedForward(db, rpt, f, told); }};
    int i = 0;
    for (const auto& build : builds) {
        // A new name for each build, "1", "2" and "3", makes the copy out of date every time.
        // Without it only the first build would have something to write.
        db.exec(QStringLiteral("UPDATE product_m SET name = ? WHERE code = ?"), {QString::number(++i), a});
        titles.clear();
        steps.clear();
        ASSERT_TRUE(build());
        ASSERT_FALSE(titles.isEmpty());
        EXPECT_EQ(titles[0], QStringLiteral("자료 준비중(상품)...")) << i;
        // Two steps although only a was renamed, since the copy is written again as a whole.
        EXPECT_EQ(steps[0], 2) << i;
        titles.clear();
        steps.clear();
        // The second run finds the copy up to date, so the stage must be left out altogether, not
        // shown with zero steps.
        ASSERT_TRUE(build());
        EXPECT_FALSE(titles.contains(QStringLiteral("자료 준비중(상품)..."))) << i << " unchanged";
    }
}
