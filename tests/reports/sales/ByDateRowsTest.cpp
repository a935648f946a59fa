// The by-date tab's rows from its lines, without a database: subtotal runs, the total row, the
// cells of provisional lines left out of the sums, returns read as positive, boxes and times.
#include <gtest/gtest.h>

#include "reports/sales/ByDateRows.h"

using namespace bydate;

namespace {
// The amount drives the rest: tax is a tenth of it and the discount is a flat 5 whatever the sign.
// So 200 gives tax 20 and total 215, while -25000 gives -25000 - 2500 - 5 = -27505. A zero
// quantity gives price 0 instead of a division by zero.
DateLine ln(const char* date, const char* ccode, double qnt, double amount, int kind = 0) {
    DateLine l;
    l.dealdate = QLatin1String(date);
    l.ccode = QLatin1String(ccode);
    l.compalias = QStringLiteral("거래처") + QLatin1String(ccode);
    l.pname = QStringLiteral("사이다");
    l.qnt = qnt;
    l.amount = amount;
    l.tax = amount / 10;
    l.dc = 5;
    l.total = amount + amount / 10 - 5;
    l.price = qnt ? amount / qnt : 0;
    l.gatype = kind;
    l.dealtime = QStringLiteral("0930");
    return l;
}
// An unset cell reads as 0 here, so a check for a missing value has to look at the cell itself, as
// the average without a quantity does below.
double num(const DateRow& r, int col) { return r.cell[size_t(col)].toDouble(); }
QString text(const DateRow& r, int col) { return r.cell[size_t(col)].toString(); }
std::vector<DateRowKind> kinds(const std::vector<DateRow>& rows) {
    std::vector<DateRowKind> k;
    for (const DateRow& r : rows) k.push_back(r.kind);
    return k;
}
constexpr auto D = DateRowKind::Data;
constexpr auto S = DateRowKind::Subtotal;
constexpr auto T = DateRowKind::Total;
}  // namespace

// Kind 1 starts a new run when the day changes, kind 0 when the day or the customer changes. A run
// of two or more rows gets a subtotal; a single row gets one only with oneLineSubtotal.
TEST(ByDateRows, SubtotalRunsFollowTheKindsKey) {
    struct Case {
        const char* what;
        int kind;
        bool oneLine;
        std::vector<DateLine> lines;
        std::vector<DateRowKind> expected;
    };
    // In the last case K1, K1, K2, K1, K1 makes runs of 2, 1 and 2 rows: the outer two get a
    // subtotal and the lone K2 none. The two K1 runs are not merged, because only neighbouring
    // rows are compared.
    const Case cases[] = {
        {"nothing: no rows, no total", 1, false, {}, {}},
        {"one row: a total and no subtotal", 1, false, {ln("2026-03-02", "K1", 1, 100)}, {D, T}},
        {"two customers on a day, one the next",
         1,
         false,
         {ln("2026-03-02", "K1", 1, 100), ln("2026-03-02", "K2", 1, 100), ln("2026-03-03", "K1", 1, 100)},
         {D, D, S, D, T}},
        {"the same with one-line subtotals",
         1,
         true,
         {ln("2026-03-02", "K1", 1, 100), ln("2026-03-02", "K2", 1, 100), ln("2026-03-03", "K1", 1, 100)},
         {D, D, S, D, S, T}},
        {"all rows one run: the total stands for it",
         1,
         false,
         {ln("2026-03-02", "K1", 1, 100), ln("2026-03-02", "K2", 1, 100)},
         {D, D, T}},
        {"lines: day and customer; customers apart form separate runs",
         0,
         false,
         {ln("2026-03-02", "K1", 1, 100), ln("2026-03-02", "K1", 1, 100), ln("2026-03-02", "K2", 1, 100),
          ln("2026-03-02", "K1", 1, 100), ln("2026-03-02", "K1", 1, 100)},
         {D, D, S, D, D, D, S, T}},
    };
    for (const Case& c : cases) {
        ByDateRowOptions o;
        o.kind = c.kind;
        o.oneLineSubtotal = c.oneLine;
        const auto rows = byDateRows(c.lines, o);
        EXPECT_EQ(kinds(rows), c.expected) << c.what;
        // The label's column depends on the kind: Name when the rows are single lines, Customer
        // when they are summed per customer.
        for (const DateRow& r : rows)
            if (r.kind == S)
                EXPECT_EQ(text(r, c.kind == 0 ? Name : Customer), QStringLiteral("[소 계]")) << c.what;
    }
}

TEST(ByDateRows, ProvisionalCellsStayOutOfSubtotalAndTotal) {
    // an ordinary line, a provisional delivery (kind 1) and a provisional sale (kind 2) on one day
    ByDateRowOptions o;
    o.kind = 1;
    const auto rows = byDateRows({ln("2026-03-02", "K1", 2, 200), ln("2026-03-02", "K1", 3, 300, 1),
                                  ln("2026-03-02", "K2", 4, 400, 2), ln("2026-03-03", "K1", 1, 50)},
                                 o);
    // Three rows share the first day, so their subtotal is rows[3]. The single row of the next day
    // is followed by the total at once.
    ASSERT_EQ(kinds(rows), (std::vector<DateRowKind>{D, D, D, S, D, T}));
    const DateRow& sub = rows[3];
    EXPECT_DOUBLE_EQ(num(sub, Qty), 2 + 4);         // kind 1's quantity left out
    EXPECT_DOUBLE_EQ(num(sub, Amount), 200 + 300);  // kind 2's amounts left out
    EXPECT_DOUBLE_EQ(num(sub, Tax), 20 + 30);
    // Each line's total is its amount plus tax less 5: 200 + 20 - 5 and 300 + 30 - 5.
    EXPECT_DOUBLE_EQ(num(sub, Total), 215 + 325);
    EXPECT_DOUBLE_EQ(num(sub, Dc), 15);  // every discount counts
    const DateRow& total = rows.back();
    EXPECT_EQ(text(total, Date), QStringLiteral("[합 계]"));
    // The total adds the data rows and not the subtotal, which would count a day twice: 2 + 4 + 1,
    // again without kind 1's 3.
    EXPECT_DOUBLE_EQ(num(total, Qty), 7);
    EXPECT_DOUBLE_EQ(num(total, Amount), 550);
    EXPECT_DOUBLE_EQ(num(total, Dc), 20);
    // The average comes from the summed cells, not from the lines' prices: (215 + 325 + 50) / 7,
    // about 84.29.
    EXPECT_DOUBLE_EQ(num(total, Price), num(total, Total) / 7);
}

TEST(ByDateRows, ReturnsOnlyReadPositiveAndBoxesSplitThePack) {
    DateLine l = ln("2026-03-02", "K1", -25, -25000);
    l.packqnt = 10;
    ByDateRowOptions o;
    o.kind = 0;
    // The sign turns quantity, amount and total around for display. The stored total of -27505
    // reads 27505.
    o.sign = -1;
    o.useBoxes = true;
    const auto rows = byDateRows({l}, o);
    ASSERT_EQ(rows.size(), 2u);
    const DateRow& r = rows[0];
    EXPECT_DOUBLE_EQ(num(r, Qty), 25);
    EXPECT_DOUBLE_EQ(num(r, Amount), 25000);
    EXPECT_DOUBLE_EQ(num(r, Total), 27505);
    EXPECT_DOUBLE_EQ(num(r, Dc), 5);  // the discount keeps its sign
    // The price is -25000 / -25, positive already, so turning its sign as well would make it
    // negative.
    EXPECT_DOUBLE_EQ(num(r, Price), 1000);
    // 25 pieces in packs of 10 are 2 boxes and 5 loose pieces, split after the sign is turned.
    EXPECT_DOUBLE_EQ(num(r, Boxes), 2);
    EXPECT_DOUBLE_EQ(num(r, Pieces), 5);
    EXPECT_EQ(text(r, Time), QStringLiteral("09:30"));
    EXPECT_DOUBLE_EQ(num(rows[1], Boxes), 2);
}

TEST(ByDateRows, NamesAndAveragesPerKind) {
    DateLine first = ln("2026-03-02", "K1", 4, 400);
    first.firstName = QStringLiteral("사이다(1.5L)");
    // The count includes the product that is named, so 3 lines read as the first name and 2
    // others. With a count of 1 the suffix is dropped.
    first.count = 3;
    ByDateRowOptions o;
    o.kind = 1;
    auto rows = byDateRows({first}, o);
    EXPECT_EQ(text(rows[0], Name), QStringLiteral("사이다(1.5L) 외 2건"));
    EXPECT_EQ(text(rows[0], Storehouse), QStringLiteral("집계"));
    EXPECT_EQ(text(rows[0], CompSn), QStringLiteral(" "));  // no registration number
    first.count = 1;
    rows = byDateRows({first}, o);
    EXPECT_EQ(text(rows[0], Name), QStringLiteral("사이다(1.5L)"));

    o.kind = 2;
    rows = byDateRows({first}, o);
    EXPECT_EQ(text(rows[0], Customer), QStringLiteral("집계"));
    EXPECT_EQ(text(rows[0], CCode), QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(num(rows[0], Price), (400 + 40) / 4.0);  // amount and VAT per piece
    // Rows summed per product have no single customer, so the cell shows a fixed word unless the
    // options supply a text.
    o.customerText = QStringLiteral("가나상사");
    rows = byDateRows({first}, o);
    EXPECT_EQ(text(rows[0], Customer), QStringLiteral("가나상사"));

    // a sale and its full return: no average in the total
    o.kind = 0;
    // The quantities cancel to 0, so the price cell must stay unset. A 0 there would pass for a
    // real average.
    rows = byDateRows({ln("2026-03-02", "K1", 2, 200), ln("2026-03-02", "K1", -2, -200)}, o);
    EXPECT_FALSE(rows.back().cell[Price].isValid());
}

TEST(ByDateRows, TimeText) {
    EXPECT_EQ(timeText(QStringLiteral("0930")), QStringLiteral("09:30"));
    // Three digits are padded on the left, so the last two are still the minutes. An empty time
    // becomes four blanks around the colon.
    EXPECT_EQ(timeText(QStringLiteral("930")), QStringLiteral(" 9:30"));
    EXPECT_EQ(timeText(QString()), QStringLiteral("  :  "));
}
