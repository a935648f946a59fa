// The store of directly entered invoices and the amounts of their lines.
#include <gtest/gtest.h>

#include "TaxFixture.h"
#include "common/StoredNumber.h"
#include "taxinvoice/direct/DirectLineAmounts.h"
#include "taxinvoice/direct/DirectTaxStore.h"

using namespace directtax;

namespace {

// Checks the line calculation as a pure function first, then the store against the fixture's
// database. In the table each case gives the line as it now stands, the quantity and price before
// the change, and the window's tax settings; an empty result means the line keeps its amounts. The
// store tests create an invoice together with its first line, change it, and delete it line by
// line, reading the rows back after each step.
TEST(DirectLineAmounts, KeepTheLineKindOrTakeTheWindows) {
    // The values in a row are quantity, price, supply and VAT. The old quantity and price reveal
    // the line's kind: supply 10000 plus VAT 1000 equals 1 x 11000, so that line includes its VAT
    // and quantity 3 gives 33000, split into 30000 and 3000, although the window says separate.
    // Where supply alone equals quantity x price, VAT comes on top. With no price, a typed supply
    // acts as the unit price: 1000 x 3 = 3000, split into 2727 and 273.
    const struct {
        const char* what;
        LineValues row;
        double oldQ, oldP;
        bool exempt;
        VatOption option;
        std::optional<LineAmounts> want;
    } cases[] = {
        {"new line, included", {1, 11000, 0, 0}, 0, 0, false, VatOption::Included, LineAmounts{10000, 1000}},
        {"new line, separate", {1, 11000, 0, 0}, 0, 0, false, VatOption::Separate, LineAmounts{11000, 1100}},
        {"new line, exempt", {1, 11000, 0, 0}, 0, 0, true, VatOption::Separate, LineAmounts{11000, 0}},
        {"included line, quantity 3",
         {3, 11000, 10000, 1000},
         1,
         11000,
         false,
         VatOption::Separate,
         LineAmounts{30000, 3000}},
        {"separate line, quantity 2",
         {2, 10000, 10000, 1000},
         1,
         10000,
         false,
         VatOption::Included,
         LineAmounts{20000, 2000}},
        {"line without VAT stays without",
         {2, 5000, 5000, 0},
         1,
         5000,
         false,
         VatOption::Separate,
         LineAmounts{10000, 0}},
        {"quantity 0 counts as 1",
         {0, 11000, 0, 0},
         0,
         0,
         false,
         VatOption::Included,
         LineAmounts{10000, 1000}},
        {"supply typed, no price",
         {1, 0, 22000, 0},
         1,
         0,
         false,
         VatOption::Included,
         LineAmounts{20000, 2000}},
        {"supply typed with quantity 3",
         {3, 0, 1000, 0},
         3,
         0,
         false,
         VatOption::Included,
         LineAmounts{2727, 273}},
        {"supply 0 typed: nothing changes", {1, 0, 0, 0}, 1, 0, false, VatOption::Included, std::nullopt},
        {"price cleared: the supply stands for it",
         {2, 0, 10000, 1000},
         2,
         5000,
         false,
         VatOption::Separate,
         LineAmounts{20000, 2000}},
        {"same quantity and price", {2, 500, 1000, 100}, 2, 500, false, VatOption::Separate, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = calcLineAmounts(c.row, c.oldQ, c.oldP, c.exempt, c.option, 0);
        // Must stop the test on a mismatch, since the lines below dereference both optionals once
        // a result is present.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (!got) continue;
        EXPECT_DOUBLE_EQ(got->supply, c.want->supply) << c.what;
        EXPECT_DOUBLE_EQ(got->vat, c.want->vat) << c.what;
    }
    // The VAT rounding of a separate line: 0 cuts, 1 half up, 2 up from a tenth.
    const LineValues odd{1, 1237, 0, 0};
    // A tenth of 1237 is 123.7, which mode 0 cuts to 123 and mode 1 rounds to 124. Mode 2 gets
    // 1231, whose 123.1 would round down to 123 by halves, so 124 proves that it rounds up.
    EXPECT_DOUBLE_EQ(calcLineAmounts(odd, 0, 0, false, VatOption::Separate, 0)->vat, 123);
    EXPECT_DOUBLE_EQ(calcLineAmounts(odd, 0, 0, false, VatOption::Separate, 1)->vat, 124);
    EXPECT_DOUBLE_EQ(calcLineAmounts({1, 1231, 0, 0}, 0, 0, false, VatOption::Separate, 2)->vat, 124);
}

// Supplies a complete head and short line literals, so each test spells out only the values it is
// about.
struct DirectStore : TaxTest {
    Head newHead() const {
        Head h;
        h.serial = 3, h.book = 1, h.issue = 3, h.office = 2, h.part = 0;
        h.customer = QStringLiteral("C00002");
        h.issueDate = QStringLiteral("2026-07-15");
        h.remark = QStringLiteral("직접");
        h.receipt = 1;
        h.card = true;
        return h;
    }
    static directtax::Line line(const char* item, double q, double p, double s, double v) {
        // The -1 is a placeholder sequence number; the store hands out the real ones, 1 for the
        // first line and 2 for the next.
        return {-1, QStringLiteral("2026-07-15"), QString::fromUtf8(item), QStringLiteral("EA"), q, p, s, v};
    }
    static int heads() {
        return int(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")).toLongLong());
    }
};

TEST_F(DirectStore, TheHeadComesWithItsFirstLineOrNotAtAll) {
    Store store(mainDb());
    const QString code =
        store.createWithFirstLine(newHead(), line("볼트", 2, 500, 1000, 100), QStringLiteral("07"));
    ASSERT_FALSE(code.isEmpty()) << store.error().toStdString();
    // The code begins with the issue date as yymmdd and ends with the user code passed in, here
    // 260715 and 07.
    EXPECT_TRUE(code.startsWith(QStringLiteral("260715")) && code.endsWith(QStringLiteral("07")));
    const auto h = store.head(code);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->part, 0);
    EXPECT_EQ(h->office, 2);
    EXPECT_EQ(h->serial, 3);
    EXPECT_FALSE(h->exempt);
    EXPECT_TRUE(h->card);
    // The list of direct invoices depends on this flag, which Head does not carry, so it is read
    // from the table itself.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT immd FROM taxlist_m WHERE code = ?"), {code}).toInt(),
              1);
    ASSERT_EQ(store.lines(code).size(), 1u);
    EXPECT_EQ(store.lines(code)[0].seq, 1);
    EXPECT_EQ(store.addLine(code, line("너트", 1, 100, 100, 10)), 2);

    // A first line that cannot be written leaves no head behind.
    mainDb().exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON taxlist_d WHEN NEW.pname = '거부'"
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_TRUE(
        store.createWithFirstLine(newHead(), line("거부", 1, 1, 1, 0), QStringLiteral("07")).isEmpty());
    // The one head is the invoice created above; the head of the refused line was taken back with
    // it.
    EXPECT_EQ(heads(), 1);
    // Numbers out of range are refused before anything is written.
    EXPECT_TRUE(
        store.createWithFirstLine(newHead(), line("볼트", 1, 1e300, 1, 0), QStringLiteral("07")).isEmpty());
    // The refusal names the column at fault, and error() repeats the same text, so a caller can
    // show either one.
    EXPECT_EQ(store.refusal(), unstorableNumberText(QStringLiteral("단가")));
    EXPECT_EQ(store.error(), store.refusal());
    // NaN and infinity are refused just like numbers that are too large; addLine then returns -1
    // in place of a sequence number.
    EXPECT_EQ(store.addLine(code, line("볼트", std::nan(""), 1, 1, 0)), -1);
    EXPECT_EQ(store.refusal(), unstorableNumberText(QStringLiteral("수량")));
    EXPECT_EQ(store.addLine(code, line("볼트", 1, 1, 1, HUGE_VAL)), -1);
    EXPECT_EQ(store.refusal(), unstorableNumberText(QStringLiteral("세액")));
    EXPECT_FALSE(store.updateLine(code, 1, {{LineColumn::Supply, 1e13}}));
    EXPECT_EQ(store.refusal(), unstorableNumberText(QStringLiteral("공급가액")));
    // The refused 1e13 left the stored supply as it was, while 999999999999 below is still
    // accepted.
    EXPECT_EQ(store.lines(code)[0].supply, 1000);
    // a refusal does not outlive the next write
    EXPECT_TRUE(store.updateLine(code, 1, {{LineColumn::Supply, 999999999999.0}}));
    EXPECT_TRUE(store.refusal().isEmpty());
    EXPECT_EQ(heads(), 1);
}

TEST_F(DirectStore, AChangedItemWritesEveryChangedColumnAtOnce) {
    Store store(mainDb());
    const QString code =
        store.createWithFirstLine(newHead(), line("볼트", 2, 500, 1000, 100), QStringLiteral("07"));
    // The store writes the amounts it is given; here supply 10000 and VAT 1000 together make up
    // the price of 11000.
    ASSERT_TRUE(store.updateLine(code, 1,
                                 {{LineColumn::Item, QStringLiteral("콜라(500ml)")},
                                  {LineColumn::Quantity, 1},
                                  {LineColumn::Unit, QStringLiteral("BOX")},
                                  {LineColumn::Price, 11000},
                                  {LineColumn::Supply, 10000},
                                  {LineColumn::Vat, 1000}}));
    const directtax::Line l = store.lines(code).at(0);
    EXPECT_EQ(l.item, QStringLiteral("콜라(500ml)"));
    EXPECT_EQ(l.unit, QStringLiteral("BOX"));
    EXPECT_DOUBLE_EQ(l.quantity, 1);
    EXPECT_DOUBLE_EQ(l.price, 11000);
    EXPECT_DOUBLE_EQ(l.supply, 10000);
    EXPECT_DOUBLE_EQ(l.vat, 1000);
    // A text longer than its column is cut by bytes; a bad number writes nothing of the change.
    EXPECT_TRUE(store.updateLine(code, 1, {{LineColumn::Item, QString(30, QChar(0xAC00))}}));
    // Of 30 syllables 25 come back, with no broken character at the cut.
    EXPECT_EQ(store.lines(code).at(0).item, QString(25, QChar(0xAC00)));
    // The unit is valid and comes first in the list, yet it must not be stored either: one bad
    // number refuses the whole change.
    EXPECT_FALSE(
        store.updateLine(code, 1, {{LineColumn::Unit, QStringLiteral("X")}, {LineColumn::Vat, 1e300}}));
    EXPECT_EQ(store.lines(code).at(0).unit, QStringLiteral("BOX"));
    // Tax type 0 is what head() reports as exempt.
    EXPECT_TRUE(store.updateHead(code, {{HeadColumn::Book, 12}, {HeadColumn::TaxType, 0}}));
    EXPECT_EQ(store.head(code)->book, 12);
    EXPECT_TRUE(store.head(code)->exempt);
}

TEST_F(DirectStore, TheLastLineTakesItsHeadAlong) {
    Store store(mainDb());
    const QString code = store.createWithFirstLine(newHead(), line("볼트", 1, 1, 1, 0), QStringLiteral("07"));
    ASSERT_EQ(store.addLine(code, line("너트", 1, 1, 1, 0)), 2);
    // The result has three states: false when the line went and the invoice remains, true when the
    // head went with its last line, and empty when there was no such line.
    EXPECT_EQ(store.deleteLine(code, 1), std::optional<bool>(false));
    EXPECT_EQ(store.deleteLine(code, 1), std::nullopt);  // gone already
    EXPECT_EQ(store.deleteLine(code, 2), std::optional<bool>(true));
    EXPECT_FALSE(store.head(code));
    const QString other = store.createWithFirstLine(newHead(), line("핀", 1, 1, 1, 0), QStringLiteral("07"));
    EXPECT_TRUE(store.deleteInvoice(other));
    // A second delete finds nothing and reports false instead of success.
    EXPECT_FALSE(store.deleteInvoice(other));
    EXPECT_EQ(heads(), 0);
    // Counts the lines separately, because lines left without a head would not show up in the
    // count of heads.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")).toInt(), 0);
}

}  // namespace
