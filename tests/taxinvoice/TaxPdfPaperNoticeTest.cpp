// A tax invoice printed to the PDF file printer: on the half-page preprinted paper the notice after
// it says that the form is not printed on that paper and names the blank-paper kind that prints
// it; the blank-paper kinds and the supplier's copy print their form and say only where the file is.
#include <QFileInfo>

#include "../print/engine/PdfRead.h"
#include "TaxPrintFixture.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "taxinvoice/TaxSettings.h"

TEST_F(TaxPrintTest, APreprintedPaperOnThePdfFilePrinterNamesTheBlankPaperKind) {
    const struct {
        int layout;
        bool supplierCopy;
        bool preprinted;
    } cases[] = {{0, false, true}, {0, true, false}, {1, false, false}, {2, false, false}};
    for (const auto& c : cases) {
        rec.entries.clear();
        const QString pdf = folder.path(QStringLiteral("tax%1-%2.pdf").arg(c.layout).arg(c.supplierCopy));
        s.set.layout = c.layout;
        s.set.printer = kPdfPrinterName;
        s.supplierCopy = c.supplierCopy;
        prnSetPdfFile(pdf);
        printTaxBills(s, invoice(QStringLiteral("T1"), 2), nullptr);
        prnEnd();
        ASSERT_TRUE(QFileInfo::exists(pdf)) << c.layout;
        EXPECT_NE(readPdfText(pdf).find(QStringLiteral("콜라")), nullptr) << c.layout;
        QStringList notices;
        for (const auto& e : rec.entries)
            if (e.kind == QLatin1String("float")) notices << e.text;
        ASSERT_EQ(notices.size(), 1) << c.layout << " " << rec.texts().join('|').toStdString();
        const QString saved = QStringLiteral("PDF 파일로 저장했습니다: ") + pdf;
        if (!c.preprinted) {
            EXPECT_EQ(notices[0], saved) << c.layout << " " << c.supplierCopy;
            continue;
        }
        EXPECT_TRUE(notices[0].startsWith(saved + QStringLiteral("\r\n"))) << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(taxPaperCaption(0) + QStringLiteral(" 용지에는 양식이 인쇄되지 않")))
            << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(taxPaperCaption(1))) << notices[0].toStdString();
    }
    prnResetCurrentPrinter();
}
