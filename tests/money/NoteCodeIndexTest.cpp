// The unique note number at start-up for files whose note table lacks its key.
#include "MoneyFixture.h"
#include "db/NoteCodeIndex.h"

namespace {
// The note table as an old file may hold it: the same columns without the key.
void dropNoteKey() {
    mainDb().execScript(
        QStringLiteral("CREATE TABLE billnote_old AS SELECT * FROM billnote; DROP TABLE billnote;"
                       " ALTER TABLE billnote_old RENAME TO billnote;"));
}
}  // namespace

TEST_F(MoneyTest, NoteNumberIsUniqueInANewFile) {
    EXPECT_TRUE(noteCodeIsUnique(mainDb()));
    EXPECT_TRUE(ensureNoteCodeUnique(mainDb()));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(MoneyTest, MissingIndexIsMadeAtStartUp) {
    dropNoteKey();
    addNote(QStringLiteral("N1"), 1, 100);
    ASSERT_FALSE(noteCodeIsUnique(mainDb()));
    EXPECT_TRUE(ensureNoteCodeUnique(mainDb()));
    EXPECT_TRUE(noteCodeIsUnique(mainDb()));
    EXPECT_THROW(addNote(QStringLiteral("N1"), 1, 200), DbError);
}

TEST_F(MoneyTest, DuplicateNumbersKeepTheFileAsItIsAndAreNamed) {
    dropNoteKey();
    addNote(QStringLiteral("D1"), 1, 100);
    addNote(QStringLiteral("D1"), 0, 200);
    addNote(QStringLiteral("D2"), 1, 300);
    EXPECT_FALSE(ensureNoteCodeUnique(mainDb()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote")), 3);
    EXPECT_FALSE(noteCodeIsUnique(mainDb()));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().contains(QStringLiteral("D1")));
    EXPECT_FALSE(rec.lastText().contains(QStringLiteral("D2")));
    // once the numbers are put right the next start makes the index
    mainDb().exec(QStringLiteral("UPDATE billnote SET code = 'D1-2' WHERE amount = 200"));
    EXPECT_TRUE(ensureNoteCodeUnique(mainDb()));
    EXPECT_TRUE(noteCodeIsUnique(mainDb()));
}
