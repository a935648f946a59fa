#include <gtest/gtest.h>

#include "common/KoreanText.h"
#include "support/RecordingPresenter.h"

namespace {
const QString S = QStringLiteral(" ");
QString utf16(const char16_t* s) { return QString::fromUtf16(s); }

TEST(KoreanText, WidthsCountHangulTwo) {
    EXPECT_EQ(lenB(utf16(u"가a")), 3);
    EXPECT_EQ(lenB(QString()), 0);
    EXPECT_EQ(lenB(utf16(u"12 본사")), 7);
}

TEST(KoreanText, CutsNeverSplitASyllable) {
    struct Case {
        QString text;
        int width;
        bool noPad;
        QString left;
    } cases[] = {
        {utf16(u"가나다"), 3, false, utf16(u"가") + S},
        {utf16(u"가나다"), 3, true, utf16(u"가")},
        {utf16(u"가나다"), 4, false, utf16(u"가나")},
        {utf16(u"ab"), 5, false, utf16(u"ab")},
        {utf16(u"ab"), 0, false, QString()},
        {utf16(u"a가b"), 2, false, utf16(u"a") + S},
        {utf16(u"a가b"), 3, false, utf16(u"a가")},
        {utf16(u"가"), 1, true, QString()},
    };
    for (const Case& c : cases) {
        const QString got = leftB(c.text, c.width, c.noPad);
        EXPECT_EQ(got, c.left) << c.text.toStdString() << " " << c.width;
        EXPECT_LE(lenB(got), std::max(c.width, 0));
    }
    EXPECT_EQ(rightB(utf16(u"가나"), 3), utf16(u"나"));
    EXPECT_EQ(rightB(utf16(u"a가나"), 5), utf16(u"a가나"));
    EXPECT_EQ(rightB(utf16(u"가a"), 2), utf16(u"a"));
}

TEST(KoreanText, MidBMovesBackFromATrailByte) {
    struct Case {
        int start, length;
        QString expected;
    } cases[] = {
        {4, 2, utf16(u"나")},    // second byte of 나: back to byte 3
        {3, 0, utf16(u"나다")},  // to the end
        {3, 3, utf16(u"나")},    // ends inside 다: left out
        {1, 1, QString()},       // half a syllable is nothing
        {7, 0, QString()},       // beyond the last byte
        {6, 0, utf16(u"다")},
    };
    for (const Case& c : cases) EXPECT_EQ(midB(utf16(u"가나다"), c.start, c.length), c.expected) << c.start;
}

TEST(KoreanText, PaddingAndCentring) {
    RecordingPresenter rec;
    EXPECT_EQ(lPad(utf16(u"12"), 5), utf16(u"   12"));
    EXPECT_EQ(rpad(utf16(u"12"), 5), utf16(u"12   "));
    EXPECT_EQ(cPad(utf16(u"가"), 5), utf16(u" 가  "));
    EXPECT_EQ(cPad(utf16(u"ab"), 6), utf16(u"  ab  "));
    // Wider texts are cut with the blank that keeps the width; exact widths stay unchanged.
    EXPECT_EQ(lPad(utf16(u"가나다"), 5), utf16(u"가나 "));
    EXPECT_EQ(rpad(utf16(u"가나다"), 5), utf16(u"가나 "));
    EXPECT_EQ(cPad(utf16(u"가나다"), 5), utf16(u"가나 "));
    EXPECT_EQ(cPad(utf16(u"가나"), 4), utf16(u"가나"));
    EXPECT_TRUE(rec.entries.empty());
    // An empty fill is trapped with the standard box.
    EXPECT_EQ(lPad(utf16(u"12"), 5, QString()), QString());
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().contains(QStringLiteral("in procedure LPad of Class Module CKoreanString")));
}

TEST(KoreanText, FitWrapAndSplit) {
    EXPECT_EQ(fitToByteWidth(utf16(u"a가나"), 4), utf16(u"a가 "));
    EXPECT_EQ(fitToByteWidth(utf16(u"a가나"), 3), utf16(u"a가"));
    EXPECT_EQ(fitToByteWidth(utf16(u"ab"), 19), utf16(u"ab"));

    const QString ten = utf16(u"가나다라마바사아자차");
    EXPECT_EQ(wrapTextByBytes(ten, 15), utf16(u"가나다라마바사 \r\n아자차"));
    EXPECT_EQ(wrapTextByBytes(utf16(u"abc"), 15), utf16(u"abc"));

    QStringList lines;
    EXPECT_EQ(splitByBytes(QString(), 10, lines), 1);
    EXPECT_EQ(lines, QStringList{QString()});
    EXPECT_EQ(splitByBytes(utf16(u"a가나다"), 4, lines), 2);
    EXPECT_EQ(lines, (QStringList{utf16(u"a가"), utf16(u"나다")}));
    EXPECT_EQ(splitByBytes(utf16(u"가나"), 1, lines), 2);  // below 2 bytes still makes progress
}

TEST(KoreanText, WordsAndNulls) {
    struct Case {
        QString text, first, after;
    } cases[] = {
        {utf16(u"01 본사"), utf16(u"01"), utf16(u"본사")},
        {utf16(u"본사"), QString(), utf16(u"본사")},
        {utf16(u" 본사"), QString(), utf16(u"본사")},
        {utf16(u"   "), QString(), utf16(u"  ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstWord(c.text), c.first) << c.text.toStdString();
        EXPECT_EQ(afterFirstWord(c.text), c.after) << c.text.toStdString();
    }
    EXPECT_EQ(nzStr(QVariant()), QString());
    EXPECT_EQ(nzStr(QVariant(0)), QStringLiteral("0"));
    EXPECT_EQ(nzStr(QVariant(0.1 + 0.2)), QStringLiteral("0.3"));
    EXPECT_FALSE(containsText(utf16(u"abc"), QString()));
    EXPECT_TRUE(containsText(utf16(u"가나다"), utf16(u"나다")));
    EXPECT_FALSE(containsText(utf16(u"ABC"), utf16(u"abc")));
}
}  // namespace
