// Supply amount and VAT of a line over the VAT choices, the VAT-free mode and each rounding
// setting, and the reading of the product picker's answers.
#include <gtest/gtest.h>

#include "controls/windows/PickerProtocol.h"
#include "estimates/EstimateAmounts.h"

namespace {
// The defaults are VAT rounding 0, VAT-free mode off and no decimals, so a case names only the
// settings it departs from.
LineAmountRules rules(EstimateVatKind kind, int vatRounding = 0, bool vatHide = false, int decimals = 0) {
    LineAmountRules r;
    r.vatKind = kind;
    r.vatRounding = vatRounding;
    r.vatHide = vatHide;
    r.amountDecimals = decimals;
    return r;
}
// Stands between two products in the picker's answer: a bar, two null characters, a bar. A null
// character also parts the fields within a record, and a single bar may occur inside a field, so
// neither ends a product by itself.
const QString kSep = QStringLiteral("|") + QChar(0) + QChar(0) + QStringLiteral("|");
}  // namespace

// An included price holds its VAT as one eleventh, and the supply amount is what remains: 10001
// gives 909 and 9092. The total is rounded before the split: 3 x 333.5 = 1000.5 becomes 1001, then
// 91 and 910. Added VAT is a tenth: the 1.5 on 15 is cut to 1 under setting 0 and becomes 2 under
// settings 1 and 2, while setting 2 leaves 1.0 at 1 and lifts 1.1 to 2.
TEST(CalcLineAmount, SupplyAmountAndVatByTheVatChoice) {
    using K = EstimateVatKind;
    struct Case {
        const char* what;
        double qty, price;
        LineAmountRules r;
        double amount, vat;
    } cases[] = {
        {"included 11000", 1, 11000, rules(K::Included), 10000, 1000},
        {"included 10001", 1, 10001, rules(K::Included), 9092, 909},
        {"included, total rounded first", 3, 333.5, rules(K::Included), 910, 91},
        {"added, cut", 1, 15, rules(K::Added, 0), 15, 1},
        {"added, half up", 1, 15, rules(K::Added, 1), 15, 2},
        {"added, up from nine tenths", 1, 15, rules(K::Added, 2), 15, 2},
        {"added, up from nine tenths, a whole VAT stays", 1, 10, rules(K::Added, 2), 10, 1},
        {"added, up from nine tenths, a tenth more goes up", 1, 11, rules(K::Added, 2), 11, 2},
        {"added, a negative line cut toward zero", -1, 15, rules(K::Added, 0), -15, -1},
        {"exempt", 3, 1000, rules(K::Exempt), 3000, 0},
        {"VAT-free mode over included", 1, 11000, rules(K::Included, 0, true), 11000, 0},
        {"VAT-free mode over added", 2, 7.25, rules(K::Added, 1, true), 15, 0},
        {"VAT-free mode keeps the amount's decimals", 2, 7.25, rules(K::Added, 1, true, 1), 14.5, 0},
        {"quantity 3 at 1000, added", 3, 1000, rules(K::Added), 3000, 300},
    };
    for (const Case& c : cases) {
        // The two zeros are the old quantity and price. Each case differs from them, so a result
        // is due, and the assertion stops the test before an empty one is dereferenced.
        const auto a = calcLineAmount(c.qty, c.price, 0, 0, c.r);
        ASSERT_TRUE(a) << c.what;
        EXPECT_DOUBLE_EQ(a->amount, c.amount) << c.what;
        EXPECT_DOUBLE_EQ(a->vat, c.vat) << c.what;
    }
}

// A change in either value is enough for a new calculation. Zero quantity at zero price counts as
// unchanged when the old values were zero too, so that line also gives no result.
TEST(CalcLineAmount, NothingWhenQuantityAndPriceAreTheOldOnes) {
    EXPECT_FALSE(calcLineAmount(2, 1000, 2, 1000, rules(EstimateVatKind::Added)));
    EXPECT_FALSE(calcLineAmount(0, 0, 0, 0, rules(EstimateVatKind::Added)));
    EXPECT_TRUE(calcLineAmount(3, 1000, 2, 1000, rules(EstimateVatKind::Added)));
    EXPECT_TRUE(calcLineAmount(2, 900, 2, 1000, rules(EstimateVatKind::Added)));
}

// The first product's code comes from the separate argument and its record begins with the name,
// while each further record begins with its own code. The same field therefore sits one place
// later there: the unit is the fifth field of the first record and the sixth of the next.
TEST(ParseProductChoice, SingleMultipleAndSetComponentAnswers) {
    struct Expect {
        const char* code;
        const char* name;
        const char* spec;
        const char* unit;
        // Tells a record that ends before its unit from one whose unit is empty: name and
        // specification alone give false, while the free text followed by six null characters
        // gives true with an empty unit.
        bool hasUnit;
        // An empty or absent quantity reads as 0, the same as a written zero.
        double qty;
    };
    struct Case {
        const char* what;
        QString code;
        QString answer;
        std::vector<Expect> products;
    } cases[] = {
        {"nothing chosen", QString(), QString(), {}},
        {"one product without a quantity",
         QStringLiteral("P00001"),
         joinRecord({"볼펜", "흑색", "8801", "500", "EA", "", "M-1"}),
         {{"P00001", "볼펜", "흑색", "EA", true, 0}}},
        {"a free-text line declined for registration",
         QStringLiteral("000000"),
         QStringLiteral("연필깎이") + QString(6, QChar(0)),
         {{"000000", "연필깎이", "", "", true, 0}}},
        {"name and specification only",
         QStringLiteral("P00003"),
         joinRecord({"공책", "A4"}),
         {{"P00003", "공책", "A4", "", false, 0}}},
        {"three products, each with its quantity",
         QStringLiteral("P00001"),
         joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}) + kSep +
             joinRecord({"P00003", "공책", "A4", "", "2000", "권", "5", ""}) + kSep +
             joinRecord({"P00002", "볼펜", "적색", "", "600", "EA", "1", ""}),
         {{"P00001", "볼펜", "흑색", "EA", true, 2},
          {"P00003", "공책", "A4", "권", true, 5},
          {"P00002", "볼펜", "적색", "EA", true, 1}}},
        {"set components, a record ending with its own separator",
         QStringLiteral("C00001"),
         joinRecord({"부품A", "", "", "0", "EA", "4", ""}) + QChar(0) + kSep +
             joinRecord({"C00002", "부품B", "", "", "0", "EA", "2", ""}) + QChar(0),
         {{"C00001", "부품A", "", "EA", true, 4}, {"C00002", "부품B", "", "EA", true, 2}}},
        {"a zero quantity of a further product stays zero",
         QStringLiteral("P00001"),
         joinRecord({"볼펜", "흑색", "", "500", "EA", "1", ""}) + kSep +
             joinRecord({"P00003", "공책", "A4", "", "2000", "권", "0", ""}),
         {{"P00001", "볼펜", "흑색", "EA", true, 1}, {"P00003", "공책", "A4", "권", true, 0}}},
        {"bars in the unit and quantity are dropped",
         QStringLiteral("P00001"),
         joinRecord({"볼펜", "흑색", "", "500", "E|A", "3|", ""}),
         {{"P00001", "볼펜", "흑색", "EA", true, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ChosenProduct> got = parseProductChoice(c.code, c.answer);
        // Stops the case on a different count, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(got.size(), c.products.size());
        for (size_t i = 0; i < got.size(); ++i) {
            const Expect& e = c.products[i];
            EXPECT_EQ(got[i].code, QString::fromUtf8(e.code)) << i;
            EXPECT_EQ(got[i].name, QString::fromUtf8(e.name)) << i;
            EXPECT_EQ(got[i].spec, QString::fromUtf8(e.spec)) << i;
            EXPECT_EQ(got[i].unit, QString::fromUtf8(e.unit)) << i;
            EXPECT_EQ(got[i].hasUnit, e.hasUnit) << i;
            EXPECT_EQ(got[i].quantity, e.qty) << i;
        }
    }
}
