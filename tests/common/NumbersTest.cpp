#include <gtest/gtest.h>

#include "common/AmountWords.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "support/TempDir.h"

namespace {
QString w16(const char16_t* s) { return QString::fromUtf16(s); }

TEST(AmountWords, GroupsUpToFourteenDigits) {
    struct Case {
        const char* amount;
        QString words;
    } cases[] = {
        {"1234", w16(u"일천이백삼십사")},
        {"11", w16(u"일십일")},
        {"10000", w16(u"일만")},
        {"12005", w16(u"일만이천오")},
        {"100050000", w16(u"일억오만")},
        {"100000000", w16(u"일억")},
        {"1000000000000", w16(u"일조")},
        {"1000000010000", w16(u"일조일만")},
        {"99999999999999", w16(u"구십구조구천구백구십구억구천구백구십구만구천구백구십구")},
        {"10000000000000", w16(u"일십조")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amountInKoreanWords(QString::fromLatin1(c.amount)), w16(u"일금") + c.words + w16(u"원정"))
            << c.amount;
    EXPECT_EQ(amountInKoreanWords(QStringLiteral("1234"), true), w16(u"일금 일천이백삼십사 원정"));
    EXPECT_EQ(amountInKoreanWords(QStringLiteral("0")), QString());
    EXPECT_EQ(amountInKoreanWords(QString()), QString());
    EXPECT_EQ(amountInKoreanWords(QStringLiteral("100000000000000")), QString());  // 15 digits
}

TEST(Rounding, HalvesNegativesAndNoise) {
    struct Case {
        double (*fn)(double, double);
        double value, digits, expected;
    } cases[] = {
        {roundHalfUp, 2.5, 0, 3},        {roundHalfUp, -2.5, 0, -3},    {roundHalfUp, 1.005, 2, 1.01},
        {roundHalfUp, -1.005, 2, -1.01}, {roundHalfUp, 1234, -2, 1200}, {roundHalfUp, 1250, -2, 1300},
        {roundHalfUp, 2.4999, 0, 2},     {roundHalfUp, 0.285, 2, 0.29}, {roundUpNine, 1.09, 0, 1},
        {roundUpNine, 1.1, 0, 2},        {roundUpNine, 2.1, 0, 3},      {roundUpNine, 0.7 * 3, 0, 3},
        {roundUpNine, -1.1, 0, -2},      {roundUpNine, 10, 0, 10},      {roundUpNine, 1210, -2, 1300},
        {roundUpNine, 1209, -2, 1200},   {truncate, 2.675, 2, 2.67},    {truncate, -1.7, 0, -1},
        {truncate, 0.29, 2, 0.29},       {truncate, 1299, -2, 1200},    {truncate, -1299, -2, -1200},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.fn(c.value, c.digits), c.expected) << c.value << " " << c.digits;
}

TEST(Rounding, RoundTo50AndRules) {
    const double in[] = {1229, 1230, 1270, 1271, 45, 29, 7, -1234, 0, 1300};
    const double out[] = {1200, 1250, 1250, 1300, 50, 0, 0, -1250, 0, 1300};
    for (size_t i = 0; i < std::size(in); ++i) EXPECT_DOUBLE_EQ(roundTo50(in[i]), out[i]) << in[i];

    EXPECT_DOUBLE_EQ(roundVat(10.5, 0), 10);
    EXPECT_DOUBLE_EQ(roundVat(10.5, 1), 11);
    EXPECT_DOUBLE_EQ(roundVat(10.1, 2), 11);
    EXPECT_DOUBLE_EQ(roundVat(10.09, 2), 10);
    EXPECT_DOUBLE_EQ(roundWon(1234, 1, -1), 1230);
    EXPECT_DOUBLE_EQ(roundWon(1231, 2, -1), 1240);
    EXPECT_DOUBLE_EQ(roundWon(1239, 3, -1), 1230);
    EXPECT_DOUBLE_EQ(roundWon(1239.5, 0, -1), 1239.5);  // no won rule
    EXPECT_DOUBLE_EQ(roundAmount(-2.5, RoundingRule::HalfUp), -3);
}

TEST(NumberFormat, MasksAndAmounts) {
    TestFolder tf;
    EXPECT_EQ(getDecFormat(0, true, false), QStringLiteral("#,###"));
    EXPECT_EQ(getDecFormat(0, true, true), QStringLiteral("#,##0"));
    EXPECT_EQ(getDecFormat(2, false, false), QStringLiteral("0.00"));
    EXPECT_EQ(getDecFormat(2, true, false), QStringLiteral("#,##0.00"));
    EXPECT_EQ(getDecFormat(0, false, false), QStringLiteral("#"));

    struct Case {
        double value;
        int decimals;
        bool thousands, showZero, trailing;
        const char* text;
    } cases[] = {
        {0, 0, true, false, false, ""},
        {0, 0, true, false, true, ""},
        {0, 0, true, true, false, "0"},
        {1234, 2, true, false, false, "1,234"},
        {1234, 2, true, false, true, "1,234.00"},
        {1234.5, 2, true, false, false, "1,234.50"},
        {1234.5, 2, true, false, true, "1,234.50"},
        {0.5, 2, false, false, false, "0.50"},
        {0.4, 0, true, false, false, ""},
        {0.6, 0, true, false, false, "1"},
        {-1234, 0, true, false, false, "-1,234"},
        {1234567.891, 2, true, false, false, "1,234,567.89"},
        {-0.005, 2, true, false, false, "-0.01"},
        {999.995, 2, true, false, false, "1,000.00"},
        {123, 0, false, false, false, "123"},
    };
    for (const Case& c : cases) {
        setShowDecimalZeros(c.trailing);
        EXPECT_EQ(formatAmount(c.value, c.decimals, c.thousands, c.showZero), QString::fromLatin1(c.text))
            << c.value << " " << c.decimals;
    }
    EXPECT_EQ(appendParenthesized(w16(u"볼펜"), QVariant()), w16(u"볼펜"));
    EXPECT_EQ(appendParenthesized(w16(u"볼펜"), QString()), w16(u"볼펜"));
    EXPECT_EQ(appendParenthesized(w16(u"볼펜"), w16(u"0.5mm")), w16(u"볼펜(0.5mm)"));
}

TEST(NumberFormat, MasksOfWholeAndBrokenNumbers) {
    struct Case {
        double value;
        const char* mask;
        const char* text;
    } cases[] = {
        {-1234567, "#,##0", "-1,234,567"},
        {12345678901234, "#,##0", "12,345,678,901,234"},
        {99999999999999, "0", "99999999999999"},
        {1234567, "#", "1234567"},
        {0, "#,###", ""},
        {-0.0, "#,##0", "0"},
        {-1, "#,###", "-1"},
        {1234.5, "#,##0", "1,235"},
        {-2.5, "#,##0", "-3"},
        {-0.4, "#,##0", "0"},
        {-0.4, "#,###", ""},
        {1234, "#,##0.00", "1,234.00"},
        {-0.25, "#.0", "-.3"},
        {1e15, "#,##0", "1,000,000,000,000,000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatWithMask(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.text))
            << c.value << " " << c.mask;
    EXPECT_TRUE(formatWithMask(0, QStringLiteral("#,###")).isNull());  // nothing shown is no text
}
}  // namespace
