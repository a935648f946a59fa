// The blank half-page statement of the B type: both copies, the approval strip, and the footer
// line with the user's office.
#include "FormFixture.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "print/engine/forms/FormDealListA4HalfB.h"

namespace {
// Origin of the upper copy in inches, and how far below it the lower copy starts: 0.40875 + 5.84 =
// 6.24875.
constexpr double L = 0.5, T = 0.40875, kLower = 5.84;
QPointF at(double x, double y, double top = T) { return {L + x, top + y}; }
// Passed to the form by the drawing tests, so that they need no database.
const QString kFooter = QStringLiteral("우리상사  TEL:02-123-4567  FAX:02-123-4568");
}  // namespace

TEST_F(FormTest, HalfStatementBDrawsBothCopiesAndTheCutLine) {
    draw([] { printFormDealListA4HalfB(0, 0, kFooter); });
    EXPECT_NE(stroke(kRedRgb, at(0, 0.34375), at(7.25, 4.75)), nullptr);
    EXPECT_NE(stroke(kBlackRgb, QPointF(0.5, 5.72125), QPointF(7.75, 5.72125)), nullptr);
    // The lower copy's frame, written out from the paper's edge: 6.24875 + 4.75 = 10.99875. Its
    // footer starts 0.01 inch below that.
    EXPECT_NE(stroke(kBlueRgb, QPointF(0.5, 6.24875 + 0.34375), QPointF(7.75, 10.99875)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, kFooter, QPointF(0.5 + 3.9625, 11.00875)), nullptr);
    const PrnTextRun* footer = textAt(kRedRgb, kFooter, at(3.9625, 4.76));
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->font.bold());
    EXPECT_EQ(footer->font.pointSizeF(), 10);
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("(공급자 보관용)"), at(6.125, -0.15625)), nullptr);
    EXPECT_NE(textAt(kBlueRgb, QStringLiteral("(공급받는자 보관용)"), at(5.75, -0.15625, T + kLower)),
              nullptr);
    // the copies differ only in origin, colour and caption
    auto shape = [this](QColor c, double top) {
        // Describes every stroke of one colour relative to its copy's origin. As text the numbers
        // keep six significant digits, which hides the tiny differences left by subtracting two
        // different origins.
        QStringList out;
        for (const PrnStroke& s : strokesIn(c))
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(s.from.x())
                       .arg(s.from.y() - top)
                       .arg(s.to.x())
                       .arg(s.to.y() - top)
                       .arg(s.width);
        return out;
    };
    // Comparing the lists also requires the same number of strokes in the same order.
    EXPECT_EQ(shape(kRedRgb, T), shape(kBlueRgb, T + kLower));
    EXPECT_EQ(printer.fontSize(), 10);
    EXPECT_FALSE(printer.fontBold());
    EXPECT_EQ(printer.foreColor(), kBlack);
}

// The eight full-width rules are 0.232 inch apart. The first seven close the item rows, the eighth
// at 3.936 closes the totals row and opens the approval strip, which runs down to 4.75.
TEST_F(FormTest, HalfStatementBHasSevenLineRowsATotalsRowAndTheApprovalStrip) {
    draw([] { printFormDealListA4HalfB(0, 0, kFooter); });
    std::vector<double> rules;
    // The window from 2.07 to 4 inches keeps out the lines of the heading above and the frame's
    // lower edge.
    for (const PrnStroke& s : strokesIn(kRedRgb))
        if (s.from.y() == s.to.y() && s.from.x() == L && s.to.x() == L + 7.25 && s.from.y() > T + 2.07 &&
            s.from.y() < T + 4)
            rules.push_back(s.from.y() - T);
    const double expected[] = {2.312, 2.544, 2.776, 3.008, 3.24, 3.472, 3.704, 3.936};
    ASSERT_EQ(rules.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(rules[i], expected[i], 1e-9);
    // Both lines run through the table and the strip to the bottom, but 3.125 starts at the column
    // headings and 3.5625 at the top of the frame.
    for (double x : {3.125, 3.5625})
        EXPECT_NE(stroke(kRedRgb, at(x, x == 3.125 ? 1.65625 : 0.34375), at(x, 4.75)), nullptr) << x;
    // These columns end with the totals row. The ones after them exist only in the strip.
    for (double x : {4.375, 5.25, 6.25})
        EXPECT_NE(stroke(kRedRgb, at(x, 1.65625), at(x, 3.936)), nullptr) << x;
    for (double x : {0.4375, 1.3375, 2.2375, 5.25, 5.65})
        EXPECT_NE(stroke(kRedRgb, at(x, 3.936), at(x, 4.75)), nullptr) << x;
    // Separates the titles of the approval boxes from the room below them, across the boxes only
    // and not the whole width.
    EXPECT_NE(stroke(kRedRgb, at(0.4375, 4.17), at(3.125, 4.17)), nullptr);
    EXPECT_NE(stroke(kRedRgb, at(6.05, 0), at(6.05, 0.34375)), nullptr);
    const struct {
        double x, y;
        const char* text;
    } labels[] = {{0.0625, 3.7615, "             합            계"},
                  {0.6875, 3.99, "담당자"},
                  {1.5625, 3.99, "차  장"},
                  {2.4375, 3.99, "이  사"},
                  {0.075, 4.4685, " 고"},
                  {3.2, 4.0935, " 비"},
                  {5.325, 4.281, " 수"},
                  {5.28125, 0.05, "공급받는자"},
                  {5.28125, 0.16875, "TEL"},
                  {1, 1.78125, "품  목  (규  격)"}};
    // The blanks in front of a label are part of its text, and its position is where those blanks
    // begin.
    for (const auto& l : labels) {
        const PrnTextRun* t = textAt(kRedRgb, QString::fromUtf8(l.text), at(l.x, l.y));
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_TRUE(t->font.bold()) << l.text;
    }
}

// Fields are trimmed first, so a telephone number of one blank counts as empty. An empty field
// takes its label and its separator of two blanks with it, and three empty fields give an empty
// line.
TEST_F(FormTest, StatementFooterNamesTheOfficeAndLeavesOutEmptyFields) {
    const struct {
        const char *name, *tel, *fax, *line;
    } cases[] = {{"우리상사", "02-1", "02-2", "우리상사  TEL:02-1  FAX:02-2"},
                 {"우리상사", "", "02-2", "우리상사  FAX:02-2"},
                 {"", "02-1", "", "TEL:02-1"},
                 {" 상사 ", " ", "", "상사"},
                 {"", "", "", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(statementFooterLine(QString::fromUtf8(c.name), QString::fromUtf8(c.tel),
                                      QString::fromUtf8(c.fax)),
                  QString::fromUtf8(c.line));
}

TEST_F(FormTest, HalfStatementBFooterIsTheCurrentOfficesInTheDatabase) {
    mainDb().open(tf.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
    createMainSchema(mainDb());
    // An UPDATE, because the new schema already holds office 1. The fax stays empty, so the footer
    // of this office must end after the telephone number.
    mainDb().exec(QStringLiteral("UPDATE office SET compname = ?, telno1 = ?, fax = ? WHERE code = 1"),
                  {QStringLiteral("본점상사"), QStringLiteral("031-111-2222"), QString()});
    mainDb().exec(
        QStringLiteral("INSERT INTO office (code, compname, telno1, fax) VALUES (2, ?, ?, ?)"),
        {QStringLiteral("지점상사"), QStringLiteral("051-333-4444"), QStringLiteral("051-333-4445")});
    appState().loginOffice = 2;
    // Without a third argument the form looks up the footer of the office in loginOffice by
    // itself.
    draw([] { printFormDealListA4HalfB(0, 0); });
    EXPECT_NE(
        textAt(kRedRgb, QStringLiteral("지점상사  TEL:051-333-4444  FAX:051-333-4445"), at(3.9625, 4.76)),
        nullptr);
    // Only the office changes between the two drawings, so a footer remembered from the first one
    // would fail here.
    appState().loginOffice = 1;
    draw([] { printFormDealListA4HalfB(0, 0); });
    EXPECT_NE(textAt(kRedRgb, QStringLiteral("본점상사  TEL:031-111-2222"), at(3.9625, 4.76)), nullptr);
    // An office that is not in the table gives an empty line and no error.
    EXPECT_EQ(officeFooterLine(mainDb(), 9), QString());
    mainDb().close();
}

TEST_F(FormTest, HalfStatementBInAPdfFileReadsBackAndShowsItsColours) {
    auto form = [] { printFormDealListA4HalfB(0, 0, kFooter); };
    draw(form);
    const QString file = printToPdf(form, QStringLiteral("halfb.pdf"));
    expectTextsReadBack(file);
    const PdfText text = readPdfText(file);
    int offices = 0;
    // The footer contains blanks, so expectTextsReadBack passes over it. Its telephone part is one
    // word in the PDF file and must appear once for each copy.
    for (const PdfWord& w : text.words) offices += w.text == QStringLiteral("TEL:02-123-4567");
    EXPECT_EQ(offices, 2);
    constexpr int dpi = 300;
    const QImage page = renderPdfPage(file, 1, dpi);
    const auto [redTop, redBottom] = rowsOf(page, kRedRgb, dpi);
    EXPECT_LT(redBottom, T + 5);
    const auto [blueTop, blueBottom] = rowsOf(page, kBlueRgb, dpi);
    // The caption begins 0.15625 inch above the copy's origin, hence the allowance of 0.2.
    EXPECT_GT(blueTop, T + kLower - 0.2);
    // Blue must reach below the frame, which proves that the footer under it was printed.
    EXPECT_GT(blueBottom, 10.99875);
    const int cutY = int(std::lround(5.72125 * dpi));
    // One run from edge to edge means an unbroken line; a dashed one would give many.
    EXPECT_EQ(runsAlong(page, cutY, int(0.5 * dpi), int(7.75 * dpi) - 1, kBlackRgb), 1);
}
