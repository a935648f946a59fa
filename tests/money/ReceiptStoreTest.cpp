// Saving and deleting receipts and payments: balances, points, notes and the rollback.
#include <functional>

#include "MoneyFixture.h"
#include "money/ReceiptStore.h"
#include "support/HeardNotices.h"
#include "support/SetOffRows.h"

namespace {
// Drives ReceiptStore's save, load, remove and removeOffsetPair against the main database and
// checks the result through SQL, the balance helpers and the messages gathered in rec. The second
// argument of save is 1 for a new row and 2 for a change; its result tests as a bool and carries
// the stored record, whose code the later steps need. Side 1 works on table receive and the sale
// balance, side 0 on payment and the buy balance. Each call builds a new store, so what passes
// from step to step is in the books and in the returned record.
ReceiptStore store() { return ReceiptStore(mainDb()); }
// The states met below: 0 is a held note, 2 one handed over in a payment, 4 a dishonoured one. The
// value comes back as text, hence the comparisons with "0" and "4".
QString outtype(const QString& note) {
    return mainDb().scalar(QStringLiteral("SELECT outtype FROM billnote WHERE code = ?"), {note}).toString();
}
}  // namespace

TEST_F(MoneyTest, NewRowOfEveryOfferedKindLowersTheBalanceOfItsSideByItsTotal) {
    // The notes have to exist before the saves: a receipt naming an unknown number is refused, as
    // PayableNoteIsRefusedForAReceipt shows.
    addNote(QStringLiteral("N-1"), 1, 30000, 0, 1);
    addNote(QStringLiteral("C-2"), 1, 30000, 0, 2);
    addNote(QStringLiteral("H-3"), 0, 30000, 0, 3);
    const struct {
        int side;
        const char* cust;
        int type;
        const char* note;
    } cases[] = {{1, "B00001", PayCash, ""},
                 {1, "B00001", PayNote, "N-1"},
                 {1, "B00001", PayCheque, "C-2"},
                 {0, "S00001", PayCash, ""},
                 {0, "S00001", PayHouseCheque, "H-3"}};
    for (const auto& c : cases) {
        const QString cust = QString::fromLatin1(c.cust);
        // Read anew for each case, because the cases share the books: the second B00001 case
        // starts 21000 lower than the first.
        const double before = c.side == 1 ? saleBalance(cust) : buyBalance(cust);
        const double otherBefore = c.side == 1 ? buyBalance(cust) : saleBalance(cust);
        ReceiptRecord e = entry(c.side, cust, 20000, c.type, QString::fromLatin1(c.note));
        e.dc = 1000;
        const auto saved = store().save(e, 1);
        ASSERT_TRUE(saved) << rec.lastText().toStdString();
        // The discount settles the debt like money does: 20000 paid and 1000 dc lower the balance
        // by 21000.
        EXPECT_DOUBLE_EQ(c.side == 1 ? saleBalance(cust) : buyBalance(cust), before - 21000) << c.type;
        // The same customer code has a balance on both sides, and a save may touch only its own.
        EXPECT_DOUBLE_EQ(c.side == 1 ? buyBalance(cust) : saleBalance(cust), otherBefore);
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT type, subcode, submemo, expiredate FROM ") +
                               moneyTable(c.side) + QStringLiteral(" WHERE code = ?"),
                           {saved.saved->code});
        EXPECT_EQ(rs.toInt(0, 0), c.type);
        // A note's number is stored in both subcode and submemo; a cash row leaves both empty.
        EXPECT_EQ(rs.text(0, 1), QString::fromLatin1(c.note));
        EXPECT_EQ(rs.text(0, 2), QString::fromLatin1(c.note));
        EXPECT_EQ(rs.text(0, 3), QStringLiteral("0000-00-00"));
    }
}

// Used points pay part of the debt and earned ones do not, so the balance falls by 10000 + 300
// while the points move by +1000 - 300.
TEST_F(MoneyTest, PointsEarnedAndUsedMoveTheCustomersPoints) {
    ReceiptRecord e = entry(1, QStringLiteral("B00001"), 10000);
    e.savepoint = 1000;
    e.usepoint = 300;
    auto saved = store().save(e, 1);
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(pointsOf(QStringLiteral("B00001")), 500 + 1000 - 300);
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000 - 10300);
    // Starts from the stored record, not from e, so that the change carries the code of the row to
    // update.
    ReceiptRecord change = *saved.saved;
    change.savepoint = 1500;
    ASSERT_TRUE(store().save(change, 2));
    // The first save's points are taken back before the new ones count: 500 + 1500 - 300 = 1700.
    // Booking the change on top of the 1200 left by the first save would give 2400.
    EXPECT_DOUBLE_EQ(pointsOf(QStringLiteral("B00001")), 500 + 1500 - 300);
}

TEST_F(MoneyTest, ChangesOfAmountCustomerAndDay) {
    ReceiptRecord e = entry(1, QStringLiteral("B00001"), 100000);
    e.dc = 5000;
    auto saved = store().save(e, 1);
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000 - 105000);
    // Written straight into the row, so that the later steps can see whether a change keeps the
    // number or clears it.
    mainDb().exec(QStringLiteral("UPDATE receive SET deallistno = '260305000001' WHERE code = ?"),
                  {saved.saved->code});

    ReceiptRecord r = *store().load(1, saved.saved->code);
    r.amount = 80000;
    r.bigo = QStringLiteral("고객's 메모");
    ASSERT_TRUE(store().save(r, 2));
    // The old total of 105000 is given back and the new one of 80000 + 5000 taken, since the
    // discount stays in the record.
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000 - 85000);
    EXPECT_EQ(store().load(1, r.code)->deallistno, QStringLiteral("260305000001"));  // same day keeps it
    EXPECT_EQ(store().load(1, r.code)->bigo, QStringLiteral("고객's 메모"));

    // Loaded again before each edit, so that one step changes one field of what is now stored.
    r = *store().load(1, r.code);
    r.ccode = QStringLiteral("B00002");
    ASSERT_TRUE(store().save(r, 2));
    // A change of customer reverses the whole row for the old one and books it for the new one,
    // whose balance may go below zero: 80000 - 85000 = -5000.
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000);
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00002")), 80000 - 85000);

    r = *store().load(1, r.code);
    r.dealdate = QStringLiteral("2026-03-06");
    ASSERT_TRUE(store().save(r, 2));
    // The number belongs to the day of the row, so moving the row to another day clears it.
    EXPECT_EQ(store().load(1, r.code)->deallistno, QString());
}

TEST_F(MoneyTest, ChangeReversesTheStoredRowNotTheCallersIdeaOfIt) {
    auto saved = store().save(entry(1, QStringLiteral("B00001"), 50000), 1);
    ASSERT_TRUE(saved);
    // another PC changed the row meanwhile
    mainDb().exec(QStringLiteral("UPDATE receive SET amount = 70000 WHERE code = ?"), {saved.saved->code});
    // The other PC's change moved the balance too, from 250000 to 230000, so row and balance agree
    // before the stale save.
    mainDb().exec(
        QStringLiteral("UPDATE customer SET curn_baln_sale = curn_baln_sale - 20000 WHERE code = 'B00001'"));
    ReceiptRecord r = *saved.saved;  // the window still holds 50,000
    r.amount = 60000;
    ASSERT_TRUE(store().save(r, 2));
    // Giving back the stored 70000 leads from 230000 to 300000 and then to 240000. Giving back the
    // window's 50000 would end at 220000.
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000 - 60000);
}

TEST_F(MoneyTest, ClosedMonthRefusesNewChangedAndDeletedRows) {
    // Saved while February is still open, so that there is a row to change and delete once the
    // month is closed.
    auto saved =
        store().save(entry(1, QStringLiteral("B00001"), 1000, PayCash, {}, QStringLiteral("2026-02-10")), 1);
    ASSERT_TRUE(saved);
    // The closing month is written as yyyymm, and that month itself is closed: 2026-02-28 is
    // refused below and 2026-03-01 accepted.
    mainDb().exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES ('마감년월', '202602')"));
    const QString before = snapshot();
    EXPECT_FALSE(
        store().save(entry(1, QStringLiteral("B00001"), 1000, PayCash, {}, QStringLiteral("2026-02-28")), 1));
    EXPECT_EQ(rec.lastText(), closedMonthText());
    ReceiptRecord moved = *saved.saved;
    moved.dealdate = QStringLiteral("2026-03-10");  // an open month does not free a closed row
    // The day of the stored row counts as well as the new day; with the new day alone, a closed
    // row could be moved out of its month.
    EXPECT_FALSE(store().save(moved, 2));
    EXPECT_FALSE(store().remove(1, saved.saved->code));
    EXPECT_EQ(rec.lastText(), closedMonthText());
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(
        store().save(entry(1, QStringLiteral("B00001"), 1000, PayCash, {}, QStringLiteral("2026-03-01")), 1));
}

TEST_F(MoneyTest, NoteReceivedHandedOverAndReturned) {
    addNote(QStringLiteral("가12345678"), 1, 50000);
    auto recv =
        store().save(entry(1, QStringLiteral("B00001"), 50000, PayNote, QStringLiteral("가12345678")), 1);
    ASSERT_TRUE(recv);
    // Saving the receipt writes its own day into the note.
    EXPECT_EQ(value(QStringLiteral("SELECT dealdate FROM billnote")).toString(),
              QStringLiteral("2026-03-05"));
    EXPECT_EQ(outtype(QStringLiteral("가12345678")), QStringLiteral("0"));

    ReceiptRecord pay = entry(0, QStringLiteral("S00001"), 50000, PayNote, QStringLiteral("가12345678"),
                              QStringLiteral("2026-03-07"));
    auto paid = store().save(pay, 1);
    ASSERT_TRUE(paid);
    const Recordset n =
        mainDb().query(QStringLiteral("SELECT outtype, outdate, outbigo, dealdate FROM billnote"));
    // The payment marks the note as handed over, with its own day and the name of the customer
    // paid, but leaves dealdate at the day of the receipt.
    EXPECT_EQ(n.toInt(0, 0), 2);
    EXPECT_EQ(n.text(0, 1), QStringLiteral("2026-03-07"));
    EXPECT_EQ(n.text(0, 2), QStringLiteral("마바물산"));
    EXPECT_EQ(n.text(0, 3), QStringLiteral("2026-03-05"));

    // the payment deleted: the note is held again, still named by the receipt
    ASSERT_TRUE(store().remove(0, paid.saved->code));
    const Recordset back = mainDb().query(QStringLiteral("SELECT outtype, outdate, outbigo FROM billnote"));
    EXPECT_EQ(back.toInt(0, 0), 0);
    EXPECT_EQ(back.text(0, 1), QString());
    EXPECT_EQ(back.text(0, 2), QString());
    // the receipt deleted: nothing names the held note any more
    ASSERT_TRUE(store().remove(1, recv.saved->code));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote")), 0);
}

// A note of side 0 has no receipt behind it. It takes its dealdate from the payment, and deleting
// that payment removes the note, where a received note would go back to being held.
TEST_F(MoneyTest, OwnNoteIssuedInAPaymentAndDeletedWithIt) {
    addNote(QStringLiteral("자001"), 0, 40000);
    auto paid = store().save(entry(0, QStringLiteral("S00002"), 40000, PayNote, QStringLiteral("자001")), 1);
    ASSERT_TRUE(paid);
    const Recordset n = mainDb().query(QStringLiteral("SELECT outtype, dealdate FROM billnote"));
    EXPECT_EQ(n.toInt(0, 0), 2);
    EXPECT_EQ(n.text(0, 1), QStringLiteral("2026-03-05"));
    ASSERT_TRUE(store().remove(0, paid.saved->code));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote")), 0);
    EXPECT_DOUBLE_EQ(buyBalance(QStringLiteral("S00002")), 90000);
}

TEST_F(MoneyTest, PayableNoteIsRefusedForAReceipt) {
    addNote(QStringLiteral("자002"), 0, 40000);
    EXPECT_FALSE(
        store().save(entry(1, QStringLiteral("B00001"), 40000, PayNote, QStringLiteral("자002")), 1));
    EXPECT_EQ(rec.lastText(), QStringLiteral("지급어음은 입금처리할 수 없습니다."));
    // An unknown number gets another message than a payable note, so the two refusals stay
    // distinguishable.
    EXPECT_FALSE(
        store().save(entry(1, QStringLiteral("B00001"), 40000, PayNote, QStringLiteral("없는번호")), 1));
    EXPECT_EQ(rec.lastText(), QStringLiteral("어음정보가 입력되지 않았습니다."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM receive")), 0);
}

TEST_F(MoneyTest, ResavedPaymentLeavesADishonouredNoteDishonoured) {
    addNote(QStringLiteral("N-9"), 1, 30000);
    auto paid = store().save(entry(0, QStringLiteral("S00001"), 30000, PayNote, QStringLiteral("N-9")), 1);
    ASSERT_TRUE(paid);
    // Sets the dishonoured state behind the store's back, with the payment still naming the note.
    mainDb().exec(QStringLiteral("UPDATE billnote SET outtype = 4, outdate = '2026-03-20'"));
    ReceiptRecord r = *store().load(0, paid.saved->code);
    r.amount = 25000;
    // Both saves would go wrong if a changed payment simply marked its note as handed over again:
    // outtype would return to 2 and outdate to the payment's day.
    ASSERT_TRUE(store().save(r, 2));  // same day
    r.dealdate = QStringLiteral("2026-03-09");
    ASSERT_TRUE(store().save(r, 2));  // another day
    EXPECT_EQ(outtype(QStringLiteral("N-9")), QStringLiteral("4"));
    EXPECT_EQ(value(QStringLiteral("SELECT outdate FROM billnote")).toString(), QStringLiteral("2026-03-20"));
}

// The counterpart of the dishonoured case: a note still in the handed-over state follows its
// payment to the new day.
TEST_F(MoneyTest, ResavedPaymentOnANewDayMovesTheHandOverDate) {
    addNote(QStringLiteral("N-8"), 1, 30000);
    auto paid = store().save(entry(0, QStringLiteral("S00001"), 30000, PayNote, QStringLiteral("N-8")), 1);
    ASSERT_TRUE(paid);
    ReceiptRecord r = *paid.saved;
    r.dealdate = QStringLiteral("2026-03-11");
    ASSERT_TRUE(store().save(r, 2));
    EXPECT_EQ(value(QStringLiteral("SELECT outdate FROM billnote")).toString(), QStringLiteral("2026-03-11"));
}

TEST_F(MoneyTest, LastRowOfACashedDiscountedOrDishonouredNoteKeepsTheNote) {
    // The states other than held and handed over. The receipt is still deleted in each, but its
    // note stays and the user is told so; only a held note goes with its last row.
    for (int state : {1, 3, 4}) {
        const QString code = QStringLiteral("K%1").arg(state);
        addNote(code, 1, 10000);
        auto recv = store().save(entry(1, QStringLiteral("B00001"), 10000, PayNote, code), 1);
        ASSERT_TRUE(recv);
        mainDb().exec(QStringLiteral("UPDATE billnote SET outtype = ? WHERE code = ?"), {state, code});
        ASSERT_TRUE(store().remove(1, recv.saved->code));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote WHERE code = ?"), {code}), 1) << state;
        EXPECT_EQ(rec.lastText(), keptNoteText(code));
    }
}

TEST_F(MoneyTest, CardOrBankCodeNeverKeepsANoteAlive) {
    addNote(QStringLiteral("7"), 1, 10000);
    auto recv = store().save(entry(1, QStringLiteral("B00001"), 10000, PayNote, QStringLiteral("7")), 1);
    ASSERT_TRUE(recv);
    // a card receipt whose card code happens to be the note's number
    mainDb().exec(QStringLiteral(
        "INSERT INTO receive (ocode, dealdate, ccode, amount, dc, type, expiredate, fee, subcode,"
        " submemo, charge, bigo, regucode, gcode, savepoint, usepoint)"
        " VALUES (1, '2026-03-05', 'B00002', 0, 0, 5, '2026-03-10', 0, '7', '카드', '', '', '00', 0, 0, 0)"));
    // Rows that name a note have to be found by type as well as by subcode. By subcode alone, the
    // card row's 7 would count as a use of note 7 and the note would stay.
    ASSERT_TRUE(store().remove(1, recv.saved->code));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote")), 0);
}

TEST_F(MoneyTest, DeletionGivesTheTotalAndPointsBack) {
    ReceiptRecord e = entry(1, QStringLiteral("B00001"), 10000);
    e.dc = 500;
    e.usepoint = 300;
    e.savepoint = 100;
    auto saved = store().save(e, 1);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(store().remove(1, saved.saved->code));
    // The deletion gives back 10000 + 500 + 300 = 10800, and the points return from 300 to 500.
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000);
    EXPECT_DOUBLE_EQ(pointsOf(QStringLiteral("B00001")), 500);
    // a second deletion of the same row reverses nothing
    EXPECT_FALSE(store().remove(1, saved.saved->code));
    EXPECT_EQ(rec.lastText(), receiptNotDeletedText());
    // Reversing a second time would show here as 310800.
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("B00001")), 300000);
}

TEST_F(MoneyTest, SetOffPairIsDeletedAsAWholeEachHalfWithItsOwnAmounts) {
    insertSetOffHalf("payment", QStringLiteral("T00001"), 20000, QStringLiteral("2026-03-04"));
    insertSetOffHalf("receive", QStringLiteral("T00001"), 15000, QStringLiteral("2026-03-04"));
    // The pair is named by the code of its payment half; the store finds the receipt half itself.
    const qint64 pay = count(QStringLiteral("SELECT code FROM payment"));
    ASSERT_TRUE(store().removeOffsetPair(pay));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM payment")) +
                  count(QStringLiteral("SELECT COUNT(*) FROM receive")),
              0);
    // The payment half gives 20000 back to the buy side and the receipt half 15000 to the sale
    // side. Using one half's amount for both would put one balance out by 5000.
    EXPECT_DOUBLE_EQ(buyBalance(QStringLiteral("T00001")), 30000);
    EXPECT_DOUBLE_EQ(saleBalance(QStringLiteral("T00001")), 50000);
}

TEST_F(MoneyTest, SetOffPairWithoutItsReceiptHalfDeletesNothing) {
    insertSetOffHalf("payment", QStringLiteral("T00001"), 20000, QStringLiteral("2026-03-04"));
    // Customer and type match but the day does not, so this row is no partner. The payment half
    // must then stay as well, since deleting it alone would reverse half of a set-off.
    insertSetOffHalf("receive", QStringLiteral("T00001"), 15000,
                     QStringLiteral("2026-03-05"));  // another day
    const QString before = snapshot();
    EXPECT_FALSE(store().removeOffsetPair(count(QStringLiteral("SELECT code FROM payment"))));
    EXPECT_EQ(rec.lastText(), offsetHalfMissingText());
    EXPECT_EQ(snapshot(), before);
}

// A failure in the middle of each write (a trigger refuses the statement) rolls all of it back.
TEST_F(MoneyTest, FailureInTheMiddleLeavesEverythingAsBefore) {
    addNote(QStringLiteral("F-1"), 1, 30000);
    auto recv = store().save(entry(1, QStringLiteral("B00001"), 30000, PayNote, QStringLiteral("F-1")), 1);
    auto cash = store().save(entry(0, QStringLiteral("S00001"), 10000), 1);
    insertSetOffHalf("payment", QStringLiteral("T00001"), 20000, QStringLiteral("2026-03-04"));
    insertSetOffHalf("receive", QStringLiteral("T00001"), 15000, QStringLiteral("2026-03-04"));
    ASSERT_TRUE(recv && cash);
    // The type tells the set-off half from the cash payment saved above, which is in the same
    // table.
    const qint64 offset = count(QStringLiteral("SELECT code FROM payment WHERE type = 7"));
    const struct {
        const char* trigger;
        std::function<bool()> write;
    } cases[] = {
        {"BEFORE UPDATE OF curnpoint ON customer",
         [] {
             // The earned points make the save reach the update of curnpoint that the trigger
             // refuses.
             ReceiptRecord e = entry(1, QStringLiteral("B00002"), 5000);
             e.savepoint = 50;
             return bool(store().save(e, 1));
         }},
        {"BEFORE UPDATE OF outtype ON billnote",
         [] {
             return bool(
                 store().save(entry(0, QStringLiteral("S00001"), 30000, PayNote, QStringLiteral("F-1")), 1));
         }},
        {"BEFORE UPDATE OF curn_baln_sale ON customer",
         [&] {
             // A new customer makes the change move sale balances, the update refused here.
             ReceiptRecord r = *store().load(1, recv.saved->code);
             r.ccode = QStringLiteral("B00002");
             return bool(store().save(r, 2));
         }},
        {"BEFORE UPDATE OF curn_baln_buy ON customer", [&] { return store().remove(0, cash.saved->code); }},
        {"BEFORE DELETE ON billnote", [&] { return store().remove(1, recv.saved->code); }},
        {"BEFORE UPDATE OF curn_baln_sale ON customer", [&] { return store().removeOffsetPair(offset); }},
    };
    // The cases share one set of rows. That works because each must leave the books untouched, so
    // recv, cash and offset still name existing rows in the next case.
    for (const auto& c : cases) {
        // ABORT undoes just the statement that fired the trigger and leaves the transaction's
        // earlier statements standing. The snapshot can therefore match only if the store rolls
        // those back itself.
        mainDb().execScript(QStringLiteral("CREATE TRIGGER fail_once ") + QLatin1String(c.trigger) +
                            QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const QString before = snapshot();
        // Emptied so that the check for a message below cannot be met by one from an earlier case.
        rec.clear();
        EXPECT_FALSE(c.write()) << c.trigger;
        EXPECT_EQ(snapshot(), before) << c.trigger;
        EXPECT_FALSE(rec.entries.empty()) << "the failure is told";
        // The trigger has a fixed name and would also refuse later writes, so it has to go before
        // the next case creates its own.
        mainDb().execScript(QStringLiteral("DROP TRIGGER fail_once"));
    }
}

TEST_F(MoneyTest, NoticesOfReceiptsAndPaymentsNameTheirSideAsTheKind) {
    // Has to exist before the first save in order to hear its notice.
    HeardNotices notices;
    const auto receipt = store().save(entry(1, QStringLiteral("B00001"), 10000), 1);
    const auto payment = store().save(entry(0, QStringLiteral("S00001"), 10000), 1);
    ASSERT_TRUE(receipt && payment);
    ASSERT_TRUE(store().remove(0, payment.saved->code));
    // The whole list is compared, so an extra, missing or misplaced notice fails the test too.
    EXPECT_EQ(notices.heard,
              (QStringList{HeardNotices::saved(RecordKind::Receipt, receipt.saved->code, ChangeMode::Added),
                           HeardNotices::saved(RecordKind::Payment, payment.saved->code, ChangeMode::Added),
                           HeardNotices::removed(RecordKind::Payment, payment.saved->code)}));
}
