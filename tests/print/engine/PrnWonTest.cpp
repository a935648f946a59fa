// The won sign of printed amounts: the backslash of the amount texts prints as "₩", and a
// text printed through it shows the sign where the backslash stood.
#include "EngineFixture.h"
#include "print/engine/PrnWon.h"

TEST(PrnWon, EveryBackslashBecomesTheWonSign) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"일금 일만원정 (\\10,000)", "일금 일만원정 (₩10,000)"},
        {"\\1,000 VAT별도 (\\1,100)", "₩1,000 VAT별도 (₩1,100)"},
        {"no sign", "no sign"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prnWonText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST_F(EngineTest, AWonTextPrintsTheSignAndMeasuresAsItPrints) {
    start(printer, kScaleCentimetres);
    const QString t = prnWonText(QStringLiteral("(\\5,000)"));
    printTextAbs(1, 1, t);
    const PrnTextRun* run = text(printer, QStringLiteral("(₩5,000)"));
    ASSERT_NE(run, nullptr);
    EXPECT_GT(prnTextWidth(t), prnTextWidth(QStringLiteral("(5,000)")));
}
