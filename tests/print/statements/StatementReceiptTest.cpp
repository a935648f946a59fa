// The receipt-roll statements on the recording surface, against their position tables: header
// rows, one- and two-row lines with and without prices and amounts, figures wider than their
// field, the footers' totals, balances and receipts, bold only on the printer, no page break.
#include <QRegularExpression>

#include "LayoutFixture.h"
#include "common/KoreanText.h"
#include "common/Settings.h"
#include "print/statements/StatementReceipt.h"
#include "print/statements/StatementSettings.h"

namespace {
// Tests here drive the roll kinds 9 and 13 through run(), or call the bands directly for the
// footers, and then read rows back from texts. Balances start switched off. The choice of one or
// two rows for a line is a stored setting and not part of s, so tests that depend on it call
// twoRows() before printing.
struct ReceiptTest : LayoutTest {
    void SetUp() override {
        LayoutTest::SetUp();
        s.printBalance = 0;
        s.set.printSerial = 1;
    }
    static void twoRows(bool on) {
        saveSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_2줄인쇄"),
                    on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The texts of a line, left to right.
    QStringList lineTexts(double line) const {
        // The matches are sorted by column because the order in which texts were recorded need not
        // be their order on paper. Padding is kept, so comparing a row also checks the width of
        // each field.
        std::vector<Placed> v;
        for (const Placed& p : texts)
            if (std::abs(p.line - line) < 0.01) v.push_back(p);
        std::sort(v.begin(), v.end(), [](const Placed& a, const Placed& b) { return a.col < b.col; });
        QStringList out;
        for (const Placed& p : v) out << p.text;
        return out;
    }
    // The first match on any line is returned, so a text that occurs on several rows needs a
    // lookup by line instead.
    const Placed* find(const QString& trimmed) const {
        for (const Placed& p : texts)
            if (p.text.trimmed() == trimmed) return &p;
        return nullptr;
    }
};
}  // namespace

TEST_F(ReceiptTest, HeaderRowsOfBothKindsAndBoldOnlyOnThePrinter) {
    s.receiptBold = true;
    const struct {
        int kind;
        double line, col;
        const char* text;
        int size;
        bool bold;  // on the printer
    } cases[] = {
        {9, 1, 14, "거래명세표", 14, true},
        {9, 3, 1, "*상    호: 공급회사", 9, true},
        {9, 4, 1, "*주    소: 서울", 9, true},
        {9, 5, 1, "           종로", 9, true},
        {9, 6, 1, "*등록번호: 111-22-33333", 9, true},
        {9, 7, 1, "*대 표 자: 김대표", 9, true},
        {9, 8, 1, "*전화번호: 02-111-2222", 9, true},
        {9, 10, 1, "*거 래 처: 다라마트", 12, true},
        {9, 12, 1, "*거래일자: 2026.03.01  *거래번호: 0001-07", 9, true},
        {9, 13, 1, "------------------------------------------", 9, true},
        {9, 14, 1, "상품명          수량     단가     금액", 9, true},
        {13, 1, 14, "계 산 서", 14, true},
        {13, 3, 1, "        다라마트         귀하", 12, true},
        {13, 5, 1, "일자 : 2026.03.01", 9, false},
        {13, 6, 1, "상호 : 공급회사", 9, true},
        {13, 7, 1, "TEL  : 02-111-2222", 9, true},
        {13, 9, 1, "  품 명         수량     단가     금액", 9, false},
        {13, 10, 1, "------------------------------------------", 9, true},
    };
    for (bool preview : {false, true}) {
        // No case has kind -1, so the first case of each pass prints afresh with that pass's
        // preview flag.
        int kind = -1;
        for (const auto& c : cases) {
            // A kind is printed once for its whole group of cases, so the table has to stay
            // grouped by kind.
            if (c.kind != kind) run(kind = c.kind, {item(0)}, preview);
            const Placed* p = at(c.line, c.col);
            ASSERT_NE(p, nullptr) << c.kind << " " << c.line;
            EXPECT_EQ(p->text, QString::fromUtf8(c.text)) << c.kind << " " << c.line;
            EXPECT_DOUBLE_EQ(p->size, c.size) << c.kind << " " << c.line;
            // The table gives the weight on the printer; in the preview the same rows must come
            // out plain.
            EXPECT_EQ(p->bold, c.bold && !preview) << c.kind << " " << c.line << " preview " << preview;
        }
    }
    // without the setting only the titles are bold
    s.receiptBold = false;
    run(9, {item(0)});
    for (const Placed& p : texts) EXPECT_EQ(p.bold, p.line == 1) << p.text.toStdString();
}

TEST_F(ReceiptTest, LinesOfOneAndTwoRowsWithAndWithoutPriceAndAmount) {
    const struct {
        int kind;
        bool two;
        int price, amount;
        double line;  // of the figures
        std::vector<const char*> texts;
    } cases[] = {
        {9, false, 1, 1, 16, {"콜라          ", "    1", "     1,000", "     1,100"}},
        {9, false, 0, 1, 16, {"콜라          ", "    1", "     1,100"}},
        {9, false, 1, 0, 16, {"콜라          ", "    1", "     1,000"}},
        {9, true, 1, 1, 17, {"    1", "     1,000", "     1,100"}},
        {13, false, 1, 1, 11, {"콜라          ", "    1", "     1,000", "     1,100"}},
        {13, true, 1, 1, 12, {"              ", "    1", "     1,000", "     1,100"}},
    };
    // One-row lines start at 16 for kind 9 and 11 for kind 13. With two rows the figures move one
    // down, and kind 13 still puts a blank 14-byte lead before them while kind 9 leaves it out.
    for (const auto& c : cases) {
        twoRows(c.two);
        s.set.printPrice = c.price;
        s.set.printAmount = c.amount;
        // The second item is there to show how far a line advances. With two rows in kind 9, the
        // first item has its name on 16 and figures on 17, and the second has its figures on 19.
        run(c.kind, {item(0), item(1)});
        QStringList want;
        for (const char* t : c.texts) want << QString::fromUtf8(t);
        EXPECT_EQ(lineTexts(c.line), want) << c.kind << " two " << c.two << " " << c.price << c.amount;
        if (c.two) {
            // the lead alone on the row above; the next line starts below the second row
            EXPECT_EQ(lineTexts(c.line - 1),
                      QStringList{c.kind == 9 ? QStringLiteral("콜라") : rpad(QStringLiteral("콜라"), 39)});
            EXPECT_EQ(lineTexts(c.line + 2).size(), want.size()) << c.kind;
        } else {
            EXPECT_EQ(lineTexts(c.line + 1).size(), want.size()) << c.kind;
        }
    }
    // the fields stand at byte places of one pitch: lead 14, quantity 5, price 10 bytes
    twoRows(false);
    s.set.printPrice = s.set.printAmount = 1;
    run(9, {item(0)});
    const std::vector<Placed> row = [&] {
        std::vector<Placed> v;
        for (const Placed& p : texts)
            if (p.line == 16) v.push_back(p);
        std::sort(v.begin(), v.end(), [](const Placed& a, const Placed& b) { return a.col < b.col; });
        return v;
    }();
    ASSERT_EQ(row.size(), 4u);
    // The lead field is 14 bytes wide whatever the name's length, so the distance to the quantity
    // divided by 14 gives the columns per byte.
    const double pitch = (row[1].col - row[0].col) / 14;
    // Were the pitch zero, fields placed on top of one another would pass the two checks below.
    EXPECT_GT(pitch, 0.5);
    EXPECT_NEAR(row[2].col - row[1].col, 5 * pitch, 1e-6);
    EXPECT_NEAR(row[3].col - row[2].col, 10 * pitch, 1e-6);
}

TEST_F(ReceiptTest, AWideFigureKeepsEveryDigitAndTheFieldsRightEdge) {
    twoRows(false);
    // The price of 1,234,567 takes 9 bytes and fits its field of 10. The quantity 12,345 takes 6
    // in a field of 5, and the amount 123,456,789 takes 11 in 10, so these two have to be set
    // smaller.
    StatementRow wide = item(0, 1234567);
    wide.qnt = 12345;
    wide.amount = 123456789;
    wide.tax = 0;
    run(9, {item(1), wide});
    const Placed* narrowQty = at(16, find(QStringLiteral("1"))->col);
    const Placed* narrowAmount = find(QStringLiteral("1,100"));
    ASSERT_NE(narrowQty, nullptr);
    ASSERT_NE(narrowAmount, nullptr);
    const Placed* qty = near(QStringLiteral("12,345"), 17);
    const Placed* price = near(QStringLiteral("1,234,567"), 17);
    const Placed* amount = near(QStringLiteral("123,456,789"), 17);
    ASSERT_NE(qty, nullptr) << "the quantity lost digits";
    ASSERT_NE(price, nullptr);
    ASSERT_NE(amount, nullptr) << "the amount lost digits";
    // "12,345" is 6 bytes in a 5-byte field: smaller, inside it
    expectFittedInField(*qty, narrowQty->col, 5, narrowQty->size);
    expectFittedInField(*amount, narrowAmount->col, 10, narrowAmount->size);
    // a long name is still cut at 14 bytes
    StatementRow name = item(2, 1000, QStringLiteral("아주긴상품이름입니다"));
    run(9, {name});
    // Each Hangul syllable counts as two bytes, so 14 bytes hold the first seven of the ten.
    EXPECT_EQ(lineTexts(16).value(0), QStringLiteral("아주긴상품이름"));
    // a double-byte character split by the edge becomes a blank
    s.set.lineNo = 1;
    run(9, {name});
    // The line number "01 " takes 3 of the 14 bytes. Five syllables fill 10 of the remaining 11,
    // and the last byte would hold half a syllable, so it becomes a blank.
    EXPECT_EQ(lineTexts(16).value(0), QStringLiteral("01 아주긴상품 "));
}

// A quantity wider than its 5-byte field is set smaller inside it: the 14-byte name before it
// stays whole, and the quantity begins after the name's last byte.
TEST_F(ReceiptTest, AWideQuantityLeavesTheNameBeforeItWhole) {
    const QString name = QStringLiteral("아주긴상품이름");  // 14 bytes
    // "1,234" just fills the 5 bytes, while the other quantities are wider. In the two-row case
    // the name stands on the row above, so the lead beside the quantity is blank.
    const struct {
        int kind;
        bool two;
        double qty;
        const char* qtyText;
        const char* lead;  // what stands before the quantity on its row
        double line;
    } cases[] = {
        {9, false, 1234, "1,234", "아주긴상품이름", 16},
        {9, false, 12345, "12,345", "아주긴상품이름", 16},
        {13, false, 12345, "12,345", "아주긴상품이름", 11},
        {13, true, 123456, "123,456", "", 12},  // the code row below the name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qtyText) + " kind " + std::to_string(c.kind) + (c.two ? " two rows" : ""));
        twoRows(c.two);
        StatementRow r = item(0, 1000, name);
        r.qnt = c.qty;
        run(c.kind, {item(1), r});
        // The tested item comes second: one row further down, or two when each item takes two
        // rows. For kind 13 with two rows its figures are on 14 and its name on 13.
        const double line = c.line + (c.two ? 2 : 1);
        const QStringList row = lineTexts(line);
        ASSERT_GE(row.size(), 1) << row.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(row[0].trimmed(), QString::fromUtf8(c.lead));
        const Placed* qty = near(QString::fromUtf8(c.qtyText), line);
        ASSERT_NE(qty, nullptr);
        const Placed* lead = at(line, 1);
        ASSERT_NE(lead, nullptr);
        // The name fills its field to the last byte, so a quantity that grew to the left would run
        // into it. The small allowance is for rounding in the measured width.
        EXPECT_GE(qty->col + 1e-6, lead->col + placedColumns(*lead, lead->text.trimmed()));
        if (c.two) EXPECT_EQ(lineTexts(c.line + 1).value(0).trimmed(), name);  // the name whole above
    }
}

TEST_F(ReceiptTest, FootersOfBothKindsByTheSwitches) {
    s.opt.amountDecimals = 0;
    // The figures agree with one another: 11,000 + 1,000 is the day's 12,000; with the 500 and the
    // earlier 30,000 this makes 42,500, and less 7,000 received it leaves 35,500.
    s.sumAmount = 11000;
    s.sumTax = 1000;
    s.sumDc = 500;
    s.sumRecv = 7000;
    s.set.accountNo = QStringLiteral("농협 1-2");
    const QString rule(42, QLatin1Char('-'));
    // In the expected rows "R" stands for the dashed rule and "T" for the issue time, which
    // changes from run to run. The switches drop whole rows, except that kind 9 with receipts off
    // keeps the receipts row and leaves its figure blank.
    const struct {
        int kind;
        int total, balances, receipts;
        bool receiptTotal;
        double first;  // the first footer row
        std::vector<const char*> rows;
    } cases[] = {
        {9,
         1,
         1,
         1,
         true,
         19,
         {"R", "*당일매출:      12,000", "*할    인:         500", "*전일미수:      30,000",
          "*합    계:      42,500", "*수    금:       7,000", "*미수잔액:      35,500", "R", "T",
          "*농협 1-2"}},
        {9,
         1,
         1,
         0,
         false,
         19,
         {"R", "*당일매출:      12,000", "*할    인:         500", "*전일미수:      30,000",
          "*수    금:            ", "*미수잔액:      35,500", "R", "T", "*농협 1-2"}},
        {9,
         1,
         0,
         1,
         true,
         19,
         {"R", "*당일매출:      12,000", "*할    인:         500", "R", "T", "*농협 1-2"}},
        {9, 0, 1, 1, true, 20, {"R", "T", "*농협 1-2"}},
        {13,
         1,
         1,
         1,
         false,
         14,
         {"R", "매  출:                          12,000", "전미수:                          30,000",
          "입  금:                           7,000", "총잔액:                          35,500", "R", "T"}},
        {13, 1, 0, 1, false, 14, {"R", "매  출:                          12,000", "R", "T"}},
        {13, 0, 1, 1, false, 15, {"R", "T"}},
    };
    // Only the shape of the time is checked, not its value. The star in front is optional so that
    // one pattern serves both kinds.
    static const QRegularExpression time(
        QStringLiteral("^\\*?발행일시: \\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$"));
    for (const auto& c : cases) {
        s.set.printTotal = c.total;
        s.printBalance = c.balances;
        s.set.printReceipts = c.receipts;
        s.set.receiptTotal = c.receiptTotal;
        ReceiptBands b(c.kind);
        band([&] {
            // No detail lines are printed; the count stands in for them. Three rows from 16 in
            // kind 9, or from 11 in kind 13, put the footer at 19 or 14, and one row lower when
            // the totals are off.
            s.pageLine = 3;  // three rows of lines
            b.pageClosing(s);
            s.pageLine = 0;
            // The balance of 35,500 and the earlier 30,000 are handed in here, while the sales,
            // discount and receipts were set in s.
            b.pageFooter(s, 35500, 30000);
        });
        // The number of texts must match exactly, so a row that should have been switched off is
        // noticed even if it stands outside the expected places.
        ASSERT_EQ(texts.size(), c.rows.size()) << c.kind << " " << c.total << c.balances << c.receipts;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const QString want = QString::fromUtf8(c.rows[i]);
            const Placed* p = at(c.first + double(i), 1);
            ASSERT_NE(p, nullptr) << c.kind << " row " << i;
            if (want == QLatin1String("R"))
                EXPECT_EQ(p->text, rule);
            else if (want == QLatin1String("T"))
                EXPECT_TRUE(time.match(p->text).hasMatch()) << p->text.toStdString();
            else
                EXPECT_EQ(p->text, want) << c.kind << " row " << i;
        }
    }
}

TEST_F(ReceiptTest, ThirtyLinesPrintOnOnePageWithOneHeaderAndTheFooterBelow) {
    twoRows(false);
    run(9, lines(30));
    EXPECT_EQ(printer.pages, 1);
    EXPECT_EQ(all(QStringLiteral("상품명          수량     단가     금액")).size(), 1u);
    double lastLine = 0;
    int lineRows = 0;
    for (const Placed& p : texts)
        if (p.text.trimmed() == QStringLiteral("콜라")) {
            // Counting the rows shows that no line was lost, and the highest position shows that
            // they follow one another without a gap.
            ++lineRows;
            lastLine = std::max(lastLine, p.line);
        }
    EXPECT_EQ(lineRows, 30);
    EXPECT_DOUBLE_EQ(lastLine, 45);
    // the footer's rule right below the last line
    EXPECT_EQ(textAt(46, 1), QString(42, QLatin1Char('-')));
}
