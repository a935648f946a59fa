// The blank-paper half sheet (『 A4 반장 일반 』) printed through the CUPS PDF queue and read back:
// every item line stands in a ruled row of its own, its glyphs clear of the rules above and below.
#include <map>
#include <set>

#include "../engine/CupsQueue.h"
#include "../engine/PdfCheck.h"
#include "LayoutFixture.h"
#include "RuledPdf.h"

namespace {
constexpr int kDpi = kRuledDpi;
}  // namespace

struct A4HalfRulesPdfTest : LayoutTest {
    CupsQueue q;
};

TEST_F(A4HalfRulesPdfTest, EachItemLineStandsInItsOwnRuledRowClearOfTheRules) {
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    std::vector<StatementRow> rows;
    for (int i = 0; i < 15; ++i)
        rows.push_back(
            item(i, 1000 + i, i == 2 ? QStringLiteral("스텐냄비24cm") : QStringLiteral("품목%1").arg(i + 1)));
    s.layout = 1;
    s.set.printerName = q.name;
    const QString title = CupsQueue::uniqueTitle(QStringLiteral("halfrules"));
    prnJob().docName = title;
    std::unique_ptr<StatementBandSet> bands = makeStatementBands(1);
    printStatements(mainDb(), s, *bands, rows, nullptr);
    prnJob().docName = QStringLiteral("Zorim");
    const QString file = q.waitForPdf(title);
    ASSERT_FALSE(file.isEmpty());
    const PdfText text = readPdfText(file);
    const QImage page = renderPdfPage(file, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    // a picture to look at (ZORIM_SCREENSHOT_DIR): the upper copy
    if (const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR"); !shots.isEmpty())
        page.copy(0, 0, page.width(), page.height() / 2)
            .save(QDir(shots).filePath(QStringLiteral("statement-a4half-rows.png")), "PNG");
    const auto rules = longRules(page, FormInk::Red);
    ASSERT_GE(rules.size(), 8u) << "the supplier's copy in red";
    const double px = kDpi / 72.0;
    // the item names of the upper (supplier's) copy, by line
    std::map<int, const PdfWord*> names;
    for (const PdfWord& w : text.words) {
        if (w.page != 1 || w.box.bottom() > text.pageSize.height() / 2) continue;
        for (int i = 0; i < 15; ++i)
            if (w.text == (i == 2 ? QStringLiteral("스텐냄비24cm") : QStringLiteral("품목%1").arg(i + 1)))
                names[i] = &w;
    }
    ASSERT_GE(names.size(), 8u) << "the lines of the first page";
    std::set<int> rowsTaken;
    for (const auto& [i, name] : names) {
        const double centre = name->box.center().y() * px;
        int above = -1, below = -1;
        for (size_t r = 0; r < rules.size(); ++r) {
            if (rules[r].second < centre) above = int(r);
            if (rules[r].first > centre && below < 0) below = int(r);
        }
        ASSERT_GE(above, 0) << "line " << i + 1 << " has no rule above";
        ASSERT_GE(below, 0) << "line " << i + 1 << " has no rule below";
        EXPECT_TRUE(rowsTaken.insert(above).second) << "line " << i + 1 << " shares its ruled row";
        // every word of the line (name, unit and the numbers) clear of both rules
        for (const PdfWord& w : text.words) {
            if (w.page != 1 || std::abs(w.box.center().y() - name->box.center().y()) > 3) continue;
            const auto [inkTop, inkBottom] = inkRows(page, w.box, 2);
            ASSERT_GE(inkTop, 0) << w.text.toStdString();
            EXPECT_GT(inkTop, rules[above].second + 1)
                << "line " << i + 1 << ": " << w.text.toStdString() << " touches the rule above";
            EXPECT_LT(inkBottom, rules[below].first - 1)
                << "line " << i + 1 << ": " << w.text.toStdString() << " touches the rule below";
        }
    }
}
