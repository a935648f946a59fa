// The ruled statements on blank paper, printed through the CUPS PDF queue and read back at 300 dpi
// (pdftotext's word boxes, pdftoppm's picture): every item line stands in a ruled row of its own,
// and every text of the page (items, totals, balances, points, remarks) is clear of the rules
// above and below it.
#include "../engine/CupsQueue.h"
#include "../engine/RuledPage.h"
#include "LayoutFixture.h"

namespace {

struct RuledCase {
    const char* name;
    int kind;
    FormInk ink;
    bool upperHalf;  // the page holds two copies: the upper one is read
    int items;       // the item lines of the first page
};

void PrintTo(const RuledCase& c, std::ostream* os) { *os << c.name; }

QString itemName(int i) { return QStringLiteral("품목%1").arg(i + 1); }

}  // namespace

struct StatementRulesPdfTest : LayoutTest, ::testing::WithParamInterface<RuledCase> {
    CupsQueue q;
};

TEST_P(StatementRulesPdfTest, EachItemHasARuledRowAndEveryTextIsClearOfTheRules) {
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    const RuledCase& c = GetParam();
    mainDb().exec(QStringLiteral("UPDATE customer SET prnmisu = 1 WHERE code = 'C00002'"));
    std::vector<StatementRow> rows;
    for (int i = 0; i < c.items; ++i) {
        StatementRow r = item(i, 1000 + i, itemName(i));
        if (i == 1) r.remark = QStringLiteral("비고메모");
        rows.push_back(r);
    }
    s.set.printBalance = 1;
    s.opt.usePoints = true;  // the points beside the previous balance
    s.set.printerName = q.name;
    s.layout = c.kind;
    const QString title = CupsQueue::uniqueTitle(QStringLiteral("rules%1").arg(c.kind));
    prnJob().docName = title;
    std::unique_ptr<StatementBandSet> bands = makeStatementBands(c.kind);
    ASSERT_NE(bands, nullptr);
    printStatements(mainDb(), s, *bands, rows, nullptr);
    prnJob().docName = QStringLiteral("Zorim");
    const QString file = q.waitForPdf(title);
    ASSERT_FALSE(file.isEmpty());
    const PdfText text = readPdfText(file);
    const QImage page = renderPdfPage(file, 1, kRuledDpi);
    ASSERT_FALSE(page.isNull());
    if (const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR"); !shots.isEmpty())
        page.save(QDir(shots).filePath(QStringLiteral("statement-rules-%1.png").arg(c.kind)), "PNG");
    ASSERT_GE(longRules(page, c.ink).size(), 8u);
    const double bottom = c.upperHalf ? text.pageSize.height() / 2 : text.pageSize.height();
    const int names = expectClearOfRules(text, page, c.ink, bottom, [&](const QString& word) {
        for (int i = 0; i < c.items; ++i)
            if (word == itemName(i)) return true;
        return false;
    });
    EXPECT_EQ(names, c.items) << "every item line of the first page is read";
}

INSTANTIATE_TEST_SUITE_P(Layouts, StatementRulesPdfTest,
                         ::testing::Values(RuledCase{"a4half", 1, FormInk::Red, true, 14},
                                           RuledCase{"a4half_remarks", 16, FormInk::Red, true, 14},
                                           RuledCase{"a4all42", 3, FormInk::Blue, false, 42},
                                           RuledCase{"a4all42_b", 18, FormInk::Blue, false, 42},
                                           RuledCase{"a4all42_lens", 19, FormInk::Blue, false, 42},
                                           RuledCase{"a4all42_total", 21, FormInk::Blue, false, 42},
                                           RuledCase{"a4all21", 8, FormInk::Blue, false, 21}),
                         [](const auto& info) { return std::string(info.param.name); });
