// Today's reminder shown by the main window's start-up check, and the calendar's menu entry.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "messaging/FrmTodaySCED.h"
#include "messaging/FrmTool_SCED.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// The user is "01" of office 1, and add writes rows for that office without repetition. Only the
// date, the charge and the hidden flag therefore decide whether an entry is shown.
struct ScheduleStartupTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        AppState& s = appState();
        s.loginUserCode = QStringLiteral("01");
        s.loginUserName = QStringLiteral("김영업");
        s.loginOffice = 1;
        saveSetting("Config", "MyMenuStartUp", "0");
    }
    // Windows left open by a test are closed first, while the database they may read is still
    // open.
    void TearDown() override {
        closeOpenWindows();
        mainDb().close();
    }
    static void add(const QString& sdate, const QString& stime, const QString& note, const QString& charge,
                    int hidden = 0) {
        mainDb().exec(
            QStringLiteral("INSERT INTO schedules (ocode, sdate, stime, `note`, hidden, cyclic, charge) "
                           "VALUES (1, ?, ?, ?, ?, 0, ?)"),
            {sdate, stime, note, hidden, charge});
    }
};

TEST_F(ScheduleStartupTest, ReminderComesOverTheMainWindowWithTodaysOpenEntries) {
    // Only the first entry belongs in the reminder: the second is hidden and the third is in the
    // charge of user "02".
    add(today, "09:00", "내 일정\r\n둘째 줄", "01");
    add(today, "10:00", "끝난 일", "01", 1);
    add(today, "11:00", "남의 일", "02");
    FrmMain m;
    m.show();
    QString shown;
    QWidget* owner = nullptr;
    // The answer is set up before CheckSched, because that call brings up the window. It stores
    // the text and the owner in locals, which are read only after wait.
    auto d = answerNextModal<FrmTodaySCED>([&](FrmTodaySCED* r) {
        shown = r->txtMemo->toPlainText();
        // A reminder without a parent gives a null owner, which fails the comparison below instead
        // of crashing here.
        owner = r->parentWidget() ? r->parentWidget()->window() : nullptr;
        EXPECT_EQ(r->windowTitle(), QStringLiteral("금일 일정 알림"));
        r->txtMemo->setFocus();
        QTest::keyClick(r->txtMemo, Qt::Key_A, Qt::ControlModifier);
        // Sizes are compared and not the texts, since selectedText holds a paragraph separator
        // (U+2029) where toPlainText has a newline. Each is one character, so the lengths agree
        // when Ctrl+A takes everything.
        EXPECT_EQ(r->txtMemo->textCursor().selectedText().size(), r->txtMemo->toPlainText().size());
        QTest::mouseClick(r->btnClose, Qt::LeftButton);
    });
    const QString text = m.CheckSched();
    d.wait();
    EXPECT_TRUE(text.contains(QStringLiteral("내 일정")));
    EXPECT_FALSE(text.contains(QStringLiteral("끝난 일")));
    EXPECT_FALSE(text.contains(QStringLiteral("남의 일")));
    // An entry is its time, its note and a rule of 87 dashes, each ending its line. The note's
    // "\r\n" comes out of the text box as a plain "\n".
    EXPECT_EQ(shown, QStringLiteral("09:00\n내 일정\n둘째 줄\n") + QString(87, QLatin1Char('-')) +
                         QLatin1Char('\n'));
    EXPECT_EQ(owner, &m);
}

TEST_F(ScheduleStartupTest, NoReminderWithoutDueEntriesOrWithTheSettingOff) {
    FrmMain m;
    m.show();
    {
        // No reminder is expected, but one that came up anyway would be closed, so that the test
        // fails on shown() and is not held up by an open window.
        auto d = answerModalIfShown<FrmTodaySCED>([](FrmTodaySCED* r) { r->close(); }, 500);
        EXPECT_EQ(m.CheckSched(), QString());
        d.wait();
        EXPECT_FALSE(d.shown());
    }
    // An entry is now due for this user, so only the setting can keep the reminder away.
    // CheckSched must then return an empty text too, not merely skip the window.
    add(today, "", "오늘 일", "01");
    saveSetting("Config", "스케줄알림", "0");
    auto d = answerModalIfShown<FrmTodaySCED>([](FrmTodaySCED* r) { r->close(); }, 500);
    EXPECT_EQ(m.CheckSched(), QString());
    d.wait();
    EXPECT_FALSE(d.shown());
}

TEST_F(ScheduleStartupTest, MenuEntryAndToolbarOpenTheOneCalendar) {
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuSchedule"));
    auto* cal = qobject_cast<FrmTool_SCED*>(m.loadedWindow(QStringLiteral("FrmTool_SCED")));
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(cal->isVisible());
    EXPECT_EQ(m.mdiArea()->subWindowList().size(), 1);
    // The toolbar must lead to the calendar that the menu opened: the pointer stays the same and
    // the count stays at one.
    m.toolbarItemClick(QStringLiteral("schedule"), 1);
    EXPECT_EQ(m.loadedWindow(QStringLiteral("FrmTool_SCED")), cal);
    EXPECT_EQ(m.mdiArea()->subWindowList().size(), 1);
}

}  // namespace
