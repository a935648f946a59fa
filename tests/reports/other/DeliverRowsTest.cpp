// The delivery report's rows from its lines without a database or widget: every sum type, returns,
// boxes, the time cell, "외 n건", average price, provisional cells out of the sums, subtotal runs
// and the total; and the courier sheet's mapping of ticked detail lines.
#include <gtest/gtest.h>

#include <QHash>

#include "reports/other/CourierSheet.h"
#include "reports/other/DeliverRows.h"

using namespace deliver;

namespace {
// Builds delivery lines by hand and checks the rows deliverRows makes of them for different
// options, then checks how courierSheet picks ticked lines out of a grid. ln() gives a line with
// consistent money values, and the tests change single fields where a case needs it. The cell
// helpers read a row by column name, and kinds() reduces a result to its sequence of data,
// subtotal and total rows. No state is shared between the tests.
DeliverLine ln(const char* date, const char* ccode, double qnt, double amount, int kind = 0) {
    DeliverLine l;
    // The code is made from date, customer and quantity, so lines that agree in these three share
    // it.
    l.code = QStringLiteral("C") + QLatin1String(date) + QLatin1String(ccode) + QString::number(qnt);
    l.dealdate = QLatin1String(date);
    l.ccode = QLatin1String(ccode);
    l.compname = QStringLiteral("거래처") + QLatin1String(ccode);
    l.compalias = QLatin1String(ccode);
    l.pname = QStringLiteral("사이다");
    l.pnorm = QStringLiteral("250ml");
    l.qnt = qnt;
    l.amount = amount;
    l.tax = amount / 10;
    // A discount of 5 in each line makes a total that forgot it stand out: amount 2400 gives 2400
    // + 240 - 5 = 2635.
    l.dc = 5;
    l.total = amount + amount / 10 - 5;
    // Quantity 0 gets price 0 instead of a division by zero.
    l.price = qnt ? amount / qnt : 0;
    l.gatype = kind;
    l.dealtime = QStringLiteral("0930");
    // With 12 to a box, 24 pieces are 2 boxes and 30 pieces are 2 boxes and 6 pieces.
    l.packqnt = 12;
    return l;
}
double num(const DeliverRow& r, int col) { return cellNumber(r.cell[size_t(col)]); }
QString text(const DeliverRow& r, int col) { return cellText(r.cell[size_t(col)]); }
// Tests the kind of the cell, because a cell holding 0 or an empty text is not an empty cell.
bool empty(const DeliverRow& r, int col) { return r.cell[size_t(col)].kind() == SpreadCell::Empty; }
// a cell as the QVariant a table of cases names: none, a number or a text
QVariant asVariant(const RowCell& c) {
    switch (c.kind()) {
        case SpreadCell::Number:
            return c.number();
        case SpreadCell::Text:
            return c.text();
        default:
            // An empty cell becomes an invalid QVariant, which is how the case tables write "no
            // value".
            return QVariant();
    }
}
std::vector<DeliverRowKind> kinds(const std::vector<DeliverRow>& rows) {
    std::vector<DeliverRowKind> k;
    for (const DeliverRow& r : rows) k.push_back(r.kind);
    return k;
}
constexpr auto D = DeliverRowKind::Data;
constexpr auto S = DeliverRowKind::Subtotal;
constexpr auto T = DeliverRowKind::Total;
}  // namespace

TEST(DeliverRows, SubtotalRunsFollowTheSumTypesKey) {
    struct Case {
        const char* what;
        int sumType;
        bool oneLine;
        std::vector<DeliverLine> lines;
        std::vector<DeliverRowKind> expected;
    };
    // a and b share the day and differ in customer; a2 is customer A on the next day. That is
    // enough to change either part of the key alone.
    const auto a = ln("2026-12-01", "A", 1, 100);
    const auto b = ln("2026-12-01", "B", 1, 100);
    const auto a2 = ln("2026-12-02", "A", 1, 100);
    // For sum type 0 a run is neighbouring lines of one customer on one day; for types 1 to 3 it
    // is the day alone. A run of one line gets a subtotal just with oneLineSubtotal. When the
    // whole list is one run, the total stands for it and no subtotal is added.
    const Case cases[] = {
        {"nothing: no rows, no total", 0, false, {}, {}},
        {"one line: a total and no subtotal", 0, false, {a}, {D, T}},
        {"one customer on one day: the total stands for it", 0, false, {a, a, a}, {D, D, D, T}},
        {"lines: two of A, one of B on a day", 0, false, {a, a, b}, {D, D, S, D, T}},
        {"lines: the same with one-line subtotals", 0, true, {a, a, b}, {D, D, S, D, S, T}},
        {"lines by entry time A, B, A: runs of one", 0, false, {a, b, a}, {D, D, D, T}},
        {"lines by entry time A, B, A with one-line subtotals", 0, true, {a, b, a}, {D, S, D, S, D, S, T}},
        {"sums: the day is the key", 1, false, {a, b, a2}, {D, D, S, D, T}},
        {"sums: one day only", 2, false, {a, b}, {D, D, T}},
        {"sums with one-line subtotals", 3, true, {a, b, a2}, {D, D, S, D, S, T}},
    };
    for (const Case& c : cases) {
        DeliverRowOptions o;
        o.sumType = c.sumType;
        o.oneLineSubtotal = c.oneLine;
        // Lines are not regrouped: A, B, A on one day stays three runs, because a run ends where
        // the key changes.
        const auto rows = deliverRows(c.lines, o);
        EXPECT_EQ(kinds(rows), c.expected) << c.what;
        for (const DeliverRow& r : rows) {
            // The caption sits in the Name column for lines and in the Customer column for sums.
            // The total's caption is in the Date column for all types.
            if (r.kind == S)
                EXPECT_EQ(text(r, c.sumType == 0 ? Name : Customer), QStringLiteral("[소 계]")) << c.what;
            if (r.kind == T) EXPECT_EQ(text(r, Date), QStringLiteral("[합 계]")) << c.what;
        }
    }
}

TEST(DeliverRows, SubtotalsSumTheirRunAndTheTotalNeverCountsThem) {
    DeliverRowOptions o;
    o.useBoxes = true;
    // Makes the memo column add up where the memo is a number; the text 메모 adds nothing.
    o.sumMemo = true;
    std::vector<DeliverLine> lines = {ln("2026-12-01", "A", 24, 2400), ln("2026-12-01", "A", 6, 600),
                                      ln("2026-12-01", "B", 12, 1200)};
    lines[0].prnbigo = QStringLiteral("7");
    lines[1].prnbigo = QStringLiteral("메모");
    lines[2].prnbigo = QStringLiteral("3");
    const auto rows = deliverRows(lines, o);
    ASSERT_EQ(kinds(rows), (std::vector{D, D, S, D, T}));
    // Subtotal of A's two lines, 24 + 6. The line totals are 2400 + 240 - 5 = 2635 and 600 + 60 -
    // 5 = 655, together 3290.
    const DeliverRow& s = rows[2];
    EXPECT_EQ(num(s, Qty), 30);
    EXPECT_EQ(num(s, Amount), 3000);
    EXPECT_EQ(num(s, Tax), 300);
    EXPECT_EQ(num(s, Dc), 10);
    EXPECT_EQ(num(s, Total), 3290);
    // 24 pieces are 2 full boxes, and 6 pieces are no box and 6 loose ones.
    EXPECT_EQ(num(s, Boxes), 2);
    EXPECT_EQ(num(s, Pieces), 6);
    EXPECT_EQ(num(s, Memo), 7);
    // A subtotal shows no price; the average appears in the total row.
    EXPECT_TRUE(empty(s, Price));
    const DeliverRow& t = rows.back();
    // 24 + 6 + 12. Counting A's subtotal as well would give 72.
    EXPECT_EQ(num(t, Qty), 42);
    EXPECT_EQ(num(t, Amount), 4200);
    EXPECT_EQ(num(t, Total), 4200 + 420 - 15);
    EXPECT_EQ(num(t, Boxes), 3);
    EXPECT_EQ(num(t, Memo), 10);
    // The average is the total after tax and discount over the quantity: 4605 / 42, about 109.64.
    EXPECT_DOUBLE_EQ(num(t, Price), (4200 + 420 - 15) / 42.0);
    EXPECT_TRUE(empty(rows[1], Memo));  // a memo that is no number stays empty
}

TEST(DeliverRows, ProvisionalCellsStayOutOfTheSums) {
    DeliverRowOptions o;
    // The second line is a provisional delivery, the third a provisional sale; both stay in
    // customer A's run with the ordinary first line.
    const auto rows = deliverRows({ln("2026-12-01", "A", 2, 200), ln("2026-12-01", "A", 5, 500, 1),
                                   ln("2026-12-01", "A", 3, 300, 2), ln("2026-12-01", "B", 1, 100)},
                                  o);
    ASSERT_EQ(kinds(rows), (std::vector{D, D, D, S, D, T}));
    EXPECT_EQ(rows[1].lineKind, 1);
    EXPECT_EQ(num(rows[1], Qty), 5);  // shown, in parentheses on the grid
    const DeliverRow& s = rows[3];
    // The provisional delivery's 5 pieces are left out; the provisional sale's 3 count.
    EXPECT_EQ(num(s, Qty), 2 + 3);
    // The reverse holds for money: the provisional delivery's 500 counts and the provisional
    // sale's 300 does not. Tax follows the amount.
    EXPECT_EQ(num(s, Amount), 200 + 500);
    EXPECT_EQ(num(s, Tax), 20 + 50);
    // The discounts of all three lines count, 3 times 5, including that of the provisional sale.
    EXPECT_EQ(num(s, Dc), 15);
    // Adds the line totals 200 + 20 - 5 and 500 + 50 - 5, which is 760. Working it out from the
    // subtotal's own cells, 700 + 70 - 15, would give 755, because the discount cell also holds
    // the provisional sale's 5.
    EXPECT_EQ(num(s, Total), 215 + 545);
    // The subtotal's 5 and customer B's 1; the 800 below is 700 + 100 in the same way.
    EXPECT_EQ(num(rows.back(), Qty), 6);
    EXPECT_EQ(num(rows.back(), Amount), 800);
}

TEST(DeliverRows, ReturnsShowPositiveWithTheirBoxesWhileDiscountsKeepTheirSign) {
    struct Case {
        const char* what;
        int sumType;
        bool boxes;
        double pack;
        QVariant boxCell, pieceCell;
    };
    // Boxes need three things: box management switched on, a usable box size and a row that stands
    // for a product. Sizes 0 and 0.4 are both treated as no size, and a customer sum shows no
    // product.
    const Case cases[] = {
        {"lines", 0, true, 12, 2.0, 6.0},
        {"product sums", 2, true, 12, 2.0, 6.0},
        {"customer and product sums", 3, true, 12, 2.0, 6.0},
        {"no box management", 0, false, 12, QVariant(), QVariant()},
        {"no box size", 0, true, 0, QVariant(), QVariant()},
        {"a box size below a half", 0, true, 0.4, QVariant(), QVariant()},
        {"customer sums show no product", 1, true, 12, QVariant(), QVariant()},
    };
    for (const Case& c : cases) {
        DeliverRowOptions o;
        o.sumType = c.sumType;
        // Turns the negative amounts of a list of returns into positive ones: quantity -30 shows
        // as 30 and gives 2 boxes and 6 pieces.
        o.sign = -1;
        o.useBoxes = c.boxes;
        DeliverLine l = ln("2026-12-03", "A", -30, -30000);
        // The discount is not multiplied by the sign, so -7 has to come out as -7.
        l.dc = -7;
        l.packqnt = c.pack;
        const auto rows = deliverRows({l}, o);
        // One data row and the total; a single run adds no subtotal.
        ASSERT_EQ(rows.size(), 2u) << c.what;
        const DeliverRow& r = rows[0];
        EXPECT_EQ(num(r, Qty), 30) << c.what;
        EXPECT_EQ(num(r, Amount), 30000) << c.what;
        EXPECT_EQ(num(r, Tax), 3000) << c.what;
        EXPECT_EQ(num(r, Dc), -7) << c.what;
        EXPECT_EQ(asVariant(r.cell[Boxes]), c.boxCell) << c.what;
        EXPECT_EQ(asVariant(r.cell[Pieces]), c.pieceCell) << c.what;
        if (c.sumType == 0) EXPECT_EQ(num(r, Price), 1000) << c.what;  // as stored
    }
    // a sale of 30 with its own sign
    DeliverRowOptions o;
    o.useBoxes = true;
    const auto rows = deliverRows({ln("2026-12-03", "A", -30, -30000)}, o);
    // Without the sign change the division cuts towards zero, so -30 by 12 gives -2 boxes and -6
    // pieces, not -3 boxes and 6 pieces.
    EXPECT_EQ(num(rows[0], Boxes), -2);
    EXPECT_EQ(num(rows[0], Pieces), -6);
}

TEST(DeliverRows, DetailCellsOfALine) {
    DeliverRowOptions o;
    o.storehouses = {{1, QStringLiteral("기본창고")}, {2, QStringLiteral("둘째창고")}};
    DeliverLine l = ln("2026-12-01", "A", 1, 100);
    l.scode = 2;
    l.dename = QStringLiteral("홍길동");
    l.deaddr1 = QStringLiteral("서울시");
    // deaddr2 stays empty, so the address shows as the first part with its joining blank, "서울시 ".
    l.receipttype = 2;
    l.delivertype = 0;
    l.printOx = 1;
    l.uname = QStringLiteral("김담당");
    // Tells whether the person's row was found. Without it the person's address cell stays empty
    // instead of holding a lone blank.
    l.hasPerson = true;
    l.uaddr1 = QStringLiteral("대구시");
    l.uaddr2 = QStringLiteral("북구");
    DeliverLine noPerson = ln("2026-12-01", "A", 1, 100);
    // No entry time; the cell then shows just the colon between blanks, as wide as a real time.
    noPerson.dealtime = QString();
    // Storehouse 7 is not in the map and freight type 5 has no name; both give an empty text.
    noPerson.scode = 7;
    noPerson.receipttype = 5;
    noPerson.delivertype = 3;
    const auto rows = deliverRows({l, noPerson}, o);
    const DeliverRow& r = rows[0];
    // A customer without a registration number gets one blank here, not an empty text.
    EXPECT_EQ(text(r, CompSn), QStringLiteral(" "));
    EXPECT_EQ(text(r, Customer), QStringLiteral("거래처A"));
    EXPECT_EQ(text(r, Address), QStringLiteral("서울시 "));
    EXPECT_EQ(text(r, Storehouse), QStringLiteral("둘째창고"));
    EXPECT_EQ(text(r, FreightPay), QStringLiteral("착불"));
    EXPECT_EQ(text(r, DeliveryKind), QStringLiteral("미지정"));
    EXPECT_EQ(text(r, Time), QStringLiteral("09:30"));
    EXPECT_EQ(text(r, RowKey), l.code);
    EXPECT_EQ(text(r, Person), QStringLiteral("김담당"));
    EXPECT_EQ(text(r, PersonAddress), QStringLiteral("대구시 북구"));
    EXPECT_EQ(r.printOx, 1);
    EXPECT_TRUE(empty(r, Tick));
    const DeliverRow& n = rows[1];
    EXPECT_EQ(text(n, Time), QStringLiteral("  :  "));
    EXPECT_EQ(text(n, Storehouse), QString());
    EXPECT_EQ(text(n, FreightPay), QString());
    EXPECT_EQ(text(n, DeliveryKind), QStringLiteral("자체"));
    EXPECT_TRUE(empty(n, PersonAddress));
    EXPECT_EQ(text(n, Person), QString());
}

TEST(DeliverRows, SumRowsOfEachType) {
    DeliverLine g = ln("2026-12-01", "A", 4, 100);
    // Amount 100, tax 10 and discount 5 over 4 pieces, standing for 3 sale lines.
    g.tax = 10;
    g.count = 3;
    g.firstName = QStringLiteral("사이다(250ml)");
    g.caddr1 = QStringLiteral("부산시");
    g.caddr2 = QStringLiteral("중구");
    g.uname = QStringLiteral("김담당");
    // A sum row belongs to no single sale line, so it has no code. Its RowKey stays empty, and its
    // mark is -1 instead of 0 or 1.
    g.code.clear();
    for (int type : {1, 2, 3}) {
        DeliverRowOptions o;
        o.sumType = type;
        o.customerText = type == 2 ? QStringLiteral("가가상사") : QString();
        const auto rows = deliverRows({g}, o);
        const DeliverRow& r = rows[0];
        EXPECT_EQ(text(r, Storehouse), QStringLiteral("집계")) << type;
        EXPECT_TRUE(empty(r, RowKey)) << type;
        EXPECT_TRUE(empty(r, Tick)) << type;
        EXPECT_TRUE(empty(r, Time)) << type;
        EXPECT_EQ(r.printOx, -1) << type;
        if (type == 1) {
            // The first product's name and the number of further lines, 3 - 1 = 2.
            EXPECT_EQ(text(r, Name), QStringLiteral("사이다(250ml) 외 2건"));
            EXPECT_TRUE(empty(r, PCode));
            EXPECT_TRUE(empty(r, Price));
        } else {
            EXPECT_EQ(text(r, Name), QStringLiteral("사이다"));
            // The average of a sum row is amount plus tax over quantity, (100 + 10) / 4. The
            // discount is not taken off here, unlike in the total row, where 105 / 4 would give
            // 26.25.
            EXPECT_DOUBLE_EQ(num(r, Price), 27.5);
        }
        if (type == 2) {
            // A product sum covers several customers, so it carries a blank code, no address, and
            // the customer text chosen in the options.
            EXPECT_EQ(text(r, CCode), QStringLiteral(" "));
            EXPECT_EQ(text(r, Customer), QStringLiteral("가가상사"));
            EXPECT_TRUE(empty(r, Address));
        } else {
            EXPECT_EQ(text(r, Customer), QStringLiteral("거래처A"));
            EXPECT_EQ(text(r, RecipientAlias), QStringLiteral("A"));
            // A sum row with a customer shows that customer's own address, since the recipients of
            // its lines may differ.
            EXPECT_EQ(text(r, Address), QStringLiteral("부산시 중구"));
            EXPECT_EQ(text(r, Person), QStringLiteral("김담당"));
        }
    }
    DeliverRowOptions o;
    o.sumType = 2;
    // With quantity 0 there is no average, so the price cell stays empty.
    g.qnt = 0;
    EXPECT_TRUE(empty(deliverRows({g}, o)[0], Price));
    // Without a customer text in the options the column says 집계.
    EXPECT_EQ(text(deliverRows({g}, o)[0], Customer), QStringLiteral("집계"));
    g.count = 1;
    o.sumType = 1;
    // With a count of 1 there is nothing further to mention, so the suffix is left off.
    EXPECT_EQ(text(deliverRows({g}, o)[0], Name), QStringLiteral("사이다(250ml)"));
}

TEST(CourierSheet, TickedDetailLinesFillTheSheetFromTheTopInListOrder) {
    // a list of five lines, a subtotal and a total; lines 2 and 5 ticked, the subtotal "ticked"
    QHash<QPair<int, int>, QString> cells;
    auto put = [&](int row, int col, const QString& v) { cells.insert({col, row}, v); };
    for (int r = 1; r <= 5; ++r) {
        put(r, Tick, r == 2 || r == 5 ? QStringLiteral("1") : QStringLiteral("0"));
        // The trailing blank has to be trimmed from the key: "L2 " must come back as "L2" in
        // lineCodes.
        put(r, RowKey, QStringLiteral("L%1 ").arg(r));
        put(r, Recipient, QStringLiteral("받는이%1").arg(r));
        put(r, Zip, QStringLiteral("1234%1").arg(r));
        put(r, Address, QStringLiteral("주소%1 ").arg(r));
        put(r, Phone, QStringLiteral("02-%1").arg(r));
        put(r, Mobile, QStringLiteral("010-%1").arg(r));
        put(r, FreightPay, QStringLiteral("선불"));
        put(r, Name, QStringLiteral("상품%1").arg(r));
        put(r, Message, QStringLiteral("메시지%1").arg(r));
        put(r, Person, QStringLiteral("담당%1").arg(r));
        put(r, Customer, QStringLiteral("거래처"));
    }
    // A ticked row without a key is no sale line, so this subtotal must not reach the sheet.
    put(6, Tick, QStringLiteral("1"));
    put(6, Name, QStringLiteral("[소 계]"));
    put(7, Tick, QStringLiteral(" 1 "));
    // A key of blanks counts as no key, so the total row is left out too.
    put(7, RowKey, QStringLiteral("  "));
    const CourierSheet s = courierSheet(7, [&](int col, int row) { return cells.value({col, row}); });
    ASSERT_EQ(s.rows.size(), 2u);
    // The codes stand in the same order as the rows, so a row of the sheet can be traced back to
    // its sale line.
    EXPECT_EQ(s.lineCodes, (QStringList{QStringLiteral("L2"), QStringLiteral("L5")}));
    const CourierRow& first = s.rows[0];
    // Nineteen cells, one for each courier column. The address keeps its trailing blank, unlike
    // the key, and the customer name put into the grid appears in no column.
    const QStringList expected = {"받는이2", "12342", "주소2 ", "02-2", "010-2", "", "", "선불",  "상품2", "",
                                  "메시지2", "",      "",       "",     "",      "", "", "담당2", ""};
    for (int c = 0; c < kCourierCols; ++c) EXPECT_EQ(first[size_t(c)], expected[c]) << c + 1;
    EXPECT_EQ(s.rows[1][0], QStringLiteral("받는이5"));
    // The captions count from 0, so this is the ninth column, the one that holds 상품2 above.
    EXPECT_EQ(QString::fromUtf8(courierCaptions()[8]), QStringLiteral("출판사(상품명)"));
    EXPECT_EQ(QString::fromUtf8(courierCaptions()[18]), QStringLiteral("항공선착불"));
    // Columns count from 1 here: column 1 is cell 0 of a row and column 18 is cell 17. A result of
    // 0 means the column has no source in the list and stays empty.
    EXPECT_EQ(courierSourceColumn(1), Recipient);
    EXPECT_EQ(courierSourceColumn(18), Person);
    EXPECT_EQ(courierSourceColumn(6), 0);
    // Five rows and no tick give a sheet without rows.
    EXPECT_TRUE(courierSheet(5, [](int, int) { return QString(); }).rows.empty());
}
