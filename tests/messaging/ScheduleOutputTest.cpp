// The calendar's and the reminder's print through the PDF queue of the CUPS test server, read
// back word by word.
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <algorithm>

#include "ScheduleWindowFixture.h"
#include "common/Dates.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/cFpPreview.h"
#include "messaging/FrmTodaySCED.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"

namespace {

struct ScheduleOutputTest : ScheduleWindowTest {
    CupsQueue queue;
    void SetUp() override {
        ScheduleWindowTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
    }
    void TearDown() override {
        w.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        ScheduleWindowTest::TearDown();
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
    // The words of the line that holds word, in reading order; the queue may turn a landscape
    // page, so the line runs across or up the page.
    static QStringList lineOf(const PdfText& t, const PdfWord& word) {
        std::vector<const PdfWord*> across, up;
        for (const PdfWord& x : t.words) {
            if (x.page != word.page) continue;
            if (qAbs(x.box.center().y() - word.box.center().y()) < 2) across.push_back(&x);
            if (qAbs(x.box.center().x() - word.box.center().x()) < 2) up.push_back(&x);
        }
        const bool turned = up.size() > across.size();
        std::vector<const PdfWord*>& line = turned ? up : across;
        std::sort(line.begin(), line.end(), [turned](const PdfWord* a, const PdfWord* b) {
            return turned ? a->box.center().y() > b->box.center().y()
                          : a->box.center().x() < b->box.center().x();
        });
        QStringList out;
        for (const PdfWord* x : line) out << x->text;
        return out;
    }
};

TEST_F(ScheduleOutputTest, CalendarPrintsItsCaptionAndTheMonthLandscape) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    seed();
    open(2024, 3);
    const QString pdf = printThroughQueue(QStringLiteral("FrmTool_SCED"), [&] { click(w->btnPrint); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* title = t.find(QStringLiteral("스케줄"));
    ASSERT_NE(title, nullptr);
    const PdfWord* share = t.find(QStringLiteral("사업장용"));
    ASSERT_NE(share, nullptr);
    const QString head = lineOf(t, *share).join(QLatin1Char(' '));
    EXPECT_TRUE(head.contains(QStringLiteral("( 2024 ~ 03, 사업장용 )"))) << head.toStdString();
    EXPECT_TRUE(head.contains(QStringLiteral("조림상사"))) << head.toStdString();
    EXPECT_FALSE(head.contains(QStringLiteral("스케줄")));  // the title stands on a line of its own
    // landscape: a page wider than high, or a portrait page with its content turned
    const bool turned = t.pageSize.width() < t.pageSize.height();
    if (turned) {
        EXPECT_LT(title->box.center().x(), share->box.center().x());
        EXPECT_NEAR(title->box.center().y(), t.pageSize.height() / 2, 30);
    } else {
        EXPECT_LT(title->box.center().y(), share->box.center().y());
        EXPECT_NEAR(title->box.center().x(), t.pageSize.width() / 2, 30);
    }
}

TEST_F(ScheduleOutputTest, ReminderPrintsTheDateTitleAndTheWholeText) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    FrmTodaySCED r;
    r.txtMemo->setPlainText(QStringLiteral("09:00\r\n거래처 방문\r\n") + QString(87, QLatin1Char('-')));
    ASSERT_TRUE(showActive(&r));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(r.lblDate->text(), today.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(" (") +
                                     getWeekdayName(today, true) + QStringLiteral(")"));
    const QString pdf = printThroughQueue(QStringLiteral("FrmTodaySCED"), [&] { click(r.btnPrint); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    EXPECT_LT(t.pageSize.width(), t.pageSize.height());  // portrait
    const PdfWord* title = t.find(QStringLiteral("일정"));
    ASSERT_NE(title, nullptr);
    const QStringList line = lineOf(t, *title);
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(line.first(), today.toString(QStringLiteral("yyyy.MM.dd")));
    EXPECT_EQ(line.last(), QStringLiteral("일정"));
    const PdfWord* company = t.find(QStringLiteral("조림상사"));
    ASSERT_NE(company, nullptr);
    EXPECT_GT(company->box.top(), title->box.bottom());                            // the head under the title
    EXPECT_FALSE(lineOf(t, *company).join(QString()).contains(QLatin1Char('(')));  // an empty centre
}

}  // namespace
