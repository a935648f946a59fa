// The tax invoice on blank paper (its form drawn under the texts), printed through the CUPS PDF
// queue and read back at 300 dpi: each item line stands in a ruled row of its own, and every text
// of the supplier's copy is clear of the rules above and below it.
#include <set>

#include "../print/engine/CupsQueue.h"
#include "../print/statements/RuledPdf.h"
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
    const auto rules = longRules(page, FormInk::Red);
    ASSERT_GE(rules.size(), 6u) << "the supplier's copy in red";
    std::set<int> rowsTaken;
    int names = 0;
    for (const PdfWord& w : text.words) {
        if (w.page != 1 || w.box.bottom() > text.pageSize.height() / 2) continue;
        const auto [above, below] = rulesAround(page, rules, FormInk::Red, w.box);
        if (w.text.startsWith(QStringLiteral("품목"))) {
            ++names;
            ASSERT_GE(above, 0) << w.text.toStdString() << " has no rule above";
            ASSERT_GE(below, 0) << w.text.toStdString() << " has no rule below";
            EXPECT_TRUE(rowsTaken.insert(above).second) << w.text.toStdString() << " shares its ruled row";
        }
        const auto [inkTop, inkBottom] = inkRows(page, w.box, 2);
        if (inkTop < 0) continue;  // the form's own captions
        if (above >= 0)
            EXPECT_GT(inkTop, rules[size_t(above)].second + 1)
                << w.text.toStdString() << " touches the rule above";
        if (below >= 0)
            EXPECT_LT(inkBottom, rules[size_t(below)].first - 1)
                << w.text.toStdString() << " touches the rule below";
    }
    EXPECT_EQ(names, 4) << "every item line of the supplier's copy is read";
}
