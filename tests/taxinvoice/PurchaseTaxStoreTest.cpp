// Purchase invoices from marked purchase lines: one per supplier, serials from the first, codes
// from the first line's day; lines taken meanwhile are left out; deletion frees the lines.
#include "PurchaseTaxFixture.h"
#include "taxinvoice/purchase/PurchaseTaxStore.h"

namespace {
// Lists purchase lines, turns them into invoices and deletes these again, working on the database
// without a window. make() takes the listed lines, writes one invoice for each supplier and puts
// the serial and code back into the same vector. The tests then compare heads, detail lines and
// the taxlistno mark of the purchase lines, which must agree: an empty mark means the line is
// free, otherwise it holds the invoice code. The context built here is the same for all of them
// except for the first serial.
PurchaseMakeContext context(int serial) {
    PurchaseMakeContext c;
    c.issueDate = QStringLiteral("2026-03-31");
    c.firstSerial = serial;
    c.userCode = QStringLiteral("07");
    c.announce = false;
    return c;
}
}  // namespace

TEST_F(PurchaseTaxTest, TheUnprocessedListTakesTheOfficesLinesWithProductsAndTheDiscountedAmounts) {
    purchases();
    const std::vector<PurchaseTaxLine> taxed = listUnprocessedBuyLines(mainDb(), buyFilter(1));
    QStringList codes;
    for (const PurchaseTaxLine& l : taxed) codes << l.lineCode;
    // by customer name (the nameless first), code and date; no exempt line, no line without product
    EXPECT_EQ(codes,
              QStringList({"B00000000006", "B00000000001", "B00000000002", "B00000000003", "B00000000004"}));
    // Ten at 1100 make 11000 plus 1100 tax less 1100 discount, a total of 11000. The list shows
    // that total split again into 10000 and 1000, not the stored amount and tax.
    const PurchaseTaxLine& discounted = taxed[2];
    EXPECT_EQ(discounted.supply, 10000);
    EXPECT_EQ(discounted.vat, 1000);
    EXPECT_EQ(discounted.total, 11000);
    EXPECT_EQ(taxed[3].item, QStringLiteral("Kim's 라면(5입)"));
    EXPECT_EQ(taxed[1].custText(), QStringLiteral("S00001 갑상사"));
    const std::vector<PurchaseTaxLine> exempt = listUnprocessedBuyLines(mainDb(), buyFilter(2));
    ASSERT_EQ(exempt.size(), 1u);
    EXPECT_EQ(exempt[0].lineCode, "B00000000005");
    // Filter 0 takes taxed and exempt lines together: of the eight purchases only the one without
    // a product row and the one of office 2 are missing.
    EXPECT_EQ(listUnprocessedBuyLines(mainDb(), buyFilter(0)).size(), 6u);
}

TEST_F(PurchaseTaxTest, DiscountedLinesSplitTheirTotal) {
    // In the second case 12000 + 1200 - 2200 gives 11000, and 11000 / 1.1 gives a supply of 10000,
    // with the remaining 1000 as tax. Supply and tax always add up to the total.
    struct Case {
        double amount, tax, dc, total, supply, vat;
    } cases[] = {{10000, 1000, 0, 11000, 10000, 1000},  // no discount: its own
                 {12000, 1200, 2200, 11000, 10000, 1000},
                 {5000, 0, 500, 4500, 4500, 0},  // exempt: all supply
                 {1, 1, 1, 1, 1, 0},             // 1 / 1.1 rounds to 1
                 {-10000, -1000, -100, -11000, -10000, -1000}};
    for (const Case& c : cases) {
        double supply = 0, vat = 0;
        purchaseAmounts(c.amount, c.tax, c.dc, c.total, supply, vat);
        EXPECT_EQ(supply, c.supply) << c.total;
        EXPECT_EQ(vat, c.vat) << c.total;
    }
}

TEST_F(PurchaseTaxTest, OneInvoicePerSupplierWithSerialsFromTheBoxAndCodesOfTheFirstLinesDay) {
    purchases();
    std::vector<PurchaseTaxLine> lines = listUnprocessedBuyLines(mainDb(), buyFilter(1));
    // The nameless supplier sorts first. Without it, indexes 0 to 2 are 갑상사's lines and index 3 is
    // 을유통's.
    lines.erase(lines.begin());  // the nameless supplier's line stays unmarked
    const PurchaseMakeOutcome out = PurchaseTaxStore(mainDb()).make(lines, context(7));
    ASSERT_EQ(out.codes.size(), 2) << out.why.toStdString();
    EXPECT_EQ(out.lastSerial, 8);
    // The two literals join to 260302000107: the day 26-03-02, the number 0001 and the user 07.
    // The day is that of the purchase, although the invoice is issued on 03-31.
    EXPECT_EQ(out.codes[0],
              "2603020001"
              "07");  // 갑상사's first line is the 2nd
    // The number is 0001 again because this supplier's first line falls on another day.
    EXPECT_EQ(out.codes[1],
              "2603030001"
              "07");
    const Recordset heads = mainDb().query(QStringLiteral(
        "SELECT code, taxsn, bookno, issueno, ocode, part, immd, taxtype, ccode, issuedate, blank"
        " FROM taxlist_m ORDER BY taxsn"));
    ASSERT_EQ(heads.rowCount(), 2);
    EXPECT_EQ(heads.toInt(0, 1), 7);
    EXPECT_EQ(heads.toInt(1, 1), 8);
    for (int r = 0; r < 2; ++r) {
        // These columns are bookno, issueno, part, immd and blank. Part 0 marks a purchase
        // invoice, and remove() refuses any other.
        for (int c : {2, 3, 5, 6, 10}) EXPECT_EQ(heads.toInt(r, c), 0) << r << c;
        EXPECT_EQ(heads.toInt(r, 4), 1);
        EXPECT_EQ(heads.toInt(r, 7), 1);
        EXPECT_EQ(heads.text(r, 9), "2026-03-31");
    }
    EXPECT_EQ(heads.text(0, 8), "S00001");
    const Recordset d = mainDb().query(
        QStringLiteral("SELECT seq, pname, amount, tax FROM taxlist_d WHERE code = ? ORDER BY seq"),
        {out.codes[0]});
    ASSERT_EQ(d.rowCount(), 3);
    EXPECT_EQ(d.toInt(2, 0), 3);
    EXPECT_EQ(d.toDouble(1, 2), 10000);  // the discounted line
    EXPECT_EQ(d.toDouble(1, 3), 1000);
    EXPECT_EQ(d.text(2, 1), QStringLiteral("Kim's 라면(5입)"));
    for (const char* c : {"B00000000001", "B00000000002", "B00000000003"})
        EXPECT_EQ(buyMark(c), out.codes[0]);
    EXPECT_EQ(buyMark("B00000000004"), out.codes[1]);
    // A line not handed to make() stays free, even though it was in the list.
    EXPECT_EQ(buyMark("B00000000006"), "");
    // The serial comes back as text padded to six digits, the same for all lines of one invoice.
    EXPECT_EQ(lines[0].serial, "000007");
    EXPECT_EQ(lines[3].serial, "000008");
    EXPECT_EQ(lines[3].invoiceCode, out.codes[1]);
    // the year's next serial counts purchase invoices only
    EXPECT_EQ(nextPurchaseSerial(mainDb(), 1, QStringLiteral("2026-03-31")), 9);
    // Serials start again at 1 in a new year, and each office has its own row of them, as the next
    // check shows.
    EXPECT_EQ(nextPurchaseSerial(mainDb(), 1, QStringLiteral("2027-01-31")), 1);
    EXPECT_EQ(nextPurchaseSerial(mainDb(), 2, QStringLiteral("2026-03-31")), 1);
}

TEST_F(PurchaseTaxTest, ASupplierWithoutNameStillGetsItsCode) {
    purchases();
    std::vector<PurchaseTaxLine> lines = listUnprocessedBuyLines(mainDb(), buyFilter(1));
    // Keeps only the first line, which is the nameless supplier's because of the sort order.
    lines.resize(1);
    ASSERT_EQ(lines[0].custCode, "S00003");
    const PurchaseMakeOutcome out = PurchaseTaxStore(mainDb()).make(lines, context(1));
    ASSERT_EQ(out.codes.size(), 1);
    // The supplier has to come from the line's code; a customer text made of code and name has no
    // name part here.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT ccode FROM taxlist_m")).toString(), "S00003");
}

TEST_F(PurchaseTaxTest, ALineInvoicedMeanwhileIsLeftOutAndAnInvoiceOfNoLineIsRolledBack) {
    purchases();
    std::vector<PurchaseTaxLine> lines = listUnprocessedBuyLines(mainDb(), buyFilter(1));
    lines.erase(lines.begin());
    // another PC took 갑상사's second line and 을유통's only line since the query
    mainDb().exec(QStringLiteral("UPDATE buy SET taxlistno = 'OTHER0000001' WHERE code IN (?, ?)"),
                  {QStringLiteral("B00000000002"), QStringLiteral("B00000000004")});
    // The vector still shows both taken lines as free, so make() has to go by the mark in the
    // database when it claims a line.
    const PurchaseMakeOutcome out = PurchaseTaxStore(mainDb()).make(lines, context(3));
    ASSERT_EQ(out.codes.size(), 1);
    // One line is missing from each supplier. 갑상사 keeps two and gets its invoice, while 을유통 has
    // none left and gets no invoice.
    EXPECT_EQ(out.unstamped, 2);
    // Serial 3 went to 갑상사; the 4 meant for 을유통 was not used up.
    EXPECT_EQ(out.lastSerial, 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 1);
    // seq counts only the lines written, without a gap
    const Recordset d = mainDb().query(
        QStringLiteral("SELECT seq, dealdate FROM taxlist_d WHERE code = ? ORDER BY seq"), {out.codes[0]});
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.toInt(1, 0), 2);
    EXPECT_EQ(d.text(1, 1), "2026-03-06");
    EXPECT_EQ(buyMark("B00000000002"), "OTHER0000001");
    EXPECT_EQ(buyMark("B00000000004"), "OTHER0000001");
    // Index 1 is the line the other PC took; it keeps the text of a line without an invoice.
    EXPECT_EQ(lines[1].invoiceCode, tax::unissuedText());
    // 을유통's invoice left nothing: its serial goes to the next invoice
    EXPECT_EQ(nextPurchaseSerial(mainDb(), 1, QStringLiteral("2026-03-31")), 4);
}

TEST_F(PurchaseTaxTest, DeletingFreesEveryLineOfTheInvoiceOrLeavesAllAsItWas) {
    purchases();
    std::vector<PurchaseTaxLine> lines = listUnprocessedBuyLines(mainDb(), buyFilter(1));
    const PurchaseMakeOutcome out = PurchaseTaxStore(mainDb()).make(lines, context(1));
    ASSERT_EQ(out.codes.size(), 3);
    // The codes follow the order of the list: the nameless supplier, 갑상사, then 을유통.
    const QString code = out.codes[1];  // 갑상사's three lines
    // a failing delete of the head: lines, marks and head all stay
    mainDb().exec(QStringLiteral(
        "CREATE TRIGGER keep BEFORE DELETE ON taxlist_m BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    // The trigger aborts the delete of the head. remove() reports this by returning false, and the
    // marks and detail lines must be as before, so all three changes stand or fall together.
    EXPECT_FALSE(PurchaseTaxStore(mainDb()).remove(code, false));
    EXPECT_EQ(buyMark("B00000000003"), code);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d WHERE code = ?"), {code}), 3);
    mainDb().exec(QStringLiteral("DROP TRIGGER keep"));
    EXPECT_TRUE(PurchaseTaxStore(mainDb()).remove(code, false));
    for (const char* c : {"B00000000001", "B00000000002", "B00000000003"}) EXPECT_EQ(buyMark(c), "");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d WHERE code = ?"), {code}), 0);
    // The invoices of the two other suppliers remain.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 2);
    EXPECT_EQ(buyMark("B00000000004"), out.codes[2]);
    // gone already, or not a purchase invoice: nothing changes
    EXPECT_FALSE(PurchaseTaxStore(mainDb()).remove(code, false));
    // Changing part makes this a different kind of invoice. remove() must then refuse it and leave
    // the purchase line marked.
    mainDb().exec(QStringLiteral("UPDATE taxlist_m SET part = 1 WHERE code = ?"), {out.codes[2]});
    EXPECT_FALSE(PurchaseTaxStore(mainDb()).remove(out.codes[2], false));
    EXPECT_EQ(buyMark("B00000000004"), out.codes[2]);
}
