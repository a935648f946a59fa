// Grid print entry: the stored print set-up, the standard header and footer,
// and printing to a PDF file when no printer is installed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include "PrintFixture.h"
#include "common/Settings.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintDoc.h"
#include "grid/SpreadPrintSettings.h"
#include "grid/SpreadPrinter.h"
#include "grid/cFpPreview.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

const QString kApp = QStringLiteral("Zorim 판매관리");
// Built from kApp, so kApp has to stay above it: objects at this level are initialised in the
// order they are written.
const QString kPrintSetUpStore = kApp + QStringLiteral("_PritSetUp");

// Tests here save a set-up first if they need one, print through printNow(), and then read the
// outcome from four places: the grid's settings, printRun(), the presenter's entries and the PDF
// files in the test folder.
struct PrintTest : ::testing::Test {
    TestFolder tf;
    RecordingPresenter rp;
    PrintTest() {
        // The reset clears the application name too, so it has to come before SetAppName.
        resetPrintRun();
        fpPreviewInstance().SetAppName(kApp);
    }
    ~PrintTest() override { resetPrintRun(); }
    // Prints at once, as the list windows call it.
    bool printNow(SpreadGrid* g, const QString& key, bool foot = true, const QString& footText = QString(),
                  int scaling = 1) {
        // The margins are left and right 0.3, top and bottom 0.5 inch. The final true prints
        // without opening the preview, so no dialog has to be answered. A scaling of 1 offers
        // fitting to the page but does not switch it on.
        return fpPreviewInstance().SpreadPreview(g, key, QStringLiteral("거래처 리스트"),
                                                 QStringLiteral("우리상사"), QStringLiteral("( 전체 )"), 1,
                                                 0.3, 0.3, 0.5, 0.5, foot, scaling, footText, true);
    }
    QStringList pdfFiles() const {
        return QDir(tf.path(QStringLiteral("PDF")))
            .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
};

// The same format as the date at the end of the standard footer, so texts can be compared whole.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")); }

}  // namespace

// Nothing is stored for this key, so the caller's values and the defaults must come through
// unchanged.
TEST_F(PrintTest, FirstPrintUsesTheCallersSetUp) {
    auto g = printGrid(5);
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmTest")));
    const SpreadPrintSettings& s = spreadPrintSettings(g.get());
    // Margins become twips, 1440 to the inch: 0.3 gives 432 and 0.5 gives 720.
    EXPECT_EQ(s.marginLeft, 432);
    EXPECT_EQ(s.marginRight, 432);
    EXPECT_EQ(s.marginTop, 720);
    EXPECT_EQ(s.marginBottom, 720);
    EXPECT_EQ(s.orientation, 1);
    EXPECT_EQ(printRun().zoomType, 8);
    EXPECT_TRUE(s.colHeaders && s.rowHeaders && s.gridLines && s.border && s.color && s.shadows);
    // Still 0 although the caller offers fitting, because no stored choice turns it on.
    EXPECT_EQ(s.scalingMethod, 0);
    EXPECT_FALSE(s.footer.isEmpty());
    // Only the passing notice of a finished PDF is allowed; a box that waits for an answer would
    // show up as another kind.
    for (const auto& e : rp.entries) EXPECT_EQ(e.kind, QStringLiteral("float")) << e.text.toStdString();
}

TEST_F(PrintTest, StoredSetUpWinsOverTheCaller) {
    const QString key = QStringLiteral("FrmRPT_invn");
    // Every stored value differs from what printNow() passes, so a value taken from the caller by
    // mistake would be noticed.
    saveSetting(key, QStringLiteral("PrintMarginTop"), QStringLiteral("0.3"), kPrintSetUpStore);
    saveSetting(key, QStringLiteral("PrintMarginBottom"), QStringLiteral("0.2"), kPrintSetUpStore);
    saveSetting(key, QStringLiteral("PrintMarginLeft"), QStringLiteral("1"), kPrintSetUpStore);
    saveSetting(key, QStringLiteral("PrintMarginRight"), QStringLiteral("0.05"), kPrintSetUpStore);
    saveSetting(key, QStringLiteral("PrintOrientation"), QStringLiteral("2"), kPrintSetUpStore);
    saveSetting(key, QStringLiteral("PrintZoomType"), QStringLiteral("12"), kPrintSetUpStore);
    saveSetting(key, QStringLiteral("CheckBox_2"), QStringLiteral("0"), kPrintSetUpStore);
    saveSetting(key, QStringLiteral("CheckBox_7"), QStringLiteral("1"), kPrintSetUpStore);
    auto g = printGrid(5);
    ASSERT_TRUE(printNow(g.get(), key));
    const SpreadPrintSettings& s = spreadPrintSettings(g.get());
    EXPECT_EQ(s.marginTop, 432);
    EXPECT_EQ(s.marginBottom, 288);
    // 1 inch is 1440 twips, and 0.05 inch on the right is 72.
    EXPECT_EQ(s.marginLeft, 1440);
    EXPECT_EQ(s.marginRight, 72);
    EXPECT_EQ(s.orientation, 2);
    EXPECT_EQ(printRun().zoomType, 12);
    // Check box 2 is the grid lines and check box 7 is fitting to the page.
    EXPECT_FALSE(s.gridLines);
    EXPECT_EQ(s.scalingMethod, 1);
    // Another grid key keeps its own set-up.
    auto other = printGrid(5);
    // Printed after the first key in the same run, so anything carried over from it would show in
    // these values.
    ASSERT_TRUE(printNow(other.get(), QStringLiteral("FrmOther")));
    EXPECT_EQ(spreadPrintSettings(other.get()).orientation, 1);
    EXPECT_EQ(spreadPrintSettings(other.get()).marginLeft, 432);
}

TEST_F(PrintTest, FitToPageOnlyWhenOffered) {
    const QString key = QStringLiteral("FrmFit");
    saveSetting(key, QStringLiteral("CheckBox_7"), QStringLiteral("1"), kPrintSetUpStore);
    auto g = printGrid(5);
    // The stored choice is ignored when the caller passes 0. The second print with 1 finds it
    // again, so the first one did not erase it.
    ASSERT_TRUE(printNow(g.get(), key, true, QString(), 0));
    EXPECT_EQ(spreadPrintSettings(g.get()).scalingMethod, 0);
    ASSERT_TRUE(printNow(g.get(), key, true, QString(), 1));
    EXPECT_EQ(spreadPrintSettings(g.get()).scalingMethod, 1);
}

TEST_F(PrintTest, StandardHeaderAndFooterTexts) {
    // Five fonts are defined, each kept under a number by /fs1 to /fs5. The texts then pick them
    // by /f1 to /f5: title 1, company 2, page number 3, condition 4, date 5.
    const QString defs = QStringLiteral(
        "/fn\"굴림체\"/fz\"16\"/fb1/fu0/fs1/fn\"굴림체\"/fz\"10\"/fb1/fu0/fs2/fn\"굴림체\"/fz\"10\"/fb0/fu0/"
        "fs3"
        "/fn\"굴림체\"/fz\"10\"/fb1/fu0/fs4/fn\"굴림체\"/fz\"9\"/fb0/fu0/fs5");
    auto g = printGrid(5);
    // The line break in the caller's text has to come out as one /n, not as two for its two
    // characters.
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmTest"), true, QStringLiteral("첫째 줄\r\n둘째 줄")));
    const SpreadPrintSettings& s = spreadPrintSettings(g.get());
    EXPECT_EQ(s.header, defs + QStringLiteral("/f1/c거래처 리스트/n/n/f2/l우리상사/f4/c( 전체 )/n"));
    // The caller's own text stands before the font definitions, so it is not set in any of the
    // five fonts; the page number and the date follow them.
    const QString footer =
        QStringLiteral("첫째 줄/n둘째 줄") + defs + QStringLiteral("/n/f3/lPage:/p/f5/c출력일:") + today();
    EXPECT_EQ(s.footer, footer);
    EXPECT_EQ(printRun().footer, footer);

    // With the footer declined and no text given, the footer left by the print above must be
    // emptied.
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmTest"), false, QString()));
    EXPECT_EQ(spreadPrintSettings(g.get()).footer, QString());
}

TEST_F(PrintTest, FooterOptionOffEmptiesTheFooterOnly) {
    saveSetting(QStringLiteral("FrmTest"), QStringLiteral("CheckBox_8"), QStringLiteral("0"),
                kPrintSetUpStore);
    auto g = printGrid(5);
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmTest")));
    EXPECT_EQ(spreadPrintSettings(g.get()).footer, QString());
    // The run keeps the footer it built although the option is off. That copy is what the print
    // dialog puts back when the option is ticked.
    EXPECT_TRUE(printRun().footer.endsWith(QStringLiteral("출력일:") + today()));
}

TEST_F(PrintTest, MissingAppNameIsToldAndPrintGoesOn) {
    // Takes away the name the fixture has set. The store's name is then just the suffix, which is
    // where the orientation is saved next.
    resetPrintRun();
    saveSetting(QStringLiteral("FrmTest"), QStringLiteral("PrintOrientation"), QStringLiteral("2"),
                QStringLiteral("_PritSetUp"));
    auto g = printGrid(5);
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmTest")));
    ASSERT_EQ(rp.entries.size(), 2u);  // the box, then the PDF notice
    EXPECT_EQ(rp.entries[0].kind, QStringLiteral("plain"));
    EXPECT_EQ(rp.entries[0].text, QStringLiteral("사용 프로그램이 설정되지 않았습니다."));
    // The value from the nameless store was used, so the message did not cut the set-up short.
    EXPECT_EQ(spreadPrintSettings(g.get()).orientation, 2);
}

TEST_F(PrintTest, ThousandRowsOnA4MakeTheComputedPages) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    // 1000 rows, 3 columns, rows 12 points high.
    auto g = printGrid(1000, 3, 12);
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmThousand")));
    const QStringList files = pdfFiles();
    ASSERT_EQ(files.size(), 1);
    const QString pdf = tf.path(QStringLiteral("PDF/")) + files[0];
    EXPECT_EQ(printRun().lastPdfFile, pdf);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("FrmThousand_")));

    // A4 portrait 841.89 points high, margins 0.5 inch, the header and footer bands,
    // a column header row and rows of 12 points.
    const SpreadPrintSettings& s = spreadPrintSettings(g.get());
    // The heights come from the header and footer really used, since both take room away from the
    // rows.
    const double header = SpreadPrintDoc::bandHeight(s.header);
    const double footer = SpreadPrintDoc::bandHeight(s.footer);
    // 72 is the two margins of 36 points and the lone 12 the column header row. The cast drops a
    // part row, as a row that does not fit whole moves to the next page.
    const int perPage = int((841.89 - 72 - header - footer - 12) / 12);
    // Rounds up, so a last page that is partly filled counts: at 55 rows a page, 1054 / 55 gives
    // 19.
    const int pages = (1000 + perPage - 1) / perPage;
    EXPECT_EQ(pdfPageCount(pdf), pages);

    const QStringList texts = pdfPageTexts(pdf);
    ASSERT_EQ(texts.size(), pages);
    QMap<QString, int> seen;
    // Matches the mark each row carries, an R and four digits, such as R0001 or R1000.
    static const QRegularExpression rowMark(QStringLiteral("\\bR(\\d{4})\\b"));
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(texts[p].contains(QStringLiteral("Head1"))) << "column headers on every page";
        EXPECT_TRUE(texts[p].contains(QStringLiteral("거래처 리스트")));
        EXPECT_TRUE(texts[p].contains(QStringLiteral("Page:%1").arg(p + 1)));
        EXPECT_TRUE(texts[p].contains(QStringLiteral("출력일:") + today()));
        for (auto it = rowMark.globalMatch(texts[p]); it.hasNext();) ++seen[it.next().captured(0)];
    }
    ASSERT_EQ(seen.size(), 1000);
    // Together with the 1000 different marks above, a count of 1 each means that no row was lost
    // or repeated at a page break.
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();

    // A picture of the first page to look at, beside the test program in the build folder.
    QProcess::execute(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
         QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("grid_print_page"))});
}

TEST_F(PrintTest, SpansPrintOnceAndStartAgainOnEachPage) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    auto g = printGrid(60, 4);
    g->setColHeaderRows(2);
    const char* heads[2][4] = {{"Code", "Money", "CoveredHead", "Note"}, {"", "InHead", "OutHead", ""}};
    for (int h = 0; h < 2; ++h)
        for (int c = 1; c <= 4; ++c) g->setHeaderText(c, h, QString::fromLatin1(heads[h][c - 1]));
    // From column 2 in the first header row, 2 columns wide and 1 row high. "Money" covers column
    // 3, so "CoveredHead" must not print, while the second header row keeps both its texts.
    g->addHeaderSpan(2, 0, 2, 1);
    g->setText(2, 20, QStringLiteral("BlockA"));
    g->addCellSpan(2, 20, 2, 30);  // rows 20 to 49 of columns 2 and 3
    g->setText(1, 55, QStringLiteral("Wide total line"));
    // Columns 1 to 3 of row 55 become one cell; column 4 stays outside it.
    g->addCellSpan(1, 55, 3, 1);
    const int cols = g->maxCols();
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmSpans")));
    EXPECT_EQ(g->maxCols(), cols);

    // Laid out from the settings the print has just left in the grid, so its pages can be matched
    // with those of the PDF.
    const SpreadPrintDoc doc(g.get());
    const QStringList texts = pdfPageTexts(printRun().lastPdfFile);
    ASSERT_EQ(texts.size(), doc.pageCount());
    int blockPages = 0;
    for (int p = 1; p <= doc.pageCount(); ++p) {
        SCOPED_TRACE(p);
        const QString& t = texts[p - 1];
        const int first = doc.layout().firstRowOfPage(p);
        // A page ends one row before the next one begins; the last page ends at row 60.
        const int last = p < doc.pageCount() ? doc.layout().firstRowOfPage(p + 1) - 1 : 60;
        // True when the page shares at least one row with rows 20 to 49. A page of rows 1 to 30
        // does, as 1 <= 49 and 30 >= 20; one starting at row 50 does not.
        const bool block = first <= 49 && last >= 20;
        blockPages += block;
        EXPECT_EQ(t.count(QStringLiteral("BlockA")), block ? 1 : 0);
        EXPECT_EQ(t.count(QStringLiteral("Money")), 1);
        EXPECT_TRUE(t.contains(QStringLiteral("InHead")) && t.contains(QStringLiteral("OutHead")));
        EXPECT_FALSE(t.contains(QStringLiteral("CoveredHead")));
        // The row number is padded to four digits, so row 35 is looked for as R0035.
        EXPECT_TRUE(t.contains(QStringLiteral("R%1").arg(first, 4, 10, QLatin1Char('0'))));
    }
    EXPECT_GE(blockPages, 2);  // the block crosses a page break
    const QString all = texts.join(QString());
    for (int r = 20; r <= 49; ++r) {
        EXPECT_FALSE(all.contains(QStringLiteral("c2r%1").arg(r))) << r;
        EXPECT_FALSE(all.contains(QStringLiteral("c3r%1").arg(r))) << r;
    }
    // Row 50 is the first below the block. Finding its text shows that the texts missing above are
    // missing because of the span.
    EXPECT_TRUE(all.contains(QStringLiteral("c2r50")));
    EXPECT_EQ(all.count(QStringLiteral("Wide total line")), 1);
    EXPECT_FALSE(all.contains(QStringLiteral("c2r55")));
    EXPECT_FALSE(all.contains(QStringLiteral("c3r55")));
    EXPECT_TRUE(all.contains(QStringLiteral("c4r55")));
}

TEST_F(PrintTest, TwoPrintsInOneSecondKeepBothFiles) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    auto g = printGrid(3);
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmTwice")));
    // Follows at once, normally within the same second, so a file name made from the key and the
    // time alone would overwrite the first file.
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmTwice")));
    EXPECT_GE(pdfFiles().size(), 2);
}

TEST_F(PrintTest, AFailedJobIsNotReportedAsPrinted) {
    // An ordinary file stands where a folder is needed, so "blocker/out.pdf" cannot be created and
    // the job has to fail.
    QFile blocker(tf.path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto g = printGrid(3);
    spreadPrintSettings(g.get());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tf.path(QStringLiteral("blocker/out.pdf")));
    EXPECT_FALSE(printSpreadTo(g.get(), printer));

    // The second half relies on the PDF route, which is taken only without a printer.
    if (!QPrinterInfo::availablePrinters().isEmpty()) return;
    appState().programFolder = blocker.fileName();  // no PDF folder can be made there
    EXPECT_FALSE(printNow(g.get(), QStringLiteral("FrmFail")));
    // A failed run must not leave the path of a file that was not written.
    EXPECT_TRUE(printRun().lastPdfFile.isEmpty());
}

TEST_F(PrintTest, PageRangeAndCurrentPagePrintThoseOnly) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    auto g = printGrid(300);
    // A full print first, so the header, footer and margins are in the settings that the page
    // count and the jobs below use.
    ASSERT_TRUE(printNow(g.get(), QStringLiteral("FrmRange")));
    const int all = SpreadPrintDoc(g.get()).pageCount();
    // The cases name pages up to 4, and the second one needs pages beyond its start.
    ASSERT_GE(all, 5);
    struct Case {
        SpreadPrintType type;
        int from, to, current;
        int pages;
        int firstPage;  // page number printed first
    } cases[] = {{SpreadPrintType::PageRange, 2, 4, 1, 3, 2},
                 {SpreadPrintType::PageRange, 4, 99, 1, all - 3, 4},
                 {SpreadPrintType::CurrentPage, 1, 1, 3, 1, 3}};
    for (const Case& c : cases) {
        // A reference to the grid's own settings; printSpreadTo() reads these, so a copy would
        // have no effect.
        SpreadPrintSettings& s = spreadPrintSettings(g.get());
        s.printType = c.type;
        s.pageStart = c.from;
        s.pageEnd = c.to;
        s.currentPage = c.current;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString out = tf.path(QStringLiteral("range.pdf"));
        printer.setOutputFileName(out);
        ASSERT_TRUE(printSpreadTo(g.get(), printer));
        EXPECT_EQ(pdfPageCount(out), c.pages);
        // The number printed is the page's place in the whole document, not in the job: the range
        // 2 to 4 starts with "Page:2". value(0) gives an empty text if there is no page, so the
        // check fails instead of crashing.
        EXPECT_TRUE(pdfPageTexts(out).value(0).contains(QStringLiteral("Page:%1").arg(c.firstPage)));
    }
    SpreadPrintSettings& s = spreadPrintSettings(g.get());
    s.printType = SpreadPrintType::PageRange;
    // A range that ends before it starts holds no page, and a job without pages is reported as not
    // printed.
    s.pageStart = 5;
    s.pageEnd = 3;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tf.path(QStringLiteral("none.pdf")));
    EXPECT_FALSE(printSpreadTo(g.get(), printer));
}
