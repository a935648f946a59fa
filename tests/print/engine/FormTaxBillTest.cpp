// The blank tax invoice: its copies, cut line, rulings and labels, and the exempt invoice.
#include "FormFixture.h"
#include "print/engine/forms/FormTaxBill.h"

namespace {
// Inches: the upper copy's top left corner on the page, and how far below it the lower copy
// starts, at 0.1875 + 5.813 = 6.0005.
constexpr double kBillLeft = 0.625, kBillTop = 0.1875, kBillLower = 5.813;
// Turns a place measured from a copy's corner into a place on the page. The lower copy needs its
// own top: billAt(3.39, 0.125, kBillTop + kBillLower) is (4.015, 6.1255), while the default top
// gives (4.015, 0.3125).
QPointF billAt(double x, double y, double top = kBillTop) { return {kBillLeft + x, top + y}; }
}  // namespace

// Copies 0 draws the whole sheet: both copies and the cut line between them.
TEST_F(FormTest, TaxInvoiceDrawsTheSupplierCopyRedTheCutLineAndTheRecipientCopyBlue) {
    draw([] { printFormTaxBill(0, 0, false, 0); });
    const PrnStroke* frame = stroke(kRedRgb, billAt(0, 0), billAt(6.8125, 4.81));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->shape, PrnStroke::Rect);
    EXPECT_EQ(frame->width, 5);
    const PrnStroke* blueFrame =
        stroke(kBlueRgb, billAt(0, 0, kBillTop + kBillLower), billAt(6.8125, 4.81, kBillTop + kBillLower));
    ASSERT_NE(blueFrame, nullptr);
    // The cut line lies at 5.6875 inches, between the red frame's foot at 4.9975 and the blue
    // frame's top at 6.0005.
    const PrnStroke* cut = stroke(kBlackRgb, billAt(0, 5.5), billAt(6.8125, 5.5));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->shape, PrnStroke::Line);
    EXPECT_EQ(cut->style, 1);
    EXPECT_EQ(cut->width, 1);
    // red, then black, then blue
    std::vector<QColor> order;
    // Keeps a colour only when it differs from the one before, so each run of one colour counts
    // once. A return to red after blue would add a fourth entry and fail the comparison.
    for (const PrnRecord& r : printer.records) {
        const QColor c = r.kind == PrnRecord::Stroke ? r.stroke.colour : r.text.colour;
        if (order.empty() || order.back() != c) order.push_back(c);
    }
    EXPECT_EQ(order, (std::vector<QColor>{kRedRgb, kBlackRgb, kBlueRgb}));
    EXPECT_EQ(strokesIn(kRedRgb).size(), strokesIn(kBlueRgb).size());
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("공  급  자"), billAt(3.39, 0.125)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("공급받는자"), billAt(3.39, 0.125, kBillTop + kBillLower)),
              nullptr);
    // the output is left in inches, black, 돋움체
    EXPECT_EQ(printer.scaleMode(), kScaleInches);
    // Blue is the last colour drawn, so black here means that the form sets the colour back when
    // it ends.
    EXPECT_EQ(printer.foreColor(), kBlack);
    EXPECT_EQ(printer.fontName(), QStringLiteral("돋움체"));
}

// Copies 1 is the red copy alone and 2 the blue one alone, both without the cut line. Other
// numbers except 0 draw nothing, tried here with 3 and -1. The empty checks need each draw to
// start with no records from the draw before.
TEST_F(FormTest, TaxInvoiceCopiesChooseTheCopies) {
    draw([] { printFormTaxBill(0, 0, false, 1); });
    EXPECT_FALSE(strokesIn(kRedRgb).empty());
    EXPECT_TRUE(strokesIn(kBlueRgb).empty());
    EXPECT_TRUE(strokesIn(kBlackRgb).empty());
    draw([] { printFormTaxBill(0, 0, false, 2); });
    EXPECT_TRUE(strokesIn(kRedRgb).empty());
    EXPECT_TRUE(strokesIn(kBlackRgb).empty());
    // the recipient's copy alone stays on the lower half
    EXPECT_NE(
        stroke(kBlueRgb, billAt(0, 0, kBillTop + kBillLower), billAt(6.8125, 4.81, kBillTop + kBillLower)),
        nullptr);
    for (int copies : {3, -1}) {
        // Red goes in first, because black left over from an earlier draw would let the check
        // below pass by itself.
        printer.setForeColor(kRed);
        draw([copies] { printFormTaxBill(0, 0, false, copies); });
        EXPECT_TRUE(printer.records.empty());
        EXPECT_EQ(printer.foreColor(), kBlack);
        EXPECT_EQ(printer.fontName(), QStringLiteral("돋움체"));
    }
}

TEST_F(FormTest, TaxInvoiceRulesAndLabelsStandWhereTheFormHasThem) {
    draw([] { printFormTaxBill(0, 0, false, 1); });
    const struct {
        double x1, y1, x2, y2;
        int width;
    } rules[] = {
        {0.188, 0.5, 3.3125, 1.1875, 5}, {3.5, 0.5, 6.8125, 0.855, 5}, {0, 1.8125, 5.0, 2.5, 5},
        {5.7505, 0, 5.7505, 0.5, 3},     {6.2815, 0, 6.2815, 0.25, 3}, {0.875, 0.5, 0.875, 1.8125, 3},
        {3.347, 1.8125, 3.347, 2.5, 3},  {1.677, 2, 1.677, 2.5, 3},    {4.85, 2, 4.85, 2.5, 3},
        {0, 3.33, 6.8125, 3.66, 3},      {0, 4.5, 5.25, 4.5, 3},       {5.25, 4.32, 5.25, 4.81, 3},
        {0, 2.1875, 5.0, 2.1875, 3},     {2.875, 2.5, 3.5, 4.32, 3},   {0.4, 2, 0.74, 2.5, 3},
    };
    // A row with equal x or equal y is expected as a line, any other as a box: 0.875 to 0.875 is a
    // vertical line, 0.188 to 3.3125 with 0.5 to 1.1875 is a box. The comparison can be exact
    // because both sides come from the same literals.
    for (const auto& r : rules) {
        const PrnStroke* s = stroke(kRedRgb, billAt(r.x1, r.y1), billAt(r.x2, r.y2));
        ASSERT_NE(s, nullptr) << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
        EXPECT_EQ(s->width, r.width);
        EXPECT_EQ(s->shape, r.x1 == r.x2 || r.y1 == r.y2 ? PrnStroke::Line : PrnStroke::Rect);
        EXPECT_EQ(s->style, 0);
    }
    int digitColumns = 0;
    // Counts the vertical rules that end at the foot of the amount row and lie inside the digit
    // area. They run from 1.677 to 4.85 in steps of 0.167, and 19 steps make 20 rules. The one at
    // 3.347 starts higher, at 1.8125, but counts too since only its lower end is compared.
    for (const PrnStroke& s : strokesIn(kRedRgb))
        if (s.from.x() == s.to.x() && std::abs(s.to.y() - (kBillTop + 2.5)) < 1e-6 &&
            s.from.x() > kBillLeft + 1.6 && s.from.x() < kBillLeft + 4.9)
            ++digitColumns;
    EXPECT_EQ(digitColumns, 20);
    const struct {
        double x, y;
        int size;
        const char* text;
    } labels[] = {
        {1.5, 0.125, 18, "세 금 계 산 서(      )"},
        {0.1, 0.35, 9, "(별지 제11호 서식)"},
        {3.08, 0.97, 8, "(인)"},
        {6.58, 0.97, 8, "(인)"},
        {0.24, 0.87, 10, "상    호"},
        {3.55, 1.58, 10, "업    태"},
        {5.3, 4.48, 10, "이 금액을        함."},
        {1.06, 2.03, 10, "공란수"},
        {1.52, 2.03, 10, "백"},
        {1.52 + 20 * 0.167, 2.03, 10, "일"},
        {5.92, 2.52, 10, "세    액"},
        {3.8, 1.84, 10, "세      액"},
        {3.34, 1.3, 10, "는"},
        {4.35, 4.345, 10, "외상미수금"},
    };
    // The digit labels use the same 0.167 step as the rules: the last one stands at 1.52 + 20 *
    // 0.167 = 4.86, just right of the last rule at 4.85.
    for (const auto& l : labels) {
        const PrnTextRun* t = textAt(kRedRgb, QString::fromUtf8(l.text), billAt(l.x, l.y));
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_EQ(t->font.pointSizeF(), l.size) << l.text;
        EXPECT_TRUE(t->font.bold()) << l.text;
        EXPECT_EQ(t->face, QStringLiteral("돋움체"));
    }
    // The table samples only some labels; the total catches one that is added, lost or drawn
    // twice.
    EXPECT_EQ(textsIn(kRedRgb).size(), 80u);
}

// The third argument turns the form into the exempt invoice. Its amount box ends at 3.347 instead
// of 5.0, so the last digit label stands at step 10, 1.52 + 10 * 0.167 = 3.19, and the label of
// step 11 and the rule at 3.514 must be gone.
TEST_F(FormTest, ExemptInvoiceHasNoTaxDigitsAndARemarksColumn) {
    draw([] { printFormTaxBill(0, 0, true, 1); });
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("계    산    서(      )"), billAt(1.5, 0.125)), nullptr);
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("일"), billAt(3.19, 2.03)), nullptr);
    EXPECT_EQ(textAt(kRedRgb, QStringLiteral("십"), billAt(1.52 + 11 * 0.167, 2.03)), nullptr);
    EXPECT_NE(stroke(kRedRgb, billAt(0, 1.8125), billAt(3.347, 2.5)), nullptr);
    EXPECT_NE(stroke(kRedRgb, billAt(0, 2.1875), billAt(3.347, 2.1875)), nullptr);
    EXPECT_EQ(stroke(kRedRgb, billAt(0, 1.8125), billAt(5.0, 2.5)), nullptr);
    EXPECT_EQ(stroke(kRedRgb, billAt(3.514, 2), billAt(3.514, 2.5)), nullptr);
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("비    고"), billAt(5.92, 2.52)), nullptr);
    // The remarks heading is drawn as two separate texts; the first takes the place where the
    // taxable form has its tax heading.
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("        비"), billAt(3.8, 1.84)), nullptr);
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("      고"), billAt(5.5, 1.84)), nullptr);
    EXPECT_EQ(textsIn(kRedRgb).size(), 70u);
}

// The left margin of 12 twelfths and the top margin of 6 sixths each add one inch, so the corner
// moves from (0.625, 0.1875) to (1.625, 1.1875). Unequal arguments also reveal swapped units,
// which would give 2 inches and half an inch.
TEST_F(FormTest, TaxInvoiceTakesItsMarginsInTwelfthsAndSixthsOfAnInch) {
    draw([] { printFormTaxBill(12, 6, false, 0); });
    EXPECT_NE(stroke(kRedRgb, QPointF(1.625, 1.1875), QPointF(8.4375, 5.9975)), nullptr);
    EXPECT_NE(stroke(kBlackRgb, QPointF(1.625, 6.6875), QPointF(8.4375, 6.6875)), nullptr);
}

TEST_F(FormTest, TaxInvoiceOnThePreviewHalvesItsPensAndIsNeverBold) {
    draw([] { printFormTaxBill(0, 0, false, 0); }, preview);
    std::set<int> widths;
    for (const PrnStroke& s : strokes(preview)) widths.insert(s.width);
    // Halves of 2.5 and 1.5 both give 2, and the half of 1 does not drop to 0.
    EXPECT_EQ(widths, (std::set<int>{1, 2}));  // 5 and 3 become 2, the cut line's 1 stays 1
    for (const PrnTextRun& t : texts(preview)) EXPECT_FALSE(t.font.bold());
    prnNewPage();
    // Counted after the page change, so that only what the second call draws could alter the
    // number.
    const size_t drawn = preview.records.size();
    printFormTaxBill(0, 0, false, 0);
    EXPECT_EQ(preview.records.size(), drawn);  // nothing past page 1
}

TEST_F(FormTest, TaxInvoiceInAPdfFileReadsBackAndShowsItsColours) {
    auto form = [] { printFormTaxBill(0, 0, false, 0); };
    draw(form);
    const QString file = printToPdf(form, QStringLiteral("taxbill.pdf"));
    expectTextsReadBack(file);
    constexpr int dpi = 300;
    // At 300 dots an inch the tolerance of 0.01 inch is three pixel rows.
    const QImage page = renderPdfPage(file, 1, dpi);
    const auto [redTop, redBottom] = rowsOf(page, kRedRgb, dpi);
    EXPECT_NEAR(redTop, kBillTop, 0.01);
    EXPECT_NEAR(redBottom, kBillTop + 4.81, 0.01);
    const auto [blueTop, blueBottom] = rowsOf(page, kBlueRgb, dpi);
    EXPECT_NEAR(blueTop, kBillTop + kBillLower, 0.01);
    EXPECT_NEAR(blueBottom, kBillTop + kBillLower + 4.81, 0.01);
    // (0.1875 + 5.5) * 300 = 1706.25, so pixel row 1706 is read.
    const int cutY = int(std::lround((kBillTop + 5.5) * dpi));
    // A solid line would be a single run of black pixels, so many runs along the row prove the
    // dashes. The scan starts three pixels inside the left end.
    EXPECT_GT(runsAlong(page, cutY, int(kBillLeft * dpi) + 3, int((kBillLeft + 6.8) * dpi), kBlackRgb),
              50);  // dashed
}
