// The page loop through the tests' band set: lines per kind, page counts with the merge, the
// totals page, carried totals, passes of the blank form's copies, quarter slots, the preview's
// first statement, the sums of parenthesised cells; tables for the line builder's rules.
#include <functional>

#include "RecordingBands.h"
#include "RegisteredBands.h"
#include "StatementFixture.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/StatementLoop.h"

namespace {
// Builds a ticked line whose tax is a tenth of the amount and whose total is 1.1 times it, so the
// default 1000 gives 100 and 1100. The index goes into the slip code and the spec (7 gives L0007
// and S7), which lets a test recognise the line in the recorded calls.
StatementRow listRow(const QString& number, int i, const QString& product = QStringLiteral("콜라"),
                     double amount = 1000, int kind = 0) {
    StatementRow r;
    r.ticked = true;
    r.dealNo = number;
    r.slipCode = QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0'));
    r.ccode = QStringLiteral("C00002");  // prints no balance
    r.customerText = QStringLiteral("C00002 다라마트");
    r.dealDate = QStringLiteral("2026-03-01");
    r.productName = product;
    r.spec = QStringLiteral("S%1").arg(i);
    r.qnt = 1;
    r.price = amount;
    r.amount = amount;
    r.tax = amount / 10;
    r.dc = 0;
    r.total = amount * 1.1;
    r.lineKind = kind;
    return r;
}
// The rows share one statement number, so the loop prints them as one statement. Pass a different
// first index for a second statement, or both would carry the same slip codes.
std::vector<StatementRow> statement(const QString& number, int n, int first = 0) {
    std::vector<StatementRow> rows;
    for (int i = 0; i < n; ++i) rows.push_back(listRow(number, first + i));
    return rows;
}
// startsWith() gives 0 or 1, which is added up. The recorded calls begin with a letter and a blank
// (H header, D line, S subtotal, E statement end, F footer), so the prefixes include the blank.
int count(const QString& prefix) {
    int n = 0;
    for (const QString& c : bandLog().calls) n += c.startsWith(prefix);
    return n;
}
}  // namespace

// The recording bands stay registered as long as the fixture lives and write into the shared
// bandLog(). The print state s also lives for the whole test, so a setting made for one run still
// holds in the next unless it is set again.
struct LoopTest : StatementTest {
    RegisteredBands bands{RegisteredBands::all(), recordingBands()};
    StatementPrintState s;
    RecordingOutput printer{true};
    void SetUp() override {
        StatementTest::SetUp();
        bandLog().clear();
        // A fixed day, later than the rows' dates, keeps the runs independent of the clock.
        s.today = QStringLiteral("2026-12-31");
    }
    // Clears the log before each run, so counts and call positions refer to that run alone.
    // Without a target the pages go to the fixture's output, which is treated as a printer.
    StatementLoopResult run(const std::vector<StatementRow>& rows, int layout, PrnOutput* target = nullptr) {
        s.layout = layout;
        bandLog().clear();
        RecordingBands b;
        return printStatements(mainDb(), s, b, rows, target ? target : &printer);
    }
};

TEST_F(LoopTest, LinesPerPageByKindAndNoticeBoard) {
    // The row counts sit on both sides of a page limit: kind 0 takes 15 lines, or 12 with the
    // notice board, so rows 16 and 13 open a second page.
    const struct {
        int layout;
        bool notice;
        int rows, pages;
    } cases[] = {{0, false, 15, 1}, {0, false, 16, 2}, {0, true, 12, 1},  {0, true, 13, 2},
                 {15, true, 25, 3}, {2, false, 43, 2}, {9, false, 60, 1}, {10, false, 8, 2}};
    for (const auto& c : cases) {
        s.set.useNoticeBoard = c.notice;
        run(statement(QStringLiteral("260301000107"), c.rows), c.layout);
        EXPECT_EQ(count("H "), c.pages) << c.layout << " " << c.rows;
        // The first recorded call is the first header, and it already names the page count. The
        // loop therefore has to work out the pages before it prints a line.
        EXPECT_TRUE(bandLog().calls[0].contains(QStringLiteral("pages%1").arg(c.pages))) << c.layout;
        // One recorded line per row shows that none is lost or printed twice at a page break.
        EXPECT_EQ(count("D "), c.rows) << c.layout;
    }
}

TEST_F(LoopTest, TotalsPageAndCarriedTotals) {
    // 43 lines of kind 2: page 1 holds 42
    const std::vector<StatementRow> rows = statement(QStringLiteral("260301000107"), 43);
    const struct {
        int totalPage;
        QStringList footers;
    } cases[] = {
        {0, {"F 260301000107 page1 line0 run46200 cur0 prev0"}},
        {1, {"F 260301000107 page2 line0 run47300 cur0 prev0"}},
        {2,
         {"F 260301000107 page1 line0 run46200 cur0 prev0",
          "F 260301000107 page2 line0 run47300 cur0 prev0"}},
    };
    for (const auto& c : cases) {
        s.set.totalPage = c.totalPage;
        run(rows, 2);
        QStringList footers;
        for (const QString& call : bandLog().calls)
            if (call.startsWith("F ")) footers << call;
        EXPECT_EQ(footers, c.footers) << c.totalPage;
        // the statement end comes before the last page's footer
        EXPECT_EQ(bandLog().calls.indexOf("E 260301000107"),
                  bandLog().calls.size() - (c.totalPage == 0 ? 1 : 2));
    }
    // kind 14: the subtotal lines on the pages before the last
    run(statement(QStringLiteral("260301000107"), 47), 14);
    // totalPage is still 2 from the last case above, yet the first page closes with a subtotal and
    // only the last with a footer.
    EXPECT_EQ(count("S "), 1);
    EXPECT_EQ(count("F "), 1);
}

// The 20 paired rows become 10 lines and the single one makes 11, which fit the 15 lines of kind
// 0. Counting the 21 unmerged rows would wrongly give two pages.
TEST_F(LoopTest, SameProductMergeCountsOnePageAndJoinsSpecs) {
    s.set.sameProduct = true;
    std::vector<StatementRow> rows;
    // Integer division gives neighbouring rows one product name: rows 0 and 1 are both 상품0, rows 2
    // and 3 both 상품1.
    for (int i = 0; i < 20; ++i)
        rows.push_back(listRow(QStringLiteral("260301000107"), i, QStringLiteral("상품%1").arg(i / 2)));
    rows.push_back(
        listRow(QStringLiteral("260301000107"), 99, QStringLiteral("끝")));  // the last row stays alone
    s.set.totalPage = 1;
    run(rows, 0);
    EXPECT_EQ(count("H "), 1);
    EXPECT_TRUE(bandLog().calls[0].contains("pages1"));
    ASSERT_EQ(bandLog().lines.size(), 11u);
    // The merged line joins both specs and adds up the pair: quantity 1 + 1 = 2, amount 1000 +
    // 1000 = 2000.
    EXPECT_EQ(bandLog().lines[0].spec, "S0, S1");
    EXPECT_DOUBLE_EQ(bandLog().lines[0].qty, 2);
    EXPECT_DOUBLE_EQ(bandLog().lines[0].amount, 2000);
    // Call 0 is the header and call 1 the first merged line, so call 2 is the second pair. It
    // keeps the slip code of its first row, L0002, while the line number goes up by one per
    // printed line, not per row.
    EXPECT_TRUE(bandLog().calls[2].startsWith("D L0002 line2 no2")) << bandLog().calls[2].toStdString();
    EXPECT_EQ(count("F "), 1);  // the last page is its only page
}

TEST_F(LoopTest, StatementsAreDocumentsAndThePreviewShowsTheFirst) {
    std::vector<StatementRow> rows = statement(QStringLiteral("260301000107"), 2);
    for (const StatementRow& r : statement(QStringLiteral("260301000207"), 2, 10)) rows.push_back(r);
    for (const StatementRow& r : statement(QStringLiteral("260301000307"), 2, 20)) rows.push_back(r);
    // An unticked row prints no line, but its statement still prints for the other row: 6 rows
    // give 5 lines and 3 statements.
    rows[1].ticked = false;
    StatementLoopResult r = run(rows, 0);
    EXPECT_EQ(r.statements, 3);
    EXPECT_EQ(r.documents, 3);
    EXPECT_EQ(count("D "), 5);
    // The header ends with the number without its date: 260301000107 shows as 0001-07.
    EXPECT_TRUE(bandLog().calls[0].endsWith("  0001-07")) << bandLog().calls[0].toStdString();
    // An output made with false gets the preview's treatment: the loop stops after the first
    // statement and reports no document.
    RecordingOutput paper(false);
    r = run(rows, 0, &paper);
    EXPECT_EQ(r.statements, 1);
    EXPECT_EQ(r.documents, 0);
    // The whole call order of a one-page statement: header, lines, statement end, footer. The
    // running total is 1100 because the second row is unticked.
    EXPECT_EQ(bandLog().calls,
              (QStringList{"H 260301000107 pages1 slot0 x0 y0  0001-07", "D L0000 line1 no1",
                           "E 260301000107", "F 260301000107 page1 line0 run1100 cur0 prev0"}));
}

// Five one-line statements, numbered 260301000107 to 260301000507, go onto sheets of four. The
// slots fill from left to right and then down, and the fifth statement starts again at slot 0 of a
// second document.
TEST_F(LoopTest, QuarterSheetsTakeFourStatements) {
    std::vector<StatementRow> rows;
    for (int k = 1; k <= 5; ++k)
        for (const StatementRow& r :
             statement(QStringLiteral("26030100%1").arg(k, 2, 10, QLatin1Char('0')) + "07", 1, k))
            rows.push_back(r);
    const StatementLoopResult r = run(rows, 25);
    QStringList seen;
    // Split at blanks, a header call reads H, number, pages, slot, x, y, so fields 3 to 5 are the
    // position.
    for (const QString& c : bandLog().calls)
        if (c.startsWith("H ")) seen << c.section(' ', 3, 5);
    EXPECT_EQ(seen,
              (QStringList{"slot0 x0 y0", "slot1 x60 y0", "slot2 x0 y35", "slot3 x60 y35", "slot0 x0 y0"}));
    EXPECT_EQ(r.documents, 2);
}

TEST_F(LoopTest, PassesOfTheBlankHalfPageCopies) {
    // Captions 1 and 2 keep the default texts, which the two-copy case expects; 3 to 6 get short
    // names of their own.
    statementcopies::writeDefaults();
    for (int n = 3; n <= 6; ++n) statementcopies::saveCaption(n, QStringLiteral("C%1").arg(n));
    // A pass prints two copies, so the passes are half the count rounded up: 5 copies need 3. An
    // odd count still fills both halves of its last pass, hence C5/C6 for 5 copies.
    const struct {
        int copies, passes;
        QString lastCaptions;
    } cases[] = {
        {2, 1, "(공급자 보관용)/(공급받는자 보관용)"}, {3, 2, "C3/C4"}, {4, 2, "C3/C4"}, {5, 3, "C5/C6"}};
    for (const auto& c : cases) {
        statementcopies::saveCount(c.copies);
        const StatementLoopResult r = run(statement(QStringLiteral("260301000107"), 2), 1);
        // Each pass is a document of its own and repeats the header.
        EXPECT_EQ(r.documents, c.passes) << c.copies;
        EXPECT_EQ(count("H "), c.passes) << c.copies;
        QString last;
        // Each header overwrites the last one, which leaves the captions of the final pass. The 4
        // skips the marker "cap:" itself.
        for (const QString& h : bandLog().calls)
            if (h.startsWith("H ")) last = h.mid(h.indexOf("cap:") + 4);
        EXPECT_EQ(last, c.lastCaptions) << c.copies;
    }
}

TEST_F(LoopTest, ParenthesisedCellsCountZeroInTheSumsButNotInTheLine) {
    std::vector<StatementRow> rows = statement(QStringLiteral("260301000107"), 1);
    rows.push_back(
        listRow(QStringLiteral("260301000107"), 1, QStringLiteral("가납"), 500, 1));  // quantity shown (1)
    rows.push_back(
        listRow(QStringLiteral("260301000107"), 2, QStringLiteral("가매출"), 700, 2));  // amounts shown (…)
    s.set.qtyTotal = 1;
    run(rows, 0);
    ASSERT_EQ(bandLog().sums.size(), 1u);
    // The sum is of totals with tax: 1000 * 1.1 plus 500 * 1.1. The 770 of the third row stays
    // out.
    EXPECT_DOUBLE_EQ(bandLog().sums[0], 1100 + 550);  // kind 2 adds nothing
    ASSERT_EQ(bandLog().lines.size(), 3u);
    // The lines keep what the sums leave out, so the bands can still print the figures in their
    // parentheses.
    EXPECT_DOUBLE_EQ(bandLog().lines[1].qty, 1);
    EXPECT_DOUBLE_EQ(bandLog().lines[2].amount, 700);
    EXPECT_DOUBLE_EQ(bandLog().lines[2].total, 770);
}

TEST_F(LoopTest, ABalanceOnlyRowPrintsHeaderAndFooterButNoLine) {
    // A balance row carries both the Balance kind and the balance row code, and has no product,
    // quantity or amount to print.
    StatementRow b;
    b.kind = StatementRow::Kind::Balance;
    b.ticked = true;
    b.dealNo = QStringLiteral("미수-001");
    b.slipCode = stmt::balanceRowCode();
    b.ccode = QStringLiteral("C00004");
    b.dealDate = QStringLiteral("2025-12-01");
    b.total = 50000;
    s.set.printBalance = 1;
    run({b}, 0);
    EXPECT_EQ(count("H "), 1);
    EXPECT_EQ(count("D "), 0);
    ASSERT_EQ(count("F "), 1);
    // C00004 owes 50,000 less the 1,000 it paid: today's balance, the previous one the same
    EXPECT_TRUE(bandLog().calls.last().endsWith("cur-1000 prev-1000"))
        << bandLog().calls.last().toStdString();
}

TEST(StatementLineRules, AdjustLineVat) {
    // Where a line is worked out from its total, the amount is the total over 1.1 and the tax is
    // the rest: 10000 gives 9091 and 909. With dcMethod 1 the discount goes back on first: (10000
    // + 1000) / 1.1 = 10000, tax 1000.
    const struct {
        int vatIncluded, dcMethod;
        double amount, tax, dc, total, wantAmount, wantTax;
    } cases[] = {
        {0, 0, 10000, 1000, 0, 11000, 10000, 1000},     // no discount: as listed
        {0, 0, 10000, 1000, 1000, 10000, 9091, 909},    // a discounted line: from its total
        {0, 0, 10000, 0, 1000, 9000, 9000, 0},          // tax-free and discounted
        {0, 1, 10000, 1000, 1000, 10000, 10000, 1000},  // discounts shown as a total
        {1, 0, 11000, 0, 0, 11000, 10000, 1000},        // tax-free issued VAT-included
        {1, 1, 10000, 0, 1000, 10000, 10000, 1000},     // with the discount added back
        {1, 0, 10000, 1000, 0, 11000, 10000, 1000},     // taxed, no discount: unchanged
    };
    for (const auto& c : cases) {
        StatementRunSettings set;
        set.vatIncluded = c.vatIncluded;
        set.dcMethod = c.dcMethod;
        // adjustLineVat() changes amount and tax in place, so it gets copies and the table stays
        // as it is.
        double amount = c.amount, tax = c.tax;
        adjustLineVat(set, amount, tax, c.dc, c.total);
        EXPECT_DOUBLE_EQ(amount, c.wantAmount) << c.vatIncluded << c.dcMethod << " " << c.total;
        EXPECT_DOUBLE_EQ(tax, c.wantTax) << c.vatIncluded << c.dcMethod << " " << c.total;
    }
}

TEST(StatementLineRules, ConsumerPriceAndQuantityText) {
    EXPECT_DOUBLE_EQ(statementSellPrice(1000, 30), 1300);
    EXPECT_DOUBLE_EQ(statementSellPrice(1234, 10), 1350);  // 1357: its last two digits to 50
    // The rounding goes down and applies without a markup too: the ending 11 falls to 00, as 57
    // falls to 50 above.
    EXPECT_DOUBLE_EQ(statementSellPrice(1111, 0), 1100);
    StatementPrintState s;
    EXPECT_EQ(statementQtyText(s, 1234, 0, 0, 0), "1,234");
    // A zero quantity leaves the cell empty instead of printing 0.
    EXPECT_EQ(statementQtyText(s, 0, 0, 0, 0), "");
    s.opt.useBoxes = 1;
    s.set.boxPiece = 1;
    // Boxes, loose pieces, then the whole quantity in parentheses; the pieces print without their
    // sign. With no full box, as in the next check, only the plain quantity remains.
    EXPECT_EQ(statementQtyText(s, 30, 0, 2, -6), "2/6(30)");
    EXPECT_EQ(statementQtyText(s, 6, 0, 0, 6), "6");
    s.opt.useBoxes = 0;
    s.opt.businessType = 7;
    // With boxes off, business type 7 puts the second figure behind the quantity.
    EXPECT_EQ(statementQtyText(s, 3, 1.5, 0, 0), "3/1.5");
}

TEST_F(LoopTest, SampleModeAndThePurchaseSidePrintNoBalanceWhateverTheCustomerAsks) {
    // C00001 asks for balances on its statements (prnmisu 1)
    std::vector<StatementRow> rows = statement(QStringLiteral("260301000107"), 1);
    // listRow()'s own customer prints no balance, which would make every case pass for the wrong
    // reason.
    rows[0].ccode = QStringLiteral("C00001");
    mainDb().exec(QStringLiteral("UPDATE customer SET curn_baln_sale = 9999 WHERE code = 'C00001'"));
    const struct {
        const char* what;
        bool sample, purchase;
        bool balances;
    } cases[] = {{"sales", false, false, true},
                 {"sample mode", true, false, false},
                 {"purchases", false, true, false}};
    for (const auto& c : cases) {
        // The state is replaced whole so that the flags of the case before don't carry over, which
        // also means setting today again.
        s = StatementPrintState();
        s.today = QStringLiteral("2026-12-31");
        s.sample = c.sample;
        s.purchase = c.purchase;
        s.set.finalBalance = 1;
        run(rows, 0);
        // The previous balance is the current one less this statement: 9999 - 1100 = 8899.
        EXPECT_EQ(bandLog().calls.last().endsWith(QStringLiteral("cur9999 prev8899")), c.balances)
            << c.what << " " << bandLog().calls.last().toStdString();
    }
}

TEST_F(LoopTest, HeaderLookUpsReadTheSidesOwnTableAndTransfersSkipThem) {
    mainDb().exec(QStringLiteral(
        "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('05', 'PARK', '박매입', 1),"
        " ('06', 'CHOI', '최매출', 1)"));
    // The purchase and sales lines share one slip code but get different people in charge, so a
    // look-up in the wrong table would return the other name.
    line(QStringLiteral("buy"), QStringLiteral("B00000000001"), QStringLiteral("2026-03-05"),
         QStringLiteral("S00001"), QStringLiteral("P00001"), -1, 100, 0, 0);
    line(QStringLiteral("sale"), QStringLiteral("B00000000001"), QStringLiteral("2026-03-05"),
         QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 100, 0,
         0);  // a sales line with the same code
    mainDb().exec(QStringLiteral("UPDATE buy SET charge = '05' WHERE code = 'B00000000001'"));
    mainDb().exec(QStringLiteral("UPDATE sale SET charge = '06' WHERE code = 'B00000000001'"));
    std::vector<StatementRow> rows = statement(QStringLiteral("260305000107"), 1);
    rows[0].slipCode = QStringLiteral("B00000000001");
    rows[0].ccode = QStringLiteral("S00001");
    const struct {
        const char* what;
        QString table;
        bool transfer;
        QString charge;
    } cases[] = {{"purchase return", QStringLiteral("buy"), false, QStringLiteral("박매입")},
                 {"sales line", QStringLiteral("sale"), false, QStringLiteral("최매출")},
                 {"transfer", QStringLiteral("invn_move"), true, QString()}};
    for (const auto& c : cases) {
        s = StatementPrintState();
        s.table = c.table;
        s.transfer = c.transfer;
        s.customer.insert(QStringLiteral("code"), QStringLiteral("S00001"));
        run(rows, 0);
        // The loop leaves the name it looked up in the state. For a transfer it stays empty,
        // although the row's slip code exists in both other tables.
        EXPECT_EQ(s.chargeName, c.charge) << c.what;
    }
}
