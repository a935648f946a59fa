// The delivery report prints through the preview and the PDF queue of the CUPS test server under
// its three titles, with its centre head read back word by word; its list exports to .xlsx.
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include "DeliverFixture.h"
#include "controls/HCCombo.h"
#include "grid/GridPrintQueue.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadPrint.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"
#include "reports/other/FrmRPT_Deliver.h"

using namespace deliver;

namespace {

// The words on the line of word in reading order: along its baseline, or up the page when the
// queue turned the page (the word's box then stands upright). The grid's cells that happen to
// stand level with a centred title are left out this way.
QString lineAlong(const PdfText& t, const PdfWord& word) {
    const bool turned = word.box.height() > word.box.width();
    std::vector<const PdfWord*> line;
    for (const PdfWord& x : t.words) {
        if (x.page != word.page) continue;
        const double d =
            turned ? x.box.center().x() - word.box.center().x() : x.box.center().y() - word.box.center().y();
        if (qAbs(d) < 4) line.push_back(&x);
    }
    std::sort(line.begin(), line.end(), [turned](const PdfWord* a, const PdfWord* b) {
        return turned ? a->box.center().y() > b->box.center().y() : a->box.center().x() < b->box.center().x();
    });
    QString out;
    for (const PdfWord* x : line) out += x->text;
    return out;
}

struct DeliverOutputTest : DeliverTest {
    CupsQueue queue;
    QStringList opened;
    void SetUp() override {
        DeliverTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
        setExcelExportOpener([this](const QString& p) { opened << p; });
    }
    void TearDown() override {
        releaseFpPreviewInstance();
        resetPrintRun();
        setExcelExportOpener(nullptr);
        DeliverTest::TearDown();
    }
};

TEST_F(DeliverOutputTest, ItPrintsUnderEachTitleWithItsCentreHead) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    struct Case {
        int returns;
        const char* title;
        bool person, store;
        const char* head;
    };
    const Case cases[] = {
        {0, "배송보고서", false, false, "( 기간: 2026-12-01 ~ 2026-12-31 )"},
        {1, "배송보고서 (반품제외)", true, false, "( 기간: 2026-12-01 ~ 2026-12-31, 담당자: 김담당 )"},
        {2, "반품 내역서", true, true, "( 기간: 2026-12-01 ~ 2026-12-31, 담당자: 김담당, 창고: 기본창고 )"},
    };
    for (const Case& c : cases) {
        FrmRPT_Deliver w;
        w.InitForm(1);
        ASSERT_TRUE(showActive(&w));
        setPeriod(w.hmDate, "2026-12-01", "2026-12-31");
        w.cmbBanpum->setCurrentIndex(c.returns);
        if (c.person) choose(w.fbUser, QStringLiteral("01"), QStringLiteral("김담당"));
        if (c.store) w.hcmbSHouse->setListIndex(w.hcmbSHouse->FindItemData(1));
        QTest::keyClick(&w, Qt::Key_F5);
        ASSERT_GT(w.sp1List->maxRows(), 0) << c.title;
        // the queue names its file after the job and "__": other windows' files never match
        const QString pdf = printThroughQueue(queue, QStringLiteral("FrmRPT_Deliver__"),
                                              [&] { QTest::keyClick(&w, Qt::Key_F7); });
        ASSERT_FALSE(pdf.isEmpty()) << c.title;
        const PdfText t = readPdfText(pdf);
        const PdfWord* period = pdfWordWith(t, QStringLiteral("기간"));
        ASSERT_NE(period, nullptr) << c.title;
        const QString head = pdfSolid(lineAlong(t, *period));
        EXPECT_TRUE(head.contains(pdfSolid(QString::fromUtf8(c.head))))
            << c.title << " " << head.toStdString();
        EXPECT_EQ(head.contains(QStringLiteral("담당자")), c.person) << c.title;
        EXPECT_EQ(head.contains(QStringLiteral("창고")), c.store) << c.title;
        // the title's last word is found nowhere else on the page
        const QString title = QString::fromUtf8(c.title);
        const PdfWord* last = t.find(title.section(QLatin1Char(' '), -1));
        ASSERT_NE(last, nullptr) << c.title;
        EXPECT_EQ(pdfSolid(lineAlong(t, *last)), pdfSolid(title)) << c.title;
        EXPECT_NE(t.find(QStringLiteral("조림상사")), nullptr) << c.title;
        w.close();
    }
}

TEST_F(DeliverOutputTest, TheListExportsWithItsCaptions) {
    FrmRPT_Deliver w;
    w.InitForm(1);
    ASSERT_TRUE(showActive(&w));
    setPeriod(w.hmDate, "2026-12-03", "2026-12-03");
    QTest::keyClick(&w, Qt::Key_F5);
    ASSERT_EQ(w.sp1List->maxRows(), 2);
    QTest::keyClick(&w, Qt::Key_F8);
    const QDir out(folder.path(QStringLiteral("ExpExcel")));
    const QStringList files = out.entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(out.filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    EXPECT_EQ(s.value(QStringLiteral("B1")), QStringLiteral("일자"));
    EXPECT_EQ(s.value(QStringLiteral("B2")), QStringLiteral("2026-12-03"));
    EXPECT_EQ(s.value(QStringLiteral("F2")), QStringLiteral("홍길동"));
    EXPECT_EQ(s.value(QStringLiteral("P2")), QStringLiteral("사이다"));
    EXPECT_EQ(s.value(QStringLiteral("U2")).toDouble(), -30);
    EXPECT_EQ(s.value(QStringLiteral("AD2")), QStringLiteral("택배"));
    EXPECT_EQ(s.value(QStringLiteral("B3")), QStringLiteral("[합 계]"));
    EXPECT_EQ(opened.size(), 1);
}

}  // namespace
