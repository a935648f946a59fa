// The own and the centimetre forms printed through the CUPS PDF queue and read back: the Kafo form's
// red and blue copies by pixel, the contract's and the quarter-page form's rules within 0.5 mm of
// their centimetres, and their texts where pdftotext finds them.
#include "../engine/CupsQueue.h"
#include "../engine/PdfCheck.h"
#include "LayoutFixture.h"
#include "print/statements/StatementOwnForms.h"
#include "print/statements/StatementSettings.h"

namespace {
constexpr double kMmInches = 0.5 / 25.4;
constexpr int kCustomDpi = 300;
double pxToCm(double px) { return px / kCustomDpi * 2.54; }

bool dark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }
// The centre (cm) of the darkest run of columns (vertical) or rows within window cm of at,
// counting dark pixels over the span from..to (cm) of the other axis.
double darkestCm(const QImage& img, bool vertical, double at, double window, double from, double to) {
    const int lo = int((at - window) / 2.54 * kCustomDpi), hi = int((at + window) / 2.54 * kCustomDpi);
    const int a = int(from / 2.54 * kCustomDpi), b = int(to / 2.54 * kCustomDpi);
    int best = -1, bestCount = -1, bestEnd = -1;
    for (int i = lo; i <= hi; ++i) {
        int n = 0;
        for (int j = a; j <= b; ++j) {
            const int x = vertical ? i : j, y = vertical ? j : i;
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) n += dark(img.pixel(x, y));
        }
        if (n > bestCount)
            best = bestEnd = i, bestCount = n;
        else if (n == bestCount && bestEnd == i - 1)
            bestEnd = i;
    }
    return pxToCm((best + bestEnd) / 2.0 + 0.5);
}
}  // namespace

struct CustomPdfTest : LayoutTest {
    CupsQueue q;
    // Prints the kind's statements (or, with draw, a job drawn by it) and waits for its PDF file.
    QString print(int kind, const std::vector<StatementRow>& rows, const std::function<void()>& draw = {}) {
        s.layout = kind;
        s.set.printerName = q.name;
        const QString title = CupsQueue::uniqueTitle(QStringLiteral("custom%1").arg(kind));
        prnJob().docName = title;
        if (draw) {
            prnInit(nullptr, q.name, 0, 0, 1, kScaleInches);
            draw();
            prnEnd();
        } else {
            std::unique_ptr<StatementBandSet> bands = makeStatementBands(kind);
            printStatements(mainDb(), s, *bands, rows, nullptr);
        }
        prnJob().docName = QStringLiteral("Zorim");
        const QString file = q.waitForPdf(title);
        EXPECT_FALSE(file.isEmpty()) << kind;
        return file;
    }
};

TEST_F(CustomPdfTest, KafoFormRedAboveBlueBelowAndDataInBlack) {
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    OwnFormBands bands(28);
    const QString file = print(28, {}, [&] { bands.Prn_Form_KAFO(); });
    ASSERT_FALSE(file.isEmpty());
    const QImage page = renderPdfPage(file, 1, 100);
    const QRect red = colourBounds(page, QColor(255, 0, 0), 60);
    const QRect blue = colourBounds(page, QColor(0, 0, 255), 60);
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(blue.isEmpty());
    // each copy's frame: columns 3 to 116, its top line to 31.1 lines below
    const struct {
        QRect px;
        double top;
    } copies[] = {{red, 0.8}, {blue, 35.9}};
    for (const auto& c : copies) {
        EXPECT_NEAR(c.px.left() / 100.0, 3.5 / 15, 2 * kMmInches);
        EXPECT_NEAR((c.px.right() + 1) / 100.0, 116.5 / 15, 2 * kMmInches);
        EXPECT_NEAR(c.px.top() / 100.0, (c.top + 0.5) / 6, 2 * kMmInches);
        EXPECT_NEAR((c.px.bottom() + 1) / 100.0, (c.top + 31.6) / 6, 2 * kMmInches);
    }
    EXPECT_LT(red.bottom(), blue.top());
    // the statement itself on the printer: data only, in black
    const QString data = print(28, lines(2));
    ASSERT_FALSE(data.isEmpty());
    const QImage printed = renderPdfPage(data, 1, 100);
    EXPECT_TRUE(colourBounds(printed, QColor(255, 0, 0), 60).isEmpty());
    EXPECT_TRUE(colourBounds(printed, QColor(0, 0, 255), 60).isEmpty());
    const PdfText text = readPdfText(data);
    int customers = 0;
    for (const PdfWord& w : text.words) customers += w.text == QStringLiteral("다라마트");
    EXPECT_EQ(customers, 2);
}

TEST_F(CustomPdfTest, ContractRulesAndTextsInCentimetres) {
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    mainDb().exec(QStringLiteral("UPDATE customer SET opendate = '2026-04-10' WHERE code = 'C00002'"));
    const QString file = print(26, lines(12));
    ASSERT_FALSE(file.isEmpty());
    const PdfText text = readPdfText(file);
    const struct {
        const char* word;
        double x, y;  // left and top, cm
    } words[] = {{"공급회사", 0.6, 3.1},
                 {"서울", 0.6, 3.7},
                 {"종로", 0.6, 4.1},
                 {"님", 3.7, 5.9},
                 {"담당자", 12.0, 6.2}};
    for (const auto& w : words) {
        const PdfWord* p = text.find(QString::fromUtf8(w.word));
        ASSERT_NE(p, nullptr) << w.word;
        EXPECT_NEAR(p->box.left() / 72 * 2.54, w.x, 0.05) << w.word;
        EXPECT_NEAR(p->box.top() / 72 * 2.54, w.y, 0.05) << w.word;
    }
    ASSERT_NE(text.find(QStringLiteral("260301-0001-07")), nullptr);
    const QImage page = renderPdfPage(file, 1, kCustomDpi);
    // the red amount row: from x 0 to 18, its lower edge at 18.62 (line width 6 at 600 dpi)
    const QRect red = colourBounds(page, QColor(255, 0, 0), 60);
    ASSERT_FALSE(red.isEmpty());
    const double half = 3.0 / 600 * 2.54;
    EXPECT_NEAR(pxToCm(red.left()), 0 - half, 0.05);
    EXPECT_NEAR(pxToCm(red.right() + 1), 18 + half, 0.05);
    EXPECT_NEAR(pxToCm(red.bottom() + 1), 18.62 + half, 0.05);
    // black rules: the lines under the title band and under the item table, the column dividers
    for (double y : {2.9, 5.4, 6.8, 16.72, 17.42})
        EXPECT_NEAR(darkestCm(page, false, y, 0.08, 0.2, 5.8), y, 0.05) << y;
    for (double x : {1.0, 7.3, 12.6, 15.0})
        EXPECT_NEAR(darkestCm(page, true, x, 0.08, 8.0, 16.0), x, 0.05) << x;
}

TEST_F(CustomPdfTest, QuarterFormRulesAndTitlesInTheFourQuarters) {
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    const QString file = print(25, lines(1));
    ASSERT_FALSE(file.isEmpty());
    const PdfText text = readPdfText(file);
    std::vector<QPointF> titles;
    for (const PdfWord& w : text.words)
        if (w.text == QStringLiteral("명세서")) titles.push_back(w.box.topLeft() / 72 * 2.54);
    ASSERT_EQ(titles.size(), 4u);
    std::sort(titles.begin(), titles.end(), [](QPointF a, QPointF b) {
        return std::abs(a.y() - b.y()) > 1 ? a.y() < b.y() : a.x() < b.x();
    });
    const double origins[][2] = {{0, 0}, {10.25, 0}, {0, 14.8}, {10.25, 14.8}};
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_NEAR(titles[i].x() - titles[0].x(), origins[i][0], 0.05) << i;
        EXPECT_NEAR(titles[i].y() - titles[0].y(), origins[i][1], 0.05) << i;
    }
    const QImage page = renderPdfPage(file, 1, kCustomDpi);
    // the cutting cross and the frames beside it
    EXPECT_NEAR(darkestCm(page, true, 10.05, 0.08, 1.0, 13.0), 10.05, 0.05);
    EXPECT_NEAR(darkestCm(page, true, 9.85, 0.08, 1.0, 13.0), 9.85, 0.05);
    EXPECT_NEAR(darkestCm(page, true, 10.25, 0.08, 1.0, 13.0), 10.25, 0.05);
    EXPECT_NEAR(darkestCm(page, false, 14.4, 0.08, 0.5, 9.5), 14.4, 0.05);
    EXPECT_NEAR(darkestCm(page, false, 14.0, 0.08, 0.5, 9.5), 14.0, 0.05);
    EXPECT_NEAR(darkestCm(page, false, 14.8, 0.08, 0.5, 9.5), 14.8, 0.05);
    // the item table of the lower right quarter
    EXPECT_NEAR(darkestCm(page, false, 14.8 + 6.6, 0.08, 11.0, 19.0), 14.8 + 6.6, 0.05);
    EXPECT_NEAR(darkestCm(page, true, 10.25 + 4.1, 0.08, 21.5, 26.0), 10.25 + 4.1, 0.05);
}
