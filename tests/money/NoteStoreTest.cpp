// Registering and editing notes, and the note search of the picker.
#include "MoneyFixture.h"
#include "money/NoteStore.h"

namespace {
// The defaults make a complete receivable note, so each test names only what it is about.
NoteRecord note(const QString& code, int part = BillReceivable, double amount = 10000) {
    NoteRecord n;
    n.code = code;
    n.part = part;
    n.type = 2;
    n.amount = amount;
    n.publisher = QStringLiteral("홍길동");
    n.expiredate = QStringLiteral("2026-05-31");
    n.issuedate = QStringLiteral("2026-03-01");
    n.ccode = QStringLiteral("B00001");
    return n;
}
}  // namespace

TEST_F(MoneyTest, NewNoteIsHeldWithoutDealDateAndItsNumberIsUnique) {
    NoteStore s(mainDb());
    // The second argument is the mode: 1 registers a new note, 2 changes the one with that number.
    ASSERT_TRUE(s.save(note(QStringLiteral("가'123")), 1));
    const NoteRecord stored = *s.load(QStringLiteral("가'123"));
    EXPECT_EQ(stored.outtype, BillHeld);
    EXPECT_EQ(stored.dealdate, QString());
    EXPECT_EQ(stored.ccode, QStringLiteral("B00001"));
    EXPECT_EQ(count(QStringLiteral("SELECT hidden FROM billnote")), 0);
    // a number registered by another office is a duplicate too
    NoteRecord again = note(QStringLiteral("가'123"));
    // The number is unique over the whole table and not per office, so another ocode does not make
    // it free.
    again.ocode = 2;
    EXPECT_FALSE(s.save(again, 1));
    EXPECT_EQ(rec.lastText(), noteCodeExistsText(QStringLiteral("가'123")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote")), 1);
}

TEST_F(MoneyTest, DuplicateNumberRefusedByTheDatabaseIsToldAsADuplicate) {
    // the check passes (another PC inserts between the check and the insert): a trigger plays that PC
    mainDb().execScript(QStringLiteral(
        "CREATE TRIGGER other_pc BEFORE INSERT ON billnote WHEN NEW.code = 'X1' BEGIN"
        " INSERT INTO billnote (code, ocode, part, type, amount, hidden) VALUES ('X1', 2, 1, 1, 5, 0); END"));
    // The user must read the same text as for a duplicate found by the check, not a raw database
    // error.
    EXPECT_FALSE(NoteStore(mainDb()).save(note(QStringLiteral("X1")), 1));
    EXPECT_EQ(rec.lastText(), noteCodeExistsText(QStringLiteral("X1")));
}

TEST_F(MoneyTest, EditingANoteKeepsItsStateCustomerSideAndDealDate) {
    // The note begins as handed over (state 2) and receivable, with a customer and dates that the
    // edit must not disturb.
    addNote(QStringLiteral("E-1"), 1, 30000, 2);
    mainDb().exec(QStringLiteral(
        "UPDATE billnote SET dealdate = '2026-03-03', ccode = 'B00001', outdate = '2026-03-04',"
        " outbigo = '마바물산'"));
    // The edit asks for the payable side, another customer and a new amount at once, to show which
    // of them get through.
    NoteRecord edit = note(QStringLiteral("E-1"), BillPayable, 35000);
    edit.ccode = QStringLiteral("B00002");
    ASSERT_TRUE(NoteStore(mainDb()).save(edit, 2));
    const NoteRecord n = *NoteStore(mainDb()).load(QStringLiteral("E-1"));
    EXPECT_DOUBLE_EQ(n.amount, 35000);
    EXPECT_EQ(n.type, 2);
    // The side stays receivable and the customer B00001 although the edit carried other values;
    // the amount did change from 30,000 to 35,000. A switch of side or customer would part the
    // note from the deal it was entered with.
    EXPECT_EQ(n.part, BillReceivable);
    EXPECT_EQ(n.outtype, BillHandedOver);
    EXPECT_EQ(n.dealdate, QStringLiteral("2026-03-03"));
    EXPECT_EQ(n.ccode, QStringLiteral("B00001"));
    EXPECT_EQ(n.outbigo, QStringLiteral("마바물산"));
}

TEST_F(MoneyTest, NoteSearchHeldNotesFirstHiddenNever) {
    addNote(QStringLiteral("A-1"), 1, 100);
    addNote(QStringLiteral("A-2"), 0, 200);
    addNote(QStringLiteral("A-3"), 1, 300, 2);
    addNote(QStringLiteral("B-1"), 1, 400);
    mainDb().exec(QStringLiteral("UPDATE billnote SET hidden = 1 WHERE code = 'B-1'"));
    NoteSearch s;
    s.word = QStringLiteral("A-");
    s.fields = {{QStringLiteral("code"), MatchMode::Contains}};
    // The lambda holds s by reference, so each call searches with the settings as they stand at
    // that moment.
    auto codes = [&] {
        QStringList l;
        for (const NoteRecord& n : NoteStore(mainDb()).search(s)) l << n.code;
        return l;
    };
    // A-2 is a note of the other side and is still found, while A-3 is left out because it has
    // been handed over.
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("A-1"), QStringLiteral("A-2")}));
    s.heldOnly = false;
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("A-1"), QStringLiteral("A-2"), QStringLiteral("A-3")}));
    s.rowLimit = 1;
    EXPECT_EQ(codes(), QStringList{QStringLiteral("A-1")});
    // Taken as a wildcard, the sign would match A-1, A-2 and A-3, since heldOnly is still off;
    // none of the numbers contains it literally.
    s.word = QStringLiteral("%");  // a LIKE character is a literal
    s.rowLimit = 0;
    EXPECT_TRUE(codes().isEmpty());
}
