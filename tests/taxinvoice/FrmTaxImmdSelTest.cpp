// The direct invoice search, opened through its InitForm as the direct entry's find button does:
// one row per directly entered invoice of the side and office, a choice, no choice, print and
// export.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "TaxListFixture.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "support/ModalAnswer.h"
#include "taxinvoice/direct/DirectTaxWindows.h"
#include "taxinvoice/direct/FrmTax_immd.h"
#include "taxinvoice/direct/FrmTax_immd_sel.h"

namespace {
// Drives the search window FrmTax_immd_sel against seeded invoices, first by itself and then as a
// modal window opened from the direct entry. SetUp adds two invoices to those of invoices() and
// replaces the export's opener and clock. open() builds the window, sets the period to March 2026
// and runs the query, so a test starts from a loaded grid. The tests then read the grid, or make a
// choice and read Result() from the closed window, which w still owns. The print test needs a
// working CUPS queue.
struct DirectSearchTest : TaxListTest {
    std::unique_ptr<FrmTax_immd_sel> w;
    QStringList opened;
    void SetUp() override {
        TaxListTest::SetUp();
        invoices();
        // a second direct invoice of 마바건설 the same day, and one of office 2
        invoice({"260316000907", "C00003", "2026-03-16", 1, 1}, {{"망치", 2, 500, 1000, 100}});
        // The last argument is the office, so 톱 must not show up in the lists of office 1 below.
        invoice({"260316001007", "C00003", "2026-03-16", 1, 1, 2}, {{"톱", 1, 900, 900, 90}});
        // Records the file name in place of opening the file. The lambda holds this, so TearDown
        // sets the opener back to nullptr before the fixture is gone.
        setExcelExportOpener([this](const QString& f) { opened << f; });
        setExcelExportClock([] { return QDateTime(QDate(2026, 3, 31), QTime(12, 0)); });
    }
    void TearDown() override {
        closeOpenWindows();
        w.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        setExcelExportOpener(nullptr);
        setExcelExportClock(nullptr);
        TaxListTest::TearDown();
    }
    // Has to return void because ASSERT_TRUE returns from the function it stands in; a failure
    // here leaves open(), not the calling test. The period is set before DoReport, so the rows do
    // not depend on today's date.
    void open(int side, int office, const QString& name) {
        w = std::make_unique<FrmTax_immd_sel>();
        w->InitForm(side, office, name);
        w->htDate->setText1(QStringLiteral("2026-03-01"));
        w->htDate->setText2(QStringLiteral("2026-03-31"));
        w->DoReport();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    SpreadGrid& g() { return *w->spList; }
    QStringList column(int c) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) out << g().getText(c, r);
        return out;
    }
};
}  // namespace

TEST_F(DirectSearchTest, OneRowPerDirectInvoiceOfTheSideAndOffice) {
    open(1, 1, QStringLiteral("본점"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("임의발행한 매출계산서 검색 - 본점"));
    // made from slip lines, other offices, purchases and a customer gone are left out
    EXPECT_EQ(column(FrmTax_immd_sel::ColKey), QStringList({"260311000207", "260316000707", "260316000907"}));
    // The items cell names the first line and counts the others: 260316000707 has three lines, so
    // it reads 가위 and 2 more.
    EXPECT_EQ(column(FrmTax_immd_sel::ColItems), QStringList({"용역", "가위 외2건", "망치"}));
    EXPECT_EQ(g().getNumber(FrmTax_immd_sel::ColSupply, 2), 600);
    EXPECT_EQ(g().getNumber(FrmTax_immd_sel::ColVat, 2), 60);
    EXPECT_EQ(g().getNumber(FrmTax_immd_sel::ColTotal, 2), 660);
    EXPECT_EQ(g().getText(FrmTax_immd_sel::ColCust, 1), "다라마트");
    EXPECT_TRUE(g().colHidden(FrmTax_immd_sel::ColKey));
    w.reset();
    open(0, 1, QStringLiteral("본점"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("임의발행한 매입계산서 검색 - 본점"));
    EXPECT_EQ(column(FrmTax_immd_sel::ColKey), QStringList({"260315000607"}));
    // The purchase side is told apart by colour too; the test looks for its RGB values in the
    // button's style sheet.
    EXPECT_NE(w->btnSel->styleSheet().indexOf(QStringLiteral("251, 233, 199")), -1);
    w.reset();
    open(1, 3, QStringLiteral("없는 사업장"));
    EXPECT_EQ(g().maxRows(), 0);
    w->btnFind->click();
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
}

TEST_F(DirectSearchTest, EnterOrADoubleClickChoosesClosingWithoutAChoiceAnswersEmpty) {
    open(1, 1, QStringLiteral("본점"));
    g().setFocus();
    // Column 2, row 2: Enter takes the active row, and row 2 is 260316000707 in the order checked
    // by the first test.
    g().setActiveCell(2, 2);
    QTest::keyClick(&g(), Qt::Key_Return);
    EXPECT_EQ(w->Result(), "260316000707");
    EXPECT_FALSE(w->isVisible());
    w.reset();
    open(1, 1, QStringLiteral("본점"));
    // The model counts from 0 where the grid calls count from 1, so index(2, 1) is the third row,
    // 260316000907.
    const QRect cell = g().visualRect(g().model()->index(2, 1));
    QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(w->Result(), "260316000907");
    w.reset();
    open(1, 1, QStringLiteral("본점"));
    w->btnClose->click();
    EXPECT_EQ(w->Result(), "");
    w.reset();
    open(1, 3, QStringLiteral("없는 사업장"));
    // With no rows there is nothing to choose: the button gives a message and the window stays
    // open with an empty result.
    w->btnSel->click();
    EXPECT_EQ(rec.lastText(), QStringLiteral("리스트에서 자료를 선택하세요."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Result(), "");
}

TEST_F(DirectSearchTest, TheDirectEntrysFindButtonLoadsTheChosenInvoice) {
    registerDirectTaxWindows();
    FrmTax_immd entry;
    entry.InitForm(1, QString());
    entry.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
    ASSERT_TRUE(entry.btnFind->isVisible());
    // Set up before the click, because a modal window keeps click() from returning until it is
    // closed. The handler plays the user inside that window.
    auto answer = answerNextModal<FrmTax_immd_sel>([](FrmTax_immd_sel* s) {
        EXPECT_EQ(s->side(), 1);
        EXPECT_EQ(s->office(), 1);
        s->htDate->setText1(QStringLiteral("2026-03-01"));
        s->htDate->setText2(QStringLiteral("2026-03-31"));
        s->btnFind->click();
        s->spList->setActiveCell(1, 1);
        s->btnSel->click();
    });
    entry.btnFind->click();
    answer.wait();
    EXPECT_EQ(entry.code(), "260311000207");
    // The registry is shared by the whole test program, so the names are taken out again for the
    // tests that follow.
    for (const char* n :
         {"FrmPrn_tax", "FrmTax_immd", "FrmTool_BatchTax", "FrmTax_buy", "FrmTax_list", "FrmTax_immd_sel"})
        windowRegistry().unregister(QString::fromLatin1(n));
}

TEST_F(DirectSearchTest, PrintAndExportOfTheList) {
    CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    resetPrintRun();
    fpPreviewInstance().SetAppName(appState().regAppName);
    open(1, 1, QStringLiteral("본점"));
    // PDFs left by an earlier run would match the same name, and waitForPdf could then return an
    // old one.
    for (const QString& f : queue.pdfFiles())
        if (QFileInfo(f).fileName().contains(QStringLiteral("FrmTax_immd_sel"))) QFile::remove(f);
    spreadPrinter().setPrinterName(queue.name);
    // Two modal windows follow each other: the preview's print button opens the print dialog, so
    // the answer for the dialog is prepared inside the preview's handler, before that button is
    // clicked.
    auto preview = answerNextModal<FrmSPPrint_Preview>([](FrmSPPrint_Preview* p) {
        auto dialog = answerNextModal<FrmSPPrint_PrintDlg>(
            [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
        QTest::mouseClick(p->btnPrint, Qt::LeftButton);
    });
    w->btnPrint->click();
    preview.wait();
    const QString pdf = queue.waitForPdf(QStringLiteral("FrmTax_immd_sel"));
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    QString all;
    for (const PdfWord& x : t.words) all += x.text + QLatin1Char('|');
    EXPECT_NE(t.find(QStringLiteral("임의발행")), nullptr) << all.toStdString();
    EXPECT_NE(t.find(QStringLiteral("가위")), nullptr) << all.toStdString();
    EXPECT_LT(t.pageSize.width(), t.pageSize.height());  // portrait

    w->btnExcel->click();
    const QStringList files =
        QDir(folder.path(QStringLiteral("ExpExcel"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(files.front()));
    ASSERT_TRUE(s.ok);
    // The header takes sheet row 1, so grid row 2 is sheet row 3: F3 and E3 belong to
    // 260316000707, with 600 + 60 = 660.
    EXPECT_EQ(s.value(QStringLiteral("A1")), "발행일자");
    EXPECT_EQ(s.value(QStringLiteral("F3")), "가위 외2건");
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("E3")).toDouble(), 660);
}
