// Labels on the CUPS test server's queue, whose PPD prints at 300 dpi (the server is reached only
// through its socket, where `lpoptions` reads no PPD): the bars are whole dots of 300 dpi, a label
// too narrow is refused naming 300dpi and the width it needs, and that width prints and reads.
#include <QRegularExpression>
#include <cstdio>

#include "BarcodeLabelFixture.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductLabels.h"

namespace {
constexpr int kQueue300 = 300;  // the test queue's resolution
}

// A 20-character Code 128 on the default 60 x 40 label: at 203 dpi it needs 71 mm; at 300 dpi it
// takes modules of two dots (58 mm over 275 modules is 2.49 dots), the fewest a module may have.
TEST_F(BarcodeLabelTest, OnA300DpiQueueTheDefaultLabelTakesALongCode128InTwoDotModules) {
    SKIP_WITHOUT_QUEUE();
    const QString file = printNewOnQueue(QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QStringLiteral("삼백점"),
                                         QStringLiteral("700"));
    ASSERT_FALSE(file.isEmpty()) << rec.lastText().toStdString();
    expectWholeDotsReadAt(file, QStringLiteral("CODE-128:ABCDEFGHIJKLMNOPQRST"), folder.path("."), kQueue300);
    EXPECT_EQ(wholePixelModule(barRuns(renderPdfPage(file, 1, kQueue300))), 2);
    const QSizeF shown = shownPageSize(file);
    EXPECT_NEAR(shown.width(), 60 * kPointsPerMm, 1);
    EXPECT_NEAR(shown.height(), 40 * kPointsPerMm, 1);
}

TEST_F(BarcodeLabelTest, OnA300DpiQueueANarrowLabelIsRefusedWithTheWidthItNeedsThere) {
    SKIP_WITHOUT_QUEUE();
    saveSetting(QStringLiteral("Config"), QStringLiteral("DM_Printer"), q.name);
    const QString barcode = QStringLiteral("ZR-LABEL-CODE-WITH-FORTY-CHARACTERS-0001");
    const QString label =
        buildBarcodeLabel(QStringLiteral("P0001"), QStringLiteral("콜라"), QStringLiteral("1.5L"), barcode,
                          QStringLiteral("1800"), QString());
    EXPECT_FALSE(printBarcodeLabels(label));
    static const QRegularExpression refusal(QStringLiteral(
        "^바코드 『(.+)』의 막대를 라벨 프린터\\((\\d+)dpi\\)의 점으로 고르게 찍을 수 있는 굵기로는 라벨 "
        "가로 60mm에 들어가지 않습니다\\. 라벨 가로가 (\\d+)mm 이상이어야 합니다\\. "));
    const QStringList lines = rec.lastText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2) << rec.lastText().toStdString();
    const auto m = refusal.match(lines[1]);
    ASSERT_TRUE(m.hasMatch()) << lines[1].toStdString();
    EXPECT_EQ(m.captured(1), barcode);
    EXPECT_EQ(m.captured(2).toInt(), kQueue300);
    const int width = m.captured(3).toInt();
    std::printf("[label 60x40] %s at %d dpi: refused, the label must be %d mm wide\n", qPrintable(barcode),
                kQueue300, width);
    // a millimetre less is refused as well; that width prints, in whole dots of the queue
    setLabelSize(QString::number(width - 1), QStringLiteral("40"));
    rec.clear();
    EXPECT_FALSE(printBarcodeLabels(label));
    EXPECT_TRUE(rec.lastText().contains(QStringLiteral("(300dpi)"))) << rec.lastText().toStdString();
    setLabelSize(QString::number(width), QStringLiteral("40"));
    const QString title = CupsQueue::uniqueTitle(QStringLiteral("label300"));
    prnJob().docName = title;
    ASSERT_TRUE(printBarcodeLabels(label));
    prnJob().docName = QStringLiteral("Zorim");
    const QString file = q.waitForPdf(title);
    ASSERT_FALSE(file.isEmpty());
    expectWholeDotsReadAt(file, QStringLiteral("CODE-128:") + barcode, folder.path("."), kQueue300);
    EXPECT_NEAR(shownPageSize(file).width(), width * kPointsPerMm, 1);
}
