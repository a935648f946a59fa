// Bytes of old files in the Windows code page they name: the ones such files use, the numbers
// Excel writes for the Macintosh and Latin-1 pages, and a number no converter stands for.
#include <gtest/gtest.h>

#include "common/CodePageText.h"

TEST(CodePageText, BytesReadInTheirCodePage) {
    const struct {
        int codePage;
        QByteArray bytes;
        std::optional<QString> text;
    } cases[] = {
        {949, QByteArray("\xc4\xdd\xb6\xf3 1L"), QStringLiteral("콜라 1L")},
        {1252, QByteArray("Caf\xe9 \x80"), QStringLiteral("Café €")},
        {32769, QByteArray("Caf\xe9"), QStringLiteral("Café")},
        {32768, QByteArray("Caf\x8e"), QStringLiteral("Café")},
        {932, QByteArray("\x83\x65\x83\x58\x83\x67"), QStringLiteral("テスト")},
        {1251, QByteArray("\xcf\xf0\xe8"), QStringLiteral("При")},
        {949, QByteArray(), QString()},
        {12345, QByteArray("abc"), std::nullopt},
        {0, QByteArray("abc"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(textInCodePage(c.codePage, c.bytes), c.text);
    }
}
