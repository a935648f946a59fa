// The character grid: texts on columns of 1/15 inch and lines of 1/6 inch from the margins,
// alignment, lines between cell centres, pictures and the texts of several lines.
#include "EngineFixture.h"

TEST_F(EngineTest, GridTextStandsOnColumnsAndLinesFromTheMargins) {
    start(printer);
    prnText(10, 20, QStringLiteral("A"));
    prnText(12.5, 7.5, QStringLiteral("B"));
    const double afterB = prnJob().prnOutput->currentY();
    prnText(0, 5, QStringLiteral("C"));  // only across: on the line where B left the position
    prnText(0, 0, QStringLiteral("D"));  // at the current position: x 0, one text line lower
    EXPECT_POINT(text(printer, "A")->topLeft, grid(20, 10));
    EXPECT_POINT(text(printer, "B")->topLeft, grid(7.5, 12.5));
    EXPECT_POINT(text(printer, "C")->topLeft, QPointF(5.0 / 15 + kLeft, afterB));
    const double line = prnTextHeight(QStringLiteral("C"));
    EXPECT_NEAR(afterB - grid(0, 12.5).y(), line, 1e-6);
    EXPECT_POINT(text(printer, "D")->topLeft, QPointF(0, afterB + line));
}

TEST_F(EngineTest, GridTextAlignsWithTheFactorOfTheTextWidth) {
    start(printer);
    prnSetFont(9, 0);
    // 16 half-width cells of the fixed-pitch face at 9 points make exactly one inch
    const QString inch = QStringLiteral("0123456789ABCDEF");
    ASSERT_NEAR(prnTextWidth(inch), 1.0, 1e-3);
    prnText(3, 10, inch, 0, false, 1, 30);
    EXPECT_NEAR(text(printer, inch)->topLeft.x(), grid(12.858, 0).x(), 1e-4);
    const double w = prnTextWidth(QStringLiteral("끝"));
    prnText(4, 1, QStringLiteral("끝"), 0, false, 2, 40);
    EXPECT_NEAR(text(printer, "끝")->topLeft.x(), grid(40 - w * 14.284, 0).x(), 1e-6);
    // a right edge that puts the text at column 0 leaves the position across as it was
    prnMoveTo(0, 7);
    prnText(6, 3, QStringLiteral("W"), 0, false, 2, prnTextWidth(QStringLiteral("W")) * 14.284);
    EXPECT_NEAR(text(printer, "W")->topLeft.x(), grid(7, 0).x(), 1e-6);
    // any other alignment does not move
    prnMoveTo(8, 9);
    prnText(20, 50, QStringLiteral("Z"), 0, false, 3, 0);
    EXPECT_POINT(text(printer, "Z")->topLeft, grid(9, 8));
}

TEST_F(EngineTest, FixedPitchTextsTakeTheirCp949BytesAsColumns) {
    start(printer);
    const double cell = prnTextWidth(QStringLiteral("A"));
    EXPECT_GT(cell, 0);
    EXPECT_NEAR(prnTextWidth(QStringLiteral("가나다")), 6 * cell, 1e-6);
    EXPECT_NEAR(prnTextWidth(QStringLiteral("A가B")), 4 * cell, 1e-6);
    EXPECT_NEAR(prnTextWidth(QStringLiteral("※")), 2 * cell, 1e-6);
    prnSetFontEx(QStringLiteral("굴림"), 0, -1);  // a proportional face measures its glyphs
    EXPECT_LT(prnTextWidth(QStringLiteral("iii")), 3 * cell);
    EXPECT_EQ(prnTextWidth(QString()), 0);
    EXPECT_EQ(prnTextHeight(QString()), 0);
}

TEST_F(EngineTest, GridLinesJoinCellCentresWithThePenWidthOfTheCall) {
    start(printer);
    prnLine(30, 10, 30, 70, 3, 255);
    prnLine(40, 10, 50, 40, 2, 16711680, true);
    const auto s = strokes(printer);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].shape, PrnStroke::Line);
    EXPECT_POINT(s[0].from, grid(10.5, 30.5));
    EXPECT_POINT(s[0].to, grid(70.5, 30.5));
    EXPECT_EQ(s[0].width, 3);
    EXPECT_EQ(s[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(s[1].shape, PrnStroke::Rect);
    EXPECT_POINT(s[1].from, grid(10.5, 40.5));
    EXPECT_POINT(s[1].to, grid(40.5, 50.5));
    EXPECT_EQ(s[1].colour, QColor(0, 0, 255));
}

TEST_F(EngineTest, PicturesStandAtTheirGridAndAbsolutePlaces) {
    start(printer);
    QImage pic(4, 3, QImage::Format_RGB32);
    pic.fill(Qt::red);
    prnPicture(pic, 12, 30, 1.5, 0.75);
    printPictureAbs(pic, 2, 3, 1, 0.5);
    ASSERT_EQ(printer.records.size(), 2u);
    EXPECT_EQ(printer.records[0].picture, QRectF(grid(30, 12), QSizeF(1.5, 0.75)));
    EXPECT_EQ(printer.records[1].picture, QRectF(QPointF(2 + kLeft, 3 + kTop), QSizeF(1, 0.5)));
    EXPECT_EQ(printer.records[1].pictureSize, QSize(4, 3));
}

TEST_F(EngineTest, TwoLineTextSplitsAtTheBytesOfTheLine) {
    start(printer);
    prnTextTwoLines(QStringLiteral("짧은글"), 10, 10, 5);
    EXPECT_POINT(text(printer, "짧은글")->topLeft, grid(5, 10.2));
    printer.records.clear();
    // 3 pieces of at most 6 bytes: the first two at y - 0.3 and y + 0.7, the third dropped
    prnTextTwoLines(QStringLiteral("가나다라마바사아"), 6, 10, 5);
    const auto t = texts(printer);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("가나다"));
    EXPECT_POINT(t[0].topLeft, grid(5, 9.7));
    EXPECT_EQ(t[1].text, QStringLiteral("라마바"));
    EXPECT_POINT(t[1].topLeft, grid(5, 10.7));
}

TEST_F(EngineTest, GridLinesOfTextStepBySixPointSixTimesTheHeightOfHangul) {
    start(printer);
    const double h = prnTextHeight(QStringLiteral("가"));
    prnTextLines(QStringLiteral("하나\r\n둘\r\n셋"), 4, 2, 2);
    const auto t = texts(printer);
    ASSERT_EQ(t.size(), 2u);  // max lines 2
    EXPECT_POINT(t[0].topLeft, grid(2, 4));
    EXPECT_POINT(t[1].topLeft, grid(2, 4 + 6.6 * h));
    printer.records.clear();
    prnTextLines(QStringLiteral("a\r\nb\r\nc"), 4, 2, 0);
    EXPECT_EQ(texts(printer).size(), 3u);
    printer.records.clear();
    prnTextLines(QString(), 4, 2, 0);
    EXPECT_TRUE(printer.records.empty());
}
