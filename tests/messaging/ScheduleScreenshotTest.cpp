// Pictures of the calendar, the day editor and the reminder, saved into the folder named by
// ZORIM_SCREENSHOT_DIR (scripts/screenshot-schedule.sh runs it under Xvfb); skipped without it.
#include <QPixmap>

#include "ScheduleWindowFixture.h"
#include "messaging/FrmTodaySCED.h"

namespace {
struct ScheduleScreenshot : ScheduleWindowTest {};

TEST_F(ScheduleScreenshot, ThreeWindows) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    // The skip leaves the test before any window opens, so an ordinary run without the variable
    // writes nothing.
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    seed();
    add("2024-03-06", "거래처 김사장님 방문 상담", 1, "", 0, 0, "회의", "14:00");
    add("2024-03-15", "부가세 신고 마감", 1, "", 0, 0, "세무");
    open(2024, 3);
    clickDay({2024, 3, 6});
    // Saving does not create the folder; if it is missing, save() returns false and the test fails
    // here.
    ASSERT_TRUE(w->grab().save(QDir(folder).filePath(QStringLiteral("schedule-calendar.png")), "PNG"));
    // The answer must be in place before the double click below, because the editor is modal and
    // the click may not return until it is closed.
    auto d = answerNextModal<FrmTool_SCED_sub>([&](FrmTool_SCED_sub* e) {
        e->spList->setActiveCell(1, 2);
        QTest::keyClick(e->spList, Qt::Key_Up);
        QTest::keyClick(e->spList, Qt::Key_Down);
        QApplication::processEvents();
        // EXPECT rather than ASSERT: a failed save must still reach the click on btnClose, or the
        // modal editor would stay open.
        EXPECT_TRUE(e->grab().save(QDir(folder).filePath(QStringLiteral("schedule-day-editor.png")), "PNG"));
        click(e->btnClose);
    });
    doubleClickDay({2024, 3, 6});
    d.wait();
    FrmTodaySCED r;
    r.txtMemo->setPlainText(QStringLiteral("09:30\r\n본사회의\r\n") + QString(87, QLatin1Char('-')) +
                            QStringLiteral("\r\n\r\n매월 정산\r\n") + QString(87, QLatin1Char('-')));
    ASSERT_TRUE(showActive(&r));
    ASSERT_TRUE(r.grab().save(QDir(folder).filePath(QStringLiteral("schedule-today-reminder.png")), "PNG"));
}
}  // namespace
