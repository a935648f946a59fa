// Labels stacked in one cell of a blank form, read back from the printed PDF file: their words
// stay apart from each other and inside the cell's rules; a long item keeps its count whole.
#include <QDir>
#include <QFile>

#include "FormFixture.h"
#include "common/KoreanText.h"
#include "print/engine/forms/FormDealListA4Half.h"
#include "print/engine/forms/FormTaxBill.h"

namespace {
// The word equal to text nearest to p (inches); nullptr when there is none.
const PdfWord* wordNear(const PdfText& pdf, const QString& text, QPointF p) {
    const PdfWord* best = nullptr;
    double bestDistance = 0.3 * 72;
    for (const PdfWord& w : pdf.words) {
        const double d = QLineF(w.box.topLeft(), p * 72).length();
        if (w.text == text && d < bestDistance) best = &w, bestDistance = d;
    }
    return best;
}

// Keeps the printed file for the before-and-after pictures when the folder is named.
void keepForPictures(const QString& file, const QString& name) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QFile::remove(QDir(dir).filePath(name));
    QFile::copy(file, QDir(dir).filePath(name));
}

struct Stacked {
    const char* upper;
    QPointF upperAt;  // inches from the copy's corner
    const char* lower;
    QPointF lowerAt;
    double frameTop, frameBottom;  // the rules of its cell
};

void expectApartAndInside(const PdfText& pdf, QPointF origin, const Stacked& s) {
    const PdfWord* up = wordNear(pdf, QString::fromUtf8(s.upper), origin + s.upperAt);
    const PdfWord* low = wordNear(pdf, QString::fromUtf8(s.lower), origin + s.lowerAt);
    ASSERT_NE(up, nullptr) << s.upper;
    ASSERT_NE(low, nullptr) << s.lower;
    EXPECT_LE(up->box.bottom(), low->box.top() + 0.01) << s.upper << " over " << s.lower;
    EXPECT_GE(up->box.top(), (origin.y() + s.frameTop) * 72 - 0.01) << s.upper;
    EXPECT_LE(low->box.bottom(), (origin.y() + s.frameBottom) * 72 + 0.01) << s.lower;
    // drawn where the form has them
    EXPECT_NEAR(up->box.left() / 72, origin.x() + s.upperAt.x(), kHalfMmInches) << s.upper;
    EXPECT_NEAR(low->box.top() / 72, origin.y() + s.lowerAt.y(), kHalfMmInches) << s.lower;
}
}  // namespace

TEST_F(FormTest, StackedLabelsOfTheHalfStatementTotalsRowStayApartInsideTheRow) {
    const QString file =
        printToPdf([] { printFormDealListA4Half(0, 0, false, 1); }, QStringLiteral("labels.pdf"));
    keepForPictures(file, QStringLiteral("statement-labels.pdf"));
    const PdfText pdf = readPdfText(file);
    const QPointF origin(0.5, 0.40875);
    const Stacked cases[] = {
        {"공급", {0.0625, 4.60125}, "가액", {0.0625, 4.72625}, 4.57, 4.875},
        {"세", {1.78125, 4.60125}, "액", {1.78125, 4.72625}, 4.57, 4.875},
        {"합", {3.15625, 4.60125}, "계", {3.15625, 4.72625}, 4.57, 4.875},
    };
    for (const Stacked& s : cases) expectApartAndInside(pdf, origin, s);
}

TEST_F(FormTest, StackedLabelsOfTheTaxInvoiceStayApartInsideTheirCells) {
    const QString file = printToPdf([] { printFormTaxBill(0, 0, false, 1); }, QStringLiteral("tax.pdf"));
    keepForPictures(file, QStringLiteral("tax-invoice-labels.pdf"));
    const PdfText pdf = readPdfText(file);
    const QPointF origin(0.625, 0.1875);
    // the words of "공  급  자" over "보  관  용"; "사 업 장" over "주    소" on both sides
    const Stacked cases[] = {
        {"공", {3.39, 0.125}, "보", {3.385, 0.25}, 0, 0.5},
        {"사", {0.24, 1.23}, "주", {0.24, 1.35}, 1.1875, 1.5},
        {"사", {3.55, 1.23}, "주", {3.55, 1.35}, 1.1875, 1.5},
    };
    for (const Stacked& s : cases) expectApartAndInside(pdf, origin, s);
}

TEST_F(FormTest, PrintedTextOfTwoLinesKeepsItsCountWhole) {
    // bytes a line, text, the lines read back
    const struct {
        int bytes;
        const char* text;
        std::vector<const char*> lines;
    } cases[] = {
        {26, "한빛 세탁세제 3kg(3kg) 외 6건", {"한빛세탁세제3kg(3kg)", "외6건"}},
        {12, "한빛 세탁세제 3kg(3kg) 외 6건", {"한빛세탁세", "제3k외6건"}},
        {10, "한빛 세탁세제 3kg(3kg) 외 12건", {"한빛세탁", "세외12건"}},
        {20, "세탁세제 외 6건", {"세탁세제외6건"}},
        {10, "세탁세제 3kg 리필용", {"세탁세제3", "kg리필용"}},
    };
    for (const auto& c : cases) {
        const QString file = printToPdf(
            [&c] {
                prnSetFont(10, -1);
                prnTextTwoLines(QString::fromUtf8(c.text), c.bytes, 5, 10);
            },
            QStringLiteral("item.pdf"));
        QStringList want;
        for (const char* l : c.lines) want << QString::fromUtf8(l);
        EXPECT_EQ(pdfLineTexts(readPdfText(file)), want) << c.text << " in " << c.bytes;
        if (c.bytes == 26) keepForPictures(file, QStringLiteral("tax-item.pdf"));
    }
}
