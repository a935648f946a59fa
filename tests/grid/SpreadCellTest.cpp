// The grid's cell: one value, a text sharing the characters it was given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "grid/SpreadCell.h"

namespace {
// Texts made in the ways the program makes them: read, literal, cut at either end, with room to grow.
std::vector<std::pair<const char*, QString>> texts() {
    static const QChar raw[] = {QChar(u'날'), QChar(u'것')};
    QString cutFront = QStringLiteral("  앞을 자른 글");
    cutFront.remove(0, 2);
    QString chopped = QString::fromUtf8("끝을 자른 글xx");
    chopped.chop(2);
    QString roomy = QStringLiteral("자리 있는 글");
    roomy.reserve(200);
    // the longest text kept beside its length, the shortest kept in a box, a long one cut
    const QString longest(255, QChar(u'가'));
    QString boxed = QString(255, QChar(u'나')) + QChar(u'다');
    QString longCut = QStringLiteral("--") + QString(600, QChar(u'라'));
    longCut.remove(0, 2);
    return {{"read", QString::fromUtf8("(주)한국상사")},
            {"255 characters", longest},
            {"256 characters", boxed},
            {"600 characters cut at the front", longCut},
            {"literal", QStringLiteral("[합 계]")},
            {"raw", QString::fromRawData(raw, 2)},
            {"cut at the front", cutFront},
            {"chopped", chopped},
            {"with room", roomy},
            {"one character", QStringLiteral("x")}};
}
}  // namespace

TEST(SpreadCell, HoldsOneValueInEightBytes) {
    EXPECT_EQ(sizeof(SpreadCell), 8u);
    SpreadCell c;
    EXPECT_EQ(c.kind(), SpreadCell::Empty);
    EXPECT_TRUE(c.text().isNull());
    EXPECT_TRUE(std::isnan(c.number()));
    for (double v : {0.0, -0.0, 1234.5, -999999999999.0, 1e-300, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(),
                     -std::numeric_limits<double>::max()}) {
        c.setNumber(v);
        EXPECT_EQ(c.kind(), SpreadCell::Number) << v;
        EXPECT_EQ(c.number(), v);
        EXPECT_EQ(std::signbit(c.number()), std::signbit(v)) << v;
        EXPECT_TRUE(c.text().isNull()) << v;
    }
    c.setNumber(std::nan(""));
    EXPECT_EQ(c.kind(), SpreadCell::Empty);
    // every NaN leaves it empty, also those whose bits look like a kept text
    for (quint64 bits :
         {0xfff8000000000000ull, 0xfff0123456789ab8ull, 0x7ff0000012345678ull, 0x7fffffffffffffffull}) {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        c.setNumber(v);
        EXPECT_EQ(c.kind(), SpreadCell::Empty) << std::hex << bits;
        EXPECT_TRUE(c.text().isNull()) << std::hex << bits;
    }
    c.setText(QStringLiteral("12"));
    EXPECT_EQ(c.kind(), SpreadCell::Text);
    EXPECT_TRUE(std::isnan(c.number()));
    c.setText(QString());
    EXPECT_EQ(c.kind(), SpreadCell::Empty);
    c.setText(QStringLiteral("x"));
    c.setText(QLatin1String(""));
    EXPECT_EQ(c.kind(), SpreadCell::Empty);
}

TEST(SpreadCell, GivesBackEveryTextAsItWasGiven) {
    for (const auto& [how, t] : texts()) {
        SpreadCell c;
        c.setText(t);
        ASSERT_EQ(c.kind(), SpreadCell::Text) << how;
        EXPECT_EQ(c.text(), t) << how;
        EXPECT_EQ(c.text().size(), t.size()) << how;
        // copies, moves and the cell's end leave the text whole
        SpreadCell copy = c;
        SpreadCell moved = std::move(c);
        EXPECT_EQ(moved.text(), t) << how;
        EXPECT_EQ(c.kind(), SpreadCell::Empty) << how;
        moved.clear();
        EXPECT_EQ(copy.text(), t) << how;
        SpreadCell& same = copy;
        copy = same;
        EXPECT_EQ(copy.text(), t) << how;
    }
}

TEST(SpreadCell, SharesTheCharactersAndNeverChangesThem) {
    const QString name = QString::fromUtf8("공유되는 거래처명");
    std::vector<SpreadCell> cells(3);
    for (SpreadCell& c : cells) c.setText(name);
    EXPECT_EQ(cells[0].text().constData(), name.constData());
    EXPECT_EQ(cells[2].text().constData(), name.constData());
    // a text read back and changed is the reader's own
    QString read = cells[1].text();
    read[0] = u'X';
    read.append(QStringLiteral(" 더"));
    EXPECT_EQ(cells[1].text(), name);
    EXPECT_EQ(cells[0].text(), name);
    // the given string changed afterwards leaves the cells as they were
    QString given = QString::fromUtf8("바뀔 글");
    SpreadCell c;
    c.setText(given);
    given[0] = u'Y';
    given.append(u'!');
    EXPECT_EQ(c.text(), QString::fromUtf8("바뀔 글"));
    // a cell given its own text keeps it
    c.setText(c.text());
    EXPECT_EQ(c.text(), QString::fromUtf8("바뀔 글"));
    // the last cell gone, the text is still the string's
    cells.clear();
    EXPECT_EQ(name, QString::fromUtf8("공유되는 거래처명"));
}
