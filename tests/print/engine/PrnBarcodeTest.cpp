// The barcode's refusal of a character a scanner cannot type back names it: as itself where it
// shows, by its code where it shows as nothing, as blank space or as a picture.
#include <gtest/gtest.h>

#include "print/engine/PrnBarcode.h"

TEST(PrnBarcode, ACharacterNoBarcodeHoldsIsNamedAsItShowsOrByItsCode) {
    const QString tail = QStringLiteral(". 바코드에는 영문, 숫자와 기호만 쓸 수 있습니다.");
    const struct {
        QString code;
        QString named;  // "" when the bars are made
    } cases[] = {
        {QStringLiteral("콜라8801"), QStringLiteral("『콜』")},
        {QStringLiteral("상자"), QStringLiteral("『상』")},
        {QStringLiteral("①②③"), QStringLiteral("『①』")},
        {QStringLiteral("AB") + QChar(0x01) + QStringLiteral("CD"), QStringLiteral("U+0001")},
        {QStringLiteral("AB") + QChar(0) + QStringLiteral("CD"), QStringLiteral("U+0000")},
        {QStringLiteral("AB") + QChar(0x7f) + QStringLiteral("CD"), QStringLiteral("U+007F")},
        {QStringLiteral("AB\u00a0CD"), QStringLiteral("U+00A0")},
        {QStringLiteral("SALE\U0001F600"), QStringLiteral("U+1F600")},
        {QStringLiteral("ZR\u2602"), QStringLiteral("U+2602")},
        {QStringLiteral("ZR") + QChar(0xd83d), QStringLiteral("U+D83D")},  // half a pair
        {QStringLiteral("e\u0301"), QStringLiteral("U+0301")},
        {QStringLiteral("AB\u2028CD"), QStringLiteral("U+2028")},  // a line break of its own
        {QStringLiteral("AB\u2029CD"), QStringLiteral("U+2029")},
        {QStringLiteral("ZR-0042 ~!"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const BarcodeBars bars = barcodeBars(c.code);
        if (c.named.isEmpty()) {
            EXPECT_TRUE(bars.ok()) << bars.refusal.toStdString();
            continue;
        }
        EXPECT_FALSE(bars.ok());
        EXPECT_EQ(
            bars.refusal.toStdString(),
            (QStringLiteral("바코드에 인쇄할 수 없는 문자가 있습니다: ") + c.named + tail).toStdString());
    }
}
