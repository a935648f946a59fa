/*
 * Checks two text encodings, alone and chained: base64 over characters that fit one byte, and a
 * hex form that writes each 16-bit unit as four digits. Base64 gives back exactly what it took or
 * throws. The hex form is not fully reversible, so its tests also fix the texts that come back
 * changed.
 */
#include <gtest/gtest.h>

#include "common/TextEscape.h"

namespace {

// Builds text from code units, so a case can hold values such as 0x0000 or 0xFFFF that are awkward
// in a literal.
QString chars(std::initializer_list<ushort> codes) {
    QString s;
    for (ushort c : codes) s += QChar(c);
    return s;
}

TEST(Base64, EncodesAndDecodesRfcGroups) {
    struct Case {
        const char* plain;
        const char* coded;
    };
    const Case cases[] = {{"", ""},        {"a", "YQ=="},        {"ab", "YWI="},
                          {"abc", "YWJj"}, {"abcd", "YWJjZA=="}, {"Hello, World!", "SGVsbG8sIFdvcmxkIQ=="}};
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(QString::fromLatin1(c.plain)), QString::fromLatin1(c.coded)) << c.plain;
        EXPECT_EQ(base64Decode(QString::fromLatin1(c.coded)), QString::fromLatin1(c.plain)) << c.coded;
    }
}

TEST(Base64, SingleByteCharactersAboveAsciiAndLongTextsWithoutBreaks) {
    const QString bytes = chars({0x00, 0x7F, 0x80, 0xFF, 0xE9});
    EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes);
    const QString longText(3000, QLatin1Char('x'));
    const QString coded = base64Encode(longText);
    // 3000 characters make 1000 groups of three, each coded as four symbols, with no padding.
    EXPECT_EQ(coded.size(), 4000);
    EXPECT_FALSE(coded.contains(QLatin1Char('\n')));
}

TEST(Base64, RejectsWhatItCannotCarry) {
    // The Hangul character lies above 0xFF and does not fit one byte.
    EXPECT_THROW(base64Encode(QStringLiteral("a가")), TextEscapeError);
    EXPECT_THROW(base64Decode(QStringLiteral("YWJj\r\nYWJj")), TextEscapeError);
    EXPECT_THROW(base64Decode(QStringLiteral("YW Jj")), TextEscapeError);
    // symbols after the last whole group are ignored
    EXPECT_EQ(base64Decode(QStringLiteral("YWJjZA")), QStringLiteral("abc"));
}

// Plain characters are written high byte first, so "A" is 0041. Others go low byte first: U+AC00
// becomes 00AC and a carriage return 0D00. The backtick is written like a plain character but is
// not read as one.
TEST(HexEscape, GroupsByteOrderAsTheLogWritesThem) {
    struct Case {
        QString text;
        const char* hex;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), "006100620063"},
        {QStringLiteral("A"), "0041"},
        {QStringLiteral("\r\n"), "0D000A00"},
        {QStringLiteral("가"), "00AC"},
        {QStringLiteral("`"), "0060"},
        {chars({0x0ABC}), "BC0A"},
        {chars({0x0000}), "0000"},
        {chars({0xFFFF, 0x8001}), "FFFF0180"},
        {QString(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(hexEscapeText(c.text), QString::fromLatin1(c.hex)) << c.hex;
}

// The reader must guess the byte order from the digits. 0x4100 is written 0041, which reads as
// "A". 0x0A0D is written 0D0A, which reads as two characters, a carriage return and a line feed.
TEST(HexEscape, ReadsBackAsTheRulesSay) {
    struct Case {
        QString text;
        QString back;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("\r\n\t"), QStringLiteral("\r\n\t")},
        {QStringLiteral("가나다 Zorim-판매관리 (1,234.5) 'x' \"y\" @#$%^&*"),
         QStringLiteral("가나다 Zorim-판매관리 (1,234.5) 'x' \"y\" @#$%^&*")},
        {QStringLiteral("`"), chars({0x6000})},  // not plain: comes back as 0x6000
        {chars({0x00E9}), chars({0xE900})},      // accented letter likewise
        {chars({0x4100}), QStringLiteral("A")},  // high byte a plain character
        {chars({0x0A0D}), QStringLiteral("\r\n")},
        {chars({0x0ABC, 0x0041}), chars({0x0ABC, 0x0041})},  // later groups keep their places
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexUnescapeText(hexEscapeText(c.text)), c.back) << c.text.toStdString();
    EXPECT_EQ(hexUnescapeText(QStringLiteral("0D0A")), QStringLiteral("\r\n"));
    // Lower-case digits are accepted, and the low byte comes first: cd, then ab, gives 0xABCD.
    EXPECT_EQ(hexUnescapeText(QStringLiteral("cdab")), chars({0xABCD}));
    EXPECT_EQ(hexUnescapeText(QStringLiteral("00ac")), QStringLiteral("가"));
}

TEST(HexEscape, SettingsBackupRoundTripThroughBothEncodings) {
    const QString line = QStringLiteral("환경설정=값 1\r\n두번째");
    // The order matters: hex escaping leaves only digits and letters, which base64 can carry,
    // while the Hangul itself would make it throw.
    EXPECT_EQ(hexUnescapeText(base64Decode(base64Encode(hexEscapeText(line)))), line);
}

}  // namespace
