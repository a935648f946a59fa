// The note processing frame through the maturity window: the list and its filters, the six
// ways to tick, the processing and undo with their cash-book rows, and the closing notice.
#include <memory>

#include "NoteWindowFixture.h"
#include "controls/windows/WindowRegistry.h"
#include "money/FrmSlip_bill_due.h"
#include "money/NoteCashFields.h"

namespace {
// Tests the behaviour shared by the note processing windows, using the maturity window as the
// example. A query lists held notes by maturity, ticking selects rows and moves the counter in the
// header, and the process button asks, updates each ticked note and writes its cash-book row. The
// processed view runs the same path backwards through the undo button. Most tests start from the
// three June notes added here, whose maturity order fixes their row numbers. Answers are queued on
// rec before the click that asks.
void addListed() {
    NoteProcessTest::addHeld(QStringLiteral("M1"), 100000, QStringLiteral("2026-06-01"));
    NoteProcessTest::addHeld(QStringLiteral("M2"), 200000, QStringLiteral("2026-06-15"));
    NoteProcessTest::addHeld(QStringLiteral("M3"), 300000, QStringLiteral("2026-06-30"));
}
}  // namespace

TEST_F(NoteWindowTest, ListShowsHeldReceivedNotesOfTheOfficeInThePeriod) {
    addListed();
    // Builds a note due inside the period and lets the caller change one thing about it. Each X
    // note thus fails a single condition of the list, and one that shows up points to the filter
    // that broke.
    auto other = [](const char* code, auto change) {
        Note n;
        n.code = QString::fromLatin1(code);
        n.expiredate = QStringLiteral("2026-06-10");
        change(n);
        addNote(n);
    };
    other("X1", [](Note& n) { n.ocode = 2; });
    other("X2", [](Note& n) { n.hidden = 1; });
    other("X3", [](Note& n) { n.part = 0; });
    other("X4", [](Note& n) { n.outtype = 2; });
    // No customer has this code, so a note whose customer cannot be found is left out too.
    other("X5", [](Note& n) { n.ccode = QStringLiteral("NONE01"); });
    other("X6", [](Note& n) { n.expiredate = QStringLiteral("2026-07-01"); });
    FrmSlip_bill_due w;
    ASSERT_TRUE(open(w));
    EXPECT_EQ(w.spList->headerText(1, 0), QStringLiteral("선택"));
    EXPECT_FALSE(w.btnProc[1]->isEnabled());
    click(w.btnQuery);
    EXPECT_EQ(column(*w.spList, 5), (QStringList{"M1", "M2", "M3"}));
    EXPECT_EQ(w.spList->getText(6, 2), QStringLiteral("200,000"));
    EXPECT_EQ(w.spList->getText(7, 1), QStringLiteral("가나상사"));
    // The header of the tick column is a caption until the first query and the number of ticked
    // rows from then on.
    EXPECT_EQ(w.spList->headerText(1, 0), QStringLiteral("0"));
    EXPECT_EQ(w.spList->activeCol(), 3);
    // the period includes both ends
    w.hmDate->setText1(QStringLiteral("2026-06-02"));
    w.hmDate->setText2(QStringLiteral("2026-06-15"));
    press(Qt::Key_F5);
    EXPECT_EQ(column(*w.spList, 5), QStringList{"M2"});
    w.hmDate->setText1(QStringLiteral("2026-01-01"));
    w.hmDate->setText2(QStringLiteral("2026-01-31"));
    press(Qt::Key_F5);
    EXPECT_EQ(w.spList->maxRows(), 0);
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
}

TEST_F(NoteWindowTest, NumberPrefixIsLiteralAndOverridesThePeriod) {
    // All four notes are due in 2027, outside the June period the other tests work in, so they can
    // be found only if the number search ignores the dates.
    for (const char* code : {"A_1", "AB1", "A%2", "a_3"})
        addHeld(QString::fromLatin1(code), 1000, QStringLiteral("2027-01-01"));
    FrmSlip_bill_due w;
    ASSERT_TRUE(open(w));
    typeInto(w.htNoteNo, QStringLiteral("A_"));
    press(Qt::Key_Return);
    // The underscore must match itself: as an SQL wildcard it would also bring in AB1 and A%2.
    // Letter case is ignored, which is why a_3 is found.
    EXPECT_EQ(column(*w.spList, 5), (QStringList{"A_1", "a_3"}));
    typeInto(w.htNoteNo, QStringLiteral("A%"));
    press(Qt::Key_Return);
    // As a wildcard the percent sign would return all four notes.
    EXPECT_EQ(column(*w.spList, 5), QStringList{"A%2"});
}

TEST_F(NoteWindowTest, EveryWayOfTickingMovesTheCounter) {
    // Note i is due on day i of June, zero-padded to two digits, so T1 to T5 land on rows 1 to 5
    // and the row numbers below can be read directly.
    for (int i = 1; i <= 5; ++i)
        addHeld(QStringLiteral("T%1").arg(i), 1000,
                QStringLiteral("2026-06-%1").arg(i, 2, 10, QLatin1Char('0')));
    FrmSlip_bill_due w;
    ASSERT_TRUE(open(w));
    click(w.btnQuery);
    SpreadGrid& g = *w.spList;
    ASSERT_EQ(g.maxRows(), 5);
    clickCell(g, 1, 2);
    EXPECT_EQ(ticked(g), QStringList{"2"});
    EXPECT_EQ(g.headerText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.backColor(7, 2), QColor(254, 254, 186));
    clickCell(g, 5, 3);  // the first click of a double-click moves the active cell
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell(g, 5, 3).center());
    EXPECT_EQ(ticked(g), (QStringList{"2", "3"}));
    g.setFocus();
    // The keys act on the active row whatever its column, so row 4 is made active before Space and
    // Return are sent.
    g.setActiveCell(4, 4);
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_EQ(ticked(g), (QStringList{"2", "3", "4"}));
    QTest::keyClick(&g, Qt::Key_Return);  // again: off
    EXPECT_EQ(ticked(g), (QStringList{"2", "3"}));
    EXPECT_EQ(g.backColor(7, 4), QColor(255, 255, 255));
    // a drag over rows 1 to 3 toggles each of them
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, cell(g, 6, 1).center());
    QTest::mouseMove(g.viewport(), cell(g, 6, 3).center());
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, cell(g, 6, 3).center());
    // Rows 2 and 3 were ticked before the drag and row 1 was not. Toggling all three leaves row 1
    // alone, so the counter falls from 2 to 1.
    EXPECT_EQ(ticked(g), QStringList{"1"});
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.headerText(1, 0), QStringLiteral("1"));
    // With one row already ticked, the box sets all five instead of toggling each, which would
    // have given 4.
    click(w.chkAllSel);
    EXPECT_EQ(g.headerText(1, 0), QStringLiteral("5"));
    click(w.chkAllSel);
    EXPECT_EQ(g.headerText(1, 0), QStringLiteral("0"));
    EXPECT_TRUE(ticked(g).isEmpty());
    // rows listed but none ticked
    click(w.btnProc[0]);
    EXPECT_EQ(rec.lastText(), QStringLiteral("처리 할 자료가 선택되지 않았습니다."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote WHERE outtype <> 0")), 0);
}

TEST_F(NoteWindowTest, MaturityAndItsUndoThroughTheWindow) {
    addListed();
    FrmSlip_bill_due w;
    ASSERT_TRUE(open(w));
    EXPECT_EQ(w.cash->cmbAcnt->currentText(), QStringLiteral("어음입금"));  // the first account by name
    // An account other than the default is chosen so that the cash-book rows prove the selection
    // was used.
    w.cash->cmbAcnt->setCurrentIndex(w.cash->cmbAcnt->findText(QStringLiteral("잡수입")));
    click(w.btnQuery);
    clickCell(*w.spList, 1, 1);
    clickCell(*w.spList, 1, 3);
    rec.answer(MsgYes);
    click(w.btnProc[0]);
    // The index size() - 2 is unsigned and would wrap round with fewer than two entries, so the
    // test stops here first. The question is the entry before last because the completion notice
    // follows it.
    ASSERT_GE(rec.entries.size(), 2u);
    const auto& ask = rec.entries[rec.entries.size() - 2];
    EXPECT_EQ(ask.text, QStringLiteral("정말 [만기입금 처리]를 하시겠습니까?"));
    EXPECT_EQ(ask.title, QStringLiteral("만기입금 처리"));
    EXPECT_EQ(ask.defaultAnswer, MsgYes);
    EXPECT_EQ(rec.lastText(), QStringLiteral("처리가 완료되었습니다."));
    EXPECT_EQ(noteState(QStringLiteral("M1")), QStringLiteral("1|2026-06-01|0|"));
    EXPECT_EQ(noteState(QStringLiteral("M2")), QStringLiteral("0||0|"));
    EXPECT_EQ(noteState(QStringLiteral("M3")), QStringLiteral("1|2026-06-30|0|"));
    // One row per note, dated with that note's own maturity and carrying its full amount, since
    // maturity has no fee.
    EXPECT_EQ(cashRows(), (QStringList{QStringLiteral("1|2026-06-01|1|1|잡수입|M1|100000|0|||0|00"),
                                       QStringLiteral("1|2026-06-30|1|1|잡수입|M3|300000|0|||0|00")}));
    EXPECT_EQ(column(*w.spList, 5), QStringList{"M2"});  // processed rows left the pending view
    EXPECT_EQ(w.spList->headerText(1, 0), QStringLiteral("0"));

    click(w.chkSucced);
    EXPECT_FALSE(w.btnProc[0]->isEnabled());
    EXPECT_TRUE(w.btnProc[1]->isEnabled());
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_EQ(column(*w.spList, 5), (QStringList{"M1", "M3"}));
    // M2 is not in this view, so row 2 is M3 here although it was row 3 in the pending list.
    clickCell(*w.spList, 1, 2);
    // the account shown now differs: the row the processing wrote is still the one deleted
    w.cash->cmbAcnt->setCurrentIndex(w.cash->cmbAcnt->findText(QStringLiteral("어음입금")));
    rec.answer(MsgYes);
    click(w.btnProc[1]);
    // The undo offers No as the default where the processing offered Yes, so a stray Return does
    // not reverse a booking.
    EXPECT_EQ(rec.entries[rec.entries.size() - 2].defaultAnswer, MsgNo);
    EXPECT_EQ(rec.lastText(), QStringLiteral("처리가 완료되었습니다."));
    EXPECT_EQ(noteState(QStringLiteral("M3")), QStringLiteral("0||0|"));
    // Only the row of M3 is gone; the one for M1 stays because M1 was not ticked.
    EXPECT_EQ(cashRows(), QStringList{QStringLiteral("1|2026-06-01|1|1|잡수입|M1|100000|0|||0|00")});
    EXPECT_EQ(column(*w.spList, 5), QStringList{"M1"});
}

TEST_F(NoteWindowTest, NotesChangedMeanwhileAreCountedAsFailed) {
    addListed();
    FrmSlip_bill_due w;
    ASSERT_TRUE(open(w));
    click(w.btnQuery);
    click(w.chkAllSel);
    // another PC matures M2 after this list was read
    mainDb().exec(QStringLiteral("UPDATE billnote SET outtype = 1 WHERE code = 'M2'"));
    rec.answer(MsgYes);
    click(w.btnProc[0]);
    // Three notes were ticked and M2 was no longer held when its turn came. One failure does not
    // stop the rest: M1 and M3 are processed and the counts replace the plain completion notice.
    EXPECT_TRUE(rec.texts().contains(noteProcessCountsText(2, 1)));
    EXPECT_FALSE(rec.texts().contains(QStringLiteral("처리가 완료되었습니다.")));
    EXPECT_TRUE(noteProcessCountsText(2, 1).startsWith(QStringLiteral("처리 2건, 실패 1건\r\n")));
    EXPECT_EQ(cashRows().size(), 2);
    // A note that fails must not leave a cash-book row behind, or its amount would be booked
    // without this window having processed it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook WHERE detail = 'M2'")), 0);
}

TEST_F(NoteWindowTest, MissingAccountOrNoAnswerWritesNothing) {
    addListed();
    // The accounts go before the window is built, so its account box has nothing to offer.
    mainDb().exec(QStringLiteral("DELETE FROM accounts"));
    FrmSlip_bill_due w;
    ASSERT_TRUE(open(w));
    click(w.btnQuery);
    clickCell(*w.spList, 1, 1);
    rec.answer(MsgNo);
    click(w.btnProc[0]);
    // After a no the question itself is still the last text, which shows that nothing further ran.
    EXPECT_EQ(rec.lastText(), QStringLiteral("정말 [만기입금 처리]를 하시겠습니까?"));
    rec.answer(MsgYes);
    click(w.btnProc[0]);
    // The account is checked after the question, so a yes has to be queued even for this refusal.
    // The note is still held afterwards.
    EXPECT_EQ(rec.lastText(), QStringLiteral("만기입금 처리할 계정과목 또는 계좌가 입력되지 않았습니다."));
    EXPECT_EQ(noteState(QStringLiteral("M1")), QStringLiteral("0||0|"));
    // without "경비 자동입력" only the note changes
    click(w.cash->chkKyungBi);
    EXPECT_FALSE(w.cash->cmbAcnt->isEnabled());
    rec.answer(MsgYes);
    click(w.btnProc[0]);
    // The account is still missing, but it is not needed once no cash-book row is to be written.
    EXPECT_EQ(noteState(QStringLiteral("M1")), QStringLiteral("1|2026-06-01|0|"));
    EXPECT_TRUE(cashRows().isEmpty());
}

TEST_F(NoteWindowTest, UndoOfANoteFromBeforeTheLinkTableAsksWhenSeveralRowsMatch) {
    for (const char* code : {"P1", "P2"}) {
        Note n;
        n.code = QString::fromLatin1(code);
        // The notes are inserted as already matured and the cash rows are added by hand, so no
        // processing has tied them together. The undo has to find the rows by note number and
        // account.
        n.outtype = BillMatured;
        n.expiredate = QStringLiteral("2026-06-10");
        addNote(n);
    }
    addCashRow(QStringLiteral("P1"), QStringLiteral("어음입금"), 1000);
    addCashRow(QStringLiteral("P2"), QStringLiteral("어음입금"), 1000);
    addCashRow(QStringLiteral("P2"), QStringLiteral("어음입금"), 1000);
    FrmSlip_bill_due w;
    ASSERT_TRUE(open(w));
    click(w.chkSucced);
    click(w.chkAllSel);
    rec.answer(MsgYes);  // the undo
    rec.answer(MsgNo);   // keep P2's two rows
    click(w.btnProc[1]);
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("『P2』 어음의 경비내역(계정: 어음입금)이 2건 있습니다.\r\n모두 삭제하시겠습니까?")));
    // P1 has a single matching row, which is deleted; the no given for P2 does not hold it back.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook WHERE detail = 'P1'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook WHERE detail = 'P2'")), 2);
    // Both notes return to held, P2 included: keeping its cash rows does not cancel the undo of
    // the note.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote WHERE outtype = 0")), 2);
}

TEST_F(NoteWindowTest, CashFieldSettingsAreReadAtLoadAndWrittenOnlyWhileShown) {
    // The stored text is only the beginning of an account name. The window still selects the
    // account that starts with it.
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("어음만기_계정"), QStringLiteral("잡"));
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("어음만기_경비입력"), QStringLiteral("0"));
    {
        FrmSlip_bill_due w;
        EXPECT_EQ(w.cash->cmbAcnt->currentText(), QStringLiteral("잡수입"));
        EXPECT_FALSE(w.cash->chkKyungBi->isChecked());
        EXPECT_FALSE(w.cash->cmbAcnt->isEnabled());
        EXPECT_EQ(w.cash->cboSubcode->currentText(), QStringLiteral("현금"));
        ASSERT_TRUE(open(w));
        click(w.cash->chkKyungBi);
    }
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("어음만기_경비입력")),
              QStringLiteral("1"));
    // Choosing the account at load did not write the full name back: the stored text is still the
    // short one. The click on the check box, made while the window was shown, did reach the
    // settings.
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("어음만기_계정")),
              QStringLiteral("잡"));
}

TEST_F(NoteWindowTest, TheMenuOpensTheThreeWindowsByName) {
    const struct {
        const char* name;
        const char* caption;
        const char* view;
    } windows[] = {{"FrmSlip_bill_due", "받을어음 만기처리", "만기처리 된 자료 보기"},
                   {"FrmSlip_bill_dc", "받을어음 할인처리", "할인처리 된 자료 보기"},
                   {"FrmSlip_bill_budo", "받을어음 부도처리", "부도처리 된 자료 보기"}};
    for (const auto& w : windows) {
        std::unique_ptr<QWidget> made(windowRegistry().create(QString::fromLatin1(w.name)));
        // All three windows must derive from the shared frame, or the cast gives null and the test
        // stops with the name of the window.
        auto* frame = qobject_cast<NoteProcessWindow*>(made.get());
        ASSERT_TRUE(frame) << w.name;
        EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(w.caption));
        EXPECT_EQ(frame->chkSucced->text(), QString::fromUtf8(w.view));
        EXPECT_EQ(frame->spList->maxRows(), 0);  // nothing is queried at load
    }
}
