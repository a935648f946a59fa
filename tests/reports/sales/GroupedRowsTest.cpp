// The grouped tabs' rows read from the books: modes, sorts, signs, line kinds and subtotals.
#include "GroupedFixture.h"
#include "reports/sales/MonthPivot.h"

using namespace sales;

namespace {
// Shorthand for the three options that the cases vary; the others keep their defaults.
GroupedOptions tab(int t, int mode = 0, int sort = 0) {
    GroupedOptions o;
    o.tab = t;
    o.mode = mode;
    o.sort = sort;
    return o;
}
}  // namespace

// Each case reads one column: 1 is the customer code, 4 the product name and 7 the day or month.
// K4 comes first by name and last by code, which tells the two sorts apart.
TEST_F(GroupedBooksTest, PerCustomerModesSortsAndSubtotals) {
    struct Case {
        const char* name;
        int mode, sort;
        bool provisional, oneLine;
        int col;
        QStringList shape;
    } cases[] = {
        {"by name, kinds apart, no subtotal", 0, 0, false, false, 1, {"K4", "K1", "K1", "K2", "K3", "T"}},
        {"by code", 0, 1, false, false, 1, {"K1", "K1", "K2", "K3", "K4", "T"}},
        {"provisional sales: a customer of two kinds",
         0,
         0,
         true,
         false,
         1,
         {"K4", "K1", "K1", "S", "K2", "K3", "T"}},
        {"one-row groups too", 0, 0, true, true, 1, {"K4", "S", "K1", "K1", "S", "K2", "S", "K3", "S", "T"}},
        {"per product, by kind then name",
         1,
         0,
         false,
         false,
         4,
         {"볼펜", "연필", "S", "사이다", "콜라", "새우깡", "S", "새우깡", "사이다", "T"}},
        {"per day",
         2,
         1,
         false,
         false,
         7,
         {"2026-03-02", "2026-03-03", "S", "2026-03-02", "2026-03-03", "2026-03-10", "2026-03-11", "S", "T"}},
        {"per month",
         3,
         1,
         false,
         false,
         7,
         {"2026-03", "2026-03", "S", "2026-03", "2026-03", "2026-03", "T"}},
    };
    // The cases group and order the same March lines in different ways, so one set of totals holds
    // for all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetRowOptions o;
        o.provisional = c.provisional;
        o.oneLineSubtotal = c.oneLine;
        const auto rs = rows(march(), tab(ByCustomer, c.mode, c.sort), o);
        EXPECT_EQ(shape(rs, c.col), c.shape);
        // the total counts the data rows only, kind 2 amounts left out, their discount in
        const SheetRow& t = rs.back();
        EXPECT_EQ(cellText(t.cell[2]), QStringLiteral("[합 계]"));
        // K1's 27, K2's 3, K3's 10 and K4's 3. Unlike the by-date tab, kind 1's quantity counts
        // here and kind 2's 4 do not.
        EXPECT_DOUBLE_EQ(num(t, 8), 43);
        EXPECT_DOUBLE_EQ(num(t, 9), 42200);
        EXPECT_DOUBLE_EQ(num(t, 10), 4220);
        EXPECT_DOUBLE_EQ(num(t, 11), 600);
        // 42200 + 4220 - 500. The discount cell says 600 because it still includes 100 from the
        // kind 2 line, whose amounts are left out.
        EXPECT_DOUBLE_EQ(num(t, 12), 45920);
    }
}

TEST_F(GroupedBooksTest, PerCustomerSubtotalLeavesKindTwoAmountsOut) {
    SheetRowOptions o;
    o.provisional = true;
    const auto rs = rows(march(), tab(ByCustomer), o);
    // The rows are K4, K1, K1 and then the subtotal. K1 has two rows only because its kind 2 line
    // is kept apart as rs[2].
    ASSERT_EQ(rs[3].kind, SheetRowKind::Subtotal);
    EXPECT_EQ(cellText(rs[3].cell[2]), QStringLiteral("[소 계]"));
    EXPECT_DOUBLE_EQ(num(rs[3], 8), 27);
    EXPECT_DOUBLE_EQ(num(rs[3], 9), 26000);
    // 100 from the ordinary lines and 100 from the kind 2 line. Only the first is in the total
    // below: 26000 + 2600 - 100 = 28500.
    EXPECT_DOUBLE_EQ(num(rs[3], 11), 200);
    EXPECT_DOUBLE_EQ(num(rs[3], 12), 28500);
    EXPECT_EQ(rs[2].lineKind, 2);
}

TEST_F(GroupedBooksTest, ReturnsOnlyReadPositiveButTheDiscount) {
    SalesFilter f = march();
    f.returns = 2;
    SheetRowOptions o;
    o.sign = -1;
    const auto rs = rows(f, tab(ByCustomer), o);
    // One return in March makes one data row and the total.
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_DOUBLE_EQ(num(rs[0], 8), 3);
    EXPECT_DOUBLE_EQ(num(rs[0], 9), 3000);
    EXPECT_DOUBLE_EQ(num(rs[0], 10), 300);
    EXPECT_DOUBLE_EQ(num(rs[0], 11), -100);
    EXPECT_DOUBLE_EQ(num(rs[0], 12), 3200);
    // the person tab keeps the stored sign
    const auto person = rows(f, tab(ByPerson));
    // No sign option is passed here, so the returned 3 pieces stay negative. On this tab the
    // quantity is column 9, not 8.
    EXPECT_DOUBLE_EQ(num(person[0], 9), -3);
}

TEST_F(GroupedBooksTest, PerPersonNamesUnassignedAndDropsUnknownPersons) {
    GroupedOptions g = tab(ByPerson);
    // Takes the person from the sale line itself. X02 has an empty one and is listed as
    // unassigned, while X01 names person 03, who has no user row, and drops out.
    g.personColumn = 1;
    SheetRowOptions o;
    o.customerLabel = QStringLiteral("전체");
    auto rs = rows(march(), g, o);
    EXPECT_EQ(shape(rs, 2), (QStringList{"미지정", "김철수", "김철수", "이영희", "이영희", "T"}));
    EXPECT_EQ(cellText(rs[0].cell[1]), QString());
    EXPECT_EQ(cellText(rs[0].cell[3]), QStringLiteral("전체"));
    // the line of the person without a user row is not counted
    EXPECT_DOUBLE_EQ(num(rs.back(), 9), 41);
    // The unassigned row came from the stopped customer K4 alone, so it goes away with that
    // customer.
    g.hideStopped = true;
    rs = rows(march(), g, o);
    EXPECT_EQ(shape(rs, 2), (QStringList{"김철수", "김철수", "이영희", "이영희", "T"}));
    // with a customer chosen the stopped customers stay
    SalesFilter one = march();
    // An explicit choice of customer overrides the hiding; otherwise choosing a stopped customer
    // would always give an empty list.
    one.customer = QStringLiteral("K4");
    EXPECT_EQ(shape(rows(one, g, o), 2), (QStringList{"미지정", "T"}));
    // the customer's person
    g = tab(ByPerson, 1);
    // g was replaced above, so stopped customers are back and the person comes from the customer.
    // K4 belongs to person 01, and both of its lines count here, whatever person they name.
    rs = rows(march(), g, o);
    EXPECT_EQ(shape(rs, 3), (QStringList{"가가", "가나", "가나", "S", "마바", "다라", "S", "T"}));
}

TEST_F(GroupedBooksTest, PerPersonIncentiveOnTheSalesSideOnly) {
    // Only one line carries a bonus, so the total must show exactly that 500.
    exec(QStringLiteral("UPDATE sale SET bonus_amount = 500 WHERE code = 'S01'"));
    GroupedOptions g = tab(ByPerson);
    g.incentive = true;
    SheetRowOptions o;
    o.incentive = true;
    const auto rs = rows(march(), g, o);
    EXPECT_DOUBLE_EQ(num(rs.back(), 14), 500);
    // The option is still on, but the purchase statement must leave the column out. Running the
    // statement afterwards shows that it is valid against buy.
    const GroupedStatement buy = groupedStatement(QStringLiteral("buy"), march(), g);
    EXPECT_FALSE(buy.sql.contains(QStringLiteral("bonus_amount")));
    EXPECT_NO_THROW(readGroupedLines(mainDb(), QStringLiteral("buy"), march(), g));
}

// Every month the period touches gets a header, even for a single day: 30 November to 1 January
// gives three. A period that ends before it starts gives none.
TEST_F(GroupedBooksTest, MonthHeadersFollowThePeriod) {
    EXPECT_EQ(monthHeaders("2026-01-15", "2026-03-02"), (QStringList{"2026-01", "2026-02", "2026-03"}));
    EXPECT_EQ(monthHeaders("2025-11-30", "2026-01-01"), (QStringList{"2025-11", "2025-12", "2026-01"}));
    EXPECT_EQ(monthHeaders("2026-03-05", "2026-03-20"), (QStringList{"2026-03"}));
    EXPECT_TRUE(monthHeaders("2026-03-05", "2026-02-20").isEmpty());
}

TEST_F(GroupedBooksTest, PivotAcrossTheYearEndInBothMeasures) {
    SalesFilter f = march();
    // The period now starts in December 2025 and has four month slots: 0 is December, 1 January, 2
    // February and 3 March.
    f.from = QStringLiteral("2025-12-01");
    auto pivot = [&](const GroupedOptions& g) {
        return pivotRows(readGroupedLines(mainDb(), QStringLiteral("sale"), f, g), g.mode, f.from, 4);
    };
    GroupedOptions g = tab(Monthly, 2);
    auto rs = pivot(g);
    // One row per customer, by name: K4, K1, K2, K3. So rs[1] is K1 and rs[2] is K2.
    ASSERT_EQ(rs.size(), 4u);
    EXPECT_EQ(rs[1].code, QStringLiteral("K1"));
    EXPECT_EQ(rs[1].name, QStringLiteral("가나"));
    EXPECT_DOUBLE_EQ(*rs[1].months[0], 1000);
    // A month without lines holds no value, which is different from a sum of 0, so it must be
    // tested before it is read.
    EXPECT_FALSE(rs[1].months[1]);
    // kind 2 left out: S05 is not in March
    EXPECT_DOUBLE_EQ(*rs[1].months[3], 28500);
    EXPECT_DOUBLE_EQ(*rs[2].months[1], 3200);
    g.addVat = false;
    // Without VAT only the 2600 of tax goes and the discount stays deducted: 28500 - 2600 = 25900.
    EXPECT_DOUBLE_EQ(*pivot(g)[1].months[3], 25900);
    // With quantity set the slots hold pieces instead of money: 1 for X03 in December and 27 for
    // March, again without kind 2.
    g.quantity = true;
    rs = pivot(g);
    EXPECT_DOUBLE_EQ(*rs[1].months[0], 1);
    EXPECT_DOUBLE_EQ(*rs[1].months[3], 27);
    EXPECT_DOUBLE_EQ(*rs[2].months[1], 2);
    // by code
    g = tab(Monthly, 2, 1);
    EXPECT_EQ(pivot(g)[0].code, QStringLiteral("K1"));
    // the whole period: one row
    rs = pivot(tab(Monthly, 0));
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs[0].name, QStringLiteral("합계"));
    // The same March total as in the customer tab, reached through the pivot.
    EXPECT_DOUBLE_EQ(*rs[0].months[3], 45920);
    // per product, by name
    rs = pivot(tab(Monthly, 3));
    QStringList names;
    for (const PivotRow& r : rs) names << r.name;
    EXPECT_EQ(names, (QStringList{"볼펜", "사이다", "새우깡", "연필", "콜라"}));
}

// The line's product name is part of the pivot key next to the code. Once S06 carries another
// name, P1 gives two rows, and merging by code alone would give one.
TEST_F(GroupedBooksTest, PivotKeepsProductsOfOneCodeWithOtherNamesApart) {
    exec(QStringLiteral("UPDATE sale SET pname = '사이다캔' WHERE code = 'S06'"));
    const auto lines = readGroupedLines(mainDb(), QStringLiteral("sale"), march(), tab(Monthly, 3));
    const auto rs = pivotRows(lines, 3, march().from, 1);
    int p1 = 0;
    for (const PivotRow& r : rs) p1 += r.code == QLatin1String("P1");
    EXPECT_EQ(p1, 2);
}

TEST_F(GroupedBooksTest, PerClassSummaryAndDetail) {
    GroupedOptions g = tab(ByClass);
    auto rs = rows(march(), g);
    // Column 1 is the class code. 0102 has two rows because its kind 1 and kind 2 lines are kept
    // apart, and each class here has enough rows for a subtotal.
    EXPECT_EQ(shape(rs, 1),
              (QStringList{"0101", "0101", "S", "0102", "0102", "S", "0201", "0201", "S", "T"}));
    EXPECT_EQ(cellText(rs[2].cell[1]), QStringLiteral("[소 계]"));
    EXPECT_EQ(cellText(rs[2].cell[2]), QStringLiteral("음료"));
    // the class with a kind 1 and a kind 2 row: the kind 2 quantity and amounts are out
    EXPECT_DOUBLE_EQ(num(rs[5], 8), 3);
    EXPECT_DOUBLE_EQ(num(rs[5], 10), 4500);
    // Only the kind 1 row's discount. On this tab the kind 2 discount stays out as well, while the
    // customer tab counts it.
    EXPECT_DOUBLE_EQ(num(rs[5], 12), 200);
    // The summary folds each class into one row per line kind, so 0102 alone still has two. It
    // gets no subtotal unless provisional is set.
    g.summary = true;
    rs = rows(march(), g);
    EXPECT_EQ(shape(rs, 1), (QStringList{"0101", "0102", "0102", "0201", "T"}));
    EXPECT_EQ(cellText(rs[0].cell[6]), QStringLiteral("전체"));
    SheetRowOptions o;
    o.provisional = true;
    EXPECT_EQ(shape(rows(march(), g, o), 1), (QStringList{"0101", "0102", "0102", "S", "0201", "T"}));
    // Sort 1 orders by class name here, so 가문구 moves to the front although its code is the
    // highest.
    g.sort = 1;
    EXPECT_EQ(shape(rows(march(), g), 2), (QStringList{"가문구", "과자", "과자", "음료", "T"}));
}

TEST_F(GroupedBooksTest, PerClassAndCustomerProductRowsAndBlanks) {
    const auto rs = rows(march(), tab(ByClassCustomer));
    // Subtotals are per product here, so P2, P4 and P5 with one row each get none, although P4 and
    // P5 share a class.
    EXPECT_EQ(shape(rs, 3), (QStringList{"P1", "P1", "S", "P2", "P3", "P3", "S", "P4", "P5", "T"}));
    const SheetRow& sub = rs[2];
    EXPECT_EQ(cellText(sub.cell[9]), QStringLiteral("[상품계]"));
    EXPECT_EQ(cellText(sub.cell[6]), QStringLiteral("사이다"));
    EXPECT_EQ(cellText(sub.cell[2]), QStringLiteral("음료"));
    // P1 was sold to two customers, 22 and 10 pieces, with totals of 24100 and 11000 that make the
    // 35100 below.
    EXPECT_DOUBLE_EQ(num(sub, 10), 32);
    EXPECT_DOUBLE_EQ(num(sub, 15), 35100);
    // empty texts show a blank, a missing unit nothing
    EXPECT_EQ(cellText(rs[7].cell[4]), QStringLiteral(" "));
    EXPECT_EQ(cellText(rs[7].cell[7]), QStringLiteral(" "));
    EXPECT_EQ(cellText(rs[7].cell[11]), QStringLiteral(" "));
    // rs[8] is P5, whose unit is null: the cell is left empty. P4's unit is an empty text and
    // becomes a blank, so the two stay distinguishable.
    EXPECT_EQ(rs[8].cell[11].kind(), SpreadCell::Empty);
    EXPECT_EQ(cellText(rs[8].cell[4]), QStringLiteral("MP5"));
}

TEST_F(GroupedBooksTest, GroupTabReadsOnlyItsOwnFilters) {
    const auto plain = rows(march(), tab(ByGroup));
    EXPECT_EQ(shape(plain, 2), (QStringList{"", "", "납품처", "납품처", "T"}));
    // These filters would leave little or nothing if they were applied. The rows and sums must
    // equal the unfiltered ones, as the group tab ignores all of them.
    SalesFilter f = march();
    f.customer = QStringLiteral("K1");
    f.storehouse = 2;
    f.returns = 2;
    f.taxInvoice = 1;
    f.statement = 2;
    f.loadPlace = QStringLiteral("a-01");
    f.productTax = 1;
    f.findField = QStringLiteral("c.addr1");
    f.findWord = QStringLiteral("없는주소");
    const auto same = rows(f, tab(ByGroup));
    ASSERT_EQ(same.size(), plain.size());
    // Equal row counts alone could hide a difference, so the summed columns of the total row are
    // compared as well.
    for (int c = 3; c <= 7; ++c) EXPECT_DOUBLE_EQ(num(same.back(), c), num(plain.back(), c));
    // the product code wins over the name and the class
    f = march();
    // The three filters contradict each other, as P1 is neither 콜라 nor in class 0102. Getting all
    // 32 pieces of P1 shows that the name and the class are dropped once a code is given.
    f.product = QStringLiteral("P1");
    f.productPattern = QStringLiteral("콜라");
    f.classPath = QStringLiteral("0102");
    auto rs = rows(f, tab(ByGroup));
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_DOUBLE_EQ(num(rs[0], 3), 32);
    // the typed name is the whole pattern
    f = march();
    // The text has no wildcard and is matched as it stands, so 사이 does not find 사이다.
    f.productPattern = QStringLiteral("사이");
    EXPECT_TRUE(rows(f, tab(ByGroup)).empty());
    // "처리:" filters by the line's person as "실적:" does
    f = march();
    f.person = QStringLiteral("02");
    GroupedOptions g = tab(ByGroup, 0, 1);
    g.personColumn = 2;
    rs = rows(f, g);
    EXPECT_EQ(shape(rs, 1), (QStringList{"1", "2", "T"}));
    EXPECT_DOUBLE_EQ(num(rs.back(), 3), 18);
}

TEST_F(GroupedBooksTest, GroupTabOwnLinesFollowTheAdministratorCode) {
    SalesFilter f = march();
    // The rule limits the list to lines the user entered, but with adminExempt the administrator
    // still sees all of them. That gives the count to compare with.
    f.ownLinesOnly = true;
    f.adminExempt = true;
    const size_t all = rows(f, tab(ByGroup)).size();
    f.adminExempt = false;
    // the administrator registered none of the lines
    EXPECT_TRUE(rows(f, tab(ByGroup)).empty());
    // User 02 is not the administrator, so the exemption does not help him: he gets some of the
    // rows, but fewer than all.
    f.userCode = QStringLiteral("02");
    f.adminExempt = true;
    const auto rs = rows(f, tab(ByGroup));
    EXPECT_LT(rs.size(), all);
    EXPECT_FALSE(rs.empty());
}
