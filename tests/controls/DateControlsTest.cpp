/*
 * Drives two date controls with key presses and mouse clicks and checks the text, focus and
 * messages that follow. One fixture template puts the control between two plain text boxes, so
 * that moving into and out of it shows in the focus. The two controls differ in what a wrong date
 * leaves behind: with empty dates not allowed the plain one replaces it by today, while the other
 * keeps it for correction. The calendar is modal, so its answer is armed before the click that
 * opens it.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTableView>
#include <QToolButton>

#include "Typing.h"
#include "common/widgets/Translations.h"
#include "controls/CalendarDialog.h"
#include "controls/DateBox.h"
#include "controls/DateControls.h"
#include "controls/DateRules.h"
#include "controls/DayUpDown.h"
#include "controls/HCText.h"
#include "support/RecordingPresenter.h"

namespace {

const QString Today = dateText(QDate::currentDate());

template <class Ctl>
struct DateForm : ::testing::Test {
    // Members are destroyed in reverse order, so the recorder outlives the form and its controls.
    RecordingPresenter msgs;
    TestForm form;
    // Initialisers run in declaration order, which adds first, date and last to the form in turn.
    // The tests rely on one Tab or Enter from first reaching the date box.
    HCText* first = form.add(new HCText);
    Ctl* date = form.add(new Ctl);
    HCText* last = form.add(new HCText);
    void SetUp() override {
        ASSERT_TRUE(form.showActive());
        first->setFocus();
    }
    void expectDateMessage() {
        ASSERT_EQ(msgs.entries.size(), 1u);
        EXPECT_EQ(msgs.entries[0].kind, "info");
        EXPECT_EQ(msgs.entries[0].title, "날짜입력 확인");
        EXPECT_EQ(msgs.entries[0].text,
                  "날짜의 입력형식이 잘못 되었거나,          \r\n존재하지 않는 날짜입니다.");
    }
    // Opens the calendar with its button and leaves it with Esc.
    void escapeCalendar() {
        // This has to come before the click, because the click does not return until the modal
        // dialog has closed.
        auto calendar =
            answerNextModal<FrmCalendar>([](FrmCalendar* m) { QTest::keyClick(m, Qt::Key_Escape); });
        QTest::mouseClick(date->cmdCaln(), Qt::LeftButton);
    }
};
using Plain = DateForm<HCDate>;
using Adv = DateForm<HCDateAdv>;

TEST_F(Plain, NewControlIsBlankAndTextRulesHold) {
    EXPECT_EQ(date->text(), "");
    EXPECT_EQ(date->meDate()->boxText(), "____-__-__");
    date->ToDay();
    EXPECT_EQ(date->text(), Today);
    // 30 February does not exist, so the text becomes empty and does not keep the previous date.
    // The slashed date below is accepted and rewritten with hyphens and two-digit months.
    date->setText("2024-02-30");
    EXPECT_EQ(date->text(), "");
    date->setText("2024/2/29");
    EXPECT_EQ(date->text(), "2024-02-29");
}

TEST_F(Plain, EnteringABlankBoxFillsTodayUnlessEmptyIsAllowed) {
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), date->meDate());
    EXPECT_EQ(date->text(), Today);
    date->setText("");
    // Set before the box is left with Up and entered again with Enter: the second entry must find
    // empty dates allowed and leave the box blank.
    date->setAllowEmpty(true);
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_EQ(date->text(), "");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), last->txtBox());
    EXPECT_TRUE(msgs.entries.empty());
}

TEST_F(Plain, TypedDigitsOverwriteBetweenTheFixedHyphens) {
    date->setText("2024-01-05");
    press(Qt::Key_Tab);
    date->meDate()->setCursorPosition(0);
    typeText("2023");
    EXPECT_EQ(date->meDate()->boxText(), "2023-01-05");
    date->setText("");
    date->setAllowEmpty(true);
    date->meDate()->setCursorPosition(0);
    // Eight digits fill the ten places because typing skips the hyphens at positions 4 and 7.
    typeText("20240305");
    EXPECT_EQ(date->text(), "2024-03-05");
}

TEST_F(Plain, WrongDateIsToldAndTodayReplacesIt) {
    date->setAllowEmpty(true);
    press(Qt::Key_Tab);
    date->meDate()->setCursorPosition(0);
    typeText("202413");
    press(Qt::Key_Tab);
    expectDateMessage();
    EXPECT_EQ(focused(), date->meDate());
    // While empty dates are allowed, the wrong date only holds the focus. Once they are not,
    // leaving the box also puts today in its place.
    date->setAllowEmpty(false);
    msgs.clear();
    typeText("99");  // 2024-13-99 is still wrong
    press(Qt::Key_Return);
    expectDateMessage();
    EXPECT_EQ(date->text(), Today);
}

TEST_F(Adv, WrongDateStaysForCorrectionAndTheFocusHolds) {
    date->setAllowEmpty(true);
    press(Qt::Key_Tab);
    date->meDate()->setCursorPosition(0);
    typeText("202413");
    press(Qt::Key_Tab);
    expectDateMessage();
    EXPECT_EQ(focused(), date->meDate());
    EXPECT_EQ(date->text(), "2024-13-__");
    // Position 5 is the first month digit, after 2024 and its hyphen, so 1231 overwrites 13-__
    // with 12-31.
    date->meDate()->setCursorPosition(5);
    typeText("1231");
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), last->txtBox());
    EXPECT_EQ(date->text(), "2024-12-31");
}

TEST_F(Adv, ClickingAwayFromAWrongDateBringsTheFocusBack) {
    date->setAllowEmpty(true);
    press(Qt::Key_Tab);
    date->meDate()->setCursorPosition(0);
    typeText("2023022");
    last->setFocus(Qt::MouseFocusReason);
    settle();
    expectDateMessage();
    EXPECT_EQ(focused(), date->meDate());
    EXPECT_EQ(date->text(), "2023-02-2_");
}

TEST_F(Adv, HostClearingEnterKeepsTheFocus) {
    // The handler gets the key by reference, and setting it to 0 swallows Enter. Down still leaves
    // the box afterwards, so only the cleared key is held back.
    QObject::connect(date, &HCDateAdv::keyPress, [](int& k) {
        if (k == 13) k = 0;
    });
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), date->meDate());
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), last->txtBox());
}

TEST_F(Adv, DayStepCrossesMonthsAndFillsABlankBox) {
    int changes = 0;
    QObject::connect(date, &HCDateAdv::change, [&] { ++changes; });
    QTest::mouseClick(date->udMvDay()->upButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), Today);
    date->setText("2024-03-01");
    QTest::mouseClick(date->udMvDay()->downButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), "2024-02-29");
    date->setText("2024-12-31");
    QTest::mouseClick(date->udMvDay()->upButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), "2025-01-01");
    // Five new texts have been set so far: the step from blank, two setText calls and two steps
    // over a month or year end.
    EXPECT_EQ(changes, 5);
    date->setText("");
    date->setAllowEmpty(true);
    press(Qt::Key_Tab);
    date->meDate()->setCursorPosition(0);
    typeText("2024");
    // The box now holds a year without month and day. No day can be counted from that, so the step
    // must leave the text as it is.
    const QString partly = date->meDate()->boxText();
    QTest::mouseClick(date->udMvDay()->upButton(), Qt::LeftButton);
    EXPECT_EQ(date->meDate()->boxText(), partly);
}

TEST_F(Adv, CalendarPickRaisesDateClickOnlyForAnotherDate) {
    date->setText("2024-02-29");
    int clicks = 0;
    QObject::connect(date, &HCDateAdv::dateClick, [&] { ++clicks; });
    {
        auto calendar = answerNextModal<FrmCalendar>([](FrmCalendar* cal) {
            EXPECT_EQ(cal->monthView()->selectedDate(), QDate(2024, 2, 29));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(date->cmdCaln(), Qt::LeftButton);
    }
    EXPECT_EQ(date->text(), "2024-02-29");
    EXPECT_EQ(clicks, 0);
    {
        // Right moves from 29 February to 1 March, as 2024 is a leap year. The picked date now
        // differs from the box, and the signal comes.
        auto calendar = answerNextModal<FrmCalendar>([](FrmCalendar*) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(date->cmdCaln(), Qt::LeftButton);
    }
    EXPECT_EQ(date->text(), "2024-03-01");
    EXPECT_EQ(clicks, 1);
    // The form is asked for its own focus widget, which also holds while the window is not active
    // again after the dialog.
    EXPECT_EQ(form.focusWidget(), date->meDate());
}

// On a machine of another language the date button's calendar names its month and days in
// Korean, as the program sets its locale at its start.
TEST_F(Adv, TheCalendarIsKoreanWhateverTheMachinesLocale) {
    // English is set first so that the Korean names can only come from the next call, even on a
    // Korean machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    useKoreanLocale();
    date->setText("2026-12-29");
    QString month;
    QStringList days;
    {
        auto calendar = answerNextModal<FrmCalendar>([&](FrmCalendar* cal) {
            if (auto* b = cal->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")))
                month = b->text();
            // Both widgets are found by Qt's internal object names, and row 0 of the model holds
            // the weekday names. If a lookup fails, the checks below fail on empty values.
            if (auto* view = cal->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
                for (int c = 0; c < view->model()->columnCount(); ++c)
                    days << view->model()->index(0, c).data().toString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QTest::mouseClick(date->cmdCaln(), Qt::LeftButton);
    }
    EXPECT_EQ(month, QStringLiteral("12월"));
    for (const char* day : {"월", "화", "수", "목", "금", "토", "일"})
        EXPECT_TRUE(days.contains(QString::fromUtf8(day))) << day << " in " << days.join(' ').toStdString();
}

TEST_F(Plain, CalendarLeftWithEscOnABlankBoxReturnsNothing) {
    // This has to precede the click: the focus entering a blank box would otherwise fill in today.
    date->setAllowEmpty(true);
    int clicks = 0;
    QObject::connect(date, &HCDate::dateClick, [&] { ++clicks; });
    escapeCalendar();
    EXPECT_EQ(date->text(), "");
    EXPECT_EQ(clicks, 1);  // the empty answer differs from the blank mask
    // Without empty dates the focus coming back fills in today.
    date->setAllowEmpty(false);
    escapeCalendar();
    EXPECT_EQ(date->text(), Today);
}

TEST_F(Adv, FocusColourAndDisabling) {
    date->setFocusEffect(true);
    date->setBackColor(15856113);
    press(Qt::Key_Tab);
    EXPECT_EQ(date->meDate()->palette().color(QPalette::Base), QColor(255, 224, 192));
    press(Qt::Key_Tab);
    EXPECT_EQ(date->meDate()->palette().color(QPalette::Base), QColor(Qt::white));
    date->setEnabled(false);
    EXPECT_FALSE(date->meDate()->isEnabled());
    EXPECT_FALSE(date->cmdCaln()->isEnabled());
    EXPECT_FALSE(date->udMvDay()->isEnabled());
}

TEST(Calendar, IgnoresTextsThatAreNotDates) {
    FrmCalendar c;
    c.setText("____-__-__");
    EXPECT_EQ(c.text(), "");
    EXPECT_EQ(c.monthView()->selectedDate(), QDate::currentDate());
    c.setText("2024-02-29");
    EXPECT_EQ(c.text(), "2024-02-29");
    EXPECT_EQ(c.windowTitle(), "날짜 선택");
}

}  // namespace
