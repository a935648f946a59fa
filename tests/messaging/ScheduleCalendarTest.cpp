// The month calendar used as a person uses it, on a real database.
#include "ScheduleWindowFixture.h"
#include "services/SchedulePrivacy.h"

namespace {

// Takes the list by value, so the caller's list keeps its order. Sorting both sides of a
// comparison leaves the order of the entries out of the check.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

// The share type decides whose entries are drawn: 0 shows the notices to everybody, 1 the office's
// entries and 2 those of one user. The user box is therefore enabled for type 2 alone among the
// three. Each change of the box is followed by settle() before the calendar is read.
TEST_F(ScheduleWindowTest, EachShareTypeShowsItsOwnEntries) {
    seed();
    open(2024, 3, 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("스케줄"));
    EXPECT_FALSE(w->fbUser->isEnabled());
    EXPECT_EQ(allLines(), QStringList{QStringLiteral("-전체공지")});
    w->cmbShareType->setCurrentIndex(1);
    settle();
    // The chosen index is stored as text as soon as the box changes.
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("스케줄_구분")), QStringLiteral("1"));
    // the office's own, the monthly one on the 20th and the yearly one on 25 March; closed hidden
    EXPECT_EQ(sorted(allLines()), sorted({QStringLiteral("-09:30 본사회의"), QStringLiteral("-매월 정산"),
                                          QStringLiteral("-창립기념"), QStringLiteral("-2월 말 일")}));
    EXPECT_EQ(entries(2024, 3, 20), QStringLiteral("-매월 정산\r\n"));
    EXPECT_EQ(entries(2024, 2, 28), QStringLiteral("-2월 말 일\r\n"));  // a grey day of February
    // A day with entries gets a pale yellow entry cell. cellOf gives the cell index, and column
    // and entryRow turn that index into the sheet's coordinates.
    EXPECT_EQ(grid().backColor(MonthGrid::column(w->monthShown().cellOf({2024, 3, 20})),
                               MonthGrid::entryRow(w->monthShown().cellOf({2024, 3, 20}))),
              QColor(255, 255, 192));
    w->cmbShareType->setCurrentIndex(2);
    settle();
    EXPECT_TRUE(w->fbUser->isEnabled());
    EXPECT_TRUE(w->chkNotOpen->isVisible());
    EXPECT_EQ(allLines(), QStringList{QStringLiteral("-내 약속")});
    EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
}

// Moves from a closed user to an opened one and back to the user's own entries. The privacy flag
// is read when a user is chosen, so user 02 is chosen a second time after the flag changes. Seeing
// another user's entries gives no right to change them: both Enter and Delete are refused, and the
// row is still there afterwards.
TEST_F(ScheduleWindowTest, AnotherUsersEntriesShowOnlyWhileThatUserOpenedThem) {
    seed();
    open(2024, 3, 2);
    EXPECT_TRUE(w->chkNotOpen->isChecked());  // closed unless opened
    chooseUser(QStringLiteral("02"));
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("해당 유저(이지점)의 스케줄은 비공개로 설정되어 있기 때문에 볼수 없습니다."));
    EXPECT_TRUE(allLines().isEmpty());

    ASSERT_TRUE(setScheduleClosed(QStringLiteral("02"), false));
    chooseUser(QStringLiteral("02"));
    EXPECT_EQ(allLines(), QStringList{QStringLiteral("-남의 약속")});
    // another user's days are neither entered nor deleted
    clickDay({2024, 3, 7});
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(rec.lastText(), QStringLiteral("다른사람의 스케줄은 입력할 수 없습니다."));
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(rec.lastText(), QStringLiteral("다른사람의 스케줄은 삭제할 수 없습니다."));
    EXPECT_EQ(count(QStringLiteral("charge = '02'")), 1);

    // the own flag: "비공개" cleared opens the user's entries to the others
    chooseUser(QStringLiteral("01"));
    click(w->chkNotOpen);
    EXPECT_FALSE(w->chkNotOpen->isChecked());
    EXPECT_FALSE(scheduleClosedFor(QStringLiteral("01")));
    click(w->chkNotOpen);
    EXPECT_TRUE(scheduleClosedFor(QStringLiteral("01")));
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("사용자 본인(김영업)의 스케줄이 [비공개]로 설정되었습니다.\r\n\r\n"
                             "이제부터 다른사람은 본인의 스케줄을 볼수 없습니다."));
    // Closing the own schedule must leave the other user's flag as it was set above.
    EXPECT_TRUE(scheduleClosedFor(QStringLiteral("02")) == false);
}

// Tests the two filters one after the other on the same month. The closed entry of 8 March appears
// once the hide box is cleared. In the category box item 0 is the caption, item 1 the blank
// category, and the named categories come after them.
TEST_F(ScheduleWindowTest, ClosedAndCategoryFilters) {
    seed();
    add("2024-03-12", "분류없음", 1, "");
    open(2024, 3);
    EXPECT_TRUE(w->chkhide->isChecked());
    EXPECT_TRUE(entries(2024, 3, 8).isEmpty());
    click(w->chkhide);
    EXPECT_EQ(entries(2024, 3, 8), QStringLiteral("-끝난 일\r\n"));
    ASSERT_EQ(w->cmbGubun->itemText(0), QStringLiteral("[일정구분]"));
    w->cmbGubun->setCurrentIndex(w->cmbGubun->findText(QStringLiteral("회의")));
    settle();
    EXPECT_EQ(allLines(), QStringList{QStringLiteral("-09:30 본사회의")});
    w->cmbGubun->setCurrentIndex(1);  // the blank item: entries without a category
    settle();
    EXPECT_FALSE(allLines().contains(QStringLiteral("-09:30 본사회의")));
    EXPECT_TRUE(allLines().contains(QStringLiteral("-분류없음")));
}

// Each week takes two sheet rows, an odd one for the numbers and an even one for the entries, so
// rows 11 and 12 are the sixth week. They are hidden when five weeks are enough, and the entry
// rows are then 60.5 high instead of 48.5.
TEST_F(ScheduleWindowTest, MonthsOfFiveAndSixWeeksAndTheButtons) {
    open(2026, 2);  // 1 February 2026 is a Sunday; 28 days
    EXPECT_TRUE(grid().rowHiddenFlag(11));
    EXPECT_TRUE(grid().rowHiddenFlag(12));
    EXPECT_DOUBLE_EQ(grid().rowHeight(2), 60.5);
    EXPECT_EQ(grid().getText(1, 9), QStringLiteral("1"));  // 1 March in the fifth week
    EXPECT_EQ(grid().foreColor(1, 9), QColor(128, 128, 128));
    EXPECT_EQ(grid().foreColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(grid().foreColor(7, 1), QColor(0, 0, 255));
    click(w->btnMoveMonth[1]);  // March 2026 starts on a Sunday too, 31 days: five weeks
    EXPECT_EQ(w->cmbMonth->currentText(), QStringLiteral("03"));
    click(w->btnMoveMonth[1]);  // May 2026? no: April, 30 days from a Wednesday
    // 1 May is in column 6, after five grey April days. 5 + 31 = 36 cells do not fit into the 35
    // of five weeks, so the sixth week is shown again.
    click(w->btnMoveMonth[1]);  // May 2026: 31 days from a Friday, six weeks
    EXPECT_EQ(w->cmbMonth->currentText(), QStringLiteral("05"));
    EXPECT_FALSE(grid().rowHiddenFlag(11));
    EXPECT_DOUBLE_EQ(grid().rowHeight(2), 48.5);
    EXPECT_DOUBLE_EQ(grid().rowHeight(12), 48.5);
    EXPECT_EQ(grid().getText(6, 1), QStringLiteral("1"));
    EXPECT_EQ(grid().getText(5, 1), QStringLiteral("30"));  // 30 April, grey
    EXPECT_EQ(grid().foreColor(5, 1), QColor(128, 128, 128));
    // Five steps back from May 2026 pass January and end in December 2025. The year text and the
    // up-down value must both follow the change of year.
    for (int i = 0; i < 5; ++i) click(w->btnMoveMonth[0]);
    EXPECT_EQ(w->txtYear->text(), QStringLiteral("2025"));
    EXPECT_EQ(w->cmbMonth->currentText(), QStringLiteral("12"));
    EXPECT_EQ(w->udYear->value(), 2025);

    click(w->btnToday);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(w->txtYear->text().toInt(), today.year());
    EXPECT_EQ(w->activeDay(), today);
    // An even row is an entry row, so the button puts the cursor where a day can be edited and not
    // on its number.
    EXPECT_EQ(grid().activeRow() % 2, 0);
    EXPECT_EQ(number(today), QString::number(today.day()) + QStringLiteral("   [오늘]"));
    const int n = w->monthShown().cellOf(today);
    EXPECT_EQ(grid().backColor(MonthGrid::column(n), MonthGrid::numberRow(n)), QColor(255, 210, 76));

    // the year box: padded on leaving; the up-down draws
    w->txtYear->txtBox()->setFocus();
    w->txtYear->txtBox()->selectAll();
    // The box pads with zeros and does not complete the century: "24" becomes "0024", not "2024".
    typeText(QStringLiteral("24"));
    w->cmbMonth->setFocus();
    settle();
    EXPECT_EQ(w->txtYear->text(), QStringLiteral("0024"));
    w->udYear->setValue(2024);
    EXPECT_EQ(w->monthShown().year, 2024);
}

// The cursor has to skip the number rows, because an arrow key that moved one sheet row would stop
// on them. With five grey days in front, 13 March is cell 17, in the third week, and its entry row
// is 2 * 2 + 2 = 6. Down and Up then move by two rows.
TEST_F(ScheduleWindowTest, ArrowKeysKeepToEntryRows) {
    open(2024, 3);  // 1 March 2024 is a Friday: six weeks
    clickDay({2024, 3, 13});
    ASSERT_EQ(grid().activeRow(), 6);
    QTest::keyClick(&grid(), Qt::Key_Down);  // past the number row below to the next week
    EXPECT_EQ(grid().activeRow(), 8);
    EXPECT_EQ(w->activeDay(), QDate(2024, 3, 20));
    QTest::keyClick(&grid(), Qt::Key_Up);  // the Up arrow goes to the week above
    EXPECT_EQ(grid().activeRow(), 6);
    QTest::keyClick(&grid(), Qt::Key_Up);
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_EQ(grid().activeRow(), 2);
    QTest::keyClick(&grid(), Qt::Key_Up);  // from the first week nothing moves
    EXPECT_EQ(grid().activeRow(), 2);
    QTest::keyClick(&grid(), Qt::Key_Right);
    EXPECT_EQ(grid().activeCol(), 5);
    EXPECT_EQ(grid().activeRow(), 2);
}

// Opens the editor by Enter, Space, a double click and the list button. The first three lead to a
// new entry, with the note box enabled and the sequence number 0; the list button does not. The
// caption shows the day and its weekday, which proves that the right day was passed on.
TEST_F(ScheduleWindowTest, KeysAndClicksOpenTheDayEditor) {
    seed();
    open(2024, 3);
    QString caption;
    bool ready = false;
    auto take = [&](FrmTool_SCED_sub* e) {
        caption = e->windowTitle();
        ready = e->txtMemo->isEnabled() && e->currentSeq() == 0;
        click(e->btnClose);
    };
    clickDay({2024, 3, 6});
    {
        // The answer is set up before the key press, because the press does not return while the
        // modal editor is open. Each answer lives in a block of its own and is gone before the
        // next one is made.
        auto d = answerNextModal<FrmTool_SCED_sub>(take);
        QTest::keyClick(&grid(), Qt::Key_Return);
    }
    EXPECT_EQ(caption, QStringLiteral("스케줄 추가 및 수정 ( 2024-03-06 수 )"));
    EXPECT_TRUE(ready);
    {
        auto d = answerNextModal<FrmTool_SCED_sub>(take);
        QTest::keyClick(&grid(), Qt::Key_Space);
    }
    EXPECT_TRUE(ready);
    {
        auto d = answerNextModal<FrmTool_SCED_sub>(take);
        doubleClickDay({2024, 3, 29});
    }
    EXPECT_EQ(caption, QStringLiteral("스케줄 추가 및 수정 ( 2024-03-29 금 )"));
    clickDay({2024, 3, 6});
    {
        auto d = answerNextModal<FrmTool_SCED_sub>(take);
        click(w->btnList);
    }
    EXPECT_FALSE(ready);  // the list without a new entry
}

// Deleting a day goes by the date stored in the row, not by the days on which an entry is drawn.
// It also keeps to the shown scope, here the entries of one office. The steps cover an empty day,
// a day with nothing but a repeating entry, a refusal and a real delete.
TEST_F(ScheduleWindowTest, DayDeleteAsksAndDeletesOnlyThatDaysEntriesOfTheScope) {
    seed();
    add("2024-03-06", "닫힌 회의", 1, "", 0, 1);
    add("2024-03-06", "내 개인 일", 1, "01");
    open(2024, 3);
    clickDay({2024, 3, 4});
    QTest::keyClick(&grid(), Qt::Key_Delete);
    // Stops the test here when nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.back().text, QStringLiteral("2024년 03월 04일에 등록된 스케줄이 없습니다."));
    EXPECT_EQ(rec.entries.back().title, QStringLiteral("삭제"));
    EXPECT_EQ(rec.entries.back().kind, QStringLiteral("info"));

    clickDay({2024, 3, 20});  // a monthly entry dated on another day
    // The answer has to be given before the key press that asks the question. It serves one
    // question: the next Delete is answered No again.
    rec.answer(MsgYes);
    QTest::keyClick(&grid(), Qt::Key_F4);
    // The question is the last message but one, because the notice that nothing was deleted
    // follows it.
    EXPECT_EQ(rec.entries[rec.entries.size() - 2].text,
              QStringLiteral("2024년 03월 20일의 전체 스케줄을 삭제하시겠습니까?"));
    EXPECT_EQ(rec.entries[rec.entries.size() - 2].defaultAnswer, MsgNo);
    EXPECT_EQ(rec.lastText(), scheduleNotDeletedText());
    EXPECT_EQ(count(QStringLiteral("cyclic = 1")), 1);

    clickDay({2024, 3, 6});
    QTest::keyClick(&grid(), Qt::Key_Delete);  // answered No
    // Two seeded rows and the two added above make four. The delete takes the open and the closed
    // row of this office and leaves two.
    EXPECT_EQ(count(QStringLiteral("sdate = '2024-03-06'")), 4);
    rec.answer(MsgYes);
    click(w->btnRecDel);
    // the office's rows of the day go, the closed one too; another office's and personal stay
    EXPECT_EQ(count(QStringLiteral("sdate = '2024-03-06'")), 2);
    EXPECT_EQ(count(QStringLiteral("sdate = '2024-03-06' AND ocode = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("sdate = '2024-03-06' AND charge = '01'")), 1);
    EXPECT_TRUE(entries(2024, 3, 6).isEmpty());
    EXPECT_EQ(grid().backColor(MonthGrid::column(w->monthShown().cellOf({2024, 3, 6})),
                               MonthGrid::entryRow(w->monthShown().cellOf({2024, 3, 6}))),
              QColor(Qt::white));
    // The delete was started by a button, so the focus must come back to the calendar for the keys
    // to go on working.
    EXPECT_TRUE(grid().hasFocus());
}

// Each click writes the setting at once as "1" or "0", with no save step and without closing the
// window.
TEST_F(ScheduleWindowTest, StartupSettingIsWrittenByItsBox) {
    open(2024, 3);
    EXPECT_TRUE(w->chkShowmsg->isChecked());
    click(w->chkShowmsg);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림")), QStringLiteral("0"));
    click(w->chkShowmsg);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림")), QStringLiteral("1"));
}

}  // namespace
