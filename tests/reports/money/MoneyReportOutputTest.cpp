// The money reports print through the preview and the PDF queue of the CUPS test server with
// their centre headers, export to .xlsx, and open from the main window's menu.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>

#include "MoneyReportFixture.h"
#include "controls/HCCombo.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/GridPrintQueue.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "reports/money/FrmRPT_billnote.h"
#include "reports/money/FrmRPT_cashbook.h"
#include "reports/money/FrmRPT_recv_cust.h"
#include "reports/money/MoneyListRows.h"
#include "shell/FrmMain.h"

namespace {

// Drives the money report windows by key presses and reads back what comes out: F5 fills the list,
// F7 prints it, F8 exports it. SetUp runs the base fixture first, then resets the print run, names
// the preview and installs an opener that records exported paths in opened. The print test sends
// one window after another through queue and searches the PDF text, the export test reads the
// workbook from the test's folder, and the menu test goes through the main window's commands
// without either.
struct MoneyOutputTest : MoneyReportTest {
    CupsQueue queue;
    QStringList opened;
    void SetUp() override {
        MoneyReportTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
        // The lambda holds this, so TearDown has to take the opener out again before the fixture
        // object is destroyed.
        setExcelExportOpener([this](const QString& p) { opened << p; });
    }
    void TearDown() override {
        // The preview and the opener go before the base TearDown, which ends what MoneyReportTest
        // set up.
        releaseFpPreviewInstance();
        resetPrintRun();
        setExcelExportOpener(nullptr);
        MoneyReportTest::TearDown();
    }
    // The text of the page without blanks, so that a header reads as one run.
    static QString pageText(const QString& pdf) {
        // The words of the whole PDF are joined in the order the reader lists them; nothing here
        // separates one page from the next.
        const PdfText t = readPdfText(pdf);
        QString all;
        for (const PdfWord& x : t.words) all += x.text;
        return all.remove(QLatin1Char(' '));
    }
};

TEST_F(MoneyOutputTest, EachWindowPrintsItsCentreHeader) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    const auto setPeriod = [](HCTerm* t) {
        t->setText1(QStringLiteral("2026-03-01"));
        t->setText2(QStringLiteral("2026-03-31"));
    };
    struct Case {
        const char* name;
        std::function<ReportFrame*()> make;
        const char* header;
    };
    // Owns the windows until the test ends, also when an ASSERT leaves the loop early; close()
    // below does not delete them.
    std::vector<std::unique_ptr<ReportFrame>> keep;
    // The expected headers are written without blanks because pageText strips the blanks from the
    // page.
    const Case cases[] = {
        {"FrmRPT_recv_cust",
         [&] {
             auto* x = new FrmRPT_recv_cust;
             x->InitForm(1);
             setPeriod(x->hmDate);
             x->cboType->setCurrentIndex(1);
             return x;
         },
         "(검색기간:2026-03-01~2026-03-31,결제방법:현금)"},
        {"FrmRPT_cashbook",
         [&] {
             auto* x = new FrmRPT_cashbook;
             setPeriod(x->hmDate);
             return x;
         },
         "(기간:2026-03-01~2026-03-31)"},
        {"FrmRPT_billnote",
         [&] {
             auto* x = new FrmRPT_billnote;
             setPeriod(x->hmDate);
             return x;
         },
         "(만기일자::2026-03-01~2026-03-31,받을어음)"},
        {"FrmRPT_billnote_pay",
         [&] {
             auto* x = new FrmRPT_billnote_pay;
             // Index 0 leaves the period out of account, so the header reads 기간무시 and no dates are
             // set.
             x->cboDateType->setCurrentIndex(0);
             return x;
         },
         "(기간무시,지급어음)"},
    };
    for (const Case& c : cases) {
        keep.emplace_back(c.make());
        ReportFrame* w = keep.back().get();
        ASSERT_TRUE(showActive(w)) << c.name;
        // The list is filled before F7, because the checks below look for the text of a report
        // that has been queried.
        QTest::keyClick(w, Qt::Key_F5);
        const QString pdf =
            printThroughQueue(queue, QLatin1String(c.name), [&] { QTest::keyClick(w, Qt::Key_F7); });
        ASSERT_FALSE(pdf.isEmpty()) << c.name;
        const QString text = pageText(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.header))) << c.name << " " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("조림상사"))) << c.name;
        // windowTitle() returns a copy, so remove() strips the blanks from that copy and the
        // window keeps its caption.
        EXPECT_TRUE(text.contains(w->windowTitle().remove(' '))) << c.name;
        w->close();
    }
}

TEST_F(MoneyOutputTest, TheExportedWorkbookHoldsTheListAndItsTotals) {
    FrmRPT_recv_cust w;
    w.InitForm(1);
    w.hcmbBPlace->setListIndex(0);
    ASSERT_TRUE(showActive(&w));
    w.hmDate->setText1(QStringLiteral("2026-03-01"));
    w.hmDate->setText2(QStringLiteral("2026-03-31"));
    QTest::keyClick(&w, Qt::Key_F5);
    // Seven grid rows become sheet rows 2 to 8, since row 1 holds the captions: grid row 4 is the
    // subtotal in B5 and grid row 7 the total in A8.
    ASSERT_EQ(w.spList->maxRows(), 7);
    QTest::keyClick(&w, Qt::Key_F8);
    const QStringList files =
        QDir(folder.path(QStringLiteral("ExpExcel"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    // Must hold before files[0] is read; a second export into the folder would make the choice of
    // file ambiguous.
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    EXPECT_EQ(s.value(QStringLiteral("B1")), QStringLiteral("거래처"));
    EXPECT_EQ(s.value(QStringLiteral("B2")), QStringLiteral("가나상사"));
    EXPECT_EQ(s.value(QStringLiteral("B5")), QStringLiteral("[소 계]"));
    EXPECT_EQ(s.value(QStringLiteral("A8")), QStringLiteral("[합 계]"));
    // A cell that does not parse as a number gives 0 here, so the sum has to arrive in numeric
    // form.
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("I8")).toDouble(), 41000);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MoneyOutputTest, TheMenuEntriesOpenTheListsOfTheirSide) {
    // Saved before FrmMain is constructed, so the main window finds the setting in place when it
    // starts.
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    // The first two entries open a window of the same name, so the caption is what tells receipts
    // from payments.
    const struct {
        const char* entry;
        const char* window;
        const char* caption;
    } cases[] = {{"mnuDepositList", "FrmRPT_recv_cust", "입금현황"},
                 {"mnuPayRPT_cust", "FrmRPT_recv_cust", "출금현황"},
                 {"mnubillnote(0)", "FrmRPT_billnote", "받을어음 현황"},
                 {"mnubillnote(1)", "FrmRPT_billnote_pay", "지급어음 현황"}};
    for (const auto& c : cases) {
        m.runCommand(QLatin1String(c.entry));
        QWidget* w = m.loadedWindow(QLatin1String(c.window));
        ASSERT_NE(w, nullptr) << c.entry;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.entry;
        auto* report = qobject_cast<ReportFrame*>(w);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->spList->maxRows(), 0) << c.entry;  // the query waits for the user
    }
    // The last command in the loop that named this window was mnuPayRPT_cust, so side 0 is the
    // payments side; receipts use InitForm(1).
    auto* list = qobject_cast<FrmRPT_recv_cust*>(m.loadedWindow(QStringLiteral("FrmRPT_recv_cust")));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->side(), 0);
}

}  // namespace
