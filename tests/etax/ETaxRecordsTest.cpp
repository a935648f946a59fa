// What each way sends of one invoice: the bill_publish row of the maker's service and the
// EBillRecord of the relay, field by field, with the VAT recomputation the invoice stores.
#include "taxinvoice/ETaxFixture.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/sending/MakersServiceSending.h"
#include "taxinvoice/sending/RelaySending.h"

namespace {
// Two lines of C00002 made into one invoice with the VAT "included" recomputation: 10,000 +
// 500 VAT becomes 9,545 + 955; 2,500 + 250 stays.
struct Made {
    // The list as it is after making, so the rows also carry the book and serial that the tests
    // read.
    std::vector<TaxIssueRow> rows;
    // Positions in rows of the lines in the invoice, in list order. They hold only while rows is
    // neither sorted nor shortened.
    std::vector<size_t> invoice;
};

// Stores two sales lines, lists them, ticks what can be selected and makes the invoice from it.
Made makeTwoLines(VatRecalcKind kind) {
    // 10 x 1,000 with 500 VAT is 10,500 in all. Taken as a sum that includes VAT, an eleventh of
    // it is 954.5, rounded to 955, which leaves 9,545. The second line, 2,500 + 250, already has
    // that ratio: 2,750 / 11 = 250.
    TaxTest::line({"260302000107", "2026-03-02", "C00002", "P00001", 10, 1000, 500});
    TaxTest::line({"260305000107", "2026-03-05", "C00002", "P00002", 5, 500});
    Made m;
    m.rows = listUnissuedTaxLines(mainDb(), TaxTest::marchFilter(tax::Grouping::PerLine));
    for (size_t i = 0; i < m.rows.size(); ++i)
        if (m.rows[i].selectable()) {
            m.rows[i].ticked = true;
            m.invoice.push_back(i);
        }
    TaxMakeContext c;
    c.grouping = tax::Grouping::PerLine;
    // The tests expect this date in year, month and day of the one way and as 20260331 in the
    // other.
    c.issueDate = c.periodTo = QStringLiteral("2026-03-31");
    c.vatKind = kind;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(TaxInvoiceStore(mainDb()).make(m.rows, c).ok);
    return m;
}
}  // namespace

TEST_F(ETaxTest, TheBillPublishRowCarriesTheStoredAmountsFieldByField) {
    Made m = makeTwoLines(VatRecalcKind::Included);
    // Stops here if the listing gave another number of lines, as invoice[0] and invoice[1] are
    // read next.
    ASSERT_EQ(m.invoice.size(), 2u);
    TaxIssueRow& first = m.rows[m.invoice[0]];
    // Changed after making, to show the name being split: the part before the parenthesis goes to
    // item_1, the inner part to standard_1.
    first.item = QStringLiteral("아주긴상품이름입니다열한자(규격이름)");
    // With no day in the date, month_2 is still 03 and day_2 is sent empty.
    m.rows[m.invoice[1]].dealDate = QStringLiteral("2026-03");  // the summary layout's month
    ETaxRunSettings s = settings();
    const std::vector<ETaxLine> lines = invoiceLines(mainDb(), m.rows, m.invoice, false);
    const BillPublishFields f =
        billPublishFields(readOffice(mainDb(), 1), readCustomer(mainDb(), "C00002"), first, lines, true, s);
    // The expected book and serial are copied from this row, so if they were empty the comparison
    // would pass without proving anything.
    ASSERT_FALSE(first.book.isEmpty());
    ASSERT_FALSE(first.serial.isEmpty());
    // The totals are sums of the recomputed lines: 9545 + 2500 = 12045 and 955 + 250 = 1205,
    // together 13250. The unit price stays 1000, although 10 x 1000 is no longer the line's
    // supply. The unused third line is sent as empty fields and not left out.
    const BillPublishFields expected{
        {"from_companynum", "220-81-62517"},
        {"volume", first.book},
        {"pageName", first.issue},
        {"serialNum", first.serial},
        {"companyNum", "120-81-47521"},
        {"companyName", "다라마트"},
        {"chiefName", "이대표"},
        {"companyAddr", "부산시 2층"},
        {"opt_1", "소매"},
        {"opt_2", "식품"},
        {"year", "2026"},
        {"month", "03"},
        {"day", "31"},
        {"blankNum", "6"},
        {"offerPrice", "12045"},
        {"billPrice", "1205"},
        {"month_1", "03"},
        {"day_1", "02"},
        {"item_1", "아주긴상품이름입니다열한자"},
        {"standard_1", "규격이름"},
        {"cnt_1", "10"},
        {"unitPrice_1", "1000"},
        {"offerPrice_1", "9545"},
        {"billPrice_1", "955"},
        {"month_2", "03"},
        {"day_2", ""},
        {"item_2", m.rows[m.invoice[1]].item},
        {"standard_2", ""},
        {"cnt_2", "5"},
        {"unitPrice_2", "500"},
        {"offerPrice_2", "2500"},
        {"billPrice_2", "250"},
        {"month_3", ""},
        {"day_3", ""},
        {"item_3", ""},
        {"standard_3", ""},
        {"cnt_3", ""},
        {"unitPrice_3", ""},
        {"offerPrice_3", ""},
        {"billPrice_3", ""},
        {"totalPrice", "13250"},
        {"irecved", "1"},
        {"receive_mail", "buy@shop.kr"},
    };
    // The loop reads both lists by the same index, so their sizes must agree first. The order of
    // the fields is part of the test.
    ASSERT_EQ(f.size(), expected.size());
    for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].first, expected[i].first);
        EXPECT_EQ(f[i].second, expected[i].second) << f[i].first.toStdString();
    }
    // the book and serial settings off send them empty; a claim sends 0
    s.printBookNo = s.printSerial = false;
    const BillPublishFields g =
        billPublishFields(readOffice(mainDb(), 1), readCustomer(mainDb(), "C00002"), first, lines, false, s);
    // The numbers are places in the expected list above: 1 volume, 2 pageName, 3 serialNum, 41
    // irecved. A field added or moved there shifts them.
    EXPECT_EQ(g[1].second, "");
    EXPECT_EQ(g[2].second, "");
    EXPECT_EQ(g[3].second, "");
    EXPECT_EQ(g[41].second, "0");
    EXPECT_TRUE(billPublishInsert(g).contains(",0,'"));  // irecved bare
}

// blankNum is 11 less the length of the supply as text. A minus sign takes a place as well: -5000
// has 5 characters and leaves 6, while 99999999999 fills all 11 and leaves 0.
TEST_F(ETaxTest, BlankNumCountsTheEmptyPlacesOfAnElevenDigitSupply) {
    const struct {
        double supply;
        const char *text, *blank;
    } cases[] = {
        {0, "0", "10"}, {1234567, "1234567", "4"}, {-5000, "-5000", "6"}, {99999999999, "99999999999", "0"}};
    for (const auto& c : cases) {
        ETaxLine l;
        l.supply = c.supply;
        TaxIssueRow first = row("C00001");
        first.issueDate = QStringLiteral("2026-03-31");
        // Empty office and customer records are enough, as only places 13 (blankNum) and 14
        // (offerPrice) are read.
        const BillPublishFields f = billPublishFields({}, {}, first, {l}, true, settings());
        EXPECT_EQ(f[14].second, c.text);
        EXPECT_EQ(f[13].second, c.blank) << c.text;
    }
}

TEST_F(ETaxTest, TheRelayRecordCarriesTheStoredAmountsFieldByField) {
    Made m = makeTwoLines(VatRecalcKind::Included);
    // The relay record gets a full date even for a month: 20260331 is expected, which is here both
    // the issue date and the last day of March.
    m.rows[m.invoice[1]].dealDate = QStringLiteral("2026-03");
    // Set on the last line alone, and expected as the remark of the whole invoice.
    m.rows[m.invoice[1]].remark = QStringLiteral("마지막 줄 비고");
    ETaxRunSettings s = settings();
    // The spaces must be gone in the record, where recipientSubRegNo is expected as 0002.
    s.subOffice = QStringLiteral(" 0002 ");
    const EBillRecord b = makeEBillRecord(QStringLiteral("ZIRI-CODE"), readOffice(mainDb(), 1),
                                          readCustomer(mainDb(), "C00002"), m.rows, m.invoice,
                                          invoiceLines(mainDb(), m.rows, m.invoice, false), true, s);
    const std::pair<QString, QString> texts[] = {
        {b.pubCode, "ZIRI-CODE"},
        {b.issueDate, "20260331"},
        {b.typeCode, "0101"},
        {b.purposeCode, "01"},
        {b.remark, "마지막 줄 비고"},
        {b.supplierRegNo, "2208162517"},
        {b.supplierName, "본점"},
        {b.supplierCeo, "홍길동"},
        {b.supplierType, "도소매"},
        {b.supplierItem, "음료"},
        {b.supplierAddr, "서울시 강남구 1층"},
        {b.supplierCharge, "김담당"},
        {b.supplierPhone, "010-1111-2222"},
        {b.supplierEmail, "sup@zorim.kr"},
        {b.supplierSubRegNo, "0001"},
        {b.recipientRegNo, "1208147521"},
        {b.recipientName, "다라마트"},
        {b.recipientCeo, "이대표"},
        {b.recipientType, "소매"},
        {b.recipientItem, "식품"},
        {b.recipientAddr, "부산시 2층"},
        {b.recipientSubRegNo, "0002"},
        {b.recipientCharge, "박담당"},
        {b.recipientPhone, "010-3333-4444"},
        {b.recipientEmail, "tax@shop.kr"},
        {b.lineDate[0], "20260302"},
        {b.lineDate[1], "20260331"},
        {b.lineName[0], m.rows[m.invoice[0]].item},
        {b.lineName[1], m.rows[m.invoice[1]].item},
        {b.lineName[2], ""},
    };
    for (const auto& [got, want] : texts) EXPECT_EQ(got, want);
    EXPECT_TRUE(b.sms);
    // the lines add up to the totals: the recomputed amounts, not the listed cells
    const std::pair<double, double> numbers[] = {
        {b.supplyTotal, 12045}, {b.taxTotal, 1205},      {b.grandTotal, 13250}, {b.lineQnt[0], 10},
        {b.linePrice[0], 1000}, {b.lineSupply[0], 9545}, {b.lineTax[0], 955},   {b.lineQnt[1], 5},
        {b.linePrice[1], 500},  {b.lineSupply[1], 2500}, {b.lineTax[1], 250},   {b.lineSupply[2], 0},
    };
    // The amounts are whole numbers, which a double holds exactly, so comparing with == is sound.
    for (const auto& [got, want] : numbers) EXPECT_EQ(got, want);
    // 9545 + 2500 = 12045; the amounts before the recomputation would give 12500.
    EXPECT_EQ(b.lineSupply[0] + b.lineSupply[1], b.supplyTotal);
    EXPECT_EQ(b.lineTax[0] + b.lineTax[1], b.taxTotal);
}

// With VAT the type is 0101; without it, 0102 if the run is set to zero rate and 0301 if not. The
// purpose is 01 for a receipt and 02 for a claim, and sms is taken over from the settings.
TEST_F(ETaxTest, TheRelayTypePurposeAndSmsFollowTheRunsSettings) {
    const struct {
        double vat;
        bool zeroRate, receipt, sms;
        const char *type, *purpose;
    } cases[] = {{100, false, true, true, "0101", "01"},
                 {0, false, true, true, "0301", "01"},
                 {0, true, false, false, "0102", "02"},
                 {100, false, false, true, "0101", "02"}};
    for (const auto& c : cases) {
        std::vector<TaxIssueRow> rows = list({row("C00001", "콜라", 1, c.vat)});
        // No invoice is made of these rows, so the issue date is filled in by hand.
        rows[0].issueDate = QStringLiteral("2026-03-31");
        ETaxRunSettings s = settings();
        s.zeroRate = c.zeroRate;
        s.sms = c.sms;
        // The list {0} makes the single row the whole invoice, which is why taxTotal must equal
        // that row's VAT.
        const EBillRecord b =
            makeEBillRecord("P", readOffice(mainDb(), 1), readCustomer(mainDb(), "C00001"), rows, {0},
                            invoiceLines(mainDb(), rows, {0}, true), c.receipt, s);
        EXPECT_EQ(b.typeCode, c.type);
        EXPECT_EQ(b.purposeCode, c.purpose);
        EXPECT_EQ(b.sms, c.sms);
        EXPECT_EQ(b.taxTotal, c.vat);
    }
}
