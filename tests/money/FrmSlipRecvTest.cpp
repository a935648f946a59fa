// The receipt and payment window through keys and clicks.
#include <QCheckBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "MoneyWindowFixture.h"
#include "common/Settings.h"
#include "common/widgets/MdiChild.h"
#include "controls/DateBox.h"
#include "controls/DateControls.h"
#include "controls/ucFindBox.h"
#include "money/FrmBNote_save.h"
#include "money/FrmSlip_recv.h"
#include "money/ReceiptStore.h"
#include "support/ComboKeyChecks.h"
#include "support/FaultInjector.h"

namespace {
// The date as text in the form the dealdate and outdate columns hold, such as 2026-03-05. It is
// worked out once, when the program starts, and the tests compare stored dates with it.
const QString kToday = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// SetFormMode's first number 1 opens a new entry; the second picks the side, 1 for a receipt and 0
// for a payment. 가나상사 starts at 300,000: an opening balance of 100,000 plus one slip of 200,000.
// Amount and discount both settle the debt, so 120,000 + 3,000 = 123,000 leaves 177,000. The panel
// shows that figure before F2 writes it, and the stored balance has to agree afterwards.
TEST_F(MoneyWindowTest, CashReceiptFromTheSlipsCustomerProposesTheBalanceAndLowersIt) {
    FrmSlip_recv w;
    w.SetFormMode(1, 1, QStringLiteral("B00001"));
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("입금전표 - 『등록』"));
    EXPECT_EQ(w.fbCust->text(), QStringLiteral("가나상사"));
    // The panels show grouped digits and the amount box gives bare ones, so the same sum is
    // compared in two forms.
    EXPECT_EQ(panel(w.pnlPrevBaln), QStringLiteral("300,000"));
    EXPECT_EQ(w.htAmount->text(), QStringLiteral("300000"));  // the whole balance proposed
    typeInto(w.htAmount, QStringLiteral("120000"));
    typeInto(w.htDc, QStringLiteral("3000"));
    EXPECT_EQ(panel(w.pnlTotal), QStringLiteral("123,000"));
    EXPECT_EQ(panel(w.pnlCurBaln), QStringLiteral("177,000"));
    press(Qt::Key_F2);
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 177000);
    EXPECT_EQ(rec.lastText(), QStringLiteral("자료가 저장되었습니다."));
    EXPECT_FALSE(w.isVisible());  // without the continue box the window closes
    EXPECT_EQ(value(QStringLiteral("SELECT dealdate FROM receive")).toString(), kToday);
}

// The payment side works on the purchase balance and writes to payment, not receive. 마바물산 stands
// at 200,000 + 150,000 = 350,000, so paying 50,000 leaves 300,000. After the save the window stays
// open with no customer and the amount at 0.
TEST_F(MoneyWindowTest, PaymentCaptionsAndTheContinueBoxStartTheNextSlip) {
    FrmSlip_recv w;
    initReceiptWindow(&w, 1, 0, QString());
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("출금전표 - 『등록』"));
    EXPECT_EQ(w.btnListRecv->text(), QStringLiteral("출금검색(&F)    "));
    EXPECT_EQ(w.chkBaseDay->text(), QStringLiteral("기준일자 미불계산"));
    w.fbCust->FindName(QStringLiteral("S00001"));
    typeInto(w.htAmount, QStringLiteral("50000"));
    // An apostrophe ends a string literal in SQL, so a memo that holds one shows whether the text
    // reaches the table unchanged.
    typeInto(w.htMemo, QStringLiteral("물품'대금"));
    click(w.btnSave);
    EXPECT_DOUBLE_EQ(buyBalance(QStringLiteral("S00001")), 300000);
    EXPECT_EQ(value(QStringLiteral("SELECT bigo FROM payment")).toString(), QStringLiteral("물품'대금"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.fbCust->code(), QString());
    EXPECT_EQ(w.htAmount->text(), QStringLiteral("0"));
}

// Each step changes the entry just enough to reach another refusal: no customer, no amount, no
// cheque number, closed month. The last click still has no cheque number, yet it reports the
// closed month, so the month is checked before the number. The receive table has to stay empty to
// the end.
TEST_F(MoneyWindowTest, SaveCommandChecksInOrder) {
    FrmSlip_recv w;
    w.SetFormMode(1, 1, QString());
    ASSERT_TRUE(showActive(&w));
    click(w.btnSave);
    EXPECT_EQ(rec.entries.back().title, QStringLiteral("필수입력"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 0);
    w.fbCust->FindName(QStringLiteral("B00002"));
    typeInto(w.htAmount, QStringLiteral("0"));
    // The answer is given in advance because the question is asked and answered inside the click.
    // No means that the slip is not saved.
    rec.answer(MsgNo);
    click(w.btnSave);
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("입금액이나 할인금액이 입력되지 않았습니다. 그래도 저장하시겠습니까?."));
    // This kind opens pnlDetail and needs a number in it, so the empty number is what stops the
    // next save once the amount is filled in.
    chooseKind(w.cmbCashType, QStringLiteral("당좌"));
    EXPECT_TRUE(w.pnlDetail->isVisible());
    typeInto(w.htAmount, QStringLiteral("1000"));
    click(w.btnSave);
    EXPECT_EQ(rec.entries.back().title, QStringLiteral("필수입력"));  // the cheque number
    // A new slip carries today's date, so closing the current month puts it in a closed one.
    appState().closingMonth = QDate::currentDate().toString(QStringLiteral("yyyyMM"));
    click(w.btnSave);
    EXPECT_EQ(rec.lastText(), closedMonthText());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 0);
}

// The stored receipt took 50,000 off 가나상사. The previous balance leaves that row out (300,000) and
// the current one counts it (250,000). Saving it as 30,000 under 다라유통 must undo the old row and
// apply the new one: 가나상사 returns to 300,000 and 다라유통 goes from 80,000 to 50,000.
TEST_F(MoneyWindowTest, ChangeShowsTheBalanceBeforeTheRowAndMovesItToAnotherCustomer) {
    FrmSlip_recv w;
    qint64 code = 0;
    // A failed ASSERT inside a helper only returns from that helper, so this wrapper is what ends
    // the test when no receipt could be stored and opened.
    ASSERT_NO_FATAL_FAILURE(openStoredReceipt(w, code));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("입금전표 - 『수정』 (거래명세서No:)"));
    EXPECT_EQ(panel(w.pnlPrevBaln), QStringLiteral("300,000"));
    EXPECT_EQ(panel(w.pnlCurBaln), QStringLiteral("250,000"));
    EXPECT_FALSE(w.cmbCashType->isEnabled());
    // The old name is selected whole so that typing replaces it. Checking code() afterwards proves
    // that the customer himself was taken over, not just his name.
    w.fbCust->txtName()->setFocus();
    w.fbCust->txtName()->selectAll();
    typeText(QStringLiteral("다라유통"));
    press(Qt::Key_Return);  // one customer matches
    ASSERT_EQ(w.fbCust->code(), QStringLiteral("B00002"));
    typeInto(w.htAmount, QStringLiteral("30000"));
    press(Qt::Key_F2);
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000);
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00002")), 50000);
}

// The window still holds a receipt whose row is gone. F2 must tell exactly that, not the general
// message that saving failed, and return to mode 1, the mode of a new entry. The next save then
// inserts a row: 300,000 - 30,000 = 270,000.
TEST_F(MoneyWindowTest, AReceiptAnotherPcDeletedIsToldAndTheWindowTakesANewEntry) {
    FrmSlip_recv w;
    qint64 code = 0;
    ASSERT_NO_FATAL_FAILURE(openStoredReceipt(w, code));
    {
        // another PC deletes it meanwhile (its row and what it did to the balance)
        Connection other;
        other.open(mainDb().path());
        // The deletion and its effect on the balance are committed together. Without the 50,000
        // given back, the recount after the test would no longer match the stored balance.
        Transaction t(other);
        other.exec(QStringLiteral("DELETE FROM receive WHERE code = ?"), {code});
        other.exec(QStringLiteral(
            "UPDATE customer SET curn_baln_sale = curn_baln_sale + 50000 WHERE code = 'B00001'"));
        t.commit();
    }
    // Messages from before this point are dropped, so the checks on rec.texts() see only what the
    // save says.
    rec.clear();
    typeInto(w.htAmount, QStringLiteral("30000"));
    press(Qt::Key_F2);
    EXPECT_TRUE(rec.texts().contains(receiptGoneText())) << rec.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(rec.texts().contains(receiptNotSavedText()));
    EXPECT_EQ(w.mode(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 0);
    EXPECT_EQ(w.fbCust->code(), QString());  // a new entry, empty
    // the new entry saves
    w.fbCust->FindName(QStringLiteral("B00001"));
    typeInto(w.htAmount, QStringLiteral("30000"));
    press(Qt::Key_F2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 1);
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 270000);
}

// The site check's read failing (another PC holding the books, a failing disk): F2 tells it and
// saves nothing, and the window saves once the read goes through.
TEST_F(MoneyWindowTest, AFailedReadOfTheSiteIsToldAndSavesNothing) {
    // The option is switched on before the window is made, and the assert on fbConst shows that it
    // took effect. The application state outlives the window, so the last line of the test
    // switches it off again.
    appState().options.useConstructionSites.set(true);
    mainDb().exec(
        QStringLiteral("INSERT INTO constrt (ocode, ccode, constname) VALUES (1, 'B00001', '현장')"));
    const QString site = QString::number(mainDb().lastInsertId());
    FrmSlip_recv w;
    w.SetFormMode(1, 1, QStringLiteral("B00001"));
    ASSERT_TRUE(showActive(&w));
    ASSERT_TRUE(w.fbConst->isVisible());
    w.fbConst->setText(QStringLiteral("현장"));
    w.fbConst->setCode(site);
    typeInto(w.htAmount, QStringLiteral("50000"));
    rec.clear();
    // Keeps the message of a DbError that gets out of the key press. Catching it here turns it
    // into a failed expectation instead of an aborted test; the window has to handle the error
    // itself, so this must stay empty.
    QString escaped;
    {
        // The fault is tied to the text of the site check's statement, so rewording that query in
        // the window means changing it here too. It lasts until the end of this block, which is
        // why the second F2 can save the entry still standing in the window.
        FaultInjector fail(&mainDb(), 1, FaultInjector::Scope::Everything,
                           QStringLiteral("SELECT ccode FROM constrt WHERE code = ?"));
        try {
            press(Qt::Key_F2);
        } catch (const DbError& e) {
            escaped = e.message();
        }
        // Proves that the save really ran the site check and met the fault, so the empty table
        // below is not due to some other refusal.
        EXPECT_TRUE(fail.fired());
    }
    EXPECT_EQ(escaped, QString());
    EXPECT_FALSE(rec.entries.empty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 0);
    EXPECT_TRUE(w.isVisible());
    press(Qt::Key_F2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 1);
    appState().options.useConstructionSites.set(false);
}

// No note 자가1234 exists, so Return in the number box leads through two questions to the
// registration dialog, which takes over the number and the amount. Saving there fills the note
// panels, and F2 stores the receipt with the note number in subcode. The note ends up with part 1,
// the customer, today's date and outtype 0, which marks a note still held.
TEST_F(MoneyWindowTest, NoteRegisteredFromTheWindowSettlesTheReceipt) {
    FrmSlip_recv w;
    w.SetFormMode(1, 1, QStringLiteral("B00001"));
    ASSERT_TRUE(showActive(&w));
    chooseKind(w.cmbCashType, QStringLiteral("어음"));
    typeInto(w.htAmount, QStringLiteral("70000"));
    typeInto(w.htNote, QStringLiteral("자가1234"));
    rec.answer(MsgNo);   // held notes: none; all notes? no
    rec.answer(MsgYes);  // register it
    // This has to be ready before Return is pressed: a modal dialog runs its own event loop inside
    // the key press, so the lines after press() wait until it closes.
    auto dialog = answerNextModal<FrmBNote_save>([](FrmBNote_save* d) {
        EXPECT_EQ(d->htNumber->text(), QStringLiteral("자가1234"));
        EXPECT_EQ(d->htAmount->text(), QStringLiteral("70000"));
        EXPECT_TRUE(d->optNoteSubType[1]->isChecked());
        d->htPublisher->setText(QStringLiteral("(주)발행"));
        d->hdExpire->setText(QStringLiteral("2026-12-31"));
        QTest::mouseClick(d->btnSave, Qt::LeftButton);
    });
    press(Qt::Key_Return);
    dialog.wait();
    ASSERT_TRUE(showActive(&w));  // back from the dialog
    EXPECT_TRUE(rec.texts().contains(QStringLiteral(
        "『자가1234』와 동일한 어음을 찾을 수 없습니다.\r\n\r\n어음을 신규등록하시겠습니까?")));
    EXPECT_EQ(panel(w.pnlNoteInfo[0]), QStringLiteral("70,000"));
    EXPECT_EQ(panel(w.pnlNoteInfo[2]), QStringLiteral("(주)발행"));
    EXPECT_TRUE(w.bntEditBNote->isEnabled());
    press(Qt::Key_F2);
    const Recordset n =
        mainDb().query(QStringLiteral("SELECT part, type, ccode, dealdate, outtype FROM billnote"));
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.toInt(0, 0), 1);
    EXPECT_EQ(n.toInt(0, 1), 1);
    EXPECT_EQ(n.text(0, 2), QStringLiteral("B00001"));
    EXPECT_EQ(n.text(0, 3), kToday);
    EXPECT_EQ(n.toInt(0, 4), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT subcode FROM receive")).toString(), QStringLiteral("자가1234"));
}

// 가0001 is a received note (part 1) and 자0009 a payable one (part 0); typing 가00 fits just the
// first. Saving the payment marks the note as handed over: outtype goes from 0 to 2, with today's
// date and the supplier's name beside it. The supplier's balance falls from 350,000 to 310,000.
TEST_F(MoneyWindowTest, ReceivedNoteLookedUpAndHandedOverInAPayment) {
    addNote(QStringLiteral("가0001"), 1, 40000);
    addNote(QStringLiteral("자0009"), 0, 10000);
    FrmSlip_recv w;
    w.SetFormMode(1, 0, QStringLiteral("S00001"));
    ASSERT_TRUE(showActive(&w));
    chooseKind(w.cmbCashType, QStringLiteral("어음"));
    typeInto(w.htAmount, QStringLiteral("40000"));
    typeInto(w.htNote, QStringLiteral("가00"));
    press(Qt::Key_Return);  // one held note matches: taken at once
    EXPECT_EQ(w.htNote->text(), QStringLiteral("가0001"));
    EXPECT_EQ(panel(w.pnlNoteInfo[0]), QStringLiteral("40,000"));
    press(Qt::Key_F2);
    const Recordset n = mainDb().query(
        QStringLiteral("SELECT outtype, outdate, outbigo FROM billnote WHERE code = '가0001'"));
    EXPECT_EQ(n.toInt(0, 0), 2);
    EXPECT_EQ(n.text(0, 1), kToday);
    EXPECT_EQ(n.text(0, 2), QStringLiteral("마바물산"));
    EXPECT_DOUBLE_EQ(buyBalance(QStringLiteral("S00001")), 310000);
}

// The number is typed in full and the note exists, so it is part 0 that gets it refused. The note
// panel stays empty, as the note was not taken.
TEST_F(MoneyWindowTest, PayableNoteIsRefusedOnTheReceiptSide) {
    addNote(QStringLiteral("자0009"), 0, 10000);
    FrmSlip_recv w;
    w.SetFormMode(1, 1, QStringLiteral("B00001"));
    ASSERT_TRUE(showActive(&w));
    chooseKind(w.cmbCashType, QStringLiteral("가계"));
    typeInto(w.htNote, QStringLiteral("자0009"));
    press(Qt::Key_Return);
    EXPECT_EQ(rec.lastText(), QStringLiteral("지급어음은 입금처리할 수 없습니다."));
    EXPECT_EQ(panel(w.pnlNoteInfo[0]), QString());
}

// Return in the empty number box, answered No and then Yes, leads to registering a note. The
// missing customer has to be noticed before the dialog opens, since nothing here is prepared to
// answer one.
TEST_F(MoneyWindowTest, NoteRegistrationWithoutACustomerIsRefused) {
    FrmSlip_recv w;
    w.SetFormMode(1, 1, QString());
    ASSERT_TRUE(showActive(&w));
    chooseKind(w.cmbCashType, QStringLiteral("어음"));
    w.htNote->txtBox()->setFocus();
    rec.answer(MsgNo);
    rec.answer(MsgYes);
    press(Qt::Key_Return);
    EXPECT_EQ(rec.lastText(), QStringLiteral("먼저 거래처를 선택해 주세요."));
}

// An empty setting gets the same message as a path that leads nowhere. The setting is stored
// outside the window, so emptying it also clears the false path for later tests.
TEST_F(MoneyWindowTest, CalculatorThatCannotBeFoundIsTold) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("CalculatorProgram"),
                QStringLiteral("/nonexistent/calc"));
    FrmSlip_recv w;
    w.SetFormMode(1, 1, QString());
    ASSERT_TRUE(showActive(&w));
    click(w.btnCalculator);
    EXPECT_EQ(rec.lastText(), QStringLiteral("계산기 파일을 찾을 수 없습니다."));
    saveSetting(QStringLiteral("Config"), QStringLiteral("CalculatorProgram"), QString());
    click(w.btnCalculator);
    EXPECT_EQ(rec.lastText(), QStringLiteral("계산기 파일을 찾을 수 없습니다."));
}

// The inner block destroys the first window before the second is built, so the kind can only come
// from what was stored. The payment window must still open on cash with its list enabled, which
// shows that the sides do not share one value.
TEST_F(MoneyWindowTest, FixedKindAndSkipSwitchesAreKeptPerSide) {
    {
        FrmSlip_recv w;
        w.SetFormMode(1, 1, QString());
        ASSERT_TRUE(showActive(&w));
        // Without the TabFocus bit, Tab passes over the discount box.
        EXPECT_FALSE(w.htDc->txtBox()->focusPolicy() & Qt::TabFocus);  // skipped by default
        chooseKind(w.cmbCashType, QStringLiteral("어음"));
        // The kind is chosen first because the tick locks the list.
        click(w.chkCashTypeFix);
        EXPECT_FALSE(w.cmbCashType->isEnabled());
    }
    FrmSlip_recv again;
    again.SetFormMode(1, 1, QString());
    EXPECT_EQ(again.cmbCashType->currentText(), QStringLiteral("어음"));
    EXPECT_FALSE(again.cmbCashType->isEnabled());
    FrmSlip_recv payment;
    payment.SetFormMode(1, 0, QString());
    EXPECT_EQ(payment.cmbCashType->currentText(), QStringLiteral("현금"));
    EXPECT_TRUE(payment.cmbCashType->isEnabled());
}

TEST_F(MoneyWindowTest, TheWindowTakesTheHeightOfTheNotePanelAndGivesItBackForCash) {
    QMdiArea area;
    area.resize(1600, 1000);
    // Made with new because in Qt an MDI subwindow owns the widget placed in it and deletes it
    // along with itself.
    auto* w = new FrmSlip_recv;
    w->SetFormMode(1, 1, QStringLiteral("B00001"));
    QMdiSubWindow* frame = addMdiChild(&area, w);
    area.show();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Pending layout work is finished first; otherwise the heights recorded below could belong to
    // a window only half laid out.
    QApplication::processEvents();
    const std::initializer_list<QWidget*> upper{w->hdDate, w->fbCust, w->fbUser,      w->htAmount,
                                                w->htDc,   w->htMemo, w->cmbUserType, w->pnlTotal};
    // Measured again after each change of kind. Comparing whole lists shows a single field that
    // was stretched or squeezed even if the total height came out right.
    const auto heights = [&] {
        QList<int> h;
        for (QWidget* f : upper) h << f->height();
        return h;
    };
    const QList<int> cash = heights();
    const int cashHeight = frame->height();
    EXPECT_FALSE(w->pnlDetail->isVisible());
    EXPECT_GE(w->height(), w->sizeHint().height());
    w->cmbCashType->setFocus();
    QTest::keyClick(w->cmbCashType, Qt::Key_Down);  // 어음
    ASSERT_EQ(w->cmbCashType->currentText(), QStringLiteral("어음"));
    QTest::keyClick(w->cmbCashType, Qt::Key_Return);  // the list left: laid out for the note
    // The new layout may come after the key press has returned, so the test waits for the panel
    // instead of looking once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->pnlDetail->isVisible(); }, kModalTimeoutMs));
    QApplication::processEvents();
    // the upper fields keep their heights, the window grows by the whole note panel
    EXPECT_EQ(heights(), cash);
    EXPECT_GE(w->pnlDetail->height(), w->pnlDetail->sizeHint().height());
    EXPECT_GE(w->htNote->height(), w->htNote->sizeHint().height());
    // This is a lower bound, since spacing around the panel may add to the growth. The way back to
    // cash is checked for equality, so a window that kept even one extra pixel would fail.
    EXPECT_GE(frame->height(), cashHeight + w->pnlDetail->sizeHint().height());
    w->cmbCashType->setFocus();
    QTest::keyClick(w->cmbCashType, Qt::Key_Up);  // 현금 again
    QTest::keyClick(w->cmbCashType, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->pnlDetail->isVisible(); }, kModalTimeoutMs));
    QApplication::processEvents();
    EXPECT_EQ(frame->height(), cashHeight);
    EXPECT_EQ(heights(), cash);
}

TEST_F(MoneyWindowTest, TheSettlementAndCategoryListsAndTheBankBoxMoveOnWithTheirKeys) {
    FrmSlip_recv w;
    w.SetFormMode(1, 1, QStringLiteral("B00001"));
    ASSERT_TRUE(showActive(&w));
    expectComboKeys(w.cmbCashType, w.chkBaseDay, false);
    expectComboKeys(w.cmbUserType, w.htMemo, false);
    // The note window is shown directly here, not as a modal dialog from the receipt window, so
    // the test can send it keys and go on.
    FrmBNote_save d;
    d.SetFormMode(1, nullptr, QString());
    ASSERT_TRUE(showActive(&d));
    expectComboKeys(d.cmbBank, d.hdIssue, false);  // the window order: 발행일자, then 지급은행
}

// A keyboard user goes through every kind of the settlement list: the window takes the kind's
// layout, and the focus the amount, when the list is left.
TEST_F(MoneyWindowTest, TheSettlementListsArrowsReachEveryKindAndLeavingItLaysTheWindowOut) {
    // Both sides use the same window class, so the whole round runs once for each with a new
    // window. The trace adds the side's name to a failure message.
    for (int side : {1, 0}) {
        SCOPED_TRACE(side == 1 ? "입금전표" : "지급전표");
        FrmSlip_recv w;
        w.SetFormMode(1, side, side == 1 ? QStringLiteral("B00001") : QStringLiteral("S00001"));
        ASSERT_TRUE(showActive(&w));
        QComboBox* list = w.cmbCashType;
        list->setFocus(Qt::TabFocusReason);
        // Focus may arrive some time after setFocus, and the checks in the loop below count on the
        // list having it from the start.
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }, kModalTimeoutMs));
        ASSERT_EQ(list->currentText(), QStringLiteral("현금"));
        // The list runs 현금, 어음, 당좌, 가계, so three steps down from cash visit each other kind and
        // end on 가계. Focus is checked at each step because a window that laid itself out on every
        // change could take it away halfway down the list.
        for (const char* kind : {"어음", "당좌", "가계"}) {
            QTest::keyClick(list, Qt::Key_Down);
            QApplication::processEvents();
            EXPECT_EQ(list->currentText(), QString::fromUtf8(kind));
            EXPECT_TRUE(list->hasFocus()) << "the focus left the list at " << kind;
        }
        EXPECT_FALSE(w.pnlDetail->isVisible()) << "laid out before the list was left";
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.htAmount->txtBox()->hasFocus(); }, kModalTimeoutMs));
        EXPECT_TRUE(w.pnlDetail->isVisible());
        // and back to cash: the note panel goes when the list is left again
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }, kModalTimeoutMs));
        // Three steps up undo the three steps down. Cash is then selected but the panel must still
        // be there, because the layout follows leaving the list, not the selection.
        for (int i = 0; i < 3; ++i) QTest::keyClick(list, Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(list->currentText(), QStringLiteral("현금"));
        EXPECT_TRUE(list->hasFocus());
        EXPECT_TRUE(w.pnlDetail->isVisible());
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.pnlDetail->isVisible(); }, kModalTimeoutMs));
        EXPECT_TRUE(w.htAmount->txtBox()->hasFocus());
    }
}

// Enter moves on from the base-day box, reached by Enter from the date, as from the other
// controls: to where Tab goes, the tick as it was.
TEST_F(MoneyWindowTest, EnterMovesOnFromTheBaseDayBox) {
    for (int side : {1, 0}) {
        SCOPED_TRACE(side == 1 ? "입금전표" : "지급전표");
        FrmSlip_recv w;
        w.SetFormMode(1, side, QString());
        ASSERT_TRUE(showActive(&w));
        QCheckBox* box = w.chkBaseDay;
        // The starting state is read, not assumed, because Return must leave the tick alone
        // whichever way it stands.
        const bool ticked = box->isChecked();
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, kModalTimeoutMs));
        // The control that Tab reaches is found at run time and becomes the target for Enter, so a
        // new tab order needs no change here.
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        // Had Tab stayed on the box, the check on Enter below would pass without any move at all.
        ASSERT_NE(next, box);
        // Goes back to the date and enters the box with Enter, so the box is tried with the focus
        // it gets during ordinary typing.
        w.hdDate->meDate()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.hdDate->meDate()->hasFocus(); }, kModalTimeoutMs));
        QTest::keyClick(w.hdDate->meDate(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, kModalTimeoutMs));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([next] { return next->hasFocus(); }, kModalTimeoutMs))
            << "Enter left the focus on " << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_EQ(box->isChecked(), ticked);
    }
}
