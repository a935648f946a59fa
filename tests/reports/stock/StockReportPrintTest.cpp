// Both stock windows print their grid through the preview and the PDF queue of the CUPS test
// server; the page header is read back word by word with its places.
#include <QFile>
#include <QPrinter>
#include <algorithm>

#include "InvnWindowFixture.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/GridPrintQueue.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/cFpPreview.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "reports/stock/FrmRPT_invnIO.h"
#include "reports/stock/FrmRPT_invnedit.h"

namespace {

// Adds a print queue to the report window and resets the print run before and after a test, so
// that one test's printing does not carry over into the next.
struct StockPrintTest : InvnWindowTest {
    CupsQueue queue;
    void SetUp() override {
        InvnWindowTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
    }
    void TearDown() override {
        // The report window is destroyed before the shared preview instance is released. The base
        // resets the same pointer again, which does nothing on an empty one.
        w.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        InvnWindowTest::TearDown();
    }
    QString printThroughQueue(const QString& docName, const std::function<void()>& start) {
        // The leading :: is needed: without it the name would find this two-argument member and
        // not the free function that takes the queue.
        return ::printThroughQueue(queue, docName, start);
    }
    static QString lineOf(const PdfText& t, const PdfWord& word) { return pdfLineOf(t, word); }
    static QString solid(const QString& s) { return pdfSolid(s); }
};

TEST_F(StockPrintTest, TheDailyReportPrintsItsChoicesInTheCentreHeader) {
    // A missing queue fails the test with its reason; it does not skip it.
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    open();
    // In the seeded books storehouse 2 received only the 20 콜라 of 2026-03-05, which is why that
    // name is looked for on the page below.
    choose(w->hcmbSHouse, 2);
    query();
    // the queue names the file after the title and "__": "FrmRPT_invn" alone would also take the
    // files of FrmRPT_invnIO and FrmRPT_invnedit printed meanwhile
    const QString pdf =
        printThroughQueue(QStringLiteral("FrmRPT_invn__"), [&] { QTest::keyClick(w.get(), Qt::Key_F7); });
    // Ends the test here, as there would be no file to read the words from.
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* period = t.find(QStringLiteral("검색기간"));
    ASSERT_NE(period, nullptr);
    // Both the printed line and the expected text go through solid(), so they are compared in the
    // same form.
    const QString head = solid(lineOf(t, *period));
    EXPECT_TRUE(head.contains(
        solid(QStringLiteral("( 검색기간: 2026-03-01 ~ 2026-03-31, 사업장: [전체 사업장], 창고: 제2창고 )"))))
        << head.toStdString();
    EXPECT_NE(t.find(QStringLiteral("조림상사")), nullptr);
    EXPECT_NE(t.find(QStringLiteral("콜라")), nullptr);
    EXPECT_GT(t.pageSize.width(), 0);
}

TEST_F(StockPrintTest, TheAdjustmentListPrintsPeriodAndStorehouse) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    adjustment(QStringLiteral("2026-03-10"), QStringLiteral("P00001"), 5);
    // A local window, destroyed when the test body ends and so before TearDown closes the
    // databases.
    FrmRPT_invnedit list;
    ASSERT_TRUE(showActive(&list));
    setPeriod(list.hmDate, "2026-03-01", "2026-03-31");
    choose(list.hcmbSHouse, 0);
    QTest::keyClick(&list, Qt::Key_F5);
    // The seed makes no adjustments, so both rows come from the single one entered above.
    ASSERT_EQ(list.spList->maxRows(), 2);
    const QString pdf = printThroughQueue(QStringLiteral("FrmRPT_invnedit"), [&] { click(list.btnPrint); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* period = t.find(QStringLiteral("검색기간"));
    ASSERT_NE(period, nullptr);
    EXPECT_TRUE(
        solid(lineOf(t, *period))
            .contains(solid(QStringLiteral("( 검색기간: 2026-03-01 ~ 2026-03-31, 창고: [전체창고] )"))))
        << lineOf(t, *period).toStdString();
    EXPECT_LT(t.pageSize.width(), t.pageSize.height());  // portrait
}

TEST_F(StockPrintTest, TheLedgerPrintsItsPeriodWithoutBlanksAroundTheTilde) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    auto io = std::make_unique<FrmRPT_invnIO>();
    ASSERT_TRUE(showActive(io.get()));
    setPeriod(io->hmDate, "2026-03-01", "2026-03-31");
    choose(io->hcmbBPlace, 0);
    choose(io->hcmbSHouse, 0);
    QTest::keyClick(io.get(), Qt::Key_F5);
    ASSERT_GT(io->spList->maxRows(), 0);
    // The header text is checked in full here, before printing. The daily report writes its period
    // with " ~ ", this one with a bare "~".
    EXPECT_EQ(io->printCentre(),
              QStringLiteral("( 기간: 2026-03-01~2026-03-31, 사업장: [전체 사업장], 창고: [전체창고] )"));
    const QString pdf =
        printThroughQueue(QStringLiteral("FrmRPT_invnIO"), [&] { QTest::keyClick(io.get(), Qt::Key_F7); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* period = t.find(QStringLiteral("기간"));
    ASSERT_NE(period, nullptr);
    const QString head = solid(lineOf(t, *period));
    // Compares only as far as the office; the storehouse part is covered by the printCentre()
    // check above.
    EXPECT_TRUE(head.contains(solid(QStringLiteral("( 기간: 2026-03-01~2026-03-31, 사업장: [전체 사업장]"))))
        << head.toStdString();
    EXPECT_NE(t.find(QStringLiteral("사이다")), nullptr);
    // The header follows the check box at once, without a new query.
    io->chkTerm->setChecked(false);
    EXPECT_TRUE(io->printCentre().startsWith(QStringLiteral("( 기간: 전체, ")));
}

}  // namespace
