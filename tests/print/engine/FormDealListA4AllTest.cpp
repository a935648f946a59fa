// The blank A4 full-page statement: in blue and centimetres, its variants and headings, and the
// row rules on the engine's line grid.
#include "FormFixture.h"
#include "print/engine/forms/FormDealListA4All.h"

namespace {
// Origin of the form on the paper. Expected points written without cm() are measured from the
// paper's edge, so they already contain these offsets: the frame's top at 3.1 is 2.2 + 0.9.
constexpr double X0 = 0.8, Y0 = 2.2;  // cm, without margins
// A point of the form in inches from its position in cm from the origin.
QPointF cm(double x, double y) { return {(X0 + x) / 2.54, (Y0 + y) / 2.54}; }
}  // namespace

// Positions are checked against the paper as well as against the form's origin, and no red or
// black may appear. The last lines check the state the form leaves behind for whatever is drawn
// next.
TEST_F(FormTest, FullPageStatementFramesTheFormInBlue) {
    draw([] { printFormDealListA4All(0, 0, false, 0); });
    EXPECT_TRUE(strokesIn(kRedRgb).empty());
    EXPECT_TRUE(textsIn(kBlackRgb).empty());
    const PrnStroke* frame =
        stroke(kBlueRgb, QPointF(0.8 / 2.54, 3.1 / 2.54), QPointF(19.3 / 2.54, 27.7 / 2.54));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 3);
    // The date box stands on top of the frame: it ends at 0.9 cm, where the frame begins (2.2 +
    // 0.9 = 3.1).
    const PrnStroke* date = stroke(kBlueRgb, cm(0, 0), cm(6.3, 0.9));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->width, 2);
    EXPECT_NE(stroke(kBlueRgb, QPointF(7.3 / 2.54, 2.2 / 2.54), QPointF(12.8 / 2.54, 3.0 / 2.54)), nullptr);
    EXPECT_EQ(stroke(kBlueRgb, cm(0, 4.3), cm(18.5, 4.3))->width, 2);
    EXPECT_EQ(stroke(kBlueRgb, cm(0, 5.35), cm(18.5, 5.35))->width, 2);
    EXPECT_EQ(stroke(kBlueRgb, cm(1.3, 0), cm(1.3, 4.3))->width, 1);
    const PrnTextRun* title = textAt(kBlueRgb, QStringLiteral("거 래 명 세 표"), cm(7.0, 0.1));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold());
    EXPECT_EQ(title->font.pointSizeF(), 18);
    const PrnTextRun* date11 = textAt(kBlueRgb, QStringLiteral("일자"), cm(0.25, 0.3));
    ASSERT_NE(date11, nullptr);
    EXPECT_FALSE(date11->font.bold());
    EXPECT_EQ(date11->font.pointSizeF(), 11);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("인수자"), cm(14.75, 24.9)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("미수금"), cm(11.15, 24.9)), nullptr);
    // Dividers of the bottom row, from 24.6 cm down to the frame's lower edge at 25.5 cm (2.2 +
    // 25.5 = 27.7 on the paper).
    for (double x : {4.3, 4.8, 7.6, 8.1, 11.1, 12.1, 14.7, 15.75})
        EXPECT_NE(stroke(kBlueRgb, cm(x, 24.6), cm(x, 25.5)), nullptr) << x;
    EXPECT_NE(stroke(kBlueRgb, cm(0, 23.15), cm(18.5, 23.15)), nullptr);
    EXPECT_NE(stroke(kBlueRgb, cm(1.2, 23.15), cm(1.2, 25.5)), nullptr);
    // The form is laid out in centimetres but has to hand the job back in inches and black. The
    // font name is not put back to the engine's own.
    EXPECT_EQ(printer.scaleMode(), kScaleInches);
    EXPECT_EQ(printer.foreColor(), kBlack);
    EXPECT_EQ(printer.fontName(), QStringLiteral("돋움체"));
}

TEST_F(FormTest, FullPageStatementRowRulesStandJustAboveEverySecondGridLine) {
    // with the job's own margins the rules lie 0.02 inch above grid lines 20, 22, ... 58
    const double left = 0.4, top = 0.3;
    // draw() starts its jobs without margins, so this test clears the records and starts the job
    // itself.
    printer.records.clear();
    prnInit(&printer, QString(), left, top, 1, kScaleInches);
    // The form takes its margins in columns of 1/12 inch and lines of 1/6 inch, the job takes them
    // in inches. Both must describe the same shift, or the rules, which follow the line grid,
    // would part from the frame: 0.4 inch is 4.8 columns and 0.3 inch is 1.8 lines.
    printFormDealListA4All(left * 12, top * 6, false, 0);
    // These point into printer.records, so nothing may be drawn while they are in use.
    std::vector<const PrnStroke*> rules;
    // The row rules start at 0.31 inch, the form's other horizontals at 0.8 cm, which is 0.315
    // inch. The narrow tolerance tells the two apart.
    for (const PrnRecord& r : printer.records)
        if (r.kind == PrnRecord::Stroke && r.stroke.from.y() == r.stroke.to.y() &&
            std::abs(r.stroke.from.x() - (left + 0.31)) < 1e-9)
            rules.push_back(&r.stroke);
    ASSERT_EQ(rules.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // The first rule is at 20 / 6 + 0.3 - 0.02 = 3.613 inches, the last at 58 / 6 + 0.3 - 0.02
        // = 9.947 inches.
        EXPECT_NEAR(rules[i]->from.y(), (20 + 2 * i) / 6.0 + top - 0.02, 1e-9);
        EXPECT_NEAR(rules[i]->to.x(), left + 7.59, 1e-9);
        EXPECT_EQ(rules[i]->width, 1);
    }
    // from the origin in centimetres: about 6.2159 + 0.8467 i, from x -0.0126 to 18.4786
    const double x0 = left * 2.54 + 0.8, y0 = top * 2.54 + 2.2;
    // The same rules seen from the form's origin: 3.6133 x 2.54 - 2.962 = 6.2159. The step of two
    // grid lines is 2 / 6 x 2.54 = 0.8467 cm. The tolerance covers the rounding of these
    // constants, which adds up to about 0.0006 over 19 steps.
    EXPECT_NEAR(rules[0]->from.y() * 2.54 - y0, 6.2159, 1e-3);
    EXPECT_NEAR(rules[19]->from.y() * 2.54 - y0, 6.2159 + 19 * 0.8467, 1e-3);
    EXPECT_NEAR(rules[0]->from.x() * 2.54 - x0, -0.0126, 1e-3);
    EXPECT_NEAR(rules[0]->to.x() * 2.54 - x0, 18.4786, 1e-3);
}

// Variant 1 keeps the grid and its first rule but has half the rows. The room below the shorter
// table goes to the remarks box, which still ends at 25.5 cm.
TEST_F(FormTest, FullPageStatementShortTableEndsAtFifteenCentimetres) {
    draw([] { printFormDealListA4All(0, 0, false, 1); });
    int rules = 0;
    double last = 0;
    for (const PrnStroke& s : strokesIn(kBlueRgb))
        if (s.from.y() == s.to.y() && std::abs(s.from.x() - 0.31) < 1e-9) ++rules, last = s.from.y();
    EXPECT_EQ(rules, 10);
    EXPECT_NEAR(last * 2.54 - Y0, 13.8359, 1e-3);
    EXPECT_NE(stroke(kBlueRgb, cm(0, 15.18), cm(18.5, 15.18)), nullptr);
    EXPECT_NE(stroke(kBlueRgb, cm(8.0, 4.3), cm(8.0, 15.18)), nullptr);
    EXPECT_NE(stroke(kBlueRgb, cm(1.2, 15.18), cm(1.2, 25.5)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("비"), cm(0.45, 15.2)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("고"), cm(0.45, 15.9)), nullptr);
    // The remarks label has to move up with its box and not be drawn a second time at the foot of
    // the full-length table.
    EXPECT_EQ(textAt(kBlueRgb, QStringLiteral("비"), cm(0.45, 23.2)), nullptr);
}

// Headings are looked up at 4.6 cm and column lines from 4.3 to 23.15 cm. The absent lists matter
// as much as the present ones, since a variant that drew its own headings over the plain ones
// would pass without them. Texts must match to the blank: "단 가" and "단  가" are different headings.
// The last two cases show that the unlisted numbers 6 and -1 fall back to the plain layout and
// still follow the barcode flag.
TEST_F(FormTest, FullPageStatementVariantsHeadTheirColumns) {
    struct Case {
        int variant;
        bool barcode;
        std::vector<std::pair<double, const char*>> present, absent;
        std::vector<double> columns, noColumns;
    } cases[] = {
        {0,
         false,
         {{0.9, "일자      품  목  /  규  격"}, {8.1, "단위"}, {16.7, "세  액"}},
         {},
         {8.0, 13.3, 16.0},
         {12.8}},
        {0, true, {{0.9, "바코드No      품  목  /  규  격"}}, {{0.9, "일자      품  목  /  규  격"}}, {}, {}},
        {5, true, {{0.9, "바코드No      품  목  /  규  격"}, {16.4, "소비자가"}}, {{16.7, "세  액"}}, {}, {}},
        {3,
         true,
         {{1.4, "품명"}, {3.9, "돗수"}, {5.5, "CYL"}, {6.9, "Axis"}, {8.1, "규격"}},
         {{0.9, "바코드No      품  목  /  규  격"}, {8.1, "단위"}},
         {3.5, 5.0, 6.5, 13.3},
         {}},
        {4,
         true,
         {{0.2, "No          품  목  /  규  격"},
          {11.5, "단 가"},
          {13.0, "공급가액"},
          {15.1, "세 액"},
          {16.9, "합 계"}},
         {{11.6, "단  가"}, {14.2, "금  액"}, {16.7, "세  액"}},
         {12.8, 14.8, 16.4},
         {13.3, 16.0}},
        {6, false, {{0.9, "일자      품  목  /  규  격"}, {16.7, "세  액"}}, {}, {13.3}, {}},
        {-1, true, {{0.9, "바코드No      품  목  /  규  격"}}, {}, {13.3}, {}},
    };
    for (const Case& c : cases) {
        draw([&c] { printFormDealListA4All(0, 0, c.barcode, c.variant); });
        for (const auto& [x, text] : c.present)
            EXPECT_NE(textAt(kBlueRgb, QString::fromUtf8(text), cm(x, 4.6)), nullptr)
                << c.variant << " " << text;
        for (const auto& [x, text] : c.absent)
            EXPECT_EQ(textAt(kBlueRgb, QString::fromUtf8(text), cm(x, 4.6)), nullptr)
                << c.variant << " " << text;
        for (double x : c.columns)
            EXPECT_NE(stroke(kBlueRgb, cm(x, 4.3), cm(x, 23.15)), nullptr) << c.variant << " " << x;
        for (double x : c.noColumns)
            EXPECT_EQ(stroke(kBlueRgb, cm(x, 4.3), cm(x, 23.15)), nullptr) << c.variant << " " << x;
    }
}

// Variant 2 puts other labels into the recipient box.
TEST_F(FormTest, FullPageStatementBTypeLabelsTheRecipientBoxForRooms) {
    draw([] { printFormDealListA4All(0, 0, false, 2); });
    const struct {
        double x, y;
        const char* text;
    } present[] = {{9.05, 1.4, "  호"},  {9.75, 1.0, "입실"}, {9.75, 1.4, "일시"}, {14.1, 1.0, "퇴실"},
                   {9.05, 2.05, "고인"}, {14.4, 1.85, "상"},  {14.4, 2.25, "주"},  {9.05, 3.55, "전화"},
                   {9.05, 3.95, "번호"}, {12.87, 3.55, "H"},  {12.87, 3.95, "P"},  {11.15, 24.9, "할인액"},
                   {9.05, 2.9, "주소"},  {0.65, 2.05, "상호"}};
    for (const auto& p : present)
        EXPECT_NE(textAt(kBlueRgb, QString::fromUtf8(p.text), cm(p.x, p.y)), nullptr) << p.text;
    EXPECT_EQ(textAt(kBlueRgb, QStringLiteral("등록"), cm(9.05, 1.0)), nullptr);
    // 할인액 takes the very place where the plain variant has 미수금, so finding the old text would mean
    // both are printed on top of each other.
    EXPECT_EQ(textAt(kBlueRgb, QStringLiteral("미수금"), cm(11.15, 24.9)), nullptr);
    for (double x : {10.5, 14.0, 14.8}) EXPECT_NE(stroke(kBlueRgb, cm(x, 0.9), cm(x, 1.8)), nullptr) << x;
}

TEST_F(FormTest, FullPageStatementInAPdfFileReadsBackInBlue) {
    auto form = [] { printFormDealListA4All(0, 0, true, 0); };
    // The recording made here is what expectTextsReadBack compares the PDF file with. Both jobs
    // run in inches without margins, so their positions agree.
    draw(form);
    const QString file = printToPdf(form, QStringLiteral("a4all.pdf"));
    expectTextsReadBack(file);
    constexpr int dpi = 300;
    const QImage page = renderPdfPage(file, 1, dpi);
    EXPECT_TRUE(colourBounds(page, kRedRgb).isEmpty());
    const QRect blue = colourBounds(page, kBlueRgb);
    // 0.01 inch is three pixels at 300 dpi.
    EXPECT_NEAR(blue.left() / double(dpi), 0.8 / 2.54, 0.01);
    // QRect::bottom() is the last row inside the rectangle, so the edge itself lies one pixel
    // further down.
    EXPECT_NEAR((blue.bottom() + 1) / double(dpi), 27.7 / 2.54, 0.01);
}
