// The tax invoice on blank paper (its form drawn under the texts), printed through the CUPS PDF
// queue and read back at 300 dpi: each item line stands in a ruled row of its own, and every text
// of the supplier's copy is clear of the rules above and below it.
#include "../print/engine/CupsQueue.h"
#include "../print/engine/RuledPage.h"
#include "TaxPrintFixture.h"
#include "print/engine/PrintEngine.h"

TEST_F(TaxPrintTest, OnBlankPaperEachItemHasARuledRowAndEveryTextIsClearOfTheRules) {
    const CupsQueue q;
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    std::vector<TaxIssueRow> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(item(QStringLiteral("A0001"), i, 1000 + i, QStringLiteral("품목%1").arg(i + 1)));
    s.set.layout = 1;
    s.set.printer = q.name;
    const QString title = CupsQueue::uniqueTitle(QStringLiteral("taxrules"));
    prnJob().docName = title;
    printTaxBills(s, rows, nullptr);
    prnJob().docName = QStringLiteral("Zorim");
    const QString file = q.waitForPdf(title);
    ASSERT_FALSE(file.isEmpty());
    const PdfText text = readPdfText(file);
    const QImage page = renderPdfPage(file, 1, kRuledDpi);
    ASSERT_FALSE(page.isNull());
    if (const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR"); !shots.isEmpty())
        page.save(QDir(shots).filePath(QStringLiteral("taxbill-rules.png")), "PNG");
    ASSERT_GE(longRules(page, FormInk::Red).size(), 6u) << "the supplier's copy in red";
    const int names =
        expectClearOfRules(text, page, FormInk::Red, text.pageSize.height() / 2,
                           [](const QString& word) { return word.startsWith(QStringLiteral("품목")); });
    EXPECT_EQ(names, 4) << "every item line of the supplier's copy is read";
}
