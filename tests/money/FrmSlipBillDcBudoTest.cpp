// The discount and dishonour windows as a person uses them: the discount's checks, fee and
// cash-book row, its processed view by discount date, its settings; dishonour and its undo.
#include <QLabel>

#include "NoteWindowFixture.h"
#include "controls/DateControls.h"
#include "money/FrmSlip_bill_budo.h"
#include "money/FrmSlip_bill_dc.h"
#include "money/NoteCashFields.h"

// Runs the discount and dishonour windows from the query to the undo and compares the note row and
// the cash book after each step. A discount needs a rate, a bank and a maturity after the discount
// date, then books the proceeds less the fee as one cash-book row. Dishonour changes only the
// state and date of the note. The check box for processed notes switches each window between the
// pending list and the list on which the undo works. noteState and cashRows return rows as joined
// text, so one comparison covers several columns.
TEST_F(NoteWindowTest, DiscountChecksThenBooksTheNetProceedsAndTheUndoTakesItBack) {
    addHeld(QStringLiteral("D1"), 1000000, QStringLiteral("2026-06-30"));
    addHeld(QStringLiteral("D2"), 2000000, QStringLiteral("2026-06-15"));
    FrmSlip_bill_dc w;
    ASSERT_TRUE(open(w));
    EXPECT_TRUE(w.spList->colHidden(2));
    click(w.btnQuery);
    // Rows come by maturity date, not by number or order of insertion: D2 is due on June 15 and D1
    // on June 30. The row numbers used below depend on this.
    ASSERT_EQ(column(*w.spList, 4), (QStringList{"D2", "D1"}));
    w.hdField[0]->setText(QStringLiteral("2026-06-15"));
    click(w.chkAllSel);
    click(w.btnProc[0]);
    EXPECT_EQ(rec.lastText(), QStringLiteral("할인율이 입력되지 않았습니다."));
    typeInto(w.htField[0], QStringLiteral("12"));
    click(w.btnProc[0]);
    EXPECT_EQ(rec.lastText(), QStringLiteral("할인은행이 입력되지 않았습니다."));
    typeInto(w.htField[1], QStringLiteral("국민은행"));
    click(w.btnProc[0]);
    // D2 matures on the discount date itself
    EXPECT_EQ(rec.lastText(), QStringLiteral("1행 자료는 만기일자가 할인일자보다 앞 날짜입니다."));
    // The three refusals come before the question, so the user is never asked to confirm a
    // discount that cannot be carried out.
    for (const auto& e : rec.entries) EXPECT_NE(e.kind, QStringLiteral("ask"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote WHERE outtype <> 0")), 0);

    // Clears the tick that the select-all box set on D2, leaving D1 as the one note to discount.
    clickCell(*w.spList, 1, 1);
    // The fee is 1,000,000 x 12% x 15 / 365, a little over 4,931.50. Rounded up it is 4,932, and
    // 1,000,000 - 4,932 = 995,068 is what the note and the cash book must both show.
    w.cmbWonUp->setCurrentIndex(1);  // 올림
    rec.answer(MsgYes);
    click(w.btnProc[0]);
    EXPECT_EQ(rec.lastText(), QStringLiteral("처리가 완료되었습니다."));
    // 15 days: 4,931.50... cut to 4,931.5 and raised to 4,932
    EXPECT_EQ(noteState(QStringLiteral("D1")),
              QStringLiteral("3|2026-06-15|995068|수수료:4,932원(년12%, 15일), 국민은행"));
    EXPECT_EQ(noteState(QStringLiteral("D2")), QStringLiteral("0||0|"));
    EXPECT_EQ(cashRows(), QStringList{QStringLiteral("1|2026-06-15|1|1|어음입금|D1|995068|0|||0|00")});

    click(w.chkSucced);
    EXPECT_EQ(w.lblPeriod->text(), QStringLiteral("할인일자:"));
    EXPECT_FALSE(w.spList->colHidden(2));
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_FALSE(w.htField[1]->isVisible());
    EXPECT_EQ(column(*w.spList, 2), QStringList{"2026-06-15"});
    EXPECT_EQ(w.spList->getText(6, 1), QStringLiteral("995,068"));
    // the processed view's period is the discount date, not the maturity date
    w.hmDate->setText1(QStringLiteral("2026-06-30"));
    press(Qt::Key_F5);
    // D1 matures on that very day but was discounted on the 15th, so a filter on maturity would
    // still have a row to show.
    EXPECT_EQ(w.spList->maxRows(), 0);
    w.hmDate->setText1(QStringLiteral("2026-06-15"));
    w.hmDate->setText2(QStringLiteral("2026-06-15"));
    press(Qt::Key_F5);
    ASSERT_EQ(column(*w.spList, 4), QStringList{"D1"});
    clickCell(*w.spList, 1, 1);
    rec.answer(MsgYes);
    click(w.btnProc[1]);
    EXPECT_EQ(lastQuestion().text, QStringLiteral("정말 [할인입금 취소]를 하시겠습니까?"));
    EXPECT_EQ(noteState(QStringLiteral("D1")), QStringLiteral("0||0|"));
    EXPECT_TRUE(cashRows().isEmpty());
    click(w.chkSucced);
    EXPECT_EQ(w.lblPeriod->text(), QStringLiteral("만기일자:"));
    EXPECT_TRUE(w.spList->colHidden(2));
}

TEST_F(NoteWindowTest, DiscountSettingsAreReadAtLoadAndWrittenByTheirControls) {
    const QString section = QStringLiteral("Config_Form");
    // The stored value 5 matches no entry of the rounding box, so the box falls back to its first
    // entry.
    saveSetting(section, QStringLiteral("어음할인_원단위"), QStringLiteral("5"));
    saveSetting(section, QStringLiteral("어음할인_할인율"), QStringLiteral("7.5"));
    saveSetting(section, QStringLiteral("어음할인_할인은행"), QStringLiteral("기업은행"));
    mainDb().exec(
        QStringLiteral("INSERT INTO bankbook (code, ocode, bkname, name, number, hidden) VALUES (4, 1, "
                       "'신한', '본점', '100-1', 0)"));
    saveSetting(section, QStringLiteral("어음할인_처리통장"), QStringLiteral("4"));
    FrmSlip_bill_dc w;
    EXPECT_EQ(w.cmbWonUp->currentIndex(), 0);
    EXPECT_EQ(w.htField[0]->text(), QStringLiteral("7.50"));
    EXPECT_EQ(w.htField[1]->text(), QStringLiteral("기업은행"));
    EXPECT_EQ(w.cash->cboSubcode->currentData().toInt(), 4);
    // Loading must not write: the unusable value is still stored although the box shows another
    // choice.
    EXPECT_EQ(getSetting(section, QStringLiteral("어음할인_원단위")), QStringLiteral("5"));
    // The period is moved to July because the note added below matures on July 10 and the pending
    // list filters by maturity.
    ASSERT_TRUE(open(w, QStringLiteral("2026-07-01"), QStringLiteral("2026-07-31")));
    typeInto(w.htField[0], QStringLiteral("9.25"));
    EXPECT_EQ(getSetting(section, QStringLiteral("어음할인_할인율")), w.htField[0]->text());
    EXPECT_DOUBLE_EQ(getSetting(section, QStringLiteral("어음할인_할인율")).toDouble(), 9.25);
    // a bank book chosen in 계좌 books the row as a bank-book line under its code
    addHeld(QStringLiteral("E1"), 3650000, QStringLiteral("2026-07-10"));
    w.hdField[0]->setText(QStringLiteral("2026-06-10"));
    click(w.btnQuery);
    clickCell(*w.spList, 1, 1);
    rec.answer(MsgYes);
    click(w.btnProc[0]);
    // 9.25% of 3,650,000 over 30 days: 27,750
    EXPECT_EQ(noteState(QStringLiteral("E1")),
              QStringLiteral("3|2026-06-10|3622250|수수료:27,750원(년9.25%, 30일), 기업은행"));
    EXPECT_EQ(cashRows(), QStringList{QStringLiteral("1|2026-06-10|2|4|어음입금|E1|3622250|0|||0|00")});
}

TEST_F(NoteWindowTest, DishonourOfHeldAndHandedOverNotesAndItsUndo) {
    addHeld(QStringLiteral("H1"), 1000, QStringLiteral("2026-06-05"));
    Note n;
    n.code = QStringLiteral("H2");
    n.outtype = BillHandedOver;
    n.expiredate = QStringLiteral("2026-06-06");
    addNote(n);
    // The same Note is reused, so H3 differs from H2 only in number and state. Its absence from
    // the list below is therefore due to the matured state and not to its date.
    n.code = QStringLiteral("H3");
    n.outtype = BillMatured;
    addNote(n);
    // This payment is the record of handing H2 over. The undo reads its deal date from here, so
    // the row must exist before the dishonour is reversed.
    mainDb().exec(QStringLiteral(
        "INSERT INTO payment (ocode, dealdate, ccode, amount, dc, type, expiredate, fee, subcode,"
        " submemo, charge, bigo, regucode) VALUES (1, '2026-03-10', 'S00001', 0, 0, 2, '', 0, 'H2',"
        " '', '', '', '00')"));
    FrmSlip_bill_budo w;
    ASSERT_TRUE(open(w));
    click(w.btnQuery);
    EXPECT_EQ(column(*w.spList, 3), (QStringList{"H1", "H2"}));
    EXPECT_EQ(w.spList->activeCol(), 2);
    w.hdField[0]->setText(QStringLiteral("2026-06-20"));
    click(w.chkAllSel);
    rec.answer(MsgYes);
    click(w.btnProc[0]);
    EXPECT_EQ(lastQuestion().title, QStringLiteral("부도 처리"));
    EXPECT_EQ(lastQuestion().defaultAnswer, MsgYes);
    EXPECT_EQ(noteState(QStringLiteral("H1")), QStringLiteral("4|2026-06-20|0|"));
    EXPECT_EQ(noteState(QStringLiteral("H2")), QStringLiteral("4|2026-06-20|0|"));
    click(w.chkSucced);
    EXPECT_TRUE(w.hdField[0]->isVisible());
    EXPECT_EQ(column(*w.spList, 3), (QStringList{"H1", "H2"}));
    ASSERT_TRUE(w.chkAllSel->isChecked());  // still on from the processing: off, then on again
    click(w.chkAllSel);
    click(w.chkAllSel);
    EXPECT_EQ(w.spList->headerText(1, 0), QStringLiteral("2"));
    rec.answer(MsgYes);
    click(w.btnProc[1]);
    EXPECT_EQ(lastQuestion().defaultAnswer, MsgNo);
    // The processed view is queried again after the undo and is empty by then, so its notice comes
    // last.
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
    EXPECT_EQ(noteState(QStringLiteral("H1")), QStringLiteral("0||0|"));
    // Each note returns to the state it had before: H1 to held without a date, H2 to handed over
    // with 2026-03-10 from its payment.
    EXPECT_EQ(noteState(QStringLiteral("H2")), QStringLiteral("2|2026-03-10|0|"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM payment")), 1);
    EXPECT_TRUE(cashRows().isEmpty());
}
