// The day editor opened from the calendar, used as a person uses it.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ScheduleWindowFixture.h"
#include "controls/HCText.h"

namespace {

// Adds to the calendar tests the steps needed to work inside the modal editor. The editor pointer
// is good for use inside the work function alone, so values needed later, such as a sequence
// number, are copied out through captured variables.
struct ScheduleEditorTest : ScheduleWindowTest {
    // Opens the editor for the day from the calendar (a double click), runs work in it and closes it.
    void edit(const QDate& day, const std::function<void(FrmTool_SCED_sub*)>& work) {
        // Registered before the double click, which blocks while the editor is open. A failed
        // ASSERT inside work returns from work and not from this lambda, so the close button is
        // still clicked and the modal window does not hold up the run.
        auto d = answerNextModal<FrmTool_SCED_sub>([&](FrmTool_SCED_sub* e) {
            work(e);
            click(e->btnClose);
        });
        doubleClickDay(day);
        d.wait();
    }
    // Replaces the whole note: the selected old text is overwritten by the first key. A line break
    // is sent as the Return key, as a person would enter it.
    static void typeNote(FrmTool_SCED_sub* e, const QString& text) {
        e->txtMemo->setFocus();
        e->txtMemo->selectAll();
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(e->txtMemo, Qt::Key_Return);
            else
                typeText(QString(c));
        }
    }
    static QStringList column(FrmTool_SCED_sub* e, int col) {
        QStringList l;
        // Rows count from 1 and the last one is maxRows() itself.
        for (int r = 1; r <= e->spList->maxRows(); ++r) l << e->spList->getText(col, r);
        return l;
    }
};

// Follows one entry through its life: saved as new, chosen and updated, checked in the table, seen
// in the calendar, then deleted. The sequence number read from the list after the first save ties
// the steps together. The calendar is read after each closing, because the changes have to show
// there without a manual redraw.
TEST_F(ScheduleEditorTest, NewSaveUpdateAndDeleteRedrawTheCalendar) {
    seed();
    open(2024, 3);
    const QDate day(2024, 3, 6);
    qint64 seq = 0;
    edit(day, [&](FrmTool_SCED_sub* e) {
        // the day's list, then a new entry with the first entry's category, time and repeat kind
        EXPECT_EQ(column(e, FrmTool_SCED_sub::ColNote), QStringList{QStringLiteral("본사회의")});
        EXPECT_EQ(e->cmbGubun->currentText(), QStringLiteral("회의"));
        EXPECT_TRUE(e->chkDate->isChecked());
        EXPECT_EQ(e->TxtTime[0]->text(), QStringLiteral("09"));
        EXPECT_TRUE(e->txtMemo->toPlainText().isEmpty());
        EXPECT_FALSE(e->btnNew->isEnabled());
        EXPECT_TRUE(e->cmbGubun->hasFocus() || QTest::qWaitFor([&] { return e->cmbGubun->hasFocus(); }));
        typeNote(e, QStringLiteral("사장님's 방문\n2층 회의실"));
        click(e->btnSave);
        EXPECT_EQ(rec.lastText(), QStringLiteral("자료가 저장되었습니다."));
        ASSERT_EQ(e->spList->maxRows(), 2);
        seq = e->spList->getText(FrmTool_SCED_sub::ColSeq, 2).toLongLong();
        EXPECT_GT(seq, 0);
        // Sequence number 0 stands for an entry not yet saved. If the editor had stayed on the
        // saved row, the next save would overwrite it.
        EXPECT_EQ(e->currentSeq(), 0);  // a new entry is ready again
        // choosing the row loads it; a save then updates it
        QTest::keyClick(e->spList, Qt::Key_Up);
        QTest::keyClick(e->spList, Qt::Key_Down);
        EXPECT_EQ(e->currentSeq(), seq);
        EXPECT_EQ(e->txtMemo->toPlainText(), QStringLiteral("사장님's 방문\n2층 회의실"));
        click(e->optCycle[1]);
        click(e->btnSave);
        // Still two rows: the save changed the loaded entry and did not add a third.
        EXPECT_EQ(e->spList->maxRows(), 2);
        EXPECT_EQ(e->spList->getText(FrmTool_SCED_sub::ColCycle, 2), QStringLiteral("매월"));
        EXPECT_TRUE(e->btnNew->hasFocus());
    });
    // Nine seeded rows and the new one.
    EXPECT_EQ(count(), 10);
    const Recordset rs = mainDb().query(
        QStringLiteral(
            "SELECT `note`, stime, cyclic, ocode, charge, gubun, hidden FROM schedules WHERE seq = ?"),
        {seq});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0, 0), QStringLiteral("사장님's 방문\n2층 회의실"));
    // No time was typed. It was taken over from the day's first entry, as was the category checked
    // below. The office number with an empty user marks the row as an office entry.
    EXPECT_EQ(rs.text(0, 1), QStringLiteral("09:30"));
    EXPECT_EQ(rs.toInt(0, 2), 1);
    EXPECT_EQ(rs.toInt(0, 3), 1);
    EXPECT_EQ(rs.text(0, 4), QString());
    EXPECT_EQ(rs.text(0, 5), QStringLiteral("회의"));
    // redrawn: the monthly entry now on every 6th, cut at its line break
    EXPECT_TRUE(entries(day).contains(QStringLiteral("+09:30 사장님's 방문\r\n")));
    showMonth(2024, 4);
    EXPECT_TRUE(entries(2024, 4, 6).contains(QStringLiteral("+09:30 사장님's 방문")));
    showMonth(2024, 3);

    // Opens the day again, so the entry is now loaded from the table. The delete key and the
    // delete button ask the same question: No keeps both rows, and Yes removes the chosen one and
    // loads the entry that is left.
    edit(day, [&](FrmTool_SCED_sub* e) {
        QTest::keyClick(e->spList, Qt::Key_Down);  // the new entry (listed after the one-off)
        ASSERT_EQ(e->currentSeq(), seq);
        rec.answer(MsgNo);
        QTest::keyClick(e->spList, Qt::Key_F4);
        EXPECT_EQ(rec.lastText(), QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"));
        EXPECT_EQ(e->spList->maxRows(), 2);
        rec.answer(MsgYes);
        click(e->btnRecDel);
        EXPECT_EQ(rec.lastText(), QStringLiteral("자료를 삭제하였습니다."));
        EXPECT_EQ(e->spList->maxRows(), 1);
        EXPECT_EQ(e->txtMemo->toPlainText(), QStringLiteral("본사회의"));
    });
    EXPECT_EQ(count(QStringLiteral("seq = ") + QString::number(seq)), 0);
    EXPECT_EQ(entries(day), QStringLiteral("-09:30 본사회의\r\n"));
}

// The closed ticks are stored without the save button. Filling the list sets ticks as well, and
// that must not count as a change by the user. The test swaps the flags of two entries, so the
// calendar, which hides closed ones, has to show the other entry afterwards.
TEST_F(ScheduleEditorTest, ClosedFlagCountsOnlyTheUsersTicks) {
    const qint64 open_ = add("2024-03-08", "열린 일", 1, "");
    const qint64 closed = add("2024-03-08", "끝난 일", 1, "", 0, 1);
    open(2024, 3);
    EXPECT_EQ(entries(2024, 3, 8), QStringLiteral("-열린 일\r\n"));
    clickDay({2024, 3, 8});
    // Opened with the list button and not with a double click, so edit() cannot be used and the
    // closing is done here.
    auto d = answerNextModal<FrmTool_SCED_sub>([&](FrmTool_SCED_sub* e) {
        EXPECT_EQ(column(e, FrmTool_SCED_sub::ColClosed), (QStringList{QString(), QStringLiteral("1")}));
        EXPECT_FALSE(e->ScheduleChanged());  // filling the list is no change
        e->spList->setActiveCell(1, 1);
        QTest::keyClick(e->spList, Qt::Key_Space);  // ticks the first
        e->spList->setActiveCell(1, 2);
        QTest::keyClick(e->spList, Qt::Key_Space);  // clears the second
        EXPECT_TRUE(e->ScheduleChanged());
        click(e->btnClose);
    });
    click(w->btnList);
    d.wait();
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT hidden FROM schedules WHERE seq = ?"), {open_}).toInt(),
              1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT hidden FROM schedules WHERE seq = ?"), {closed}).toInt(),
              0);
    EXPECT_EQ(entries(2024, 3, 8), QStringLiteral("-끝난 일\r\n"));  // redrawn
}

// Box 0 holds the hours and box 1 the minutes, and both stay disabled until the time is switched
// on. The test covers three ways for a value to get in: typing, the step buttons and setting the
// text directly.
TEST_F(ScheduleEditorTest, TimeBoxesRefuseHoursAndMinutesOutOfRangeAndWrap) {
    open(2024, 3);
    edit({2024, 3, 11}, [&](FrmTool_SCED_sub* e) {
        EXPECT_FALSE(e->TxtTime[0]->isEnabled());
        click(e->chkDate);
        EXPECT_TRUE(e->TxtTime[0]->isEnabled() && e->UpDown1Up[1]->isEnabled());
        // "left" is the text after the focus has moved on. Short input is padded, "7" to "07" and
        // nothing to "00", while a refused value such as "24" stays as typed so that it can be
        // corrected.
        const struct {
            int box;
            const char* typed;
            const char* left;
            bool refused;
        } cases[] = {{0, "7", "07", false}, {0, "", "00", false},   {0, "24", "24", true},
                     {0, "99", "99", true}, {1, "59", "59", false}, {1, "60", "60", true},
                     {1, "5", "05", false}};
        for (const auto& c : cases) {
            // Cleared for each case, or a refusal in one case would be seen by the next one that
            // expects no message.
            rec.clear();
            HCText* box = e->TxtTime[c.box];
            box->txtBox()->setFocus();
            box->txtBox()->selectAll();
            QTest::keyClick(box->txtBox(), Qt::Key_Backspace);
            QTest::keyClicks(box->txtBox(), QLatin1String(c.typed));
            e->txtMemo->setFocus();
            EXPECT_EQ(box->text(), QLatin1String(c.left)) << c.typed;
            if (c.refused) {
                EXPECT_EQ(rec.lastText(), QStringLiteral("시간은 00~23, 분은 00~59 사이로 입력하세요."))
                    << c.typed;
                // The focus comes back through the event loop and not during the call, so the
                // check has to wait for it.
                EXPECT_TRUE(QTest::qWaitFor([&] { return box->txtBox()->hasFocus(); })) << c.typed;
                // Puts a valid value in, because leaving the box with the refused one would bring
                // up the message again in the next case.
                box->setText(QStringLiteral("00"));
            } else {
                EXPECT_TRUE(rec.entries.empty()) << c.typed;
            }
        }
        // The steps wrap inside the range of their own box: an hour goes from 23 to 00, a minute
        // from 59 to 00. The two digits are kept, as in 08 to 09.
        const struct {
            int box;
            const char* from;
            bool up;
            const char* to;
        } steps[] = {{0, "23", true, "00"}, {0, "00", false, "23"}, {0, "08", true, "09"},
                     {1, "59", true, "00"}, {1, "00", false, "59"}, {1, "30", false, "29"}};
        for (const auto& s : steps) {
            e->TxtTime[s.box]->setText(QLatin1String(s.from));
            click(s.up ? e->UpDown1Up[s.box] : e->UpDown1Down[s.box]);
            EXPECT_EQ(e->TxtTime[s.box]->text(), QLatin1String(s.to)) << s.from;
        }
        // a time out of range never reaches the table
        e->TxtTime[0]->setText(QStringLiteral("99"));
        typeNote(e, QStringLiteral("시간 오류"));
        click(e->btnSave);
        EXPECT_EQ(rec.lastText(), QStringLiteral("시간은 00~23, 분은 00~59 사이로 입력하세요."));
    });
    EXPECT_EQ(count(), 0);
}

// Also covers the keys of the category box: Right and Enter go on to the note, Left goes to the
// print button. The focus is put back on the box before each key, since the key before it moved
// the focus away.
TEST_F(ScheduleEditorTest, CategoryTypedForTheFirstTimeIsOfferedAtTheNextOpening) {
    seed();
    open(2024, 3);
    edit({2024, 3, 14}, [&](FrmTool_SCED_sub* e) {
        EXPECT_EQ(e->cmbGubun->count(), 2);  // blank and "회의"
        e->cmbGubun->setFocus();
        QTest::keyClick(e->cmbGubun->lineEdit(), Qt::Key_Right);
        EXPECT_TRUE(e->txtMemo->hasFocus());
        e->cmbGubun->setFocus();
        QTest::keyClick(e->cmbGubun->lineEdit(), Qt::Key_Left);
        EXPECT_TRUE(e->btnPrint->hasFocus());
        e->cmbGubun->setFocus();
        QTest::keyClick(e->cmbGubun->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(e->txtMemo->hasFocus());
        e->cmbGubun->setFocus();
        e->cmbGubun->lineEdit()->selectAll();
        typeText(QStringLiteral("납품"));
        typeNote(e, QStringLiteral("첫 납품"));
        click(e->btnSave);
        // Saving does not add the new category to the open editor's list; it stays there just as
        // the typed text. The second opening finds it in both the entry box and the filter box.
        EXPECT_EQ(e->cmbGubun->findText(QStringLiteral("납품")), -1);
        EXPECT_EQ(e->cmbGubun->currentText(), QStringLiteral("납품"));  // kept for the next entry
    });
    EXPECT_EQ(count(QStringLiteral("gubun = '납품'")), 1);
    edit({2024, 3, 14}, [&](FrmTool_SCED_sub* e) {
        EXPECT_NE(e->cmbGubun->findText(QStringLiteral("납품")), -1);
        EXPECT_NE(e->cmbGuFilter->findText(QStringLiteral("납품")), -1);
    });
}

// The day already shows a monthly entry, but the editor starts on a new one whose note is empty,
// so the save is refused and the focus goes to the note. A new date in the picker fills the list
// again at once, with the same repeat rules: the yearly entry on 25 March, the monthly one on 20
// April.
TEST_F(ScheduleEditorTest, EmptyNoteIsRefusedAndTheListFollowsThePicker) {
    seed();
    open(2024, 3);
    edit({2024, 3, 20}, [&](FrmTool_SCED_sub* e) {
        EXPECT_EQ(column(e, FrmTool_SCED_sub::ColNote), QStringList{QStringLiteral("매월 정산")});
        click(e->btnSave);
        EXPECT_EQ(rec.lastText(), QStringLiteral("내용이 입력되지 않았습니다."));
        EXPECT_TRUE(e->txtMemo->hasFocus());
        e->DTPicker1->setDate(QDate(2024, 3, 25));
        EXPECT_EQ(column(e, FrmTool_SCED_sub::ColNote), QStringList{QStringLiteral("창립기념")});
        EXPECT_EQ(column(e, FrmTool_SCED_sub::ColCycle), QStringList{QStringLiteral("매년")});
        e->DTPicker1->setDate(QDate(2024, 4, 20));  // the monthly entry again, April
        EXPECT_EQ(column(e, FrmTool_SCED_sub::ColNote), QStringList{QStringLiteral("매월 정산")});
    });
    // Still the nine seeded rows: neither the refused save nor the change of date wrote anything.
    EXPECT_EQ(count(), 9);
}

}  // namespace

// "반복주기(&Q):" marks its access key: Alt+Q goes to the chosen repeat kind and keeps it.
TEST_F(ScheduleEditorTest, TheRepeatLabelsAccessKeyGoesToTheChosenKind) {
    open(2024, 3);
    edit(QDate(2024, 3, 6), [&](FrmTool_SCED_sub* e) {
        auto* label = e->findChild<QLabel*>(QStringLiteral("lblCycle"));
        // findChild gives null when no label has that name, so the test of the window ends here
        // before the pointer is used.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("반복주기(&Q):"));
        // Goes through each kind, because a key tied to one fixed button would pass for that kind
        // and fail for the others.
        for (int kind : {0, 2, 1}) {
            click(e->optCycle[kind]);
            // The focus is first moved to the note. Otherwise the button just clicked could still
            // have it, and the check after Alt+Q would prove nothing.
            e->txtMemo->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return e->txtMemo->hasFocus(); }));
            QTest::keyClick(e->txtMemo, Qt::Key_Q, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return e->optCycle[kind]->hasFocus(); })) << kind;
            // Reads all three buttons, so a key press that moved the choice along with the focus
            // is noticed.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(e->optCycle[i]->isChecked(), i == kind) << kind << i;
        }
    });
}
