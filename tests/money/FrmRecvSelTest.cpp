// The receipt and payment list: choosing a row for a change, deleting rows and set-off pairs.
#include <QPushButton>

#include "MoneyWindowFixture.h"
#include "controls/DateControls.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "money/FrmRecv_sel.h"
#include "money/FrmSlip_recv.h"
#include "money/ReceiptStore.h"
#include "support/SetOffRows.h"

namespace {
// Exercises the receipt and payment list on rows written through ReceiptStore, where side 1 is a
// receipt and side 0 a payment. FindRecords fills the grid, F4 or the delete button removes the
// active row after a question, and Return hands the row to the slip window for a change. The tests
// then check the customer balance, the note and the partner row that depend on the deleted one.
// Answers are queued on rec, and modal handlers armed, before the action that needs them.
ReceiptRecord saveOne(int side, const QString& cust, double amount, int type = PayCash,
                      const QString& note = QString()) {
    ReceiptRecord r;
    r.side = side;
    r.ccode = cust;
    r.amount = amount;
    r.type = type;
    r.subcode = note;
    r.dealdate = QStringLiteral("2026-03-05");
    const auto saved = ReceiptStore(mainDb()).save(r, 1);
    EXPECT_TRUE(saved);
    return saved ? *saved.saved : r;
}
}  // namespace

TEST_F(MoneyWindowTest, ListShowsTheSideOfficeAndPeriodAndDeletesTheActiveRow) {
    saveOne(1, QStringLiteral("B00001"), 10000);
    saveOne(1, QStringLiteral("B00002"), 20000);
    saveOne(0, QStringLiteral("S00001"), 30000);
    // Moves one receipt to another office. Of the three saved rows the payment then drops out by
    // side and this one by office, so the list holds just the receipt of 10,000.
    mainDb().exec(QStringLiteral("UPDATE receive SET ocode = 2 WHERE ccode = 'B00002'"));
    FrmRecv_sel list;
    EXPECT_EQ(list.FindRecords(1, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), QString(),
                               QString(), false),
              1);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("입금 검색"));
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.spList->getText(3, 1), QStringLiteral("가나상사"));
    EXPECT_EQ(list.spList->getText(7, 1), QStringLiteral("현금"));
    rec.answer(MsgYes);
    press(Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), QStringLiteral("자료를 삭제하였습니다."));
    EXPECT_EQ(list.spList->maxRows(), 0);
    // A receipt lowers the customer's balance, so 290,000 here would mean that the row went but
    // its amount stayed booked.
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000);
    // The list is empty now, so F4 stops at the missing selection and no answer has to be queued.
    press(Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
}

TEST_F(MoneyWindowTest, NoToTheQuestionAndAClosedMonthDeleteNothing) {
    saveOne(1, QStringLiteral("B00001"), 10000);
    FrmRecv_sel list;
    list.FindRecords(1, QStringLiteral("2026-03-05"), QStringLiteral("2026-03-05"), QStringLiteral("B00001"),
                     QStringLiteral("가나상사"), false);
    ASSERT_TRUE(showActive(&list));
    rec.answer(MsgNo);
    click(list.btnRecDel);
    EXPECT_EQ(rec.lastText(), QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"));
    // The row is dated 2026-03-05, which falls in the month closed here. The second click ends
    // with the closed month text, and the count below shows that the row survived both attempts.
    appState().closingMonth = QStringLiteral("202603");
    click(list.btnRecDel);
    EXPECT_EQ(rec.lastText(), closedMonthText());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 1);
}

TEST_F(MoneyWindowTest, ChosenRowOpensInTheSlipWindowForAChange) {
    const ReceiptRecord r = saveOne(0, QStringLiteral("S00001"), 30000);
    FrmSlip_recv w;
    w.SetFormMode(1, 0, QStringLiteral("S00001"));
    w.hdDate->setText(QStringLiteral("2026-03-05"));
    ASSERT_TRUE(showActive(&w));
    // Return acts on the grid's active row, so the handler gives the grid focus first. It is armed
    // before the click because the list runs modally inside that click.
    auto list = answerNextModal<FrmRecv_sel>([](FrmRecv_sel* l) {
        EXPECT_EQ(l->spList->maxRows(), 1);
        l->spList->setFocus();
        QTest::keyClick(l->spList, Qt::Key_Return);
    });
    click(w.btnListRecv);
    list.wait();
    ASSERT_TRUE(showActive(&w));  // back from the list
    EXPECT_EQ(w.mode(), 2);
    EXPECT_EQ(w.htAmount->text(), QStringLiteral("30000"));
    typeInto(w.htAmount, QStringLiteral("25000"));
    press(Qt::Key_F2);
    // The change replaces the old amount: 350,000 - 25,000 = 325,000. If the first 30,000 were
    // still booked as well, the balance would be 295,000.
    EXPECT_DOUBLE_EQ(buyBalance(QStringLiteral("S00001")), 350000 - 25000);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT amount FROM payment WHERE code = ?"), {r.code}), 25000);
}

TEST_F(MoneyWindowTest, NoteReceivedHandedOverAndReturnedThroughTheList) {
    addNote(QStringLiteral("N100"), 1, 60000);
    // The same note number goes in from a customer and out to a supplier. The test then unwinds
    // the two steps in reverse order, the payment first.
    const ReceiptRecord recv = saveOne(1, QStringLiteral("B00001"), 60000, PayNote, QStringLiteral("N100"));
    saveOne(0, QStringLiteral("S00002"), 60000, PayNote, QStringLiteral("N100"));
    FrmRecv_sel payments;
    payments.FindRecords(0, QStringLiteral("2026-03-05"), QStringLiteral("2026-03-05"), QString(), QString(),
                         false);
    ASSERT_TRUE(showActive(&payments));
    EXPECT_EQ(payments.spList->getText(13, 1), QStringLiteral("N100"));
    rec.answer(MsgYes);
    press(Qt::Key_F4);
    // Deleting the payment brings the note back to the held state, outtype 0, and keeps its row,
    // because the receipt still refers to it.
    EXPECT_EQ(value(QStringLiteral("SELECT outtype FROM billnote")).toInt(), 0);
    payments.close();
    FrmRecv_sel receipts;
    receipts.FindRecords(1, QStringLiteral("2026-03-05"), QStringLiteral("2026-03-05"), QString(), QString(),
                         false);
    ASSERT_TRUE(showActive(&receipts));
    rec.answer(MsgYes);
    press(Qt::Key_F4);
    // With the receipt gone nothing brought the note in any more, so the note row is deleted along
    // with it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote")), 0);
    EXPECT_FALSE(ReceiptStore(mainDb()).load(1, recv.code));
}

TEST_F(MoneyWindowTest, SetOffModeDeletesBothHalvesOrNeither) {
    insertSetOffHalf("payment", QStringLiteral("T00001"), 20000, QStringLiteral("2026-03-04"));
    insertSetOffHalf("receive", QStringLiteral("T00001"), 20000, QStringLiteral("2026-03-04"));
    insertSetOffHalf("payment", QStringLiteral("T00001"), 5000,
                     QStringLiteral("2026-03-06"));  // its receipt half is missing
    // The last argument of FindRecords selects set-off mode. Without it the two payment halves
    // inserted above must stay out of the ordinary payment list.
    FrmRecv_sel normal;
    EXPECT_EQ(normal.FindRecords(0, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), QString(),
                                 QString(), false),
              0);
    FrmRecv_sel list;
    EXPECT_EQ(list.FindRecords(0, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), QString(),
                               QString(), true),
              2);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("상계처리 검색"));
    ASSERT_TRUE(showActive(&list));
    // Row 2 is the half of 5,000 dated 2026-03-06. It has no receipt partner, so the deletion is
    // refused even after a yes and both rows stay listed.
    list.spList->setActiveCell(1, 2);
    rec.answer(MsgYes);
    press(Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), offsetHalfMissingText());
    EXPECT_EQ(list.spList->maxRows(), 2);
    list.spList->setActiveCell(1, 1);
    rec.answer(MsgYes);
    press(Qt::Key_F4);
    EXPECT_EQ(list.spList->maxRows(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 0);
    // Deleting row 1 removed the 20,000 from both tables, so the one payment left is the half
    // without a partner.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM payment")), 1);
}

// The entry window opened as the menu opens it shows a customer whose payment (receipt) the
// user deletes through the window's own list: the balance shown and the amount proposed go back
// to what they were before the payment; an amount the user typed stays.
TEST_F(MoneyWindowTest, EntryWindowReadsTheBalanceAgainAfterADeleteThroughItsList) {
    // In the first two cases the proposed amount is left alone and equals the balance, which
    // leaves 0 after it. In the third the user types 100,000 against a balance of 80,000, which
    // leaves -20,000.
    const struct {
        int side;
        const char* name;
        const char* start;  // the balance before the payment of 400,000 (the fixture's slips)
        const char* after;  // and after it
        const char* typed;  // typed over the proposed amount before the list opens, or nullptr
        const char* amountBack;
        const char* curBack;
    } cases[] = {{0, "사아공업", "90,000", "-310,000", nullptr, "90000", "0"},
                 {1, "다라유통", "80,000", "-320,000", nullptr, "80000", "0"},
                 {1, "다라유통", "80,000", "-320,000", "100000", "100000", "-20,000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE((QString::number(c.side) + QString::fromUtf8(c.typed ? c.typed : "-")).toStdString());
        // The registry returns a plain QWidget that the unique_ptr owns; the cast only borrows it,
        // so w must not be used after made is gone.
        std::unique_ptr<QWidget> made(windowRegistry().create(QStringLiteral("FrmSlip_recv")));
        auto* w = qobject_cast<FrmSlip_recv*>(made.get());
        ASSERT_TRUE(w);
        initReceiptWindow(w, 1, c.side, QString());
        ASSERT_TRUE(showActive(w));
        auto chooseCustomer = [&] {
            w->fbCust->txtName()->setFocus();
            w->fbCust->txtName()->selectAll();
            typeText(QString::fromUtf8(c.name));
            press(Qt::Key_Return);
        };
        chooseCustomer();
        ASSERT_EQ(panel(w->pnlPrevBaln), QString::fromLatin1(c.start));
        typeInto(w->htAmount, QStringLiteral("400000"));
        press(Qt::Key_F2);  // saved; the continue box starts the next one
        chooseCustomer();
        EXPECT_EQ(panel(w->pnlPrevBaln), QString::fromLatin1(c.after));
        // The proposal is the whole balance without its separators, even when negative: 90,000 -
        // 400,000 gives -310000.
        EXPECT_EQ(w->htAmount->text(), QString(QString::fromLatin1(c.after)).remove(QLatin1Char(',')));
        if (c.typed) typeInto(w->htAmount, QString::fromLatin1(c.typed));
        // The handler must also close the list, or the click that opened it would never return.
        // The yes is queued before F4 because the question appears during that key press.
        auto list = answerNextModal<FrmRecv_sel>([this](FrmRecv_sel* l) {
            EXPECT_EQ(l->spList->maxRows(), 1);
            rec.answer(MsgYes);
            QTest::keyClick(l->spList, Qt::Key_F4);
            QTest::mouseClick(l->btnClose, Qt::LeftButton);
        });
        click(w->btnListRecv);
        list.wait();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") +
                        (c.side == 0 ? QStringLiteral("payment") : QStringLiteral("receive"))),
                  0);
        EXPECT_EQ(panel(w->pnlPrevBaln), QString::fromLatin1(c.start));
        // An untouched proposal follows the restored balance, while a typed amount is kept and
        // only the balance after it is worked out again.
        EXPECT_EQ(w->htAmount->text(), QString::fromLatin1(c.amountBack));
        EXPECT_EQ(panel(w->pnlCurBaln), QString::fromLatin1(c.curBack));
    }
}

// A row open for a change that is deleted elsewhere: the window starts a new entry.
TEST_F(MoneyWindowTest, RowOpenForAChangeAndDeletedElsewhereLeavesTheWindow) {
    const ReceiptRecord r = saveOne(0, QStringLiteral("S00001"), 30000);
    std::unique_ptr<QWidget> made(windowRegistry().create(QStringLiteral("FrmSlip_recv")));
    auto* w = qobject_cast<FrmSlip_recv*>(made.get());
    ASSERT_TRUE(w);
    initReceiptWindow(w, 2, 0, QString::number(r.code));
    ASSERT_TRUE(showActive(w));
    ASSERT_EQ(w->mode(), 2);
    // The row is removed through the store, not through the window. Nothing is called on the
    // window before the checks below, so it has to learn of the deletion by itself.
    ASSERT_TRUE(ReceiptStore(mainDb()).remove(0, r.code));
    EXPECT_EQ(w->mode(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("출금전표 - 『등록』"));
    EXPECT_EQ(w->fbCust->code(), QString());
}
