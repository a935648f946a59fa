// The ledger prints through the preview and the PDF queue of the CUPS test server: the title
// names the customer and the side, the head line the period and the customer's numbers.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

#include "LedgerWindowFixture.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/GridPrintQueue.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/cFpPreview.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "reports/ledger/FrmRPT_baln.h"
#include "support/ModalAnswer.h"

namespace {

struct LedgerPrintTest : LedgerWindowTest {
    CupsQueue queue;
    void SetUp() override {
        LedgerWindowTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
    }
    void TearDown() override {
        w.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        LedgerWindowTest::TearDown();
    }
};

TEST_F(LedgerPrintTest, TitleAndHeadNameTheCustomerAndThePeriod) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    open();
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    query();
    ASSERT_GT(g().maxRows(), 0);
    EXPECT_EQ(w->printTitle(), QStringLiteral("가나상사 매출처 원장"));
    EXPECT_EQ(w->printCentre(), QStringLiteral("기간: 2026-03-01~2026-03-31 (☏02-111-2222,F:02-111-3333)"));
    const QString pdf = printThroughQueue(queue, QStringLiteral("FrmRPT_ledger"),
                                          [&] { QTest::keyClick(w.get(), Qt::Key_F7); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    // the title's words and the head line: the company, then the period and the numbers
    for (const char* word : {"가나상사", "매출처", "원장", "조림상사", "2026-03-01~2026-03-31"})
        EXPECT_NE(t.find(QString::fromUtf8(word)), nullptr) << word;
    const PdfWord* period = t.find(QStringLiteral("기간"));
    ASSERT_NE(period, nullptr);
    const QString head = pdfSolid(pdfLineOf(t, *period));
    EXPECT_TRUE(head.contains(QStringLiteral("기간:2026-03-01~2026-03-31"))) << head.toStdString();
    EXPECT_NE(t.find(QStringLiteral("전기이월")), nullptr);
    w->chkTerm->setChecked(false);
    w->fbCust->setText(QString());
    EXPECT_EQ(w->printCentre(), QStringLiteral("기간: 전체"));
    EXPECT_EQ(w->printTitle(), QStringLiteral("매출처 원장"));
}

TEST_F(LedgerPrintTest, ReceivablesPrintTheirPeriodInTheCentreHead) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    auto b = std::make_unique<FrmRPT_baln>();
    b->InitForm(1);
    ASSERT_TRUE(showActive(b.get()));
    b->hmDate->setText1(QStringLiteral("2026-03-01"));
    b->hmDate->setText2(QStringLiteral("2026-03-31"));
    QTest::keyClick(b.get(), Qt::Key_F5);
    ASSERT_GT(b->spList->maxRows(), 1);
    EXPECT_EQ(b->printCentre(), QStringLiteral("( 검색기간: 2026-03-01 ~ 2026-03-31 )"));
    const QString pdf = printThroughQueue(queue, QStringLiteral("FrmRPT_baln"),
                                          [&] { QTest::keyClick(b.get(), Qt::Key_F7); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* period = t.find(QStringLiteral("검색기간:"));
    ASSERT_NE(period, nullptr);
    EXPECT_TRUE(pdfSolid(pdfLineOf(t, *period)).contains(QStringLiteral("(검색기간:2026-03-01~2026-03-31)")))
        << pdfSolid(pdfLineOf(t, *period)).toStdString();
    for (const char* word : {"미수금", "조림상사", "가나상사"})
        EXPECT_NE(t.find(QString::fromUtf8(word)), nullptr) << word;
}

}  // namespace
