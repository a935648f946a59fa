// Characters a message names: itself where it shows, by its code where it shows as nothing, as
// blank space or as a break; a text's invisible characters each as its code.
#include <gtest/gtest.h>

#include "common/CharacterNames.h"

TEST(CharacterNames, EachCharacterIsNamedAsItShowsOrByItsCode) {
    const struct {
        char32_t c;
        const char* named;
    } cases[] = {
        {U'A', "『A』"},    {U'가', "『가』"},  {0x01, "U+0001"},   {0x2028, "U+2028"},
        {0x2029, "U+2029"}, {0x00a0, "U+00A0"}, {0x0301, "U+0301"}, {0x1f600, "U+1F600"},
    };
    for (const auto& c : cases) EXPECT_EQ(characterName(c.c), QString::fromUtf8(c.named)) << uint(c.c);
}

TEST(CharacterNames, ATextShowsItsInvisibleCharactersByTheirCodes) {
    const struct {
        QString text;
        const char* shown;
    } cases[] = {
        {QStringLiteral("\x01") + QStringLiteral("100"), "<U+0001>100"},
        {QStringLiteral("1 500"), "1 500"},  // the plain space stays
        {QStringLiteral("10\n20\t3"), "10<U+000A>20<U+0009>3"},
        {QStringLiteral("가\u2028나"), "가<U+2028>나"},
        {QStringLiteral("콜라"), "콜라"},
    };
    for (const auto& c : cases) EXPECT_EQ(visibleText(c.text), QString::fromUtf8(c.shown));
}
