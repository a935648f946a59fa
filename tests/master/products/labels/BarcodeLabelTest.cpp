// The product window's "바코드인쇄": the saved product's label printed on the label printer (a PDF
// file here), its page turned into a picture and the symbol read back by zbar.
#include <cstdio>

#include "BarcodeLabelFixture.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductLabels.h"

TEST_F(BarcodeLabelTest, TheLabelCarriesTheProductAndABarcodeZbarReads) {
    const struct {
        const char* barcode;
        const char* kind;
    } cases[] = {{"8801234567893", "EAN-13"},    // 13 digits, check digit holds
                 {"8801234567890", "CODE-128"},  // 13 digits, wrong check digit
                 {"ZR-0042", "CODE-128"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barcode);
        QFile::remove(pdf);
        const QString name = QStringLiteral("라벨콜라%1").arg(++n);
        printNew(QString::fromLatin1(c.barcode), name, QStringLiteral("1800"));
        ASSERT_FALSE(w->isVisible());
        ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE bcode = ?"), {c.barcode}), 1);
        ASSERT_EQ(prnLastPdfFile(), pdf);
        const PdfText text = readPdfText(pdf);
        EXPECT_EQ(text.pages, 1);  // one label, as the record counts
        // the label size of the settings (60 x 40 mm unless set)
        EXPECT_NEAR(text.pageSize.width(), 60 * kPointsPerMm, 1);
        EXPECT_NEAR(text.pageSize.height(), 40 * kPointsPerMm, 1);
        const QString lines = pdfLineTexts(text).join(QLatin1Char('|'));
        EXPECT_TRUE(lines.contains(name + QStringLiteral("1.5L"))) << lines.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("판매가1,800원"))) << lines.toStdString();
        const QStringList found = decodeSymbols(renderPdfPage(pdf, 1, 300), folder.path("."));
        EXPECT_EQ(found, QStringList{QString::fromLatin1(c.kind) + QLatin1Char(':') + c.barcode});
    }
}

TEST_F(BarcodeLabelTest, TheLabelSizeIsASetting) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("바코드라벨_가로"), QStringLiteral("50"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("바코드라벨_세로"), QStringLiteral("30"));
    printNew(QStringLiteral("4006381333931"), QStringLiteral("작은라벨"), QStringLiteral("900"));
    ASSERT_EQ(prnLastPdfFile(), pdf);
    const PdfText text = readPdfText(pdf);
    EXPECT_NEAR(text.pageSize.width(), 50 * kPointsPerMm, 1);
    EXPECT_NEAR(text.pageSize.height(), 30 * kPointsPerMm, 1);
    EXPECT_EQ(decodeSymbols(renderPdfPage(pdf, 1, 300), folder.path(".")),
              QStringList{QStringLiteral("EAN-13:4006381333931")});
}

namespace {
// Code 128s of 20 characters (capitals; letters, digits and signs; the same in small letters)
// and an EAN-13.
const struct ScanCase {
    const char* barcode;
    const char* kind;
} kScanCases[] = {{"ABCDEFGHIJKLMNOPQRST", "CODE-128"},
                  {"KR-2026/Q7-ab+cd.XYZ", "CODE-128"},
                  {"kr-2026/q7-ab+cd.xyz", "CODE-128"},
                  {"8809012345671", "EAN-13"}};
constexpr int kScannerDpis[] = {203, 300};
constexpr int kLabelDpi = 203;  // of the PDF file, which reports none
constexpr int kQueueDpi = 300;  // of the test queue: its PPD's default resolution

// The products' barcodes taken off, so that the next product may take one that differs only in
// the case of its letters (the same barcode to the product list).
void clearBarcodes() { mainDb().exec(QStringLiteral("UPDATE product_m SET bcode = ''")); }

QString readAs(const ScanCase& c) { return QString::fromLatin1(c.kind) + QLatin1Char(':') + c.barcode; }

void expectWholeDotsRead(const QString& file, const ScanCase& c, const QString& folder, int dpi = kLabelDpi) {
    expectWholeDotsReadAt(file, readAs(c), folder, dpi);
}

// Each label of the file read back at 203 dpi and at 300 dpi: one page of the label's size, the
// symbols zbar finds, its bars in whole dots of the label printer (dpi), and the words that reach
// outside the page.
void expectReadableLabel(const QString& file, const ScanCase& c, const QString& folder, QSizeF mm,
                         int dpi = kLabelDpi) {
    const PdfText text = readPdfText(file);
    EXPECT_EQ(text.pages, 1);
    EXPECT_EQ(pdfImageCount(file), 0);  // the bars are drawn, not a picture
    const QSizeF shown = shownPageSize(file);
    EXPECT_NEAR(shown.width(), mm.width() * kPointsPerMm, 1);
    EXPECT_NEAR(shown.height(), mm.height() * kPointsPerMm, 1);
    EXPECT_EQ(wordsOutside(text, shown), QStringList());
    expectWholeDotsRead(file, c, folder, dpi);
    for (const int scanner : kScannerDpis) {
        SCOPED_TRACE(scanner);
        const QStringList found = decodeSymbols(renderPdfPage(file, 1, scanner), folder);
        EXPECT_EQ(found, QStringList{readAs(c)});
        std::printf("[label %gx%g] %s at %d dpi: %s\n", mm.width(), mm.height(), c.barcode, scanner,
                    qPrintable(found.join(QLatin1Char(' '))));
    }
}
}  // namespace

TEST_F(BarcodeLabelTest, LongCode128sAndAnEan13OnA100By50LabelReadAt203And300Dpi) {
    setLabelSize(QStringLiteral("100"), QStringLiteral("50"));
    int n = 0;
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(c.barcode);
        QFile::remove(pdf);
        printNew(QString::fromLatin1(c.barcode), QStringLiteral("스캔상품%1").arg(++n),
                 QStringLiteral("25000"));
        ASSERT_EQ(prnLastPdfFile(), pdf);
        expectReadableLabel(pdf, c, folder.path("."), QSizeF(100, 50));
        clearBarcodes();  // the small-letter code is the same barcode as the capital one
    }
}

// On the default 60 x 40 label each code is read at 203 dpi with bars of whole dots, or refused
// with the width the label needs; a label of that width prints it so, one a millimetre narrower
// is refused.
TEST_F(BarcodeLabelTest, ALongCode128OnTheDefaultLabelIsWholeDotsOrRefusedWithTheWidthItNeeds) {
    static const QRegularExpression needs(
        QStringLiteral("^라벨 가로가 (\\d+)mm 이상이어야 합니다\\. 라벨 크기는 『거래처 DM발송』 창의 "
                       "바코드라벨 가로, 세로에서 지정합니다\\.$"));
    int n = 0;
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(c.barcode);
        setLabelSize(QStringLiteral("60"), QStringLiteral("40"));
        QFile::remove(pdf);
        rec.clear();
        const QString name = QStringLiteral("긴코드%1").arg(++n);
        printNew(QString::fromLatin1(c.barcode), name, QStringLiteral("1000"));
        ASSERT_FALSE(w->isVisible());
        clearBarcodes();
        if (QFile::exists(pdf)) {
            expectWholeDotsRead(pdf, c, folder.path("."));
            std::printf(
                "[label 60x40] %s at 203 dpi: read, %s\n", c.barcode,
                qPrintable(decodeSymbols(renderPdfPage(pdf, 1, kLabelDpi), folder.path(".")).join(' ')));
            continue;
        }
        const QString code =
            value(QStringLiteral("SELECT code FROM product_m WHERE name = ?"), {name}).toString();
        const QStringList lines = rec.lastText().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 2) << rec.lastText().toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("『") + name + QStringLiteral("』(") + code +
                                QStringLiteral(") 상품의 바코드 라벨을 인쇄할 수 없습니다."));
        const QString why = QStringLiteral("바코드 『") + QString::fromLatin1(c.barcode) +
                            QStringLiteral(
                                "』의 막대를 라벨 프린터(203dpi)의 점으로 고르게 찍을 수 있는 "
                                "굵기로는 라벨 가로 60mm에 들어가지 않습니다. ");
        ASSERT_TRUE(lines[1].startsWith(why)) << lines[1].toStdString();
        const auto m = needs.match(lines[1].mid(why.size()));
        ASSERT_TRUE(m.hasMatch()) << lines[1].toStdString();
        const int width = m.captured(1).toInt();
        std::printf("[label 60x40] %s at 203 dpi: refused, the label must be %d mm wide\n", c.barcode, width);
        const QString label =
            buildBarcodeLabel(code, name, QStringLiteral("1.5L"), QString::fromLatin1(c.barcode),
                              QStringLiteral("1000"), QString());
        setLabelSize(QString::number(width - 1), QStringLiteral("40"));
        rec.clear();
        prnSetPdfFile(pdf);
        EXPECT_FALSE(printBarcodeLabels(label));
        EXPECT_FALSE(QFile::exists(pdf));
        setLabelSize(QString::number(width), QStringLiteral("40"));
        prnSetPdfFile(pdf);
        ASSERT_TRUE(printBarcodeLabels(label));
        expectWholeDotsRead(pdf, c, folder.path("."));
    }
}

TEST_F(BarcodeLabelTest, ThroughAPrintQueueEachLabelIsAPageOfTheLabelsSizeAndReads) {
    SKIP_WITHOUT_QUEUE();
    setLabelSize(QStringLiteral("100"), QStringLiteral("50"));
    int n = 0;
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(c.barcode);
        const QString file = printNewOnQueue(QString::fromLatin1(c.barcode),
                                             QStringLiteral("큐상품%1").arg(++n), QStringLiteral("990"));
        ASSERT_FALSE(file.isEmpty());
        expectReadableLabel(file, c, folder.path("."), QSizeF(100, 50), kQueueDpi);
        clearBarcodes();
    }
}

TEST_F(BarcodeLabelTest, ALongNameIsMadeSmallerOrWrappedAndKeepsTheSize) {
    const struct {
        const char* name;
        const char* norm;
    } cases[] = {{"프리미엄 유기농 제주 감귤 착즙 주스 선물세트", "1.8Lx6병"},
                 {"WATERMELONWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "30개입"}};  // one word wider than the label
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        printNew(QStringLiteral("8801234567893"), QString::fromUtf8(c.name), QStringLiteral("59000"),
                 QString::fromUtf8(c.norm));
        ASSERT_EQ(prnLastPdfFile(), pdf);
        // the name and size (규격) as the window saved them
        const QString name = value(QStringLiteral("SELECT name || norm FROM product_m WHERE bcode = ?"),
                                   {QStringLiteral("8801234567893")})
                                 .toString()
                                 .remove(QLatin1Char(' '));
        ASSERT_GT(name.size(), 20);
        const PdfText text = readPdfText(pdf);
        EXPECT_EQ(wordsOutside(text, shownPageSize(pdf)), QStringList());
        // every character of the name and the size (규격) is printed, in lines above the price
        const QStringList lines = pdfLineTexts(text);
        const qsizetype price = lines.indexOf(QStringLiteral("판매가59,000원"));
        ASSERT_GE(price, 1) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines.mid(0, price).join(QString()), name) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(decodeSymbols(renderPdfPage(pdf, 1, 203), folder.path(".")),
                  QStringList{QStringLiteral("EAN-13:8801234567893")});
        w.reset();
        mainDb().exec(QStringLiteral("UPDATE product_m SET bcode = '' WHERE bcode = '8801234567893'"));
    }
}

namespace {
// The row of the picture through the bars (the one with the most changes between dark and
// light) as its first and last dark pixel.
std::pair<int, int> barsSpan(const QImage& page) {
    int bestChanges = 0, first = -1, last = -1;
    for (int y = 0; y < page.height(); ++y) {
        int changes = 0, a = -1, b = -1;
        bool dark = false;
        for (int x = 0; x < page.width(); ++x) {
            const bool d = qGray(page.pixel(x, y)) < 128;
            if (d != dark) ++changes;
            dark = d;
            if (d) {
                if (a < 0) a = x;
                b = x;
            }
        }
        if (changes > bestChanges) bestChanges = changes, first = a, last = b;
    }
    return {first, last};
}
}  // namespace

TEST_F(BarcodeLabelTest, TheSymbolKeepsItsQuietZonesOnTheLabel) {
    // the labels are just wide enough for the symbols with their quiet zones
    const struct {
        const char* barcode;
        const char* width;
        int modules, left, right;  // the symbol's width and its quiet zones, in modules
    } cases[] = {{"ZR-2024/AB-7731-QX09", "71", 11 * 22 + 13, 10, 10}, {"8809012345671", "31", 95, 11, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barcode);
        setLabelSize(QString::fromLatin1(c.width), QStringLiteral("40"));
        QFile::remove(pdf);
        printNew(QString::fromLatin1(c.barcode), QStringLiteral("여백%1").arg(c.left), QStringLiteral("100"));
        const QImage page = renderPdfPage(pdf, 1, 600);
        ASSERT_FALSE(page.isNull()) << rec.lastText().toStdString();
        const auto [a, b] = barsSpan(page);
        const double module = double(b - a + 1) / c.modules;
        EXPECT_GE(a, c.left * module - 1) << "module " << module << " px";
        EXPECT_GE(page.width() - 1 - b, c.right * module - 1) << "module " << module << " px";
    }
}
