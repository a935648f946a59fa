// The blank half-page statement: copies, cut line, captions, the remarks variant and its rulings.
#include <algorithm>

#include "FormFixture.h"
#include "print/engine/forms/FormDealListA4Half.h"

namespace {
// Origin of the upper copy in inches and the distance to the lower one, whose origin is therefore
// at 6.24875.
constexpr double kHalfLeft = 0.5, kHalfTop = 0.40875, kHalfLower = 5.84;
QPointF halfAt(double x, double y, double top = kHalfTop) { return {kHalfLeft + x, top + y}; }
}  // namespace

// A copies value of 0 draws the supplier's copy in red above and the recipient's in blue below,
// with the cut line between them.
TEST_F(FormTest, HalfStatementDrawsBothCopiesWithASolidCutLine) {
    draw([] { printFormDealListA4Half(0, 0, false, 0); });
    EXPECT_NE(stroke(kRedRgb, halfAt(0, 0.34375), halfAt(7.25, 4.875)), nullptr);
    const PrnStroke* cut = stroke(kBlackRgb, QPointF(0.5, 5.72125), QPointF(7.75, 5.72125));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width, 3);
    EXPECT_EQ(cut->style, 0);
    // The lower edge is 6.24875 + 4.875 = 11.12375 inches from the top of the paper.
    const PrnStroke* blueFrame = stroke(kBlueRgb, halfAt(0, 0.34375, 6.24875), QPointF(7.75, 11.12375));
    ASSERT_NE(blueFrame, nullptr);
    EXPECT_EQ(blueFrame->width, 5);
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("(공급자 보관용)"), halfAt(6.125, -0.15625)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("(공급받는자 보관용)"),
                     halfAt(5.75, -0.15625, kHalfTop + kHalfLower)),
              nullptr);
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("거 래 명 세 표"), halfAt(2.75, -0.05)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("거 래 명 세 표"), halfAt(2.75, -0.05, kHalfTop + kHalfLower)),
              nullptr);
    // the output after a copy: 8 points, not bold, a thin solid pen, black, inches
    EXPECT_EQ(printer.fontSize(), 8);
    EXPECT_FALSE(printer.fontBold());
    EXPECT_EQ(printer.drawWidth(), 3);
    EXPECT_EQ(printer.drawStyle(), 0);
    EXPECT_EQ(printer.foreColor(), kBlack);
}

// A single copy uses the upper origin whichever one it is, and has no cut line, as the empty black
// list shows.
TEST_F(FormTest, HalfStatementCopiesTwoDrawsTheRecipientCopyAtTheUpperOrigin) {
    draw([] { printFormDealListA4Half(0, 0, false, 2); });
    EXPECT_TRUE(strokesIn(kRedRgb).empty());
    EXPECT_TRUE(strokesIn(kBlackRgb).empty());
    EXPECT_NE(stroke(kBlueRgb, halfAt(0, 0.34375), halfAt(7.25, 4.875)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("(공급받는자 보관용)"), halfAt(5.75, -0.15625)), nullptr);
    draw([] { printFormDealListA4Half(0, 0, false, 1); });
    EXPECT_TRUE(strokesIn(kBlueRgb).empty());
    EXPECT_TRUE(strokesIn(kBlackRgb).empty());
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("(공급자 보관용)"), halfAt(6.125, -0.15625)), nullptr);
    // Other values draw nothing at all, yet the form's font and transparent text are already set
    // on the output by then.
    for (int copies : {3, -1}) {
        draw([copies] { printFormDealListA4Half(0, 0, false, copies); });
        EXPECT_TRUE(printer.records.empty());
        EXPECT_EQ(printer.fontName(), QStringLiteral("돋움체"));
        EXPECT_TRUE(printer.fontTransparent());
    }
}

TEST_F(FormTest, HalfStatementTakesTheStatementTextsOfTheJob) {
    // The texts belong to the job and are set before draw() calls prnInit, so starting a job must
    // not reset them.
    prnJob().statementTitle = QStringLiteral("납 품 서");
    prnJob().supplierCopyCaption = QStringLiteral("(보관용)");
    prnJob().recipientCopyCaption = QStringLiteral("(고객용)");
    draw([] { printFormDealListA4Half(0, 0, false, 0); });
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("납 품 서"), halfAt(2.75, -0.05)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("납 품 서"), halfAt(2.75, -0.05, kHalfTop + kHalfLower)),
              nullptr);
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("(보관용)"), halfAt(6.125, -0.15625)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("(고객용)"), halfAt(5.75, -0.15625, kHalfTop + kHalfLower)),
              nullptr);
    EXPECT_NE(stroke(kRedRgb, halfAt(2.5625, -0.1025), halfAt(4.875, 0.28125)),
              nullptr);  // the title box stays
}

// The remarks variant makes room for a seventh column by moving the others, so the column lines of
// the two layouts are listed separately.
TEST_F(FormTest, HalfStatementWithRemarksHasSevenColumnHeadings) {
    struct Case {
        bool remarks;
        std::vector<double> columns;
        std::vector<std::pair<double, const char*>> headings;
        // The line at 3.5625 is the left edge of the recipient's label. In the plain layout it
        // runs on as a column line down to 4.57; with remarks the columns lie elsewhere, and it
        // must stop where the table begins, at 1.65625.
        double captionEdgeEnd;
    } cases[] = {
        {false,
         {3.125, 3.5625, 4.375, 5.25, 6.25},
         {{1, "품  목  (규  격)"}, {3.1625, "단 위"}, {6.5625, "세 액"}},
         4.57},
        {true,
         {2.75, 3.1875, 3.625, 4.375, 5.3125, 6.125},
         {{0.8, "품  목  (규  격)"}, {2.78125, "단 위"}, {5.5625, "세 액"}, {6.5, "비 고"}},
         1.65625},
    };
    for (const Case& c : cases) {
        draw([&c] { printFormDealListA4Half(0, 0, c.remarks, 1); });
        for (double x : c.columns)
            EXPECT_NE(stroke(kRedRgb, halfAt(x, 1.65625), halfAt(x, 4.57)), nullptr) << x;
        for (const auto& [x, text] : c.headings)
            EXPECT_NE(textAt(kRedRgb, QString::fromUtf8(text), halfAt(x, 1.78125)), nullptr) << text;
        // Counts every text on the heading line, so an extra heading that is not in the list is
        // noticed too.
        int headings = 0;
        for (const PrnTextRun& t : textsIn(kRedRgb))
            headings += std::abs(t.topLeft.y() - (kHalfTop + 1.78125)) < 1e-6;
        EXPECT_EQ(headings, c.remarks ? 7 : 6);
        EXPECT_NE(stroke(kRedRgb, halfAt(3.5625, 0.34375), halfAt(3.5625, c.captionEdgeEnd)), nullptr);
        // The column line at 6.25 belongs to the plain layout only; with remarks the last one is
        // at 6.125.
        EXPECT_EQ(stroke(kRedRgb, halfAt(6.25, 1.65625), halfAt(6.25, 4.57)) != nullptr, !c.remarks);
    }
}

// A thin rule halfAt the end of every line slot, so that each item line stands in a row of its own.
TEST_F(FormTest, HalfStatementDetailTableRulesEveryLineSlotBetweenHeadingAndTotals) {
    draw([] { printFormDealListA4Half(0, 0, false, 1); });
    const PrnStroke* heading = stroke(kRedRgb, halfAt(0, 2.0625), halfAt(7.25, 2.0625));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->width, 5);
    std::vector<double> rules;
    // The window leaves out the heading's rule at 2.0625 and the totals rule at 4.57, which are
    // checked by themselves.
    for (const PrnStroke& s : strokesIn(kRedRgb))
        if (s.from.y() == s.to.y() && s.from.x() == kHalfLeft && s.to.x() == kHalfLeft + 7.25 &&
            s.from.y() > kHalfTop + 2.07 && s.from.y() < kHalfTop + 4.56)
            rules.push_back(s.from.y() - kHalfTop);
    // The order in which the rules are drawn is free, only their places count.
    std::sort(rules.begin(), rules.end());
    ASSERT_EQ(rules.size(), 14u);
    // From 2.08 + 0.166 = 2.246 to 2.08 + 14 x 0.166 = 4.404. A fifteenth rule would fall on 2.08
    // + 15 x 0.166 = 4.57, where the totals rule already closes the last slot, so 14 rules make 15
    // rows.
    for (size_t i = 0; i < 14; ++i) EXPECT_NEAR(rules[i], 2.08 + 0.166 * double(i + 1), 1e-9) << i;
    EXPECT_NE(stroke(kRedRgb, halfAt(0, 4.57), halfAt(7.25, 4.57)), nullptr);
    // Dividers of the totals row, between 4.57 and the frame's lower edge at 4.875.
    for (double x : {0.4375, 1.75, 1.9375, 3.125, 3.3125, 4.5, 4.875, 5.875, 6.25})
        EXPECT_NE(stroke(kRedRgb, halfAt(x, 4.57), halfAt(x, 4.875)), nullptr) << x;
    const PrnTextRun* small = textAt(kRedRgb, QStringLiteral("전미수"), halfAt(4.5, 4.71375));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->font.pointSizeF(), 8);
    EXPECT_FALSE(small->font.bold());
    const PrnTextRun* label = textAt(kRedRgb, QStringLiteral("받"), halfAt(3.40625, 0.9375));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font.bold());
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("업태"), halfAt(3.5725, 1.45)), nullptr);
}

TEST_F(FormTest, HalfStatementMovesWithItsMargins) {
    // 12 columns and 6 lines are one inch each, and the job itself has no margins, so the whole
    // shift comes from the arguments. The cut line has to move along with the copies.
    draw([] { printFormDealListA4Half(12, 6, false, 0); });
    EXPECT_NE(stroke(kRedRgb, QPointF(1.5, 1.40875 + 0.34375), QPointF(8.75, 1.40875 + 4.875)), nullptr);
    EXPECT_NE(stroke(kBlackRgb, QPointF(1.5, 6.72125), QPointF(8.75, 6.72125)), nullptr);
}

TEST_F(FormTest, HalfStatementInAPdfFileShowsRedBlueAndTheSolidCutLine) {
    auto form = [] { printFormDealListA4Half(0, 0, false, 0); };
    draw(form);
    const QString file = printToPdf(form, QStringLiteral("half.pdf"));
    expectTextsReadBack(file);
    constexpr int dpi = 300;
    const QImage page = renderPdfPage(file, 1, dpi);
    const auto [redTop, redBottom] = rowsOf(page, kRedRgb, dpi);
    // The red frame ends at 4.875, so this leaves 0.025 inch for the pen and the rendering.
    EXPECT_LT(redBottom, kHalfTop + 4.9);
    EXPECT_GT(redTop, kHalfTop - 0.2);
    const auto [blueTop, blueBottom] = rowsOf(page, kBlueRgb, dpi);
    EXPECT_GT(blueTop, kHalfTop + kHalfLower - 0.2);
    // This copy has no footer, so the frame's lower edge is the lowest blue on the page.
    EXPECT_NEAR(blueBottom, kHalfTop + kHalfLower + 4.875, 0.01);
    const int cutY = int(std::lround(5.72125 * dpi));
    EXPECT_EQ(runsAlong(page, cutY, int(0.5 * dpi), int(7.75 * dpi) - 1, kBlackRgb), 1);  // solid
}

// Uses the remarks layout. The places are compared with the layout's constants and not with a
// recording, so no draw() comes first.
TEST_F(FormTest, HalfStatementRecipientCopyAloneIsPrintedOnTheUpperHalf) {
    const QString file =
        printToPdf([] { printFormDealListA4Half(0, 0, true, 2); }, QStringLiteral("half2.pdf"));
    constexpr int dpi = 300;
    const QImage page = renderPdfPage(file, 1, dpi);
    EXPECT_TRUE(colourBounds(page, kRedRgb).isEmpty());
    const auto [blueTop, blueBottom] = rowsOf(page, kBlueRgb, dpi);
    EXPECT_GT(blueTop, kHalfTop - 0.2);
    // The caption and title rise above the origin, so blue has to begin between 0.2 inch above it
    // and the origin itself.
    EXPECT_LT(blueTop, kHalfTop);
    EXPECT_NEAR(blueBottom, kHalfTop + 4.875, 0.01);
    const PdfText text = readPdfText(file);
    // The caption contains a blank and is split into words in the PDF file, so its first word
    // stands for its left and top edges.
    const PdfWord* caption = text.find(QStringLiteral("(공급받는자"));
    ASSERT_NE(caption, nullptr);
    // Word boxes are in points, 72 to the inch.
    EXPECT_NEAR(caption->box.left() / 72, kHalfLeft + 5.75, kHalfMmInches);
    EXPECT_NEAR(caption->box.top() / 72, kHalfTop - 0.15625, kHalfMmInches);
}
