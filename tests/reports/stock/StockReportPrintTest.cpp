// Both stock windows print their grid through the preview and the PDF queue of the CUPS test
// server; the page header is read back word by word with its places.
#include <QFile>
#include <QPrinter>
#include <algorithm>

#include "InvnWindowFixture.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/cFpPreview.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "reports/stock/FrmRPT_invnIO.h"
#include "reports/stock/FrmRPT_invnedit.h"

namespace {

struct StockPrintTest : InvnWindowTest {
    CupsQueue queue;
    void SetUp() override {
        InvnWindowTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
    }
    void TearDown() override {
        w.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        InvnWindowTest::TearDown();
    }
    // Prints through the preview and its print dialog on the test queue; the PDF file written.
    QString printThroughQueue(const QString& docName, const std::function<void()>& start) {
        for (const QString& f : queue.pdfFiles())
            if (QFileInfo(f).fileName().contains(docName)) QFile::remove(f);
        spreadPrinter().setPrinterName(queue.name);
        auto preview = answerNextModal<FrmSPPrint_Preview>([](FrmSPPrint_Preview* p) {
            auto dialog = answerNextModal<FrmSPPrint_PrintDlg>(
                [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
            QTest::mouseClick(p->btnPrint, Qt::LeftButton);
        });
        start();
        preview.wait();
        return queue.waitForPdf(docName);
    }
    // The words on the line of word, left to right (or up the page when the queue turned it).
    static QString lineOf(const PdfText& t, const PdfWord& word) {
        std::vector<const PdfWord*> across, up;
        for (const PdfWord& x : t.words) {
            if (x.page != word.page) continue;
            if (qAbs(x.box.center().y() - word.box.center().y()) < 4) across.push_back(&x);
            if (qAbs(x.box.center().x() - word.box.center().x()) < 4) up.push_back(&x);
        }
        const bool turned = up.size() > across.size();
        std::vector<const PdfWord*>& line = turned ? up : across;
        std::sort(line.begin(), line.end(), [turned](const PdfWord* a, const PdfWord* b) {
            return turned ? a->box.center().y() > b->box.center().y()
                          : a->box.center().x() < b->box.center().x();
        });
        QStringList out;
        for (const PdfWord* x : line) out << x->text;
        return out.join(QString());
    }
    // The text without blanks and commas (the reader splits words at the fallback font's
    // characters and drops some of its commas).
    static QString solid(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char(',')); }
};

TEST_F(StockPrintTest, TheDailyReportPrintsItsChoicesInTheCentreHeader) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    open();
    choose(w->hcmbSHouse, 2);
    query();
    const QString pdf =
        printThroughQueue(QStringLiteral("FrmRPT_invn"), [&] { QTest::keyClick(w.get(), Qt::Key_F7); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* period = t.find(QStringLiteral("검색기간"));
    ASSERT_NE(period, nullptr);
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
    FrmRPT_invnedit list;
    ASSERT_TRUE(showActive(&list));
    setPeriod(list.hmDate, "2026-03-01", "2026-03-31");
    choose(list.hcmbSHouse, 0);
    QTest::keyClick(&list, Qt::Key_F5);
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
    EXPECT_EQ(io->printCentre(),
              QStringLiteral("( 기간: 2026-03-01~2026-03-31, 사업장: [전체 사업장], 창고: [전체창고] )"));
    const QString pdf =
        printThroughQueue(QStringLiteral("FrmRPT_invnIO"), [&] { QTest::keyClick(io.get(), Qt::Key_F7); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* period = t.find(QStringLiteral("기간"));
    ASSERT_NE(period, nullptr);
    const QString head = solid(lineOf(t, *period));
    EXPECT_TRUE(head.contains(solid(QStringLiteral("( 기간: 2026-03-01~2026-03-31, 사업장: [전체 사업장]"))))
        << head.toStdString();
    EXPECT_NE(t.find(QStringLiteral("사이다")), nullptr);
    io->chkTerm->setChecked(false);
    EXPECT_TRUE(io->printCentre().startsWith(QStringLiteral("( 기간: 전체, ")));
}

}  // namespace
