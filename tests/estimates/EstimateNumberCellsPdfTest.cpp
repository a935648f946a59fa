// The number columns of the printed estimate: each number, long ones too, stands whole inside its
// cell, clear of the rules on both sides (in smaller type where it is wider), so that a quantity
// and a unit price beside it never read as one number. Read back from the engine's PDF file:
// pdftotext's words and the column rules of the page at 300 dpi.
#include <QImage>

#include "EstimatePrintFixture.h"
#include "common/NumberFormat.h"

namespace {
constexpr int kDpi = 300;

// The columns (pixels) of the vertical rules crossing the whole ruled row around row y: dark on
// every row from y - half to y + half.
std::vector<int> verticalRules(const QImage& page, int y, int half) {
    std::vector<int> xs;
    for (int x = 0; x < page.width(); ++x) {
        bool all = true;
        for (int r = y - half; r <= y + half && all; ++r) all = qGray(page.pixel(x, r)) < 128;
        if (all && (xs.empty() || xs.back() < x - 1)) xs.push_back(x);
    }
    return xs;
}

// The first and last column (pixels) of dark ink inside the word's box.
std::pair<int, int> inkColumns(const QImage& page, const QRectF& box) {
    const double px = kDpi / 72.0;
    int first = -1, last = -1;
    for (int x = int(box.left() * px) - 2; x <= int(box.right() * px) + 2; ++x)
        for (int y = int(box.top() * px); y <= int(box.bottom() * px); ++y)
            if (qGray(page.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}
}  // namespace

TEST_F(EstimatePrintTest, LongNumbersStandWholeInTheirCellsClearOfTheNextColumn) {
    SKIP_WITHOUT_QUEUE();
    const struct {
        const char* product;
        double qty, price;
    } lines[] = {{"P00001", 3, 1000000}, {"P00003", 12, 987654321}, {"P00001", 1234, 98765}};
    EstimateWriteResult r = store.insertFirstLine(
        EstimateTest::head(), line(lines[0].product, lines[0].qty, lines[0].price), QStringLiteral("07"));
    ASSERT_TRUE(r.ok);
    for (size_t i = 1; i < std::size(lines); ++i)
        ASSERT_TRUE(store.insertLine(r.code, line(lines[i].product, lines[i].qty, lines[i].price)));
    open();
    w->DispData(r.code);
    settle();
    const QString pdf = print(w->btnPrint);
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const QImage page = renderPdfPage(pdf, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    const double px = kDpi / 72.0;
    const ProgramOptions& o = appState().options;
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(i + 1);
        const double amount = lines[i].qty * lines[i].price;
        const QStringList numbers{formatAmount(lines[i].qty, o.qtyDecimals(), true, true),
                                  formatAmount(lines[i].price, o.priceDecimals(), true, true),
                                  formatAmount(amount, o.amountDecimals(), true, false),
                                  formatAmount(amount / 10, o.amountDecimals(), true, false),
                                  formatAmount(amount * 1.1, o.amountDecimals(), true, false)};
        // the line's row: the words beside its number in the first column
        const PdfWord* no = nullptr;
        for (const PdfWord& w : t.words)
            if (w.text == QString::number(i + 1) && w.box.left() < 1 * 72 / 2.54 + 30 && w.box.top() > 200)
                no = &w;
        ASSERT_NE(no, nullptr);
        const double mid = no->box.center().y();
        const std::vector<int> rules = verticalRules(page, int(mid * px), int(0.3 / 2.54 * kDpi));
        ASSERT_GE(rules.size(), 9u);
        for (const QString& n : numbers) {
            SCOPED_TRACE(n.toStdString());
            const PdfWord* found = nullptr;
            for (const PdfWord& w : t.words)
                if (w.text == n && std::abs(w.box.center().y() - mid) < 6) found = &w;
            ASSERT_NE(found, nullptr) << "the number whole, a word of its own";
            const auto [first, last] = inkColumns(page, found->box);
            ASSERT_GE(first, 0);
            // between two neighbouring rules, touching neither
            size_t cell = 0;
            while (cell + 1 < rules.size() && rules[cell + 1] < first) ++cell;
            ASSERT_LT(cell + 1, rules.size());
            EXPECT_GT(first, rules[cell] + 1);
            EXPECT_LT(last, rules[cell + 1] - 1);
        }
    }
}
