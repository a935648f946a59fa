// Maturity, discount and dishonour of received notes and their undo against a real database:
// the note's columns, the cash-book rows and their links, and the expected-state rule.
#include "NoteProcessFixture.h"
#include "db/Upgrade.h"
#include "money/NoteProcessStore.h"
#include "money/NoteRecord.h"

namespace {
// Rows booked through this store end in "07", while those planted by the fixture end in "00", so
// the expected texts also tell who wrote a row.
NoteProcessStore store() { return NoteProcessStore(mainDb(), 1, QStringLiteral("07")); }
// The leading true asks for a cash row; a default NoteCashChoice{} asks for none. The type and
// sub-code land in the row's ctype and subcode columns.
NoteCashChoice cashTo(const QString& account, int ctype = 1, qint64 subcode = 1) {
    return NoteCashChoice{true, ctype, subcode, account};
}
// Three answers must be kept apart: above 0 is the code of the booked cash row, 0 means the note
// was processed without one, and -1 means that no link is stored.
qint64 linkOf(const QString& code) {
    const QVariant v =
        mainDb().scalar(QStringLiteral("SELECT cashcode FROM billnote_cash WHERE notecode = ?"), {code});
    return v.isValid() ? v.toLongLong() : -1;
}
}  // namespace

// The apostrophe in the number would end a string literal early if the code were pasted into a
// statement instead of being bound.
TEST_F(NoteProcessTest, MaturityBooksTheFaceAmountOnTheMaturityDateAndTheUndoDeletesExactlyThatRow) {
    addHeld(QStringLiteral("N'01"), 1500000, QStringLiteral("2026-05-31"));
    const qint64 own =
        addCashRow(QStringLiteral("N'01"), QStringLiteral("잡수입"), 500);  // a user's own line
    EXPECT_EQ(store().mature(QStringLiteral("N'01"), cashTo(QStringLiteral("어음입금"), 2, 3)),
              NoteResult::Done);
    EXPECT_EQ(noteState(QStringLiteral("N'01")), QStringLiteral("1|2026-05-31|0|"));
    ASSERT_EQ(cashRows().size(), 2);
    // 2 and 3 come from the cash choice, the date is the note's own maturity, and the detail is
    // its number, which is also the detail of the user's line above it.
    EXPECT_EQ(cashRows()[1], QStringLiteral("1|2026-05-31|2|3|어음입금|N'01|1500000|0|||0|07"));
    EXPECT_GT(linkOf(QStringLiteral("N'01")), own);

    // the account shown at the undo does not matter; the user's line of the same note stays
    EXPECT_EQ(store().undo(QStringLiteral("N'01"), BillMatured, cashTo(QStringLiteral("잡수입")), false),
              NoteResult::Done);
    EXPECT_EQ(noteState(QStringLiteral("N'01")), QStringLiteral("0||0|"));
    EXPECT_EQ(cashRows(), QStringList{QStringLiteral("1|2026-06-30|1|1|잡수입|N'01|500|0|||0|00")});
    // The link goes together with the cash row, so none is left pointing to a deleted one.
    EXPECT_EQ(linkOf(QStringLiteral("N'01")), -1);
}

TEST_F(NoteProcessTest, ANoteNotInTheExpectedStateIsLeftAloneAndBooksNothing) {
    Note n;
    n.code = QStringLiteral("N02");
    n.outtype = BillDiscounted;  // another PC discounted it meanwhile
    addNote(n);
    EXPECT_EQ(store().mature(QStringLiteral("N02"), cashTo(QStringLiteral("어음입금"))),
              NoteResult::Unchanged);
    EXPECT_EQ(store().dishonour(QStringLiteral("N02"), QStringLiteral("2026-04-01")), NoteResult::Unchanged);
    // the undo names the state it takes back
    EXPECT_EQ(store().undo(QStringLiteral("N02"), BillMatured, cashTo(QStringLiteral("어음입금")), false),
              NoteResult::Unchanged);
    // No note N09 exists. That is answered like a note in another state, not as a failure.
    EXPECT_EQ(store().undo(QStringLiteral("N09"), BillMatured, cashTo(QStringLiteral("어음입금")), false),
              NoteResult::Unchanged);
    EXPECT_EQ(noteState(QStringLiteral("N02")), QStringLiteral("3||0|"));
    EXPECT_TRUE(cashRows().isEmpty());
    // processing twice books once
    addHeld(QStringLiteral("N03"), 1000);
    EXPECT_EQ(store().mature(QStringLiteral("N03"), cashTo(QStringLiteral("어음입금"))), NoteResult::Done);
    // The first call moved the note from 0 to 1, so the second no longer finds it held and stops
    // before booking.
    EXPECT_EQ(store().mature(QStringLiteral("N03"), cashTo(QStringLiteral("어음입금"))),
              NoteResult::Unchanged);
    EXPECT_EQ(cashRows().size(), 1);
}

TEST_F(NoteProcessTest, AFailingCashRowLeavesTheNoteAsItWas) {
    addHeld(QStringLiteral("N04"), 1000);
    // The trigger lets the note itself be updated but refuses the cash row, which puts the failure
    // in the middle of the work.
    mainDb().execScript(QStringLiteral(
        "CREATE TRIGGER no_cash BEFORE INSERT ON cashbook BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_EQ(store().mature(QStringLiteral("N04"), cashTo(QStringLiteral("어음입금"))), NoteResult::Failed);
    EXPECT_TRUE(rec.lastText().endsWith(QStringLiteral(": disk full"))) << rec.lastText().toStdString();
    // State and link must both be as before the call: the note, its cash row and its link are
    // stored together or not at all. A note left at 1 here would count as matured with no income
    // booked.
    EXPECT_EQ(noteState(QStringLiteral("N04")), QStringLiteral("0||0|"));
    EXPECT_EQ(linkOf(QStringLiteral("N04")), -1);
}

TEST_F(NoteProcessTest, WithoutTheCashFieldsOnlyTheNoteChangesAndTheUndoKeepsEarlierLines) {
    addHeld(QStringLiteral("N05"), 1000);
    EXPECT_EQ(store().mature(QStringLiteral("N05"), NoteCashChoice{}), NoteResult::Done);
    EXPECT_TRUE(cashRows().isEmpty());
    // The 0 is stored on purpose: it tells the undo that no row was written, whereas a missing
    // link would send it looking by number and account.
    EXPECT_EQ(linkOf(QStringLiteral("N05")), 0);
    addCashRow(QStringLiteral("N05"), QStringLiteral("어음입금"), 1000);
    // the link says no row was written: the line under the same account is not the note's
    EXPECT_EQ(store().undo(QStringLiteral("N05"), BillMatured, cashTo(QStringLiteral("어음입금")), true),
              NoteResult::Done);
    // The planted line matches the note's number and account, and the undo was even called with
    // true, yet the link of 0 outranks both.
    EXPECT_EQ(cashRows().size(), 1);
}

TEST_F(NoteProcessTest, NotesProcessedBeforeTheLinkTableFallBackOnTheirNumberAndAccount) {
    // These notes get their state by SQL and so have no link, like notes processed before links
    // were kept.
    for (const char* code : {"L1", "L2", "L3"}) {
        Note n;
        n.code = QString::fromLatin1(code);
        n.outtype = BillMatured;
        addNote(n);
    }
    addCashRow(QStringLiteral("L1"), QStringLiteral("어음입금"), 1000);
    addCashRow(QStringLiteral("L1"), QStringLiteral("잡수입"), 10);  // another account: stays
    addCashRow(QStringLiteral("L2"), QStringLiteral("어음입금"), 2000);
    addCashRow(QStringLiteral("L2"), QStringLiteral("어음입금"), 2000);
    addCashRow(QStringLiteral("L3"), QStringLiteral("어음입금"), 3000);
    addCashRow(QStringLiteral("L3"), QStringLiteral("어음입금"), 3000);
    // Two rows match, so number and account alone cannot tell which one belongs to the note. A
    // caller can use this count to ask before the undo.
    EXPECT_EQ(store().unlinkedCashRows(QStringLiteral("L2"), QStringLiteral("어음입금")), 2);
    const NoteCashChoice cash = cashTo(QStringLiteral("어음입금"));
    EXPECT_EQ(store().undo(QStringLiteral("L1"), BillMatured, cash, false), NoteResult::Done);
    EXPECT_EQ(store().undo(QStringLiteral("L2"), BillMatured, cash, false),
              NoteResult::Done);  // not confirmed
    EXPECT_EQ(store().undo(QStringLiteral("L3"), BillMatured, cash, true), NoteResult::Done);  // confirmed
    // L1 had a single match, which went without confirmation. Both rows of L2 stay since the last
    // argument was false, and both of L3 went since it was true. The undo of the note itself
    // succeeds in all three cases.
    EXPECT_EQ(cashRows(), (QStringList{QStringLiteral("1|2026-06-30|1|1|잡수입|L1|10|0|||0|00"),
                                       QStringLiteral("1|2026-06-30|1|1|어음입금|L2|2000|0|||0|00"),
                                       QStringLiteral("1|2026-06-30|1|1|어음입금|L2|2000|0|||0|00")}));
}

TEST_F(NoteProcessTest, DiscountStoresNetProceedsAndFeeTextAndTheUndoClearsThem) {
    addHeld(QStringLiteral("D1"), 10000000, QStringLiteral("2026-04-30"));
    addHeld(QStringLiteral("D2"), 10000000, QStringLiteral("2026-05-30"));
    // The rate is given as a number for the calculation and as text for the remark, which shows it
    // as typed.
    NoteDiscount d{QStringLiteral("2026-03-31"), 12, QStringLiteral("12"), FeeRounding::Up,
                   QStringLiteral("국민은행")};
    EXPECT_EQ(store().discount(QStringLiteral("D1"), d, cashTo(QStringLiteral("할인입금"))),
              NoteResult::Done);
    EXPECT_EQ(store().discount(QStringLiteral("D2"), d, cashTo(QStringLiteral("할인입금"))),
              NoteResult::Done);
    // 30 days give 98,630.1 after the cut, which Up raises to 98,631; the net is 10,000,000 -
    // 98,631 = 9,901,369, the same figure as in the cash row.
    EXPECT_EQ(noteState(QStringLiteral("D1")),
              QStringLiteral("3|2026-03-31|9901369|수수료:98,631원(년12%, 30일), 국민은행"));
    // 60 days: 197,260.27... cut to 197,260.2, raised to 197,261
    EXPECT_EQ(noteState(QStringLiteral("D2")),
              QStringLiteral("3|2026-03-31|9802739|수수료:197,261원(년12%, 60일), 국민은행"));
    EXPECT_EQ(cashRows(), (QStringList{QStringLiteral("1|2026-03-31|1|1|할인입금|D1|9901369|0|||0|07"),
                                       QStringLiteral("1|2026-03-31|1|1|할인입금|D2|9802739|0|||0|07")}));
    // A different account is passed here than the one booked; the link finds the row all the same,
    // and D2's row is left alone.
    EXPECT_EQ(store().undo(QStringLiteral("D1"), BillDiscounted, cashTo(QStringLiteral("어음입금")), false),
              NoteResult::Done);
    EXPECT_EQ(noteState(QStringLiteral("D1")), QStringLiteral("0||0|"));
    EXPECT_EQ(cashRows(), QStringList{QStringLiteral("1|2026-03-31|1|1|할인입금|D2|9802739|0|||0|07")});
}

TEST_F(NoteProcessTest, DishonourAndItsUndoBackToTheHandingOverPaymentOfANoteKind) {
    Note n;
    n.code = QStringLiteral("B1");
    n.outtype = BillHandedOver;
    addNote(n);
    addHeld(QStringLiteral("B2"), 1000);
    addHeld(QStringLiteral("B3"), 1000);
    // The sub-code is the only tie between a payment and a note, so the payment type has to decide
    // whether it is a note's number at all.
    auto pay = [](int type, const QString& subcode, const QString& date) {
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO payment (ocode, dealdate, ccode, amount, dc, type, expiredate, fee, subcode,"
                " submemo, charge, bigo, regucode) VALUES (1, ?, 'S00001', 0, 0, ?, '', 0, ?, '', '', '', "
                "'00')"),
            {date, type, subcode});
    };
    pay(2, QStringLiteral("B1"), QStringLiteral("2026-03-10"));
    pay(6, QStringLiteral("B3"), QStringLiteral("2026-03-11"));  // a bank payment whose sub-code reads "B3"
    for (const char* code : {"B1", "B2", "B3"})
        EXPECT_EQ(store().dishonour(QString::fromLatin1(code), QStringLiteral("2026-04-01")),
                  NoteResult::Done);
    EXPECT_EQ(noteState(QStringLiteral("B1")), QStringLiteral("4|2026-04-01|0|"));
    for (const char* code : {"B1", "B2", "B3"})
        EXPECT_EQ(store().undoDishonour(QString::fromLatin1(code)), NoteResult::Done);
    // The undo finds B1's payment of type 2 and restores the handed-over state with that payment's
    // date, 2026-03-10, not the date of the dishonour.
    EXPECT_EQ(noteState(QStringLiteral("B1")), QStringLiteral("2|2026-03-10|0|"));
    EXPECT_EQ(noteState(QStringLiteral("B2")), QStringLiteral("0||0|"));
    // B3 has a payment with its number as sub-code, but of type 6. It does not count as a handing
    // over, so the note goes back to held just like B2, which has none.
    EXPECT_EQ(noteState(QStringLiteral("B3")), QStringLiteral("0||0|"));
    // B2 is held again by now, so there is no dishonour left to take back.
    EXPECT_EQ(store().undoDishonour(QStringLiteral("B2")), NoteResult::Unchanged);
    EXPECT_TRUE(cashRows().isEmpty());
}

TEST_F(NoteProcessTest, LinkTableIsMadeAtStartUpWhenMissing) {
    mainDb().execScript(QStringLiteral("DROP TABLE billnote_cash"));
    ASSERT_TRUE(upgradeDatabaseStructure(mainDb()));
    EXPECT_TRUE(mainDb().tableExists(QStringLiteral("billnote_cash")));
    // The upgrade must leave the recorded version at 69 as well as making the table.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT ver FROM dbversion WHERE dbid = 'main'")).toInt(), 69);
    addHeld(QStringLiteral("S1"), 1000);
    EXPECT_EQ(store().mature(QStringLiteral("S1"), cashTo(QStringLiteral("어음입금"))), NoteResult::Done);
    // A link above 0 shows that the new table can be used by the store, not merely that it exists.
    EXPECT_GT(linkOf(QStringLiteral("S1")), 0);
}
