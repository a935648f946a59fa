// Labels that cannot be printed say why, naming the product, and print nothing: barcodes the
// symbol cannot hold or the label cannot take, and label sizes no label has.
#include "BarcodeLabelFixture.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductLabels.h"

namespace {
// Ends in a line break, so each expected message is this line followed by the reason. The name and
// code are the ones labelOf passes; change them together, because the tests compare the whole
// text.
const QString kHead = QStringLiteral("『콜라』(P0001) 상품의 바코드 라벨을 인쇄할 수 없습니다.\r\n");
// where the label's size is set, at the end of each refusal that asks for another size
const QString kPlace =
    QStringLiteral("라벨 크기는 『거래처 DM발송』 창의 바코드라벨 가로, 세로에서 지정합니다.");

QString labelOf(const QString& barcode) {
    return buildBarcodeLabel(QStringLiteral("P0001"), QStringLiteral("콜라"), QStringLiteral("1.5L"), barcode,
                             QStringLiteral("1800"), QString());
}
}  // namespace

TEST_F(BarcodeLabelTest, ABarcodeTheSymbolOrTheLabelCannotHoldIsRefusedWithItsReason) {
    // The 124 mm can be worked out: 36 characters, a switch to digit pairs, two pairs for 0001,
    // start and check make 41 symbols of 11 modules. With a stop of 13 and quiet zones of 10 on
    // both sides that is 484 modules, or 968 dots at two dots each. At 203 dpi this is 121.1 mm; 2
    // mm of margin and rounding up give 124.
    const struct {
        QString barcode;
        QString reason;
    } cases[] = {
        {QStringLiteral("콜라8801"), QStringLiteral("바코드에 인쇄할 수 없는 문자가 있습니다: 『콜』. "
                                                    "바코드에는 영문, 숫자와 기호만 쓸 수 있습니다.")},
        {QStringLiteral("①②③"), QStringLiteral("바코드에 인쇄할 수 없는 문자가 있습니다: 『①』. 바코드에는 "
                                               "영문, 숫자와 기호만 쓸 수 있습니다.")},
        {QString(200, QLatin1Char('A')),
         QStringLiteral("바코드가 Code 128로 나타낼 수 있는 길이보다 깁니다.")},
        {QStringLiteral("ZR-LABEL-CODE-WITH-FORTY-CHARACTERS-0001"),
         QStringLiteral("바코드 『ZR-LABEL-CODE-WITH-FORTY-CHARACTERS-0001』의 막대를 라벨 프린터(203dpi)의 "
                        "점으로 고르게 찍을 수 있는 굵기로는 라벨 가로 60mm에 들어가지 않습니다. 라벨 가로가 "
                        "124mm 이상이어야 합니다. ") +
             kPlace},
    };
    // No size is set here: the last case relies on the default width of 60 mm, which its message
    // names.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barcode.toStdString());
        rec.clear();
        // A file left by an earlier print would make the check at the end of the loop fail for the
        // wrong reason.
        QFile::remove(pdf);
        prnSetPdfFile(pdf);
        EXPECT_FALSE(printBarcodeLabels(labelOf(c.barcode)));
        // Stops the test before entries[0] is read from an empty list, and also rules out a second
        // box.
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].kind, QStringLiteral("warn"));
        EXPECT_EQ(rec.entries[0].text, kHead + c.reason);
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// Each row spoils one side only, so the message must name that side and repeat the setting as it
// was typed: 1e308 stays 1e308. The rows 9.9 and 300.5 lie just outside the limits of 10 and 300.
TEST_F(BarcodeLabelTest, ALabelSizeNoLabelHasIsRefusedAndPrintsNoPage) {
    const struct {
        const char* width;
        const char* height;
        const char* key;
        const char* shown;
    } cases[] = {
        {"inf", "40", "가로", "inf"},     {"1e308", "40", "가로", "1e308"}, {"0.5", "40", "가로", "0.5"},
        {"10000", "40", "가로", "10000"}, {"9.9", "40", "가로", "9.9"},     {"60", "300.5", "세로", "300.5"},
        {"60", "abc", "세로", "abc"},     {"-50", "40", "가로", "-50"},     {"60", "nan", "세로", "nan"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        setLabelSize(QString::fromLatin1(c.width), QString::fromLatin1(c.height));
        rec.clear();
        QFile::remove(pdf);
        prnSetPdfFile(pdf);
        // This barcode is a valid EAN-13 that fits the default label, which leaves the size as the
        // only ground for refusal.
        EXPECT_FALSE(printBarcodeLabels(labelOf(QStringLiteral("8801234567893"))));
        ASSERT_EQ(rec.entries.size(), 1u);
        // The side's name is Korean and needs fromUtf8; the typed values are plain ASCII.
        EXPECT_EQ(rec.entries[0].text,
                  kHead + QStringLiteral("바코드 라벨 크기(바코드라벨_") + QString::fromUtf8(c.key) +
                      QStringLiteral(") 『") + QString::fromLatin1(c.shown) +
                      QStringLiteral("』는 라벨 크기로 쓸 수 없습니다. 10mm에서 300mm 사이로 "
                                     "지정하세요. ") +
                      kPlace);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // the largest label there is still prints, on a page of its size
    setLabelSize(QStringLiteral("300"), QStringLiteral("300"));
    rec.clear();
    prnSetPdfFile(pdf);
    // The loop ended with no file at this path, so the one read below comes from this print.
    EXPECT_TRUE(printBarcodeLabels(labelOf(QStringLiteral("8801234567893"))));
    const PdfText text = readPdfText(pdf);
    // 300 mm is about 850.4 points; the tolerance of one point is roughly 0.35 mm.
    EXPECT_NEAR(text.pageSize.width(), 300 * kPointsPerMm, 1);
    EXPECT_NEAR(text.pageSize.height(), 300 * kPointsPerMm, 1);
}

// Unlike the tests above, this one goes through the window, where the product is stored even
// though its label is refused.
TEST_F(BarcodeLabelTest, TheWindowSavesTheProductAndSaysWhyNoLabelCame) {
    const struct {
        const char* barcode;
        const char* width;
        QString reason;
    } cases[] = {
        {"①②③", "60",
         QStringLiteral(
             "바코드에 인쇄할 수 없는 문자가 있습니다: 『①』. 바코드에는 영문, 숫자와 기호만 쓸 수 "
             "있습니다.")},
        {"8801234567893", "inf",
         QStringLiteral(
             "바코드 라벨 크기(바코드라벨_가로) 『inf』는 라벨 크기로 쓸 수 없습니다. 10mm에서 300mm "
             "사이로 지정하세요. ") +
             kPlace},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barcode);
        setLabelSize(QString::fromLatin1(c.width), QStringLiteral("40"));
        QFile::remove(pdf);
        rec.clear();
        // The running number keeps the names apart, since the query below finds the product by
        // name and barcode.
        const QString name = QStringLiteral("동그라미%1").arg(++n);
        printNew(QString::fromUtf8(c.barcode), name, QStringLiteral("500"));
        // A hidden window shows that the save went through; a refused label must not keep it open.
        ASSERT_FALSE(w->isVisible());
        // the product is saved, as the question said; the label is not printed, and the user is told why
        const QString code = value(QStringLiteral("SELECT code FROM product_m WHERE name = ? AND bcode = ?"),
                                   {name, QString::fromUtf8(c.barcode)})
                                 .toString();
        ASSERT_FALSE(code.isEmpty());
        // Only the last text is compared, because the window asks its print question first. kHead
        // does not fit here, as the name and code differ for each product.
        EXPECT_EQ(rec.lastText(), QStringLiteral("『") + name + QStringLiteral("』(") + code +
                                      QStringLiteral(") 상품의 바코드 라벨을 인쇄할 수 없습니다.\r\n") +
                                      c.reason);
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
