// Making invoices from ticked rows: grouping into invoices, numbers, heads, lines and marks, and
// a making that stops without leaving half an invoice.
#include "TaxFixture.h"
#include "taxinvoice/TaxInvoiceStore.h"

namespace {
using tax::Grouping;

// Fields not set here keep their TaxMakeContext defaults, so a test changes only what it is about.
// The user code 07 comes back as the last two digits of each invoice code, as in 260301000107.
TaxMakeContext context(Grouping g, int way = 1) {
    TaxMakeContext c;
    c.way = way;
    c.grouping = g;
    // Deliberately later than the deal dates: the codes made below start with 260301, which shows
    // that their day is not taken from the issue date.
    c.issueDate = QStringLiteral("2026-03-31");
    c.periodTo = QStringLiteral("2026-03-31");
    c.userCode = QStringLiteral("07");
    return c;
}

// Works on its own copy and returns it. Callers keep the result in a named vector because make()
// writes the invoice code, the numbers and the issue date back into the rows.
std::vector<TaxIssueRow> ticked(std::vector<TaxIssueRow> rows) {
    for (TaxIssueRow& r : rows) r.ticked = true;
    return rows;
}

// "code: seq1,seq2" of every invoice, in code order.
QStringList invoices() {
    // The LEFT JOIN keeps a head that has no detail lines, so a half-written invoice would show up
    // as "0 lines" instead of dropping out of the list.
    const Recordset rs = mainDb().query(QStringLiteral(
        "SELECT m.code, m.taxsn, m.bookno, m.issueno, m.taxtype, m.ccode, m.bigo, COUNT(d.seq),"
        " SUM(d.amount), SUM(d.tax) FROM taxlist_m m LEFT JOIN taxlist_d d ON d.code = m.code"
        " GROUP BY m.code ORDER BY m.code"));
    QStringList out;
    // One multi-argument arg() call takes nine strings at most, so the tax, the tenth value, is
    // filled in by a second call. Amounts are formatted with six significant digits: 12500 stays
    // "12500", but 1000000 would read "1e+06".
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QStringLiteral("%1 #%2/%3/%4 t%5 %6 [%7] %8 lines %9/%10")
                   .arg(rs.text(i, 0), rs.text(i, 1), rs.text(i, 2), rs.text(i, 3), rs.text(i, 4),
                        rs.text(i, 5), rs.text(i, 6), rs.text(i, 7), QString::number(rs.toDouble(i, 8)))
                   .arg(rs.toDouble(i, 9));
    return out;
}
}  // namespace

// Three customers give four rows, because the exempt and the taxed lines of C00001 are kept apart:
// one invoice of class t0 over 2000 and one of class t1 over 12500 plus 1250 tax.
TEST_F(TaxTest, PerCustomerEveryRowIsAnInvoiceAndMarksItsLinesZeroTotalsToo) {
    march();
    std::vector<TaxIssueRow> rows =
        ticked(listUnissuedTaxLines(mainDb(), marchFilter(Grouping::PerCustomer)));
    // The outcome carries the codes in the order made, and the rows themselves are updated too;
    // the checks below read both.
    const TaxMakeOutcome out = TaxInvoiceStore(mainDb()).make(rows, context(Grouping::PerCustomer));
    ASSERT_TRUE(out.ok) << out.why.toStdString();
    EXPECT_EQ(out.codes.size(), 4);
    // codes from each row's deal date (a month: its first day), numbers one after another
    EXPECT_EQ(invoices(), (QStringList{
                              "260301000107 #1/1/1 t0 C00001 [] 1 lines 2000/0",
                              "260301000207 #2/1/2 t1 C00001 [] 1 lines 12500/1250",
                              "260301000307 #3/1/3 t1 C00002 [] 1 lines 2727/273",
                              "260301000407 #4/1/4 t1 C00003 [] 1 lines 6000/600",
                          }));
    EXPECT_EQ(markOf(QStringLiteral("260306000107")), QStringLiteral("260301000207"));  // total 0, taxed
    // The exempt line of the same customer carries the code of the t0 invoice, so marking goes by
    // tax class as well as by customer.
    EXPECT_EQ(markOf(QStringLiteral("260310000107")), QStringLiteral("260301000107"));
    EXPECT_EQ(markOf(QStringLiteral("260312000107")), QString());  // provisional sale
    EXPECT_EQ(markOf(QStringLiteral("260317000107")), QString());  // another office
    // The second row gets the second code made, so a caller can go from a listed row to its
    // invoice without querying again.
    EXPECT_EQ(rows[1].invoiceCode, QStringLiteral("260301000207"));
    // Serial, book and issue are padded to six, three and three digits: 000002, 001 and 002
    // joined.
    EXPECT_EQ(rows[1].serial + rows[1].book + rows[1].issue, QStringLiteral("000002001002"));
    EXPECT_EQ(rows[1].issueDate, QStringLiteral("2026-03-31"));
    // nothing of the office left to issue
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno = '' AND ocode = 1 AND gatype <> 2")),
        0);
}

// Five lines of one customer show the limit per invoice: way 1 puts all five on one, way 4 starts
// a new invoice after the third, giving 3 and 2.
TEST_F(TaxTest, PerLineRowsOfOneCustomerShareAnInvoiceTheRelayTakesThreeLines) {
    // The quantity equals the line's place in the list, 1 to 5, so that a stored detail line can
    // be recognised by its quantity alone.
    for (int i = 1; i <= 5; ++i)
        line({QStringLiteral("2603040%1007").arg(i), "2026-03-04", "C00001", "P00001", double(i), 1000});
    // Both ways run on the same sale lines, so the first turn has to free them again before the
    // second can list them.
    for (int way : {1, 4}) {
        std::vector<TaxIssueRow> rows =
            ticked(listUnissuedTaxLines(mainDb(), marchFilter(Grouping::PerLine)));
        // In the second turn this also proves that remove() gave back all five lines.
        ASSERT_EQ(rows.size(), 5u);
        const TaxMakeOutcome out = TaxInvoiceStore(mainDb()).make(rows, context(Grouping::PerLine, way));
        ASSERT_TRUE(out.ok);
        QStringList sizes;
        for (const QString& code : out.codes)
            sizes << QString::number(
                count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d WHERE code = ?"), {code}));
        EXPECT_EQ(sizes, way == 1 ? QStringList{"5"} : (QStringList{"3", "2"})) << way;
        // lines numbered from 1 in list order
        const Recordset seq = mainDb().query(
            QStringLiteral("SELECT seq, qnt FROM taxlist_d WHERE code = ? ORDER BY seq"), {out.codes.last()});
        EXPECT_EQ(seq.toInt(0, 0), 1);
        EXPECT_EQ(seq.toDouble(seq.rowCount() - 1, 1), 5);
        // Without this the lines would stay marked and the next turn would list none of them.
        for (const QString& code : out.codes) TaxInvoiceStore(mainDb()).remove(code);
    }
}

// Only the first invoice uses the typed numbers, 50/3/7. The second continues from what is now
// stored: serial 51, still book 3, issue 8.
TEST_F(TaxTest, ManualNumbersTakeTheBoxesFirstThenTheYearsNext) {
    march();
    std::vector<TaxIssueRow> rows =
        ticked(listUnissuedTaxLines(mainDb(), marchFilter(Grouping::PerCustomer)));
    // Two rows are enough: one for the typed numbers and one for those that follow.
    rows.resize(2);
    TaxMakeContext c = context(Grouping::PerCustomer);
    c.autoNumbers = false;
    // The order is serial, book, issue, as the padded text 000050 003 007 below shows.
    c.typed = TaxNumbers{50, 3, 7};
    const TaxMakeOutcome out = TaxInvoiceStore(mainDb()).make(rows, c);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(rows[0].serial + rows[0].book + rows[0].issue, QStringLiteral("000050003007"));
    EXPECT_EQ(rows[1].serial + rows[1].book + rows[1].issue, QStringLiteral("000051003008"));
}

// Edited cells and context choices meet in one making; the joined string of each invoice shows
// which of them reached the head and which the detail line.
TEST_F(TaxTest, TheHeadTakesTheSiteRemarkTheReceiptAndTheCardAndTheEditedCells) {
    march();
    TaxIssueFilter f = marchFilter(Grouping::PerCustomer);
    // Splitting by site turns the single row of C00003 into two, so five invoices are expected
    // instead of four.
    f.bySite = true;
    std::vector<TaxIssueRow> rows = ticked(listUnissuedTaxLines(mainDb(), f));
    for (TaxIssueRow& r : rows) {
        // A row without a site gets a remark that must not reach its head; that is why the first
        // three invoices show empty brackets. The site rows keep their edited text.
        r.remark = r.siteCode != 0 ? r.remark + QStringLiteral(" 2공구") : QStringLiteral("무시됨");
        r.item = QStringLiteral("물품대");
    }
    TaxMakeContext c = context(Grouping::PerCustomer);
    c.receipt = false;
    c.card = true;
    // The listed supply and tax together become the new supply, and VAT is added on that: 12500 +
    // 1250 = 13750, with 1375 tax. The exempt 2000 becomes 2000 with 200 tax.
    c.vatKind = VatRecalcKind::Separate;
    c.vatRounding = 1;
    ASSERT_TRUE(TaxInvoiceStore(mainDb()).make(rows, c).ok);
    // Each invoice here has a single detail line, so the join returns one row per invoice. The
    // "01" in the expected strings is recved 0 followed by iscard 1.
    const Recordset rs = mainDb().query(
        QStringLiteral("SELECT m.ccode, m.bigo, m.recved, m.iscard, m.taxtype, d.pname, d.amount, d.tax"
                       " FROM taxlist_m m JOIN taxlist_d d ON d.code = m.code ORDER BY m.code"));
    QStringList got;
    for (int i = 0; i < rs.rowCount(); ++i)
        got << QStringLiteral("%1 [%2] %3%4 t%5 %6 %7/%8")
                   .arg(rs.text(i, 0), rs.text(i, 1), rs.text(i, 2), rs.text(i, 3), rs.text(i, 4),
                        rs.text(i, 5), QString::number(rs.toDouble(i, 6)),
                        QString::number(rs.toDouble(i, 7)));
    // with VAT on top an exempt row gets VAT and its invoice is taxed
    EXPECT_EQ(got,
              (QStringList{"C00001 [] 01 t1 물품대 2000/200", "C00001 [] 01 t1 물품대 13750/1375",
                           "C00002 [] 01 t1 물품대 3000/300", "C00003 [강남현장 2공구] 01 t1 물품대 2200/220",
                           "C00003 [분당현장 2공구] 01 t1 물품대 4400/440"}));
    // the marking keeps the class as listed: the exempt row marked the exempt line
    EXPECT_EQ(markOf(QStringLiteral("260310000107")), rows[0].invoiceCode);
}

// The two lines share customer and price but differ in product code, which alone keeps them in
// separate rows.
TEST_F(TaxTest, PerProductMarksOnlyItsOwnProductAmongEqualNames) {
    line({"260320000107", "2026-03-20", "C00002", "P00002", 2, 500});
    line({"260321000107", "2026-03-21", "C00002", "P00003", 3, 500});
    std::vector<TaxIssueRow> rows = ticked(listUnissuedTaxLines(mainDb(), marchFilter(Grouping::PerProduct)));
    ASSERT_EQ(rows.size(), 2u);
    // by name, 규격 and price alone the first row would take both lines, the second none
    const TaxMakeOutcome out = TaxInvoiceStore(mainDb()).make(rows, context(Grouping::PerProduct));
    ASSERT_TRUE(out.ok) << out.why.toStdString();
    ASSERT_EQ(out.codes.size(), 1);  // one customer: both rows on one invoice
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d WHERE code = ?"), {out.codes[0]}), 2);
    // Both lines must be marked: had the first row taken both, the second would have found no line
    // left to cover.
    EXPECT_EQ(markOf(QStringLiteral("260320000107")), out.codes[0]);
    EXPECT_EQ(markOf(QStringLiteral("260321000107")), out.codes[0]);
}

// Invoices finished before the stop remain stored, and only the failing one is undone as a whole.
// Taking back the earlier ones is left to the caller, who gets their codes in the outcome.
TEST_F(TaxTest, ALineCoveredMeanwhileStopsTheMakingAndLeavesNothingOfThatInvoice) {
    march();
    std::vector<TaxIssueRow> rows =
        ticked(listUnissuedTaxLines(mainDb(), marchFilter(Grouping::PerCustomer)));
    // another PC covers a line of the third row, and a line is entered after the list was read
    mainDb().exec(QStringLiteral("UPDATE sale SET taxlistno = 'X' WHERE code = '260311000107'"));
    line({"260325000107", "2026-03-25", "C00001", "P00001", 1, 1000});
    const TaxMakeOutcome out = TaxInvoiceStore(mainDb()).make(rows, context(Grouping::PerCustomer));
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.why, taxNumberingFailedText());
    // The third row fails and the fourth is not made either, so only the first two codes are
    // returned.
    EXPECT_EQ(out.codes.size(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 2);
    // Heads and details are counted separately, since a leftover of the third invoice could sit in
    // either table.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")), 2);
    EXPECT_EQ(markOf(QStringLiteral("260325000107")), QString());  // not listed, not marked
    // The row that failed must not keep a code for an invoice that does not exist.
    EXPECT_EQ(rows[2].invoiceCode, tax::unissuedText());
    // the flow takes the run back: every line free again
    for (const QString& code : out.codes) EXPECT_TRUE(TaxInvoiceStore(mainDb()).remove(code).deleted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")) +
                  count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")),
              0);
    // The mark 'X' was set by the other PC and belongs to no invoice of this run, so it may stay
    // and is left out of the count.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno NOT IN ('', 'X')")), 0);
}

// The reason begins with the label of the offending column, unlike the general numbering message
// of a line covered meanwhile.
TEST_F(TaxTest, ANumberThatCannotBeStoredRefusesTheMaking) {
    march();
    std::vector<TaxIssueRow> rows =
        ticked(listUnissuedTaxLines(mainDb(), marchFilter(Grouping::PerCustomer)));
    // The first row is the one spoiled, so no earlier invoice can be stored and the count of heads
    // below has to be 0.
    rows[0].supply = std::numeric_limits<double>::infinity();
    const TaxMakeOutcome out = TaxInvoiceStore(mainDb()).make(rows, context(Grouping::PerCustomer));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.why.startsWith(QStringLiteral("[공급가액]"))) << out.why.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 0);
}
