// The roll, a kind-12 page and a kind-24 page printed to a PDF file and read back: the page of each
// (the roll 80 mm wide and one page long, the wide form past column 147), places within 0.5 mm of
// the grid's; and a kind-12 job through the CUPS PDF queue.
#include "../engine/CupsQueue.h"
#include "../engine/PdfRead.h"
#include "LayoutFixture.h"
#include "common/Settings.h"
#include "print/engine/PrnPrinters.h"
#include "support/TempDir.h"

namespace {
constexpr double kMm = 0.5 / 25.4;  // inches
std::vector<const PdfWord*> words(const PdfText& t, const QString& w) {
    std::vector<const PdfWord*> v;
    for (const PdfWord& x : t.words)
        if (x.text == w) v.push_back(&x);
    return v;
}
}  // namespace

struct DotPdfTest : LayoutTest {
    TestFolder tf;
    CupsQueue q;
    // Prints the rows in the kind to a PDF file (printer "PDF") or to the queue.
    PdfText print(int kind, const std::vector<StatementRow>& rows, bool queue = false) {
        s.layout = kind;
        s.set.marginLeft = 0.25;
        s.set.marginTop = 0.25;
        const QString title = CupsQueue::uniqueTitle(QStringLiteral("dot%1").arg(kind));
        const QString file = tf.path(title + QStringLiteral(".pdf"));
        if (queue) {
            s.set.printerName = q.name;
            prnJob().docName = title;
        } else {
            s.set.printerName = kPdfPrinterName;
            prnSetPdfFile(file);
        }
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(kind);
        printStatements(mainDb(), s, *bands, rows, nullptr);
        prnJob().docName = QStringLiteral("Zorim");
        const QString out = queue ? q.waitForPdf(title) : file;
        EXPECT_FALSE(out.isEmpty()) << kind;
        return out.isEmpty() ? PdfText{} : readPdfText(out);
    }
    // Checks a kind-12 page: the recipient's number, the first line's name and its amount on the
    // right edge of its field.
    void expectKind12(const PdfText& t) {
        ASSERT_EQ(t.pages, 1);
        const PdfWord* reg = t.find(QStringLiteral("222-33-44444"));
        ASSERT_NE(reg, nullptr);
        EXPECT_NEAR(reg->box.left() / 72, 0.25 + 88.0 / 15, kMm);
        const PdfWord* number = t.find(QStringLiteral("20260301-0001-07"));
        ASSERT_NE(number, nullptr);
        EXPECT_NEAR(number->box.left() / 72, 0.25 + 12.0 / 15, kMm);
        const double byte = number->box.width() / 72 / 16;
        const PdfWord* name = t.find(QStringLiteral("콜라"));
        ASSERT_NE(name, nullptr);
        EXPECT_NEAR(name->box.left() / 72, 0.25 + 4.0 / 15, kMm);
        // the line's amount (the footer's total "￦3,000" stands far below)
        std::vector<const PdfWord*> amounts;
        for (const PdfWord* w : words(t, QStringLiteral("3,000")))
            if (std::abs(w->box.top() - name->box.top()) < 2) amounts.push_back(w);
        ASSERT_EQ(amounts.size(), 1u);
        EXPECT_NEAR(amounts[0]->box.right() / 72, 0.25 + 86.0 / 15 + 16 * byte, kMm);
    }
    StatementRow threeAtAThousand() {
        StatementRow r = item(0, 1000);
        r.qnt = 3;
        r.amount = 2727;
        r.tax = 273;
        r.total = 3000;
        return r;
    }
};

TEST_F(DotPdfTest, RollOfThirtyLinesIsOnePageOfTheRollsWidth) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_2줄인쇄"), QStringLiteral("0"));
    const PdfText t = print(9, lines(30));
    ASSERT_EQ(t.pages, 1);
    EXPECT_NEAR(t.pageSize.width() / 72, 80 / 25.4, kMm);
    const auto names = words(t, QStringLiteral("콜라"));
    ASSERT_EQ(names.size(), 30u);
    const PdfWord* title = t.find(QStringLiteral("거래명세표"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->box.left() / 72, 0.25 + 14.0 / 15, kMm);
    // one line a row, from line 16 to 45
    EXPECT_NEAR((names.back()->box.top() - names.front()->box.top()) / 72, 29.0 / 6, kMm);
    // the footer ends on the page
    const PdfWord* issued = t.find(QStringLiteral("*발행일시:"));
    ASSERT_NE(issued, nullptr);
    // rule, sales, discount, rule, then the issue time
    EXPECT_NEAR((issued->box.top() - names.back()->box.top()) / 72, 5.0 / 6, kMm);
    EXPECT_LT(issued->box.bottom(), t.pageSize.height());
}

TEST_F(DotPdfTest, Kind12PageOnAPdfFile) {
    const PdfText t = print(12, {threeAtAThousand()});
    expectKind12(t);
    EXPECT_GE(t.pageSize.width() / 72, 8.5 - 0.01);
}

TEST_F(DotPdfTest, Kind24PageReachesColumn147) {
    const PdfText t = print(24, {threeAtAThousand()});
    ASSERT_EQ(t.pages, 1);
    const PdfWord* ceo = t.find(QStringLiteral("이사장"));
    ASSERT_NE(ceo, nullptr);
    EXPECT_NEAR(ceo->box.left() / 72, 0.25 + 147.0 / 15, kMm);
    EXPECT_GT(t.pageSize.width(), ceo->box.right());
    const PdfWord* number = t.find(QStringLiteral("20260301-0001-07"));
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->box.left() / 72, 0.25 + 121.0 / 15, kMm);
    const double byte = number->box.width() / 72 / 16;
    // the amount (stored) and the total on the right edges of their fields
    const PdfWord* amount = t.find(QStringLiteral("2,727"));
    ASSERT_NE(amount, nullptr);
    EXPECT_NEAR(amount->box.right() / 72, 0.25 + 102.0 / 15 + 15 * byte, kMm);
}

TEST_F(DotPdfTest, Kind12ReachesARealPrinterQueue) {
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    expectKind12(print(12, {threeAtAThousand()}, true));
}
