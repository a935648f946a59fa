// The tax invoice layouts and the print driver on the recording surface: places of the header,
// the lines, the closing mark and the footer on both halves, the fold of extra lines, one
// document per invoice, the preview of the first only and without bold.
#include "TaxPrintFixture.h"

namespace {
const QString kA = QStringLiteral("A0001"), kB = QStringLiteral("B0001");
}

// Lines start at 17.7 and step by 2, so three lines take 17.7, 19.7 and 21.7 and the closing mark
// 23.7. The lower half repeats the upper one 35 lines down, which the loop over d checks.
TEST_F(TaxPrintTest, ThreeLinesOfKind1OnBothHalvesWithMarkFooterAndForm) {
    std::vector<TaxIssueRow> rows = invoice(kA, 3);
    // The other two rows add 1000 each, so this one holds 1232567. With VAT 1000 + 100 + 100 =
    // 1200 the total comes to 1235767.
    rows[0].supply = 1234567 - 2000;  // the invoice's supply 1234567
    rows[0].vat = 1000;
    run(1, rows);
    for (double d : {0.0, 35.0}) {
        SCOPED_TRACE(d);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(textAt(17.7 + 2 * i + d, 10), rows[size_t(i)].dealDate.mid(5));
        EXPECT_EQ(textAt(23.7 + d, 20), "==== 이 하 여 백 ====");
        EXPECT_EQ(textAt(28 + d, 101), "영수");
        EXPECT_EQ(textAt(28.5 + d, 5), "￦1,235,767");
        EXPECT_EQ(textAt(4.5 + d, 32), "123-45-67890");
        EXPECT_EQ(textAt(4.5 + d, 82.5), "222-33-44444");
        EXPECT_EQ(textAt(1.5 + d, 97), "003");
        EXPECT_EQ(textAt(1.5 + d, 104.5), "007");
        EXPECT_EQ(textAt(3 + d, 97), "0 0 0 0 4 2");
        EXPECT_EQ(textAt(14.7 + d, 10.1), "2026");
        EXPECT_EQ(textAt(14.7 + d, 16.5), "03");
        EXPECT_EQ(textAt(14.7 + d, 21), "31");
        // 1234567: four blank boxes, the first digit in the fifth box
        EXPECT_EQ(textAt(14.7 + d, 28), "4");
        // Eleven boxes less seven digits leave four blank, and 33 + 4 * 2.47 = 42.88.
        EXPECT_EQ(textAt(14.7 + d, 42.88), "1");
        EXPECT_EQ(textAt(14.7 + d, 33 + 10 * 2.47), "7");
        // VAT 1200: four characters ending in the ninth box
        EXPECT_EQ(textAt(14.7 + d, 62.9 + 5 * 2.47), "1");
        EXPECT_EQ(textAt(14.7 + d, 62.9 + 8 * 2.47), "0");
    }
    const TaxPlaced* reg = at(4.5, 82.5);
    ASSERT_NE(reg, nullptr);
    EXPECT_TRUE(reg->bold);
    EXPECT_EQ(reg->size, 14);
    EXPECT_GT(strokes(), 0);  // the blank form under the texts
    EXPECT_EQ(printer.docs, 1);
}

// The same rows go to the printer and then to the preview; strokes are the form's lines, expected
// only in the second. Two lines of 1000 with VAT 100 each give 2,200.
TEST_F(TaxPrintTest, Kind0PrintsNoFormOnThePrinterButInThePreviewWithoutBold) {
    run(0, invoice(kA, 2));
    EXPECT_EQ(strokes(), 0);
    EXPECT_EQ(textAt(29, 101), "영수");
    EXPECT_EQ(textAt(29, 5), "￦2,200");
    EXPECT_EQ(textAt(64, 101), "영수");
    run(0, invoice(kA, 2), true);
    EXPECT_GT(strokes(), 0);
    ASSERT_FALSE(texts.empty());
    for (const TaxPlaced& p : texts) EXPECT_FALSE(p.bold) << p.text.toStdString();
}

TEST_F(TaxPrintTest, TheLastPlaceOfAFullFormStandsForTheRest) {
    struct Case {
        int kind, lines;
        double lastLine;
        const char *item, *supply;
        // Kind 1 draws the mark on both halves and kind 2 once, hence 2 and 1; a form filled
        // exactly has no room for it.
        size_t marks;  // closing marks drawn
    };
    const Case cases[] = {{1, 5, 25.7, "콜라", "1,000", 0},
                          {1, 8, 25.7, "콜라 외3건", "4,000", 0},
                          {1, 3, 21.7, "콜라", "1,000", 2},
                          {2, 6, 27.5, "콜라 외2건", "3,000", 0},
                          {2, 2, 23.5, "콜라", "1,000", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.lines);
        run(c.kind, invoice(kA, c.lines));
        const double itemCol = c.kind == 2 ? 20 : 17, supplyCol = c.kind == 2 ? 69 : 78;
        EXPECT_EQ(all("==== 이 하 여 백 ====").size(), c.marks);
        EXPECT_EQ(textAt(c.lastLine, itemCol), QString::fromUtf8(c.item));
        EXPECT_EQ(textAt(c.lastLine, supplyCol), QString::fromUtf8(c.supply));
        // a full form: nothing below its last place
        if (c.marks == 0) EXPECT_EQ(at(c.lastLine + 2, itemCol), nullptr);
    }
    // the folded line has no unit and no unit price
    run(1, invoice(kA, 8));
    EXPECT_EQ(textAt(25.7, 48), "");
    EXPECT_EQ(textAt(25.7, 62), "");
    // The quantity is summed like the supply: four folded lines of 1.
    EXPECT_EQ(textAt(25.7, 52), "4");
}

// Rows are split by invoice code. Counting the unticked row would raise the second total to
// 13,200, so 5,500 shows that it stays out of the sum as well as off the form.
TEST_F(TaxPrintTest, EachInvoiceIsADocumentAndThePreviewShowsTheFirst) {
    std::vector<TaxIssueRow> rows = invoice(kA, 2);
    TaxIssueRow other = item(kB, 0, 5000, QStringLiteral("생수"));
    rows.push_back(other);
    TaxIssueRow unticked = item(kB, 1, 7000, QStringLiteral("주스"));
    unticked.ticked = false;
    rows.push_back(unticked);
    run(1, rows);
    EXPECT_EQ(printer.docs, 2);
    EXPECT_EQ(all("생수").size(), 2u);
    EXPECT_TRUE(all("주스").empty());
    EXPECT_EQ(all("￦5,500").size(), 2u);
    run(1, rows, true);
    EXPECT_TRUE(all("생수").empty());
    EXPECT_EQ(all("￦2,200").size(), 2u);
}

// A count of 1 where a full print gives 2 shows that the lower half is left out. The phones
// setting is on, and still only the customer's numbers are drawn.
TEST_F(TaxPrintTest, UpperHalfOnlyDrawsEachItemOnceAndTheSupplierPhoneNotAtAll) {
    s.set.upperOnly = true;
    s.set.phones = true;
    s.seal = QImage(10, 10, QImage::Format_RGB32);
    run(1, invoice(kA, 1));
    EXPECT_EQ(all("222-33-44444").size(), 1u);
    EXPECT_EQ(textAt(1.2, 11), "[수신T:051-1 F:051-2]");
    EXPECT_TRUE(all("[송신T:02-1 F:02-2]").empty());
    EXPECT_EQ(pictures(), 1);
}

// Kind 2 has a grid of its own: lines start at 21.5 and step by 2, so the mark after two lines is
// at 25.5, and the issue date is one text of six digits.
TEST_F(TaxPrintTest, TheDotFormOnceWithItsOwnPlaces) {
    s.set.phones = true;
    run(2, invoice(kA, 2));
    EXPECT_EQ(textAt(21.5, 14.2), "03-01");
    EXPECT_EQ(textAt(25.5, 20), "==== 이 하 여 백 ====");
    EXPECT_EQ(textAt(8.4, 67), "222-33-44444");
    EXPECT_EQ(textAt(18.5, 13.3), "260331");
    EXPECT_EQ(textAt(18.5, 23), "6");  // ten boxes less the four digits of 2000
    EXPECT_EQ(textAt(30, 96), "영수");
    EXPECT_EQ(textAt(30.5, 15), "￦2,200");
    EXPECT_EQ(textAt(2, 15), "[송신T:02-1 F:02-2]");
    EXPECT_EQ(all("222-33-44444").size(), 1u);
    EXPECT_EQ(strokes(), 0);
}

// The stored invoice has recved 0, which gives 청구, while the setting says 영수; they differ so that
// the word shows its source. An invoice code without a stored row falls back to the setting.
TEST_F(TaxPrintTest, AReprintTakesTheStoredReceiptWord) {
    // The code must equal kA, or the first run would find no stored invoice.
    mainDb().exec(
        QStringLiteral("INSERT INTO taxlist_m (code, ocode, ccode, issuedate, recved, part)"
                       " VALUES ('A0001', 1, 'C00002', '2026-03-31', 0, 1)"));
    s.issuedView = true;
    s.set.receiptWord = QStringLiteral("영수");
    run(0, invoice(kA, 1));
    EXPECT_EQ(textAt(29, 101), "청구");
    run(0, invoice(kB, 1));  // no stored invoice
    EXPECT_EQ(textAt(29, 101), "영수");
}

// Characters are right-aligned in the given number of boxes: three in eleven boxes start at 33 + 8
// * 2.47 = 52.76, seven at 23.4 + 4 * 2.47 = 33.28.
TEST(TaxPrintPieces, DigitColumnsDealDatesAndRemarks) {
    const std::vector<double> c = taxDigitColumns(QStringLiteral("-50"), 11, 33);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0], 33 + 8 * 2.47, 1e-9);  // the minus sign in a box of its own
    EXPECT_NEAR(taxDigitColumns(QStringLiteral("1234567"), 11, 23.4)[0], 33.28, 1e-9);
    struct D {
        const char* date;
        int mode;
        const char* out;
    };
    // Mode 1 gives month and day, mode 2 the month and mode 0 nothing; a date without a day gives
    // the month in mode 1 too.
    for (const D& d : {D{"2010-03-15", 1, "03-15"}, D{"2010-03-15", 2, "03월"}, D{"2010-03", 1, "03월"},
                       D{"2010-03", 2, "03월"}, D{"2010-03-15", 0, ""}})
        EXPECT_EQ(taxDealDateText(QString::fromUtf8(d.date), d.mode), QString::fromUtf8(d.out))
            << d.date << d.mode;
    // Only the first two lines of this remark are kept; C is dropped.
    EXPECT_EQ(taxRemarkPieces(QStringLiteral("A\r\nB\r\nC")), (QStringList{"A", "B"}));
}
