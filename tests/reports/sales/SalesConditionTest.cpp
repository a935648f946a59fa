// The common condition of the analysis tabs, each filter piece alone and together, run against
// the books: which lines it selects.
#include <functional>

#include "SalesFixture.h"

namespace {
// One row of the table below. `set` changes a fresh filter for March, `expected` holds the codes
// of the lines that must come back, and `what` names the row in a failure.
struct ConditionCase {
    const char* what;
    std::function<void(SalesFilter&)> set;
    QStringList expected;
};
// The mode is passed as this whole text. With it the word may stand anywhere in the column.
const QString kContains = QStringLiteral("*s*: 검색어를 포함");
}  // namespace

TEST_F(SalesBooksTest, EachFilterSelectsItsLines) {
    // S07 has sale type 2 and S08 is dated 2026-04-01, so neither belongs here. S07 shares its
    // customer, product and site with other lines, so it would turn up below if the type condition
    // were lost.
    const QStringList all = {"S01", "S02", "S03", "S04", "S05", "S06"};
    const ConditionCase cases[] = {
        {"nothing chosen: the period's lines of sale type 1", [](SalesFilter&) {}, all},
        {"tax invoice not issued", [](SalesFilter& f) { f.taxInvoice = 1; }, {"S01", "S03", "S04", "S05"}},
        {"tax invoice issued", [](SalesFilter& f) { f.taxInvoice = 2; }, {"S02", "S06"}},
        {"statement not issued", [](SalesFilter& f) { f.statement = 1; }, {"S01", "S04", "S05", "S06"}},
        {"statement issued", [](SalesFilter& f) { f.statement = 2; }, {"S02", "S03"}},
        {"office 2: its lines of its own or shared customers",
         [](SalesFilter& f) { f.office = 2; },
         {"S03", "S06"}},
        {"office 1", [](SalesFilter& f) { f.office = 1; }, {"S01", "S02", "S04", "S05"}},
        {"one customer", [](SalesFilter& f) { f.customer = "K1"; }, {"S01", "S02", "S04", "S05"}},
        {"one customer and its site",
         [](SalesFilter& f) {
             // S07 carries site 7 too, but its sale type keeps it out.
             f.customer = "K1";
             f.site = 7;
         },
         {"S05"}},
        {"a site without a customer adds nothing", [](SalesFilter& f) { f.site = 7; }, all},
        {"a multi-selection of one", [](SalesFilter& f) { f.customers = {"K2"}; }, {"S03"}},
        {"a multi-selection of two",
         [](SalesFilter& f) {
             f.customers = {"K2", "K3"};
         },
         {"S03", "S06"}},
        {"a customer code wins over a multi-selection",
         [](SalesFilter& f) {
             // The code replaces the list rather than narrowing it: both together would select
             // nothing, and the list alone would give S03.
             f.customer = "K1";
             f.customers = {"K2"};
         },
         {"S01", "S02", "S04", "S05"}},
        {"customer group", [](SalesFilter& f) { f.group = 2; }, {"S03"}},
        {"storehouse", [](SalesFilter& f) { f.storehouse = 2; }, {"S02", "S06"}},
        {"the customer's person",
         [](SalesFilter& f) {
             // Column 0 reads the charge of the customer, which is "02" for K2 and K3, whoever is
             // credited on the line itself.
             f.personColumn = 0;
             f.person = "02";
         },
         {"S03", "S06"}},
        {"the person credited",
         [](SalesFilter& f) {
             f.personColumn = 1;
             f.person = "02";
         },
         {"S02", "S03", "S06"}},
        {"who entered the line",
         [](SalesFilter& f) {
             // Column 2 reads `regucode`. S05 is credited to "01" but entered by "02", so it
             // appears here and not under column 1.
             f.personColumn = 2;
             f.person = "02";
         },
         {"S02", "S03", "S05"}},
        {"own lines of a user",
         [](SalesFilter& f) {
             // Own lines go by who entered them: S06 counts for "01" although it is credited to
             // "02", and S05 does not.
             f.userCode = "01";
             f.ownLinesOnly = true;
         },
         {"S01", "S04", "S06"}},
        {"own lines of a user, the administrator exemption does not count",
         [](SalesFilter& f) {
             f.userCode = "01";
             f.ownLinesOnly = true;
             f.adminExempt = true;
         },
         {"S01", "S04", "S06"}},
        {"the administrator exempt sees every line", [](SalesFilter& f) { f.ownLinesOnly = true; }, all},
        {"the administrator not exempt sees his own lines",
         [](SalesFilter& f) {
             // No line was entered by "00", so the result is empty.
             f.ownLinesOnly = true;
             f.adminExempt = false;
         },
         {}},
        {"product code", [](SalesFilter& f) { f.product = "P1"; }, {"S01", "S04", "S06"}},
        {"name pattern with a wildcard",
         [](SalesFilter& f) { f.productPattern = "사%"; },
         {"S01", "S04", "S06"}},
        {"name pattern as typed, no wildcard added", [](SalesFilter& f) { f.productPattern = "사"; }, {}},
        {"load place in any case", [](SalesFilter& f) { f.loadPlace = "a-01"; }, {"S01", "S04", "S06"}},
        {"product class", [](SalesFilter& f) { f.classPath = "01010200"; }, {"S03", "S05"}},
        {"exempt products", [](SalesFilter& f) { f.productTax = 1; }, {"S02"}},
        {"taxable products", [](SalesFilter& f) { f.productTax = 2; }, {"S01", "S03", "S04", "S05", "S06"}},
        {"a product code suppresses pattern, load place, class and taxable choice",
         [](SalesFilter& f) {
             // Each other field alone would exclude P2: the pattern and class mean P3, the load
             // place is that of P1, and P2 is exempt. S02 comes back only if all four are ignored.
             f.product = "P2";
             f.productPattern = "새%";
             f.loadPlace = "A-01";
             f.classPath = "01010200";
             f.productTax = 2;
         },
         {"S02"}},
        {"returns left out", [](SalesFilter& f) { f.returns = 1; }, {"S01", "S02", "S03", "S05", "S06"}},
        {"returns only", [](SalesFilter& f) { f.returns = 2; }, {"S04"}},
        {"business type 8: the user's products at office 1",
         [](SalesFilter& f) {
             // P2 is the one product with "02" in charge at office 1. Its other line, S07, is of
             // type 2.
             f.userCode = "02";
             f.businessType = 8;
         },
         {"S02"}},
        {"business type 8: a chosen product of another person shows nothing",
         [](SalesFilter& f) {
             // The person rule is added to the chosen product, not replaced by it: P1 belongs to
             // "01".
             f.userCode = "02";
             f.businessType = 8;
             f.product = "P1";
         },
         {}},
        {"business type 8: not for the administrator", [](SalesFilter& f) { f.businessType = 8; }, all},
        {"business type 8: not for a user of office 2",
         [](SalesFilter& f) {
             // At office 2 the products have no person in charge, so applying the rule there would
             // select nothing instead of all lines.
             f.userCode = "02";
             f.businessType = 8;
             f.currentOffice = 2;
         },
         all},
        {"free search in the detailed address",
         [](SalesFilter& f) {
             // K3's detailed address lacks the word, which drops S06.
             f.findField = "c.addr2";
             f.findWord = "층";
             f.findMode = kContains;
         },
         {"S01", "S02", "S03", "S04", "S05"}},
        {"free search with an apostrophe",
         [](SalesFilter& f) {
             f.findField = "s.prnbigo";
             f.findWord = "O'Neil";
             f.findMode = kContains;
         },
         {"S06"}},
        {"free search for a literal percent sign",
         [](SalesFilter& f) {
             // No memo contains a percent sign. Taken as a wildcard it would match all the lines.
             f.findField = "s.prnbigo";
             f.findWord = "%";
             f.findMode = kContains;
         },
         {}},
    };
    // Each case starts from a new filter, so nothing carries over from the row before. Sets are
    // compared, so the order of the rows does not matter.
    for (const ConditionCase& c : cases) {
        SalesFilter f = march();
        c.set(f);
        const QSet<QString> want(c.expected.begin(), c.expected.end());
        EXPECT_EQ(selected(f), want) << c.what;
    }
}

TEST_F(SalesBooksTest, EveryValueIsBoundNotWrittenIntoTheText) {
    SalesFilter f = march();
    // Written into the text, these quotes would end their literals early and either break the
    // statement or widen it. Bound, they are values that match no line.
    f.customer = "K1' OR '1'='1";
    f.person = "0'";
    f.productPattern = "x' OR 1=1 --";
    f.loadPlace = "a'b";
    EXPECT_TRUE(selected(f).isEmpty());
    const SqlCondition c = buildSalesCondition(f);
    EXPECT_FALSE(c.sql.contains(QStringLiteral("K1")));
    EXPECT_FALSE(c.sql.contains(QStringLiteral("OR 1=1")));
    // The pattern arrives whole as one parameter, with nothing added or escaped.
    EXPECT_TRUE(c.params.contains(QVariant(QStringLiteral("x' OR 1=1 --"))));
    // Placeholders and parameters must agree in number, because they are matched by position.
    EXPECT_EQ(c.sql.count(QLatin1Char('?')), c.params.size());
}
