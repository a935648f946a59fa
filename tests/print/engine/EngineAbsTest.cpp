// Absolute and form positions: texts with alignment, several lines with wrapping, fitted texts,
// lines and boxes.
#include "EngineFixture.h"

// The last argument says which part of the text stands at x: 0 the left edge, 1 the centre, 2 the
// right edge. The expected points add the margins of 0.5 and 0.25, so x 2, y 3 becomes (2.5,
// 3.25).
TEST_F(EngineTest, AbsoluteTextTakesItsEdgeOrCentreAtXPlusTheMargin) {
    start(printer);
    printTextAbs(2, 3, QStringLiteral("왼쪽"), 255, 12, false, QStringLiteral("굴림"), 0);
    const PrnTextRun* left = text(printer, "왼쪽");
    EXPECT_POINT(left->topLeft, QPointF(2 + kLeft, 3 + kTop));
    // Colours are numbers with red in the lowest byte, so 255 is pure red.
    EXPECT_EQ(left->colour, QColor(255, 0, 0));
    EXPECT_EQ(left->face, QStringLiteral("굴림"));
    EXPECT_EQ(left->font.pointSizeF(), 12);
    const double w = prnTextWidth(QStringLiteral("가운데"));  // face and size stay for later calls
    // Size 0 and an empty face keep the 12 point face of the first call, which is why the width
    // measured just before matches the printed text.
    printTextAbs(4, 3, QStringLiteral("가운데"), 0, 0, false, QString(), 1);
    EXPECT_POINT(text(printer, "가운데")->topLeft, QPointF(4 - w / 2 + kLeft, 3 + kTop));
    EXPECT_EQ(text(printer, "가운데")->face, QStringLiteral("굴림"));
    const double wr = prnTextWidth(QStringLiteral("오른쪽"));
    printTextAbs(6, 3, QStringLiteral("오른쪽"), 0, 0, false, QString(), 2);
    EXPECT_POINT(text(printer, "오른쪽")->topLeft, QPointF(6 - wr + kLeft, 3 + kTop));
    // An alignment outside 0 to 2 acts like 0, with x as the left edge.
    printTextAbs(6, 4, QStringLiteral("기타"), 0, 0, false, QString(), 7);
    EXPECT_POINT(text(printer, "기타")->topLeft, QPointF(6 + kLeft, 4 + kTop));
}

TEST_F(EngineTest, AbsoluteTextWithABadColourSaysSoAndStillPrints) {
    start(printer);
    printTextAbs(1, 1, QStringLiteral("x"), -1);
    // Exactly one message: the bad colour is reported once and doesn't stop the drawing.
    ASSERT_EQ(rp.entries.size(), 1u);
    EXPECT_EQ(rp.lastText(),
              QStringLiteral("Error 380 (Invalid property value) in procedure PrintText_abs of Module "
                             "modVBPrint"));
    EXPECT_NE(text(printer, "x"), nullptr);
}

TEST_F(EngineTest, LinesOfTextStepByOnePointOneTimesTheHeightOfHangul) {
    start(printer);
    const double s = float(1.1 * prnTextHeight(QStringLiteral("가")));
    double outY = -7;
    // The empty middle line records no text but still takes a step, so the third line stands two
    // steps below the first.
    printTextLinesAbs(1, 2, QStringLiteral("첫째\r\n\r\n셋째"), 0, 0, 0, 0, false, outY);
    EXPECT_POINT(text(printer, "첫째")->topLeft, QPointF(1 + kLeft, 2 + kTop));
    EXPECT_POINT(text(printer, "셋째")->topLeft, QPointF(1 + kLeft, 2 + kTop + 2 * s));
    EXPECT_EQ(texts(printer).size(), 2u);
    // outY is the bottom of the last line, top margin included, counted in grid lines of 1/6 inch;
    // hence the factor 6.
    EXPECT_NEAR(outY, 6 * (2 + kTop + 2 * s + prnTextHeight(QStringLiteral("셋째"))), 1e-6);
    printer.records.clear();
    // The final flag centres the block on y: of three lines the middle one stands at y, the first
    // a step above and the third a step below.
    printTextLinesAbs(1, 2, QStringLiteral("첫째\r\n\r\n셋째"), 0, 0, 0, 0, false, outY, true);
    EXPECT_POINT(text(printer, "첫째")->topLeft, QPointF(1 + kLeft, 2 + kTop - s));
    EXPECT_POINT(text(printer, "셋째")->topLeft, QPointF(1 + kLeft, 2 + kTop + s));
    printer.records.clear();
    // A value no call would give, so the check below shows that an empty text leaves outY
    // untouched.
    outY = -7;
    printTextLinesAbs(1, 2, QString(), 0, 0, 0, 0, false, outY);
    EXPECT_TRUE(printer.records.empty());
    EXPECT_EQ(outY, -7);
}

TEST_F(EngineTest, LinesOfTextWrapAtTheBytesOfTheLineAndStopAtTheMaximum) {
    start(printer);
    double outY = 0;
    // Hangul counts two bytes and ASCII one; 0 means no limit for either number. With 5 bytes,
    // "가나다" fits two characters (4 bytes) and the third would reach 6, so it starts the next line.
    struct Case {
        QString text;
        int bytes, maxLines;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("가나다라마바"), 4, 0, {"가나", "다라", "마바"}},
        {QStringLiteral("가나다라마바"), 4, 2, {"가나", "다라"}},
        {QStringLiteral("가나다"), 5, 0, {"가나", "다"}},  // a cut double-byte character moves on
        {QStringLiteral("ab   cd"), 3, 0, {"ab", "cd"}},   // the blanks at a cut are skipped
        {QStringLiteral("가나"), 1, 0, {"가", "나"}},      // one character a line, always
        {QStringLiteral("a      b"), 2, 0, {"a", "b"}},    // blanks that fill whole lines
        {QStringLiteral("  들여쓰기"), 0, 0, {"  들여쓰기"}},
    };
    for (const Case& c : cases) {
        printer.records.clear();
        // The maximum of lines comes before the bytes here, the reverse of their order in Case.
        printTextLinesAbs(1, 1, c.text, c.maxLines, c.bytes, 0, 0, false, outY);
        QStringList got;
        for (const PrnTextRun& r : texts(printer)) got << r.text;
        EXPECT_EQ(got, c.lines) << c.text.toStdString() << " " << c.bytes;
    }
}

TEST_F(EngineTest, FittedTextTakesOneOrTwoLinesAroundY) {
    start(printer);
    // After the text come the bytes of a line, then y, then x. Two lines stand 0.2 above and below
    // y, at 4.8 and 5.2; a single line, as further down, stands at y itself.
    printTextFitAbs(QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRST"), 10, 5, 2);
    auto t = texts(printer);
    ASSERT_EQ(t.size(), 2u);  // three pieces of 10 bytes: the third is not printed
    EXPECT_EQ(t[0].text, QStringLiteral("0123456789"));
    EXPECT_POINT(t[0].topLeft, QPointF(2 + kLeft, 4.8 + kTop));
    EXPECT_EQ(t[1].text, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_POINT(t[1].topLeft, QPointF(2 + kLeft, 5.2 + kTop));
    printer.records.clear();
    printTextFitAbs(QStringLiteral("한줄"), 10, 5, 2);
    t = texts(printer);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_POINT(t[0].topLeft, QPointF(2 + kLeft, 5 + kTop));
    EXPECT_EQ(t[0].colour, QColor(0, 0, 0));
}

TEST_F(EngineTest, FittedTextMeasuresTheBoxAtTheTextsAverageByteWidth) {
    start(printer);
    prnSetFont(9, 0);
    const QString text = QStringLiteral("가나다라마바사아");  // 16 bytes = 1 inch at 9 points
    // With 0 bytes the limit comes from the box width: 16 bytes to the inch make 0.0625 a byte,
    // and 0.53 / 0.0625 = 8.48, so 8 bytes or four Hangul fit on a line.
    printTextFitAbs(text, 0, 2, 1, false, 9, 0.53);
    auto t = texts(printer);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("가나다라"));
    EXPECT_EQ(t[1].text, QStringLiteral("마바사아"));
    // a box narrower than one byte still ends, a character a line
    printer.records.clear();
    // 0.01 inch is about a sixth of a byte. Each line still takes one character, and of the eight
    // lines this would need only the first two are printed.
    printTextFitAbs(text, 0, 2, 1, false, 9, 0.01);
    t = texts(printer);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("가"));
    EXPECT_EQ(t[1].text, QStringLiteral("나"));
}

TEST_F(EngineTest, AbsoluteLinesAndBoxesFollowTheirFlags) {
    start(printer);
    printLineAbs(2, 1, -1, 4, 3, 255, true, 0, true);  // x2 -1: vertical at x1; line only ignores filled
    printLineAbs(1, 5, 3, -1, 1, 0, true, 1);          // y2 -1: horizontal, dashed
    // With the line-only flag off, the last flag chooses between a filled box and an outline.
    // 65280 is the middle byte full, which is green.
    printLineAbs(1, 6, 2, 7, 2, 65280, false, 0, true);
    printLineAbs(1, 8, 2, 9, 2, 65280, false, 0, false);
    // Strokes keep the order of the calls, so each index below is the call's place.
    const auto s = strokes(printer);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].shape, PrnStroke::Line);
    EXPECT_POINT(s[0].from, QPointF(2 + kLeft, 1 + kTop));
    EXPECT_POINT(s[0].to, QPointF(2 + kLeft, 4 + kTop));
    EXPECT_EQ(s[1].style, 1);
    EXPECT_POINT(s[1].to, QPointF(3 + kLeft, 5 + kTop));
    EXPECT_EQ(s[2].shape, PrnStroke::Filled);
    EXPECT_EQ(s[3].shape, PrnStroke::Rect);
    EXPECT_EQ(s[3].colour, QColor(0, 255, 0));
    EXPECT_EQ(printer.drawStyle(), 0);  // the last call's style stays on the output
}

TEST_F(EngineTest, FormLinesTakeNoMarginsAndCornersOnOneHeightMakeALine) {
    start(printer);
    // Equal heights give a line although the line flag is false. The next call differs in height
    // and gives a box, and the third has the same corners but sets the flag, so it is a line
    // again.
    prnFormLine(1, 2, 5, 2, 3, 255, false, 0);
    prnFormLine(1, 2, 5, 4, 3, 255, false, 0);
    prnFormLine(1, 2, 5, 4, 3, 255, true, 0);
    // 16711680 has only the highest byte set, which is blue.
    prnFormText(1.5, 2.5, QStringLiteral("양식"), 16711680, 18, true);
    const auto s = strokes(printer);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].shape, PrnStroke::Line);
    EXPECT_POINT(s[0].from, QPointF(1, 2));
    EXPECT_POINT(s[0].to, QPointF(5, 2));
    EXPECT_EQ(s[1].shape, PrnStroke::Rect);
    EXPECT_EQ(s[2].shape, PrnStroke::Line);
    const PrnTextRun* t = text(printer, "양식");
    EXPECT_POINT(t->topLeft, QPointF(1.5, 2.5));
    EXPECT_EQ(t->colour, QColor(0, 0, 255));
    EXPECT_TRUE(t->font.bold());
    EXPECT_EQ(t->font.pointSizeF(), 18);
}
