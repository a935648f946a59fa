// A kind-1 sheet and a kind-3 page printed through the CUPS PDF queue and read back: places
// within 0.5 mm of the grid's, an amount after a Hangul name on its byte column, a number wider
// than its field on the field's right edge, and the form on the printer for the blank-paper kinds
// only.
#include "../engine/CupsQueue.h"
#include "../engine/PdfCheck.h"
#include "LayoutFixture.h"

namespace {
constexpr double kLayoutMm = 0.5 / 25.4;  // inches
struct Printed {
    PdfText text;
    QImage page;  // page 1 at 100 dpi
};
std::vector<const PdfWord*> layoutWords(const PdfText& t, const QString& w) {
    std::vector<const PdfWord*> v;
    for (const PdfWord& x : t.words)
        if (x.text == w) v.push_back(&x);
    return v;
}
}  // namespace

struct LayoutPdfTest : LayoutTest {
    CupsQueue q;
    Printed print(int kind, const std::vector<StatementRow>& rows) {
        s.layout = kind;
        s.set.printerName = q.name;
        const QString title = CupsQueue::uniqueTitle(QStringLiteral("layout%1").arg(kind));
        prnJob().docName = title;
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(kind);
        printStatements(mainDb(), s, *bands, rows, nullptr);
        prnJob().docName = QStringLiteral("Zorim");
        const QString file = q.waitForPdf(title);
        EXPECT_FALSE(file.isEmpty()) << kind;
        if (file.isEmpty()) return {};
        return {readPdfText(file), renderPdfPage(file, 1, 100)};
    }
    std::vector<StatementRow> rows() {
        // the third line's amount and VAT one byte wider than their fields
        StatementRow wide = item(2, 1000, QStringLiteral("큰값"));
        wide.amount = 12345678901;
        wide.tax = 1234567890;
        return {item(0, 1234, QStringLiteral("한글상품")), item(1, 500, QStringLiteral("생수")), wide};
    }
};

TEST_F(LayoutPdfTest, HalfSheetOfKind1BothHalvesAndKind0WithoutItsForm) {
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    const Printed p = print(1, rows());
    ASSERT_GT(p.text.pages, 0);
    // the recipient's registration number on both halves, 35.1 lines apart
    const auto reg = layoutWords(p.text, QStringLiteral("222-33-44444"));
    ASSERT_EQ(reg.size(), 2u);
    EXPECT_NEAR(reg[0]->box.left() / 72, 77.5 / 15, kLayoutMm);
    EXPECT_NEAR(reg[1]->box.left() / 72, 77.5 / 15, kLayoutMm);
    EXPECT_NEAR((reg[1]->box.top() - reg[0]->box.top()) / 72, 35.1 / 6, kLayoutMm);
    // the first line's name at column 9, its price and amount right-aligned on their byte columns
    const auto name = layoutWords(p.text, QStringLiteral("한글상품"));
    ASSERT_EQ(name.size(), 2u);
    EXPECT_NEAR(name[0]->box.left() / 72, 9.0 / 15, kLayoutMm);
    const double byte = name[0]->box.width() / 72 / 8;  // 8 bytes
    std::vector<const PdfWord*> onLine;
    for (const PdfWord* w : layoutWords(p.text, QStringLiteral("1,234")))
        if (std::abs(w->box.top() - name[0]->box.top()) < 2) onLine.push_back(w);
    ASSERT_EQ(onLine.size(), 2u);
    EXPECT_NEAR(onLine[0]->box.right() / 72, 74.0 / 15 + 11 * byte, kLayoutMm) << "price";
    EXPECT_NEAR(onLine[1]->box.right() / 72, 87.0 / 15 + 13 * byte, kLayoutMm) << "amount";
    // a number wider than its field prints whole, on its field's right edge
    for (const auto& [number, col, bytes] : {std::tuple{QStringLiteral("12,345,678,901"), 87.0, 13},
                                             std::tuple{QStringLiteral("1,234,567,890"), 103.0, 12}}) {
        const auto wide = layoutWords(p.text, number);
        ASSERT_EQ(wide.size(), 2u) << number.toStdString();  // on both halves
        for (const PdfWord* w : wide)
            EXPECT_NEAR(w->box.right() / 72, col / 15 + bytes * byte, kLayoutMm) << number.toStdString();
    }
    // the drawn form: red above, blue below
    EXPECT_FALSE(colourBounds(p.page, QColor(255, 0, 0), 60).isEmpty());
    EXPECT_FALSE(colourBounds(p.page, QColor(0, 0, 255), 60).isEmpty());
    // kind 0 is for preprinted paper: the data without a form
    const Printed plain = print(0, rows());
    ASSERT_GT(plain.text.pages, 0);
    EXPECT_EQ(layoutWords(plain.text, QStringLiteral("222-33-44444")).size(), 2u);
    EXPECT_TRUE(colourBounds(plain.page, QColor(255, 0, 0), 60).isEmpty());
    EXPECT_TRUE(colourBounds(plain.page, QColor(0, 0, 255), 60).isEmpty());
}

TEST_F(LayoutPdfTest, FullPageOfKind3AndKind2WithoutItsForm) {
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    const Printed p = print(3, rows());
    ASSERT_GT(p.text.pages, 0);
    const auto reg = layoutWords(p.text, QStringLiteral("222-33-44444"));
    ASSERT_EQ(reg.size(), 1u);
    EXPECT_NEAR(reg[0]->box.left() / 72, 78.5 / 15, kLayoutMm);
    const auto name = layoutWords(p.text, QStringLiteral("한글상품"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_NEAR(name[0]->box.left() / 72, 6.0 / 15, kLayoutMm);
    const auto second = layoutWords(p.text, QStringLiteral("생수"));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR((second[0]->box.top() - name[0]->box.top()) / 72, 1.0 / 6, kLayoutMm);  // the next line
    const double byte = name[0]->box.width() / 72 / 8;
    std::vector<const PdfWord*> onLine;
    for (const PdfWord* w : layoutWords(p.text, QStringLiteral("1,234")))
        if (std::abs(w->box.top() - name[0]->box.top()) < 2) onLine.push_back(w);
    ASSERT_EQ(onLine.size(), 2u);
    EXPECT_NEAR(onLine[0]->box.right() / 72, 71.0 / 15 + 11 * byte, kLayoutMm) << "price";
    EXPECT_NEAR(onLine[1]->box.right() / 72, 83.5 / 15 + 14 * byte, kLayoutMm) << "amount";
    EXPECT_FALSE(colourBounds(p.page, QColor(0, 0, 255), 60).isEmpty());
    const Printed plain = print(2, rows());
    ASSERT_GT(plain.text.pages, 0);
    EXPECT_EQ(layoutWords(plain.text, QStringLiteral("한글상품")).size(), 1u);
    EXPECT_TRUE(colourBounds(plain.page, QColor(0, 0, 255), 60).isEmpty());
}
