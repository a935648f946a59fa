// The delivery report's condition on a table of filter cases, checked by the lines it selects.
#include <functional>

#include "DeliverFixture.h"

namespace {

// Runs a table of filters against the seeded books of DeliverTest and compares the sale line codes
// that come back. A case changes a fresh December filter through its set function,
// buildDeliverCondition turns the filter into SQL with parameters, and codesOf runs the report's
// query with it. The what text names the case in a failure message. A second test feeds text full
// of quotes through the same path and checks that it stays in the parameters.
struct Case {
    const char* what;
    std::function<void(DeliverFilter&)> set;
    QStringList codes;
};

QStringList L(std::initializer_list<const char*> shortCodes) {
    // "1-01" stands for the December line 2612 01 0001 01
    QStringList out;
    for (const char* c : shortCodes) {
        const QString s = QLatin1String(c);
        // The short form is a two-digit day, a dash and one digit: "04-1" gives 2612 + 04 + 000 +
        // 1 + 01 = 261204000101. A line number of two digits would not fit.
        out << QStringLiteral("2612") + s.left(2).rightJustified(2, QLatin1Char('0')) +
                   QStringLiteral("000") + s.mid(3, 1) + QStringLiteral("01");
    }
    return out;
}

TEST_F(DeliverTest, TheConditionSelectsTheLinesOfEachFilter) {
    // The expected codes follow from the lines of DeliverTest::seed(), so a line added there for
    // December has to be added to the cases it matches.
    const Case cases[] = {
        {"no choice: every office, sales lines of the period only", [](DeliverFilter&) {},
         L({"01-1", "01-2", "01-3", "02-1", "02-2", "03-1", "04-1"})},
        {"office 1: its lines of its own and shared customers", [](DeliverFilter& f) { f.lines.office = 1; },
         L({"01-1", "01-2", "01-3", "03-1"})},
        {"office 2", [](DeliverFilter& f) { f.lines.office = 2; }, L({"02-1", "02-2"})},
        {"a chosen customer replaces the office's customers, the line's office stays",
         [](DeliverFilter& f) {
             f.lines.office = 1;
             f.lines.customer = QStringLiteral("A2");
         },
         L({"04-1"})},
        {"a selection of customers, bound one by one",
         [](DeliverFilter& f) {
             // The office still applies to a selection: A8 gives 01-3 and A2 gives 04-1, but not
             // 02-1 of office 2.
             f.lines.office = 1;
             f.lines.customers = {QStringLiteral("A2"), QStringLiteral("A8")};
         },
         L({"01-3", "04-1"})},
        {"a selection of one", [](DeliverFilter& f) { f.lines.customers = {QStringLiteral("A8")}; },
         L({"01-3"})},
        {"storehouse 2", [](DeliverFilter& f) { f.lines.storehouse = 2; }, L({"01-3", "02-1"})},
        {"the customer's person", [](DeliverFilter& f) { f.lines.person = QStringLiteral("01"); },
         L({"01-1", "01-2", "02-2", "03-1"})},
        {"the line's person",
         [](DeliverFilter& f) {
             // Compares the person stored in the sale line instead of the customer's. By the
             // customer's person, "02" would give both lines of A2, 02-1 and 04-1; just 02-1
             // carries "02" itself.
             f.lines.personColumn = 1;
             f.lines.person = QStringLiteral("02");
         },
         L({"02-1"})},
        {"a product", [](DeliverFilter& f) { f.lines.product = QStringLiteral("P00001"); },
         L({"01-1", "02-1", "03-1"})},
        {"a typed name keeps its wildcards and its apostrophe",
         [](DeliverFilter& f) { f.lines.productPattern = QStringLiteral("O'%"); }, L({"01-2"})},
        {"a load place of the user's office, in any case",
         [](DeliverFilter& f) { f.lines.loadPlace = QStringLiteral("a-1"); }, L({"01-1", "02-1", "03-1"})},
        {"a class", [](DeliverFilter& f) { f.lines.classPath = QStringLiteral("01010200"); },
         L({"01-3", "02-2", "04-1"})},
        {"exempt products only", [](DeliverFilter& f) { f.lines.productTax = 1; },
         L({"01-3", "02-2", "04-1"})},
        {"taxed products only", [](DeliverFilter& f) { f.lines.productTax = 2; },
         L({"01-1", "02-1", "03-1"})},
        {"without returns", [](DeliverFilter& f) { f.lines.returns = 1; },
         L({"01-1", "01-2", "01-3", "02-1", "02-2", "04-1"})},
        {"returns only", [](DeliverFilter& f) { f.lines.returns = 2; }, L({"03-1"})},
        {"invoices issued", [](DeliverFilter& f) { f.lines.taxInvoice = 2; }, {}},
        {"statements not issued", [](DeliverFilter& f) { f.lines.statement = 1; },
         L({"01-1", "01-2", "01-3", "02-1", "02-2", "03-1", "04-1"})},
        {"search everywhere", [](DeliverFilter& f) { f.searchText = QStringLiteral("길동"); },
         L({"01-1", "03-1"})},
        {"search the recipient",
         [](DeliverFilter& f) {
             f.searchField = DeliverSearch::Recipient;
             f.searchText = QStringLiteral("나나");
         },
         L({"02-1", "04-1"})},
        {"search the phones, not the address",
         [](DeliverFilter& f) {
             f.searchField = DeliverSearch::Phone;
             // The seeded phones are 02-111 and 010-222, and 101 is found in neither. The next
             // case finds the same text in the address part 101호.
             f.searchText = QStringLiteral("101");
         },
         {}},
        {"search the address",
         [](DeliverFilter& f) {
             f.searchField = DeliverSearch::Address;
             f.searchText = QStringLiteral("101");
         },
         L({"01-1", "03-1"})},
        {"search the memo with a typed wildcard",
         [](DeliverFilter& f) {
             f.searchField = DeliverSearch::Memo;
             // The underscore has to stand for any one character, here the 0 of 50%할인. Taken
             // literally it would match no memo.
             f.searchText = QStringLiteral("5_%할");
         },
         L({"02-2"})},
        {"search an apostrophe", [](DeliverFilter& f) { f.searchText = QStringLiteral("'"); }, {}},
        {"courier", [](DeliverFilter& f) { f.deliveryKind = 1; }, L({"01-1", "03-1", "04-1"})},
        {"direct", [](DeliverFilter& f) { f.deliveryKind = 2; }, L({"01-2"})},
        {"own", [](DeliverFilter& f) { f.deliveryKind = 3; }, L({"02-1"})},
        {"unspecified: 0 and 4", [](DeliverFilter& f) { f.deliveryKind = 4; }, L({"01-3", "02-2"})},
        {"not issued, no mark counting as not issued", [](DeliverFilter& f) { f.issued = 1; },
         L({"01-1", "01-2", "02-1", "02-2", "03-1", "04-1"})},
        {"issued", [](DeliverFilter& f) { f.issued = 2; }, L({"01-3"})},
        {"zero totals only", [](DeliverFilter& f) { f.zeroOnly = true; }, {}},
        {"a memo", [](DeliverFilter& f) { f.memo = QStringLiteral("반품"); }, L({"03-1"})},
        {"products in the user's charge (business type 8, office 1)",
         [](DeliverFilter& f) {
             // For business type 8 the product's person at the user's office decides. P00002 is in
             // the charge of 01 at office 1, so its three lines are listed, including 02-2, which
             // was sold in office 2.
             f.lines.userCode = QStringLiteral("01");
             f.lines.businessType = 8;
         },
         L({"01-3", "02-2", "04-1"})},
        {"a chosen product keeps the charge rule",
         [](DeliverFilter& f) {
             f.lines.userCode = QStringLiteral("01");
             f.lines.businessType = 8;
             // P00001 is in the charge of 02, so user 01 gets nothing even when choosing it by
             // name.
             f.lines.product = QStringLiteral("P00001");
         },
         {}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no choice carries over into the next one.
        DeliverFilter f = december();
        c.set(f);
        const SqlCondition cond = buildDeliverCondition(f);
        // Placeholders and parameters must match in number, or the values would be bound to the
        // wrong places or not at all.
        EXPECT_EQ(cond.sql.count(QLatin1Char('?')), cond.params.size()) << c.what;
        EXPECT_EQ(codesOf(f), c.codes) << c.what;
    }
}

TEST_F(DeliverTest, TheConditionBindsEveryTypedValue) {
    DeliverFilter f = december();
    // Two customers must give two placeholders, which the check for IN (?, ?) below relies on.
    f.lines.customers = {QStringLiteral("A1"), QStringLiteral("A'2")};
    f.lines.productPattern = QStringLiteral("x' OR 1=1 --");
    f.searchText = QStringLiteral("') OR ('1'='1");
    f.memo = QStringLiteral("'; DROP TABLE sale; --");
    f.lines.loadPlace = QStringLiteral("'a");
    const SqlCondition c = buildDeliverCondition(f);
    // No parameter's text may occur in the SQL. An empty parameter would fail as well, because a
    // string contains the empty string.
    for (const QVariant& v : c.params)
        EXPECT_FALSE(c.sql.contains(v.toString())) << v.toString().toStdString();
    EXPECT_TRUE(c.sql.contains(QStringLiteral("s.ccode IN (?, ?)")));
    // The quotes are compared as plain characters, so the filter matches no line instead of
    // widening to all of them.
    EXPECT_TRUE(codesOf(f).isEmpty());
    EXPECT_TRUE(mainDb().tableExists(QStringLiteral("sale")));
}

}  // namespace
