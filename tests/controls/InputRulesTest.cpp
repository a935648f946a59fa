#include <gtest/gtest.h>

#include "controls/InputRules.h"

namespace {

struct Typed {
    const char* after;  // text after the person's change
    int caret;          // caret after the change
    int decimals;
    const char* expected;  // nullptr: no change
    int expectedCaret;
};

TEST(LiveNumberFormat, FollowsTheTypingOfAPerson) {
    const Typed cases[] = {
        {"5", 1, 2, "5.00", 1},
        {"56.00", 2, 2, nullptr, 0},
        {"5678.00", 4, 2, "5,678.00", 5},
        {"5,678.100", 7, 2, "5,678.10", 7},
        {"5,678.120", 8, 2, "5,678.12", 8},
        {"1234", 4, 0, "1,234", 5},
        {"1,2345", 6, 0, "12,345", 6},
        {"1,23", 4, 0, "123", 3},
        {"-", 1, 2, nullptr, 0},
        {"-5", 2, 2, "-5.00", 2},
        {"1,234-", 6, 0, "-1,234", 6},
        {"--1,234", 1, 0, "-1,234", 0},
        {"1.239", 5, 2, "1.23", 4},
        {"-0", 2, 2, "-0.00", 2},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        auto r = liveNumberFormat(QString::fromUtf8(c.after), c.caret, c.decimals);
        if (!c.expected) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->text, QString::fromUtf8(c.expected));
        EXPECT_EQ(r->caret, c.expectedCaret);
    }
}

TEST(NumberPatterns, ReadAndWriteWithAndWithoutSeparators) {
    struct {
        const char* in;
        int d;
        const char* display;
        const char* plain;
    } cases[] = {
        {"1,234.50", 2, "1,234.50", "1234.50"},
        {"1000", 0, "1,000", "1000"},
        {"1234.5", 2, "1,234.50", "1234.50"},
        {"-1234567", 0, "-1,234,567", "-1234567"},
        {"", 2, "", ""},
        {"-", 2, "-", "-"},
        {"0.125", 2, "0.13", "0.13"},
        {"9.995", 2, "10.00", "10.00"},
        {"abc", 0, "abc", "abc"},
        {"007", 0, "7", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(displayNumber(QString::fromUtf8(c.in), c.d), QString::fromUtf8(c.display));
        EXPECT_EQ(plainNumber(QString::fromUtf8(c.in), c.d), QString::fromUtf8(c.plain));
    }
}

TEST(NumberNormalise, LeadingZeroOrMissingBecomesZero) {
    const std::pair<const char*, const char*> cases[] = {{"", "0"},     {"-", "0"},         {"0", "0"},
                                                         {"0.00", "0"}, {"1,234", "1,234"}, {"0.50", "0.50"},
                                                         {"-5", "-5"},  {"x1", "0"}};
    for (auto [in, out] : cases)
        EXPECT_EQ(normaliseNumberText(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(KeyAcceptance, ByKind) {
    struct {
        int kind;
        char c;
        bool ok;
    } cases[] = {
        {AcceptAny, ' ', true},
        {AcceptNumber, '7', true},
        {AcceptNumber, '-', true},
        {AcceptNumber, '.', false},
        {AcceptNumber, 'a', false},
        {AcceptLetters, 'Q', true},
        {AcceptLetters, '1', false},
        {AcceptPhone, '-', false},
        {AcceptTime, ':', false},
        {AcceptTenDigit, '0', true},
        {AcceptPhone, '\b', true},
        {AcceptLetters, '\r', true},
        {9, '%', true},
    };
    for (const auto& c : cases) EXPECT_EQ(keyAccepted(c.kind, QChar(c.c)), c.ok) << c.kind << " " << c.c;
    EXPECT_FALSE(keyAccepted(AcceptLetters, QChar(0xAC00)));
    EXPECT_TRUE(keyAccepted(AcceptAny, QChar(0xAC00)));
}

TEST(TelNo, GroupsByAreaCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"0212345678", "02-1234-5678"},
        {"021234567", "02-123-4567"},
        {"0311234567", "031-123-4567"},
        {"01012345678", "010-1234-5678"},
        {"050512345678", "0505-1234-5678"},
        {"15000000", "1500-0000"},
        {"1234567", "123-4567"},
        {"02-123-4567", "02-123-4567"},
        {"12345", "12345"},
        {"02-123", "02123"},
        {"0505123", "0505123"},
        {"031123456", "031-12-3456"},
        {"ab-cd-ef", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(formatTelNo(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(Time, NormalisesOrRejects) {
    struct {
        const char* in;
        const char* out;
        const char* rejected;
    } cases[] = {
        {"9", "09:00", ""},     {"14", "14:00", ""},    {"1425", "14:25", ""}, {"0105", "01:05", ""},
        {"14:25", "14:25", ""}, {"14125", "14:25", ""}, {"930", "", ""},       {"123456", "", ""},
        {"2400", "", "24:00"},  {"1260", "", "12:60"},
    };
    for (const auto& c : cases) {
        auto r = formatTimeText(QString::fromUtf8(c.in));
        EXPECT_EQ(r.text, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(r.rejected, QString::fromUtf8(c.rejected)) << c.in;
    }
    EXPECT_EQ(timeFormatMessage("24:00"),
              QStringLiteral("[24:00]는 시간형식이 아닙니다.(00:00~23:59)\r\n시:분 방식으로 입력하세요.\r\n"
                             "예) 14:25 또는 1425\r\n     01:05 또는 0105"));
    EXPECT_EQ(
        byteLimitMessage(13, 12),
        QStringLiteral("최대 입력 길이를 초과하였습니다. 입력된 자료는 길이에 맞게 자동으로 짤립니다.\r\n\r\n"
                       "현재 입력된 길이는 13 이며, 최대입력 길이는 12 입니다.\r\n"
                       "(한글은 한 글자당 길이가 2입니다.)"));
}

TEST(TenDigit, PatternWithPaddingAndWidening) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234567890", "123-456-7890"},   {"0101234567", "010-123-4567"},    {"12345", "000-001-2345"},
        {"12345678901", "1234-567-8901"}, {"010-1234-5678", "101-234-5678"}, {"12a4", "12a4"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(formatTenDigit(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

}  // namespace
