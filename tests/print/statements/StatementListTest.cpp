// The statement list query per side and view, its cells, and the receivable sheets.
#include "StatementFixture.h"
#include "print/statements/ReceivableSheets.h"

namespace {
// Keeps the order of the rows, so comparing the result checks the sorting as well as the choice of
// lines.
QStringList codes(const std::vector<StatementRow>& rows) {
    QStringList out;
    for (const StatementRow& r : rows) out << r.slipCode;
    return out;
}
std::vector<StatementRow> list(const StatementFilter& f) { return StatementList(mainDb()).query(f); }
}  // namespace

TEST_F(StatementTest, UnissuedSalesOfThePeriodByCustomerWithTheirCells) {
    // Sites puts the site name behind the customer, and useBoxes splits quantities into boxes and
    // pieces.
    StatementFilter f = march();
    f.sites = true;
    f.useBoxes = 1;
    const std::vector<StatementRow> rows = list(f);
    // The lines of March 3 and March 20 already have a statement number and the February ones lie
    // before the period, which leaves four, by customer and then by date.
    ASSERT_EQ(codes(rows), (QStringList{"260301000107", "260301000207", "260302000107", "260302000207"}));
    const StatementRow& r = rows[0];
    EXPECT_EQ(r.customerText, "C00001 가나상사 - 강남현장");
    EXPECT_EQ(rows[2].customerText, "C00001 가나상사 - 분당현장");
    EXPECT_EQ(rows[3].customerText, "C00002 다라마트");  // no site
    EXPECT_EQ(r.dealNoText(), "미발행");
    EXPECT_EQ(r.dealDate, "2026-03-01");
    EXPECT_EQ(r.className, "음료");
    EXPECT_EQ(r.productName, "콜라");
    EXPECT_EQ(*r.boxes, 2);  // 25 at 12 a box
    EXPECT_EQ(*r.pieces, 1);
    EXPECT_FALSE(rows[1].boxes.has_value());  // no box count: pieces only
    EXPECT_EQ(*rows[1].pieces, 10);
    EXPECT_EQ(*r.qnt, 25);
    EXPECT_EQ(*r.amount, 25000);
    EXPECT_EQ(*r.tax, 2500);
    EXPECT_EQ(*r.total, 27500);
    EXPECT_EQ(r.remark, "비고0107");  // typed remarks off: the print remark
    EXPECT_EQ(r.misuText, "인쇄");
    EXPECT_EQ(rows[3].misuText, "공란");
    EXPECT_EQ(r.ccode, "C00001");
    EXPECT_EQ(r.barcode, "880P00001");
    EXPECT_EQ(r.code2, "P00001-2");
    EXPECT_EQ(r.loadPlace, "A-1");
    EXPECT_EQ(*rows[1].lineKind, 1);
    EXPECT_EQ(*rows[2].lineKind, 2);
    EXPECT_EQ(r.typeName, "매출");
    EXPECT_EQ(r.cell(stmt::Col::SlipCode).toString(), "260301000107");
    // The fixture fills the print remark but no typed one, so switching the source empties the
    // cell.
    f.remarkTyped = true;
    EXPECT_EQ(list(f)[0].remark, "");
}

// In the first case the February return joins the four March lines, placed by date within its
// customer, while the February sale of 4 stays out. The sample and office cases come out empty
// because the fixture's lines all have slip type 1 and office 1.
TEST_F(StatementTest, ViewsAndSidesChooseTheirLines) {
    const struct {
        const char* what;
        std::function<void(StatementFilter&)> set;
        QStringList expected;
    } cases[] = {
        {"returns before the period",
         [](StatementFilter& f) { f.returnedView = true; },
         {"260301000107", "260301000207", "260302000107", "260220000107", "260302000207"}},
        {"issued in March by number date", [](StatementFilter& f) { f.issuedView = true; }, {"260303000107"}},
        {"issued in April: a March line numbered in April",
         [](StatementFilter& f) {
             // The issued view goes by the date inside the statement number: 260401000100 counts
             // as April 1 although the line was sold on March 20.
             f.issuedView = true;
             f.fromDate = QStringLiteral("2026-04-01");
             f.toDate = QStringLiteral("2026-04-30");
         },
         {"260320000107"}},
        {"one statement whatever the period",
         [](StatementFilter& f) {
             // The number outweighs the other conditions: the period is years off and the customer
             // is the wrong one, since the line belongs to C00001, yet it is found.
             f.autoDealNo = QStringLiteral("260401000100");
             f.fromDate = f.toDate = QStringLiteral("2020-01-01");
             f.customer = QStringLiteral("C00002");
         },
         {"260320000107"}},
        {"one customer", [](StatementFilter& f) { f.customer = QStringLiteral("C00002"); }, {"260302000207"}},
        {"one customer's site",
         [](StatementFilter& f) {
             f.customer = QStringLiteral("C00001");
             // Site 2 holds one line of C00001; the other two unissued ones in March belong to
             // site 1.
             f.site = 2;
         },
         {"260302000107"}},
        {"picked customers",
         [](StatementFilter& f) {
             // C00009 doesn't exist; an unknown code adds nothing and doesn't disturb the known
             // one.
             f.customers = {QStringLiteral("C00002"), QStringLiteral("C00009")};
         },
         {"260302000207"}},
        {"a picked code is a value, never SQL",
         [](StatementFilter& f) { f.customers = {QStringLiteral("x') OR ('1'='1")}; },
         {}},
        {"purchase returns only", [](StatementFilter& f) { f.busiMode = 0; }, {"260305000107"}},
        {"other slip types", [](StatementFilter& f) { f.sample = true; }, {}},
        {"another office", [](StatementFilter& f) { f.office = 2; }, {}},
        {"by product",
         [](StatementFilter& f) {
             f.customer = QStringLiteral("C00001");
             // Products sort by name and not by code: 생수 is P00002 but comes before 콜라, which is
             // P00001. The two 콜라 lines then stay in date order.
             f.secondSort = 1;
         },
         {"260301000207", "260301000107", "260302000107"}},
    };
    for (const auto& c : cases) {
        // Each case changes a new March filter, so no setting carries over to the next.
        StatementFilter f = march();
        c.set(f);
        EXPECT_EQ(codes(list(f)), c.expected) << c.what;
    }
}

TEST_F(StatementTest, IssuedViewOrdersByNumberWhenAsked) {
    // A second issued statement, with a later number but a customer whose name sorts earlier, so
    // that ordering by customer and by number give opposite results.
    line(QStringLiteral("sale"), QStringLiteral("260310000107"), QStringLiteral("2026-03-10"),
         QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 1000, 0, 0, QStringLiteral("260310000100"));
    StatementFilter f = march();
    f.issuedView = true;
    EXPECT_EQ(codes(list(f)), (QStringList{"260310000107", "260303000107"}));  // 가나상사 first
    f.firstSort = 1;
    EXPECT_EQ(codes(list(f)), (QStringList{"260303000107", "260310000107"}));
    EXPECT_EQ(countStatements(list(f)), 2);
}

// Whole boxes come first and the rest is pieces, both cut towards zero: -25 at 12 a box is -2
// boxes and -1 piece, and 10.5 at 4 is 2 boxes and 2 pieces, the half being dropped. With direct
// set, the typed 9 and 9 replace the 2 and 6 that 30 at 12 would give.
TEST_F(StatementTest, BoxRule) {
    const struct {
        double qnt, pack, boxes, pieces;
        int direct;
        double typedBoxes, typedPieces;
    } cases[] = {
        {25, 12, 2, 1, 0, 0, 0}, {-25, 12, -2, -1, 0, 0, 0}, {10.5, 4, 2, 2, 0, 0, 0},
        {7, 1, 7, 0, 0, 0, 0},   {30, 12, 9, 9, 1, 9, 9},
    };
    for (const auto& c : cases) {
        StatementRow r;
        applyBoxRule(r, c.qnt, c.pack, c.typedBoxes, c.typedPieces, 1, c.direct);
        // Stops the test before the optional is read, since reading an empty one is undefined.
        ASSERT_TRUE(r.boxes.has_value()) << c.qnt;
        EXPECT_DOUBLE_EQ(*r.boxes, c.boxes) << c.qnt << " / " << c.pack;
        EXPECT_DOUBLE_EQ(*r.pieces, c.pieces) << c.qnt << " / " << c.pack;
    }
    // A pack below 1 counts as no box count: at 0.5 the result is 25 pieces, not 50 boxes.
    for (double pack : {0.0, 0.5}) {
        StatementRow r;
        applyBoxRule(r, 25, pack, 0, 0, 1, 0);
        EXPECT_FALSE(r.boxes.has_value());
        EXPECT_DOUBLE_EQ(*r.pieces, 25);
    }
    StatementRow r;
    applyBoxRule(r, 25, 12, 0, 0, 0, 0);  // boxes not managed
    EXPECT_FALSE(r.boxes.has_value());
    EXPECT_DOUBLE_EQ(*r.pieces, 25);
}

TEST_F(StatementTest, TransferLinesOfOneRouteWithIntegerCodes) {
    mainDb().exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '부산지점')"));
    mainDb().exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, '부산창고', 0)"));
    // The same move is stored once inside March and once in April, so the single row expected
    // below also checks the period.
    for (const char* date : {"2026-03-04", "2026-04-04"})
        mainDb().exec(QStringLiteral(
                          "INSERT INTO invn_move (ocode_o, ocode_i, scode_o, scode_i, pcode, boxqnt, piceqnt,"
                          " qnt, price, dealdate, deallistno, regucode, prnbigo, arrive)"
                          " VALUES (1, 2, 1, 2, 'P00001', 0, 0, 30, 900, ?, '', '07', '이동', 0)"),
                      {QString::fromLatin1(date)});
    StatementFilter f = march();
    // The route runs from office 1, storehouse 1 to office 2, storehouse 2, matching the rows just
    // inserted.
    f.transfer = {1, 1, 2, 2};
    f.useBoxes = 1;
    const std::vector<StatementRow> rows = list(f);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].customerText, "부산지점 부산창고");
    EXPECT_EQ(rows[0].slipCode, "1");
    EXPECT_EQ(*rows[0].qnt, 30);
    // The move stores 0 boxes and 0 pieces, so these come from the quantity: 30 at 12 a box is 2
    // boxes and 6 pieces.
    EXPECT_EQ(*rows[0].boxes, 2);
    EXPECT_EQ(*rows[0].pieces, 6);
    // Transfers carry no amount in the list, even though the row has a price of 900.
    EXPECT_FALSE(rows[0].amount.has_value());
    EXPECT_EQ(rows[0].remark, "이동");
    EXPECT_EQ(statementTable(f), "invn_move");
    // One differing part of the route is enough to leave the move out.
    f.transfer.scodeIn = 1;
    EXPECT_TRUE(list(f).empty());
}

TEST_F(StatementTest, ReceiptSheetAddsCustomersWhoPaidButBoughtNothing) {
    StatementFilter f = march();
    // another paying customer, whose only line is a sample slip: he still gets a row
    customer(QStringLiteral("C00005"), QStringLiteral("가가가"), 1, 0);
    receipt(QStringLiteral("2026-03-06"), QStringLiteral("C00005"), 300);
    receipt(QStringLiteral("2026-03-07"), QStringLiteral("C00005"), 200);
    line(QStringLiteral("sale"), QStringLiteral("260306000107"), QStringLiteral("2026-03-06"),
         QStringLiteral("C00005"), QStringLiteral("P00001"), 1, 10, 0, 0);
    // The helper writes slip type 1, so the line is turned into a sample slip afterwards.
    mainDb().exec(QStringLiteral("UPDATE sale SET tcode = 2 WHERE code = '260306000107'"));
    ASSERT_EQ(receivableSheetFor(f, 0), ReceivableSheet::Receipts);
    const std::vector<StatementRow> rows = receivableSheetRows(mainDb(), f, ReceivableSheet::Receipts);
    // C00001 also paid in March but has lines there, and the receipt of C00004 is from December.
    // The two left are numbered in the order of their names, so C00005 comes before C00003.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].customerText, "C00005 가가가");
    EXPECT_EQ(rows[0].dealNo, "입금-001");
    EXPECT_EQ(rows[0].dealDate, "2026-03-07");
    // The two receipts of 300 and 200 are added up into one row, dated by the later one.
    EXPECT_EQ(*rows[0].total, 500);
    EXPECT_EQ(rows[0].productName, "거래없음");
    EXPECT_EQ(rows[0].slipCode, "R");
    EXPECT_EQ(rows[0].ccode, "C00005");
    EXPECT_EQ(*rows[0].custSide, 1);
    EXPECT_EQ(rows[1].customerText, "C00003 마바상회");
    EXPECT_EQ(rows[1].dealNo, "입금-002");
    // one chosen customer with lines: nothing
    f.customer = QStringLiteral("C00001");
    EXPECT_TRUE(receivableSheetRows(mainDb(), f, ReceivableSheet::Receipts).empty());
    // the views and sides that add no sheet
    StatementFilter g = march();
    // In the issued view the second argument decides: 0 adds no sheet, while 2 still gives the
    // receivables. On the purchase side neither value gives one, and asking for the rows directly
    // returns none.
    g.issuedView = true;
    EXPECT_EQ(receivableSheetFor(g, 0), ReceivableSheet::None);
    EXPECT_EQ(receivableSheetFor(g, 2), ReceivableSheet::Receivables);
    g = march();
    g.busiMode = 0;
    EXPECT_EQ(receivableSheetFor(g, 0), ReceivableSheet::None);
    EXPECT_EQ(receivableSheetFor(g, 2), ReceivableSheet::None);
    EXPECT_TRUE(receivableSheetRows(mainDb(), g, ReceivableSheet::Receipts).empty());
    g = march();
    g.sample = true;
    EXPECT_EQ(receivableSheetFor(g, 0), ReceivableSheet::None);
}

TEST_F(StatementTest, ReceivableSheetAddsBuyersOwingMoneyWithoutLines) {
    customer(QStringLiteral("C00006"), QStringLiteral("자차상사"), 0, 0, 9000);  // supplier only
    // The receipt gives this customer a money row, so being a supplier is what keeps it off the
    // sheet; the next customer has one too and is kept off by the zero balance.
    receipt(QStringLiteral("2026-01-01"), QStringLiteral("C00006"), 100);
    customer(QStringLiteral("C00007"), QStringLiteral("카타상사"), 1, 0, 0);  // nothing owed
    receipt(QStringLiteral("2026-01-01"), QStringLiteral("C00007"), 100);
    customer(QStringLiteral("C00008"), QStringLiteral("파하상사"), 1, 0, 3000);  // no money row
    // C00001 now owes money as well, and stays out because of its lines in March.
    mainDb().exec(QStringLiteral("UPDATE customer SET curn_baln_sale = 80000 WHERE code = 'C00001'"));
    const std::vector<StatementRow> rows =
        receivableSheetRows(mainDb(), march(), ReceivableSheet::Receivables);
    ASSERT_EQ(rows.size(), 1u);  // C00001 has lines in March
    EXPECT_EQ(rows[0].customerText, "C00004 사아유통");
    EXPECT_EQ(rows[0].dealNo, "미수-001");
    // The date is that of the last receipt, which may lie before the period, unlike on the receipt
    // sheet.
    EXPECT_EQ(rows[0].dealDate, "2025-12-01");
    EXPECT_EQ(*rows[0].total, 50000);
    // a shared customer of another office counts when nothing is picked
    mainDb().exec(QStringLiteral("UPDATE customer SET ocode = 2, custshare = 1 WHERE code = 'C00004'"));
    EXPECT_EQ(receivableSheetRows(mainDb(), march(), ReceivableSheet::Receivables).size(), 1u);
    // Without sharing, a customer of office 2 no longer counts for office 1, although the debt is
    // unchanged.
    mainDb().exec(QStringLiteral("UPDATE customer SET custshare = 0 WHERE code = 'C00004'"));
    EXPECT_TRUE(receivableSheetRows(mainDb(), march(), ReceivableSheet::Receivables).empty());
}

// A query that stops using its index still returns the right rows, so the other tests wouldn't
// notice; this one asks SQLite for its plan.
TEST_F(StatementTest, EachViewIsServedByItsIndex) {
    const struct {
        const char* what;
        std::function<void(StatementFilter&)> set;
        const char* index;
    } cases[] = {{"issued view", [](StatementFilter& f) { f.issuedView = true; }, "ix_sale_deallistno"},
                 {"one statement", [](StatementFilter& f) { f.autoDealNo = QStringLiteral("260303000100"); },
                  "ix_sale_deallistno"},
                 {"unissued period", [](StatementFilter&) {}, "ix_sale_ocode_deallistno_dealdate"}};
    for (const auto& c : cases) {
        StatementFilter f = march();
        c.set(f);
        // Filled by saleSql along with the text, and bound to the explained query in the same
        // order.
        QVariantList p;
        const QString sql = StatementList::saleSql(f, p);
        const Recordset plan = mainDb().query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, p);
        QString detail;
        // Column 3 of the plan holds the readable description of each step, where the index is
        // named.
        for (int i = 0; i < plan.rowCount(); ++i) detail += plan.text(i, 3) + QLatin1Char('\n');
        EXPECT_TRUE(detail.contains(QLatin1String(c.index))) << c.what << "\n" << detail.toStdString();
    }
}
