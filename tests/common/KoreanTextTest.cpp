#include <gtest/gtest.h>

#include "common/KoreanText.h"
#include "support/RecordingPresenter.h"

namespace {
const QString S = QStringLiteral(" ");
QString q(const char16_t* s) { return QString::fromUtf16(s); }

TEST(KoreanText, WidthsCountHangulTwo) {
    EXPECT_EQ(lenB(q(u"가a")), 3);
    EXPECT_EQ(lenB(QString()), 0);
    EXPECT_EQ(lenB(q(u"12 본사")), 7);
}

TEST(KoreanText, CutsNeverSplitASyllable) {
    struct Case {
        QString text;
        int width;
        bool noPad;
        QString left;
    } cases[] = {
        {q(u"가나다"), 3, false, q(u"가") + S}, {q(u"가나다"), 3, true, q(u"가")},
        {q(u"가나다"), 4, false, q(u"가나")},   {q(u"ab"), 5, false, q(u"ab")},
        {q(u"ab"), 0, false, QString()},        {q(u"a가b"), 2, false, q(u"a") + S},
        {q(u"a가b"), 3, false, q(u"a가")},      {q(u"가"), 1, true, QString()},
    };
    for (const Case& c : cases) {
        const QString got = leftB(c.text, c.width, c.noPad);
        EXPECT_EQ(got, c.left) << c.text.toStdString() << " " << c.width;
        EXPECT_LE(lenB(got), std::max(c.width, 0));
    }
    EXPECT_EQ(rightB(q(u"가나"), 3), q(u"나"));
    EXPECT_EQ(rightB(q(u"a가나"), 5), q(u"a가나"));
    EXPECT_EQ(rightB(q(u"가a"), 2), q(u"a"));
}

TEST(KoreanText, MidBMovesBackFromATrailByte) {
    struct Case {
        int start, length;
        QString expected;
    } cases[] = {
        {4, 2, q(u"나")},    // second byte of 나: back to byte 3
        {3, 0, q(u"나다")},  // to the end
        {3, 3, q(u"나")},    // ends inside 다: left out
        {1, 1, QString()},   // half a syllable is nothing
        {7, 0, QString()},   // beyond the last byte
        {6, 0, q(u"다")},
    };
    for (const Case& c : cases) EXPECT_EQ(midB(q(u"가나다"), c.start, c.length), c.expected) << c.start;
}

TEST(KoreanText, PaddingAndCentring) {
    RecordingPresenter rec;
    EXPECT_EQ(lPad(q(u"12"), 5), q(u"   12"));
    EXPECT_EQ(rpad(q(u"12"), 5), q(u"12   "));
    EXPECT_EQ(cPad(q(u"가"), 5), q(u" 가  "));
    EXPECT_EQ(cPad(q(u"ab"), 6), q(u"  ab  "));
    // Wider texts are cut with the blank that keeps the width; exact widths stay unchanged.
    EXPECT_EQ(lPad(q(u"가나다"), 5), q(u"가나 "));
    EXPECT_EQ(rpad(q(u"가나다"), 5), q(u"가나 "));
    EXPECT_EQ(cPad(q(u"가나다"), 5), q(u"가나 "));
    EXPECT_EQ(cPad(q(u"가나"), 4), q(u"가나"));
    EXPECT_TRUE(rec.entries.empty());
    // An empty fill is trapped with the standard box.
    EXPECT_EQ(lPad(q(u"12"), 5, QString()), QString());
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().contains(QStringLiteral("in procedure LPad of Class Module CKoreanString")));
}

TEST(KoreanText, FitWrapAndSplit) {
    EXPECT_EQ(fitToByteWidth(q(u"a가나"), 4), q(u"a가 "));
    EXPECT_EQ(fitToByteWidth(q(u"a가나"), 3), q(u"a가"));
    EXPECT_EQ(fitToByteWidth(q(u"ab"), 19), q(u"ab"));

    const QString ten = q(u"가나다라마바사아자차");
    EXPECT_EQ(wrapTextByBytes(ten, 15), q(u"가나다라마바사 \r\n아자차"));
    EXPECT_EQ(wrapTextByBytes(q(u"abc"), 15), q(u"abc"));

    QStringList lines;
    EXPECT_EQ(splitByBytes(QString(), 10, lines), 1);
    EXPECT_EQ(lines, QStringList{QString()});
    EXPECT_EQ(splitByBytes(q(u"a가나다"), 4, lines), 2);
    EXPECT_EQ(lines, (QStringList{q(u"a가"), q(u"나다")}));
    EXPECT_EQ(splitByBytes(q(u"가나"), 1, lines), 2);  // below 2 bytes still makes progress
}

TEST(KoreanText, WordsAndNulls) {
    struct Case {
        QString text, first, after;
    } cases[] = {
        {q(u"01 본사"), q(u"01"), q(u"본사")},
        {q(u"본사"), QString(), q(u"본사")},
        {q(u" 본사"), QString(), q(u"본사")},
        {q(u"   "), QString(), q(u"  ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstWord(c.text), c.first) << c.text.toStdString();
        EXPECT_EQ(afterFirstWord(c.text), c.after) << c.text.toStdString();
    }
    EXPECT_EQ(nzStr(QVariant()), QString());
    EXPECT_EQ(nzStr(QVariant(0)), QStringLiteral("0"));
    EXPECT_EQ(nzStr(QVariant(0.1 + 0.2)), QStringLiteral("0.3"));
    EXPECT_FALSE(containsText(q(u"abc"), QString()));
    EXPECT_TRUE(containsText(q(u"가나다"), q(u"나다")));
    EXPECT_FALSE(containsText(q(u"ABC"), q(u"abc")));
}
}  // namespace
