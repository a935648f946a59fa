// A statement printed to the PDF file printer: the notice after it names the PDF file and, for a
// preprinted-paper kind (values only), says that the form is not printed on that paper and names
// the blank-paper kind that prints it.
#include <QFileInfo>

#include "../engine/PdfCheck.h"
#include "LayoutFixture.h"
#include "print/engine/PrnPrinters.h"

TEST_F(LayoutTest, APreprintedKindOnThePdfFilePrinterNamesTheBlankPaperKind) {
    const struct {
        int kind;
        const char* paper;  // nullptr: the form is printed, nothing to say
        const char* blank;
    } cases[] = {{0, "『 A4 반장 일반 』양식지", "『 A4 반장 일반 』백지(양식인쇄)"},
                 {15, "『 A4 반장 비고 』양식지", "『 A4 반장 비고 』백지(양식인쇄)"},
                 {2, "『 A4 전체 42라인 일반 』양식지", "『 A4 전체 42라인 일반 』백지(양식인쇄)"},
                 {1, nullptr, nullptr}};
    for (const auto& c : cases) {
        rec.entries.clear();
        const QString pdf = folder.path(QStringLiteral("kind%1.pdf").arg(c.kind));
        s.layout = c.kind;
        s.set.printerName = kPdfPrinterName;
        prnSetPdfFile(pdf);
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(c.kind);
        ASSERT_NE(bands, nullptr) << c.kind;
        printStatements(mainDb(), s, *bands, lines(2), nullptr);
        prnEnd();
        ASSERT_TRUE(QFileInfo::exists(pdf)) << c.kind;
        EXPECT_NE(readPdfText(pdf).find(QStringLiteral("콜라")), nullptr) << c.kind;
        const QString saved = QStringLiteral("PDF 파일로 저장했습니다: ") + pdf;
        QStringList notices;
        for (const auto& e : rec.entries)
            if (e.kind == QLatin1String("float")) notices << e.text;
        ASSERT_EQ(notices.size(), 1) << c.kind << " " << rec.texts().join('|').toStdString();
        if (!c.paper) {
            EXPECT_EQ(notices[0], saved) << c.kind;
            continue;
        }
        EXPECT_TRUE(notices[0].startsWith(saved + QStringLiteral("\r\n"))) << c.kind;
        EXPECT_TRUE(
            notices[0].contains(QString::fromUtf8(c.paper) + QStringLiteral(" 용지에는 양식이 인쇄되지 않")))
            << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(QString::fromUtf8(c.blank))) << notices[0].toStdString();
    }
    prnResetCurrentPrinter();
}
