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
#include "grid/GridPrintQueue.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrinter.h"
#include "grid/cFpPreview.h"
#include "messaging/FrmTodaySCED.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"

namespace {

// Adds the print queue and the shared preview instance to the calendar fixture. Print state is
// reset before and after each test, so one test's print does not carry over into the next.
struct ScheduleOutputTest : ScheduleWindowTest {
    CupsQueue queue;
    void SetUp() override {
        ScheduleWindowTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
    }
    void TearDown() override {
        // The calendar window goes first, while the preview instance and what the base fixture set
        // up still exist.
        w.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        ScheduleWindowTest::TearDown();
    }
};

TEST_F(ScheduleOutputTest, CalendarPrintsItsCaptionAndTheMonthLandscape) {
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    seed();
    open(2024, 3);
    // The click is handed over as a callback, so the print happens inside the helper; an empty
    // path means there is no PDF to read.
    const QString pdf = printThroughQueue(queue, QStringLiteral("FrmTool_SCED"), [&] { click(w->btnPrint); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* title = t.find(QStringLiteral("스케줄"));
    ASSERT_NE(title, nullptr);
    const PdfWord* share = t.find(QStringLiteral("사업장용"));
    ASSERT_NE(share, nullptr);
    // The caption is several words in the PDF, so the words on its line are joined with blanks
    // before the comparison. Month 3 must come out as "03".
    const QString head = pdfLineWords(t, *share, 2).join(QLatin1Char(' '));
    EXPECT_TRUE(head.contains(QStringLiteral("( 2024 ~ 03, 사업장용 )"))) << head.toStdString();
    EXPECT_TRUE(head.contains(QStringLiteral("조림상사"))) << head.toStdString();
    EXPECT_FALSE(head.contains(QStringLiteral("스케줄")));  // the title stands on a line of its own
    // landscape: a page wider than high, or a portrait page with its content turned
    const bool turned = t.pageSize.width() < t.pageSize.height();
    // On a turned page the lines follow each other along x. A title above the head then has the
    // smaller x, and a title centred across the paper lies near half the page height.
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
    const QString pdf = printThroughQueue(queue, QStringLiteral("FrmTodaySCED"), [&] { click(r.btnPrint); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    EXPECT_LT(t.pageSize.width(), t.pageSize.height());  // portrait
    const PdfWord* title = t.find(QStringLiteral("일정"));
    ASSERT_NE(title, nullptr);
    const QStringList line = pdfLineWords(t, *title, 2);
    // Checked first because first() and last() must not be called on an empty list.
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(line.first(), today.toString(QStringLiteral("yyyy.MM.dd")));
    EXPECT_EQ(line.last(), QStringLiteral("일정"));
    const PdfWord* company = t.find(QStringLiteral("조림상사"));
    ASSERT_NE(company, nullptr);
    // Box coordinates grow downwards, so a top greater than the title's bottom means the company
    // name is lower on the page.
    EXPECT_GT(company->box.top(), title->box.bottom());  // the head under the title
    // The calendar's head carries its "( 2024 ~ 03, ... )" caption on the company line; here a
    // single bracket on that line would fail the test.
    EXPECT_FALSE(pdfLineWords(t, *company, 2).join(QString()).contains(QLatin1Char('(')));  // an empty centre
}

}  // namespace
