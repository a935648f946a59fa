// The analysis window prints the active tab through the preview and the PDF queue of the CUPS
// test server with its title and condition line, keeps one page set-up for every tab, and
// exports every tab to .xlsx.
#include <QDateTime>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "ProductWindowFixture.h"
#include "grid/FrmSPPrint_PageSetup.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"

namespace {
struct SalesOutputTest : ProductTabTest {
    CupsQueue queue;
    QStringList opened;
    void SetUp() override {
        ProductTabTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
        setExcelExportOpener([this](const QString& f) { opened << f; });
        // one second further at each export, so that every file has its own name
        setExcelExportClock(
            [n = 0]() mutable { return QDateTime(QDate(2026, 3, 31), QTime(12, 0)).addSecs(n++); });
    }
    void TearDown() override {
        releaseFpPreviewInstance();
        resetPrintRun();
        setExcelExportOpener(nullptr);
        setExcelExportClock(nullptr);
        ProductTabTest::TearDown();
    }
    // F7, then inside the preview `inPreview` and its print button.
    QString print(const std::function<void(FrmSPPrint_Preview*)>& inPreview = {}) {
        for (const QString& f : queue.pdfFiles())
            if (QFileInfo(f).fileName().contains(QStringLiteral("FrmRPT_sales"))) QFile::remove(f);
        spreadPrinter().setPrinterName(queue.name);
        auto preview = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* p) {
            if (inPreview) inPreview(p);
            auto dialog = answerNextModal<FrmSPPrint_PrintDlg>(
                [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
            QTest::mouseClick(p->btnPrint, Qt::LeftButton);
        });
        QTest::keyClick(w.get(), Qt::Key_F7);
        preview.wait();
        return queue.waitForPdf(QStringLiteral("FrmRPT_sales"));
    }
    // The words of page 1 on the line of the first word starting with `start`, left to right
    // without blanks, and their box; empty when there is no such word.
    static QString lineOf(const PdfText& t, const QString& start, QRectF* box = nullptr) {
        const PdfWord* first = nullptr;
        for (const PdfWord& x : t.words)
            if (x.page == 1 && x.text.startsWith(start)) {
                first = &x;
                break;
            }
        if (!first) return {};
        std::vector<const PdfWord*> line;
        for (const PdfWord& x : t.words)
            if (x.page == 1 &&
                std::abs(x.box.center().y() - first->box.center().y()) < first->box.height() / 2)
                line.push_back(&x);
        std::sort(line.begin(), line.end(),
                  [](const PdfWord* a, const PdfWord* b) { return a->box.left() < b->box.left(); });
        QString out;
        for (const PdfWord* x : line) {
            out += x->text;
            if (box) *box |= x->box;
        }
        return out;
    }
    static QRectF wordBox(const PdfText& t, const QString& start) {
        for (const PdfWord& x : t.words)
            if (x.page == 1 && x.text.startsWith(start)) return x.box;
        return {};
    }
    static std::string words(const PdfText& t) {
        QString all;
        for (const PdfWord& x : t.words) all += x.text + QLatin1Char('|');
        return all.toStdString();
    }
    QStringList exported() const {
        return QDir(folder.path(QStringLiteral("ExpExcel")))
            .entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }
};
}  // namespace

TEST_F(SalesOutputTest, TabsZeroAndOnePrintTitleAndConditionsUnderOnePageSetUp) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    open();
    w->cmbBanpum->setCurrentIndex(1);
    query();
    const QString day = print([](FrmSPPrint_Preview* p) {
        // portrait, set in the by-date tab's preview
        auto setup = answerNextModal<FrmSPPrint_PageSetup>([](FrmSPPrint_PageSetup* d) {
            QTest::mouseClick(d->porientation[0], Qt::LeftButton);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(p->btnSetup, Qt::LeftButton);
        setup.wait();
    });
    ASSERT_FALSE(day.isEmpty());
    const PdfText dayText = readPdfText(day);
    EXPECT_TRUE(
        lineOf(dayText, QStringLiteral("일자별")).contains(QStringLiteral("일자별매출현황(반품제외)")))
        << words(dayText);
    EXPECT_TRUE(
        lineOf(dayText, QStringLiteral("조림상사")).contains(QStringLiteral("(기간:2026-03-01~2026-03-31)")))
        << words(dayText);
    // the condition line in the middle of the page, the company name left of it
    const QRectF centre =
        wordBox(dayText, QStringLiteral("2026-03-01")) | wordBox(dayText, QStringLiteral("~2026"));
    ASSERT_FALSE(centre.isEmpty());
    EXPECT_LT(wordBox(dayText, QStringLiteral("조림상사")).right(), centre.left());
    EXPECT_NEAR(centre.center().x(), dayText.pageSize.width() / 2, dayText.pageSize.width() / 8);
    EXPECT_LT(dayText.pageSize.width(), dayText.pageSize.height());  // portrait, as set

    // the by-product tab: its own title and line, the page set-up of the other tab
    ASSERT_TRUE(showActive(w.get()));  // back from the preview
    w->SSTab1->setCurrentIndex(1);
    ASSERT_GT(p().maxRows(), 0);
    const QString product = print();
    ASSERT_FALSE(product.isEmpty());
    const PdfText productText = readPdfText(product);
    const QString title = lineOf(productText, QStringLiteral("상품별"));
    EXPECT_TRUE(title.contains(QStringLiteral("상품별매출현황"))) << words(productText);
    EXPECT_FALSE(title.contains(QStringLiteral("반품제외")));
    EXPECT_TRUE(lineOf(productText, QStringLiteral("조림상사"))
                    .contains(QStringLiteral("(검색기간:2026-03-01~2026-03-31)")))
        << words(productText);
    const QRectF line =
        wordBox(productText, QStringLiteral("2026-03-01")) | wordBox(productText, QStringLiteral("~2026"));
    EXPECT_NEAR(line.center().x(), productText.pageSize.width() / 2, productText.pageSize.width() / 8);
    EXPECT_LT(productText.pageSize.width(), productText.pageSize.height());
    EXPECT_FALSE(wordBox(productText, QStringLiteral("사이다")).isEmpty());
}

TEST_F(SalesOutputTest, EveryTabExportsItsGrid) {
    exec(
        QStringLiteral("INSERT INTO local_user (code, loginid, name, loginpwd, ocode, hidden) VALUES"
                       " ('01', 'KIM', '김철수', '', 1, 0), ('02', 'LEE', '이영희', '', 1, 0)"));
    open();
    int files = 0;
    for (int tab = 0; tab < 7; ++tab) {
        w->SSTab1->setCurrentIndex(tab);
        if (w->grid(tab)->maxRows() == 0) query();
        SpreadGrid& g = *w->grid(tab);
        ASSERT_GT(g.maxRows(), 0) << tab;
        QTest::keyClick(w.get(), Qt::Key_F8);
        const QStringList now = exported();
        ASSERT_EQ(now.size(), ++files) << tab;
        const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(now.last()));
        ASSERT_TRUE(s.ok) << tab;
        EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
        // the header row first, then the grid's rows as they stand
        int col = 1;
        while (g.colHidden(col)) ++col;
        const QString letter(QChar('A' + col - 1));
        EXPECT_EQ(s.value(letter + QStringLiteral("1")), g.getText(col, 0)) << tab;
        EXPECT_EQ(s.value(letter + QStringLiteral("2")), g.getText(col, 1)) << tab;
        bool total = false;
        for (int c = 1; c <= g.maxCols(); ++c)
            total |= s.value(QString(QChar('A' + c - 1)) + QString::number(g.maxRows() + 1)) ==
                     QStringLiteral("[합 계]");
        EXPECT_TRUE(total || tab == 4) << tab;  // the monthly pivot's plain mode has no total row
    }
    // the by-product tab's sums
    w->SSTab1->setCurrentIndex(1);
    QTest::keyClick(w.get(), Qt::Key_F8);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(exported().last()));
    EXPECT_EQ(s.value(QStringLiteral("D2")), QStringLiteral("사이다"));
    EXPECT_EQ(s.value(QStringLiteral("D6")), QStringLiteral("[합 계]"));
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("N6")).toDouble(), 40500);
}

TEST_F(SalesOutputTest, AnEmptyListIsNotExported) {
    open();
    w->hmDate->setText1(QStringLiteral("2025-01-01"));
    w->hmDate->setText2(QStringLiteral("2025-01-31"));
    w->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(p().maxRows(), 0);
    QTest::keyClick(w.get(), Qt::Key_F8);
    EXPECT_TRUE(exported().isEmpty());
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("엑셀로 보낼 데이터가 없습니다.\r\n자료 검색후 엑셀로 보내세요.")));
}
