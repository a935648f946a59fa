// The unissued sales lines per customer, per line and per product.
#include "TaxFixture.h"

namespace {
using tax::Grouping;

// One text per row, so a whole list is compared at once and a failure shows every row. The four
// texts go in through a single arg call, so a percent sign inside a name is not taken for a
// placeholder; the numbers follow one by one into %5 to %7.
QStringList summary(const std::vector<TaxIssueRow>& rows) {
    QStringList out;
    for (const TaxIssueRow& r : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5/%6/%7|%8")
                   .arg(r.custCode, r.custName, r.dealDate, r.item)
                   .arg(r.supply)
                   .arg(r.vat)
                   .arg(r.total)
                   .arg(r.lineCodes.join(QLatin1Char(',')));
    return out;
}
}  // namespace

// The taxed C00001 row adds 10000 + 2500 + 0 to a supply of 12500 with 1250 tax. "외 1건" counts
// further lines, not products: both C00003 lines sell P00001, and the zero line of C00001 is not
// counted. The discounted C00002 line has a total of 3000, which is split again into 2727 + 273,
// so the supply is neither 3000 nor 2700.
TEST_F(TaxTest, PerCustomerRowsSumEachClassAndCarryTheirLines) {
    march();
    const std::vector<TaxIssueRow> rows = listUnissuedTaxLines(mainDb(), marchFilter(Grouping::PerCustomer));
    // names sort 가나, 다라, 마바; the exempt class first; zero totals hidden but carried by the taxed row
    EXPECT_EQ(summary(rows),
              (QStringList{
                  "C00001|가나상사|2026-03|생수(2L)|2000/0/2000|260310000107",
                  "C00001|가나상사|2026-03|콜라(500ml) 외 "
                  "1건|12500/1250/13750|260302000107,260305000107,260306000107",
                  "C00002|다라마트|2026-03|콜라(500ml)|2727/273/3000|260311000107",
                  "C00003|마바건설|2026-03|콜라(500ml) 외 1건|6000/600/6600|260315000107,260316000107",
              }));
    EXPECT_EQ(rows[0].taxClass, 0);
    EXPECT_EQ(rows[1].taxClass, 1);
    EXPECT_EQ(rows[1].key, QStringLiteral("1"));
    // A customer row can cover several products, so it has no quantity; per-product rows do have
    // one.
    EXPECT_FALSE(rows[1].qnt.has_value());
}

TEST_F(TaxTest, TheFiltersOfTheList) {
    march();
    struct Case {
        const char* what;
        TaxIssueFilter f;
        // Each entry ends with @ and the row's dealDate.
        QStringList customers;  // custCode:lines of each row
    };
    std::vector<Case> cases;
    // Starts from the whole of March and applies the case's own changes, so each case states only
    // what differs.
    const auto with = [](Grouping g, const std::function<void(TaxIssueFilter&)>& set) {
        TaxIssueFilter f = marchFilter(g);
        set(f);
        return f;
    };
    // Equal dates still find the line of that day, so both ends are inclusive. The row then shows
    // the full date in place of the month.
    cases.push_back({"one day shows the day",
                     with(Grouping::PerCustomer,
                          [](TaxIssueFilter& f) { f.fromDate = f.toDate = QStringLiteral("2026-03-11"); }),
                     {"C00002:260311000107@2026-03-11"}});
    cases.push_back({"zero totals listed when asked",
                     with(Grouping::PerLine,
                          [](TaxIssueFilter& f) {
                              f.custCode = QStringLiteral("C00001");
                              f.skipZero = false;
                          }),
                     {"C00001:260302000107@2026-03-02", "C00001:260305000107@2026-03-05",
                      "C00001:260306000107@2026-03-06", "C00001:260310000107@2026-03-10"}});
    cases.push_back({"taxed only",
                     with(Grouping::PerCustomer,
                          [](TaxIssueFilter& f) {
                              f.vat = 1;
                              f.custCode = QStringLiteral("C00001");
                          }),
                     {"C00001:260302000107,260305000107,260306000107@2026-03"}});
    // No customer is set, yet one row comes back, because march() has a single exempt line.
    cases.push_back({"exempt only",
                     with(Grouping::PerCustomer, [](TaxIssueFilter& f) { f.vat = 2; }),
                     {"C00001:260310000107@2026-03"}});
    cases.push_back(
        {"the person in charge",
         with(Grouping::PerCustomer, [](TaxIssueFilter& f) { f.chargeCode = QStringLiteral("02"); }),
         {"C00002:260311000107@2026-03"}});
    // C00003 has charge code 01, so applying both filters would give an empty list. Site 2 then
    // leaves one of the customer's two lines.
    cases.push_back({"a customer overrides the person in charge",
                     with(Grouping::PerCustomer,
                          [](TaxIssueFilter& f) {
                              f.chargeCode = QStringLiteral("02");
                              f.custCode = QStringLiteral("C00003");
                              f.siteCode = 2;
                          }),
                     {"C00003:260316000107@2026-03"}});
    // The other cases leave the office at its default and never see this line.
    cases.push_back({"the other office",
                     with(Grouping::PerLine, [](TaxIssueFilter& f) { f.office = 2; }),
                     {"C00001:260317000107@2026-03-17"}});
    for (const Case& c : cases) {
        QStringList got;
        for (const TaxIssueRow& r : listUnissuedTaxLines(mainDb(), c.f))
            got << r.custCode + QLatin1Char(':') + r.lineCodes.join(QLatin1Char(',')) + QLatin1Char('@') +
                       r.dealDate;
        // The case's description names the failing one, and EXPECT lets the remaining cases run.
        EXPECT_EQ(got, c.customers) << c.what;
    }
}

TEST_F(TaxTest, SiteGroupingNamesTheSiteAndPerProductRowsCarryTheProduct) {
    march();
    TaxIssueFilter f = marchFilter(Grouping::PerCustomer);
    // Without this the two lines of C00003 merge into one row of 6000, as in the per-customer
    // test.
    f.bySite = true;
    f.custCode = QStringLiteral("C00003");
    const std::vector<TaxIssueRow> sites = listUnissuedTaxLines(mainDb(), f);
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].custName, QStringLiteral("마바건설 - 강남현장"));
    EXPECT_EQ(sites[0].remark, QStringLiteral("강남현장"));
    EXPECT_EQ(sites[0].siteCode, 1);
    EXPECT_EQ(sites[1].remark, QStringLiteral("분당현장"));
    EXPECT_EQ(sites[1].lineCodes, QStringList{"260316000107"});

    // P00002 sells 2 + 1 = 3 and P00003 sells 3, both at 500 with the same name, norm and unit.
    // Only the product code tells the two apart, so grouping by the visible texts would give one
    // row of 6.
    line({"260320000107", "2026-03-20", "C00002", "P00002", 2, 500});
    line({"260321000107", "2026-03-21", "C00002", "P00003", 3, 500});
    line({"260322000107", "2026-03-22", "C00002", "P00002", 1, 500});
    f = marchFilter(Grouping::PerProduct);
    f.custCode = QStringLiteral("C00002");
    const std::vector<TaxIssueRow> rows = listUnissuedTaxLines(mainDb(), f);
    QStringList got;
    // Reading qnt and price through * requires them to be set, which holds for per-product rows.
    for (const TaxIssueRow& r : rows)
        got << QStringLiteral("%1 %2 %3 q%4 p%5 %6")
                   .arg(r.pcode, r.item, r.unit)
                   .arg(*r.qnt)
                   .arg(*r.price)
                   .arg(r.lineCodes.join(QLatin1Char(',')));
    // Sorted because this test does not check the order of the rows.
    got.sort();
    // P00001 stays at 3: the provisional sale of 7 is not added.
    EXPECT_EQ(got, (QStringList{"P00001 콜라(500ml) EA q3 p1000 260311000107",
                                "P00002 생수(2L) EA q3 p500 260320000107,260322000107",
                                "P00003 생수(2L) EA q3 p500 260321000107"}));
}
