// The three lists print through the preview and the PDF queue of the CUPS test server with their
// titles and filter lines, and export to .xlsx.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "OtherReportFixture.h"
#include "common/LayoutFile.h"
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
#include "reports/other/FrmRPT_NoSaleList.h"
#include "reports/other/FrmRPT_lastprice.h"
#include "reports/other/FrmRPT_spec_price.h"

namespace {

// Takes the three lists through their two outputs: F7 prints to a PDF whose text is read back, and
// F8 writes a workbook whose cells are read back. SetUp resets the print state and adds one
// special price and one 2025 sales line, so that those two lists have something to show.
// pageText() and bare() bring the printed and the expected text into the same form before they are
// compared. What SetUp installs outside the fixture is taken back in TearDown before the base
// closes the books.
struct OtherOutputTest : OtherReportTest {
    CupsQueue queue;
    QStringList opened;
    void SetUp() override {
        OtherReportTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
        // Records the path instead of opening the file. The function captures this fixture, so
        // TearDown has to remove it before the object goes away.
        setExcelExportOpener([this](const QString& p) { opened << p; });
        special("special_price", "P00001", "A1", 1, 950, "2026-02-01");
        // The one sales line of 2025 in these books; the seeded ones lie in 2026, so a last-price
        // list for 2025 has a single row.
        line("sale", "250310000101", "A1", "2025-03-10", "P00001", "사이다", 3, 1100);
    }
    void TearDown() override {
        releaseFpPreviewInstance();
        resetPrintRun();
        setExcelExportOpener(nullptr);
        OtherReportTest::TearDown();
    }
    // The printed lines without punctuation, which the PDF sets on baselines of its own.
    static QString pageText(const QString& pdf) {
        // The printed lines are joined with line breaks, so a searched title has to lie on one
        // line.
        return bare(pdfLineTexts(readPdfText(pdf)).join(QLatin1Char('\n')));
    }
    // Applied to both sides of a comparison: (기간:2025-01-01~2025-12-31,상품:사이다) becomes
    // 기간2025-01-012025-12-31상품사이다. Hyphens and blanks stay.
    static QString bare(QString s) { return s.remove(QRegularExpression(QStringLiteral("[():,~\\[\\]]"))); }
};

TEST_F(OtherOutputTest, EachListPrintsItsTitleAndFilterLine) {
    // Without the print server the test ends here, with what is missing as its message.
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    // the dormant list leaves out the column its layout file marks unprinted
    ASSERT_TRUE(saveReportColumn(QStringLiteral("FrmRPT_NoSaleList"), QStringLiteral("spList"), 7, false));
    struct Case {
        const char* name;
        std::function<ReportFrame*()> make;
        const char* title;
        const char* head;
    };
    // make() prepares a window without showing it. A null head leaves the filter line unchecked,
    // as for the dormant list.
    const Case cases[] = {
        {"FrmRPT_NoSaleList",
         [] {
             auto* x = new FrmRPT_NoSaleList;
             setPeriod(x->hmDate, "2026-11-01", "2026-11-30");
             return x;
         },
         "무거래(매출)거래처현황", nullptr},
        {"FrmRPT_lastprice",
         [] {
             auto* x = new FrmRPT_lastprice;
             setPeriod(x->hmDate, "2025-01-01", "2025-12-31");
             choose(x->fbProd, "P00001", "사이다");
             return x;
         },
         "상품별거래처별최종단가표(매출)", "(기간:2025-01-01~2025-12-31,상품:사이다)"},
        {"FrmRPT_spec_price",
         [] {
             auto* x = new FrmRPT_spec_price;
             // The mode is set before the window is shown, as in the tests of this list.
             x->InitForm(1, 0);
             setPeriod(x->hmDate, "2026-01-01", "2026-12-31");
             choose(x->fbCust, "A1", "가가상사");
             return x;
         },
         "특별단가리스트(매출)", "(기간:2026-01-01~2026-12-31,거래처:가가상사)"},
    };
    // Owns the windows until the test body ends, which is before TearDown closes the database; the
    // loop works with plain pointers.
    std::vector<std::unique_ptr<ReportFrame>> keep;
    for (const Case& c : cases) {
        keep.emplace_back(c.make());
        ReportFrame* w = keep.back().get();
        ASSERT_TRUE(showActive(w)) << c.name;
        QTest::keyClick(w, Qt::Key_F5);
        ASSERT_GT(w->spList->maxRows(), 0) << c.name;
        // F7 is handed over as a function, to be pressed from within printThroughQueue(). An empty
        // result means that no PDF came out.
        const QString pdf =
            printThroughQueue(queue, QLatin1String(c.name), [&] { QTest::keyClick(w, Qt::Key_F7); });
        ASSERT_FALSE(pdf.isEmpty()) << c.name;
        const QString text = pageText(pdf);
        EXPECT_TRUE(text.contains(bare(QString::fromUtf8(c.title)))) << c.name << " " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("조림상사"))) << c.name;
        if (c.head)
            EXPECT_TRUE(text.contains(bare(QString::fromUtf8(c.head))))
                << c.name << " " << text.toStdString();
        if (QLatin1String(c.name) == QLatin1String("FrmRPT_NoSaleList")) {
            // 전화번호 heads column 7, which the layout marks as unprinted. 핸드폰 heads its neighbour
            // and has to be there, so the missing heading is not just a page without headings.
            EXPECT_FALSE(text.contains(QStringLiteral("전화번호"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("핸드폰")));
            EXPECT_FALSE(w->spList->colHidden(7));  // shown again after the print
        }
        w->close();
    }
}

TEST_F(OtherOutputTest, TheExportedWorkbookHoldsTheList) {
    FrmRPT_lastprice w;
    ASSERT_TRUE(showActive(&w));
    setPeriod(w.hmDate, "2025-01-01", "2025-12-31");
    QTest::keyClick(&w, Qt::Key_F5);
    ASSERT_EQ(w.spList->maxRows(), 1);
    QTest::keyClick(&w, Qt::Key_F8);
    // The workbook is looked for in the test's own folder, where exactly one is expected after one
    // F8.
    const QDir out(folder.path(QStringLiteral("ExpExcel")));
    const QStringList files = out.entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(out.filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    // Row 1 of the sheet is left for the headings, so grid row 1 is sheet row 2. B, F and G are
    // grid columns 2, 6 and 7: product name, price and date.
    EXPECT_EQ(s.value(QStringLiteral("B2")), QStringLiteral("사이다"));
    // The cell has to hold the plain number: the text 1,100, as the grid shows it, would convert
    // to 0.
    EXPECT_EQ(s.value(QStringLiteral("F2")).toDouble(), 1100);
    EXPECT_EQ(s.value(QStringLiteral("G2")), QStringLiteral("2025-03-10"));
    EXPECT_EQ(opened.size(), 1);
}

}  // namespace
