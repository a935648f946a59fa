// The per-customer, per-product read with its lookups in the program against the joined
// statement: the same groups in the same order for every filter, with lines of missing
// customers, products and classes and codes written in another case.
#include "GroupedFixture.h"
#include "reports/sales/CustomerProductLines.h"

using namespace sales;

namespace {
// Turns what a reader hands to its callback into one string per group, in the order received.
// Comparing two such lists therefore checks the order as well as the keys and sums.
QStringList linesOf(const std::function<void(const std::function<void(const GroupedLine&)>&)>& read) {
    QStringList out;
    read([&out](const GroupedLine& l) {
        QString s;
        // A null key part gets its own mark, otherwise a null and an empty text would compare
        // equal.
        for (int i = 0; i < 7; ++i)
            s += (l.keyNull[size_t(i)] ? QStringLiteral("<null>") : l.key[size_t(i)]) + QLatin1Char('|');
        s += QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(l.gatype)
                 .arg(l.qnt)
                 .arg(l.dc)
                 .arg(l.tax)
                 .arg(l.amount)
                 .arg(l.total);
        out << s;
    });
    return out;
}

// Adds the awkward data on top of the grouped books: products whose class is absent or null, a
// null alias, codes in another case, and sale lines pointing at masters that do not exist.
struct CustomerProductLinesTest : GroupedBooksTest {
    void SetUp() override {
        GroupedBooksTest::SetUp();
        exec(
            QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES"
                           " ('AB01', '기타', 0, 2, '03010100')"));
        product("P6", "없는분류", "", "0999", 1, 0, "01", "");
        product("P7", "분류없음", "", "0101", 1, 0, "01", "");
        // P7 is inserted with a valid class and loses it here, so it stands for a null class,
        // while P6 stands for a code without a class row.
        exec(QStringLiteral("UPDATE product_m SET classcode = NULL WHERE code = 'P7'"));
        // Both the product code and its class code are lowercase, while the class was inserted as
        // AB01, so the class is found only if case is ignored.
        product("p8", "소문자분류", "", "ab01", 1, 0, "01", "");
        exec(QStringLiteral("UPDATE customer SET compalias = NULL WHERE code = 'K3'"));
        // a product whose code is a customer's
        product("K1", "거래처코드상품", "", "0101", 1, 0, "01", "");
        // Y10 and Y11 sell the product K1, whose code equals a customer's. A lookup that mixed up
        // the two kinds of code would give these lines the wrong names.
        const SaleLine more[] = {
            {"Y01", "2026-03-04", "K1", "P1", 3, 1000}, {"Y02", "2026-03-05", "K1", "P1", 1, 900},
            {"Y03", "2026-03-06", "K1", "P2", 2, 800},  {"Y04", "2026-03-07", "K2", "P1", 1, 700},
            {"Y05", "2026-03-08", "K1", "P6", 1, 600},  {"Y06", "2026-03-09", "K1", "P7", 1, 500},
            {"Y07", "2026-03-12", "K3", "p8", 4, 400},  {"Y08", "2026-03-13", "K2", "P3", 1, 300, 2, 1, 0, 1},
            {"Y09", "2026-03-14", "K1", "P2", -1, 800}, {"Y10", "2026-03-15", "K2", "K1", 2, 250},
            {"Y11", "2026-03-16", "K1", "K1", 1, 250},
        };
        // The lines go in with codes that exist and are changed afterwards: Y01, Y03 and Y07 get
        // another case, Y04 an unknown customer and Y08 an unknown product.
        for (const SaleLine& l : more) line("sale", l);
        // another case of known codes, a customer and a product that are not there
        exec(QStringLiteral("UPDATE sale SET ccode = 'k1', pcode = 'p1' WHERE code = 'Y01'"));
        exec(QStringLiteral("UPDATE sale SET pcode = 'p2' WHERE code = 'Y03'"));
        exec(QStringLiteral("UPDATE sale SET ccode = 'K9' WHERE code = 'Y04'"));
        exec(QStringLiteral("UPDATE sale SET pcode = 'P9' WHERE code = 'Y08'"));
        exec(QStringLiteral("UPDATE sale SET ccode = 'k3', pcode = 'P8' WHERE code = 'Y07'"));
    }
};
}  // namespace

// The joined statement is the reference. The general reader must give the same list whichever way
// it reads, and the reader with lookups in the program must do so wherever it applies.
TEST_F(CustomerProductLinesTest, EveryFilterGivesTheJoinedStatementsGroups) {
    struct Case {
        const char* name;
        std::function<void(SalesFilter&)> set;
        bool inProgram;
    } cases[] = {
        {"the month", [](SalesFilter&) {}, true},
        {"the year", [](SalesFilter& f) { f.from = QStringLiteral("2025-01-01"); }, true},
        {"without returns", [](SalesFilter& f) { f.returns = 1; }, true},
        {"returns only", [](SalesFilter& f) { f.returns = 2; }, true},
        {"not invoiced", [](SalesFilter& f) { f.taxInvoice = 1; }, true},
        {"one product, other case", [](SalesFilter& f) { f.product = QStringLiteral("p1"); }, true},
        {"product name pattern", [](SalesFilter& f) { f.productPattern = QStringLiteral("%콜%"); }, true},
        {"one customer", [](SalesFilter& f) { f.customer = QStringLiteral("K1"); }, true},
        {"customers chosen",
         [](SalesFilter& f) {
             f.customers = {QStringLiteral("K1"), QStringLiteral("K3")};
         },
         true},
        {"person credited",
         [](SalesFilter& f) {
             f.personColumn = 1;
             f.person = QStringLiteral("01");
         },
         true},
        {"customer's person", [](SalesFilter& f) { f.person = QStringLiteral("02"); }, false},
        {"office", [](SalesFilter& f) { f.office = 2; }, false},
        {"customer group", [](SalesFilter& f) { f.group = 2; }, false},
        {"class", [](SalesFilter& f) { f.classPath = QStringLiteral("0101"); }, false},
        {"product tax", [](SalesFilter& f) { f.productTax = 2; }, false},
        {"load place", [](SalesFilter& f) { f.loadPlace = QStringLiteral("A-01"); }, false},
    };
    // Both sorts run for every filter, because the order of the groups is part of the comparison.
    for (const Case& c : cases) {
        for (int sort : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (sort ? " by code" : " by name"));
            // The filter starts again from March for each run, so the settings of one case do not
            // pile up on the next.
            SalesFilter f = march();
            c.set(f);
            GroupedOptions o;
            o.tab = ByCustomer;
            o.mode = 1;
            o.sort = sort;
            // Pins which filters the program's own lookups handle. The ones marked false test
            // fields such as the customer's office or group and the product's class or tax.
            EXPECT_EQ(customerProductLinesApply(f, o), c.inProgram);
            const QStringList joined = linesOf([&](const auto& take) {
                forEachStatementLine(mainDb(), groupedStatement(QStringLiteral("sale"), f, o), take);
            });
            const QStringList read = linesOf(
                [&](const auto& take) { forEachGroupedLine(mainDb(), QStringLiteral("sale"), f, o, take); });
            EXPECT_EQ(read, joined);
            // Where the lookups do not apply, the direct reader is not called, as it is expected
            // to match only the filters it accepts.
            if (c.inProgram) {
                const QStringList direct = linesOf([&](const auto& take) {
                    forEachCustomerProductLine(mainDb(), QStringLiteral("sale"), f, o, take);
                });
                EXPECT_EQ(direct, joined);
            }
        }
    }
}

TEST_F(CustomerProductLinesTest, MissingMastersLeaveTheirLinesOutAndCasesMeetOneGroup) {
    GroupedOptions o;
    o.tab = ByCustomer;
    o.mode = 1;
    o.sort = 1;
    const QStringList read = linesOf([&](const auto& take) {
        forEachCustomerProductLine(mainDb(), QStringLiteral("sale"), march(), o, take);
    });
    const QString all = read.join(QLatin1Char('\n'));
    // P6 and P7 drop out for want of a class, P9 for want of a product and K9 for want of a
    // customer, just as an inner join would drop them.
    for (const char* gone : {"|P6|", "|P7|", "|P9|", "K9|"})
        EXPECT_FALSE(all.contains(QLatin1String(gone))) << gone;
    // the lowercase class code finds its class; the customer without an alias keeps its null
    EXPECT_TRUE(all.contains(QStringLiteral("<null>|마바유통|k3|P8|소문자분류|"))) << all.toStdString();
    // Fields 2 and 3 of a line are the customer and product codes. Y01 is stored as k1 and p1 and
    // Y02 as K1 and P1, so a count of 2 would mean that case had split the group.
    int k1p1 = 0;
    for (const QString& l : read)
        if (l.section(QLatin1Char('|'), 2, 3).compare(QStringLiteral("K1|P1"), Qt::CaseInsensitive) == 0)
            ++k1p1;
    EXPECT_EQ(k1p1, 1) << all.toStdString();
}
