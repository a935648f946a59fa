// The saves of slip lines with the disk failing under SQLite (the fault VFS): each write and each
// sync of a save (the journal's, the pages', their syncs at the commit) fails in turn. The books,
// read afresh from the file, are as before or as after the save, never between, and a save that
// did not land is told.
#include <iostream>

#include "SlipStoreFixture.h"
#include "support/BooksDump.h"
#include "support/FaultVfs.h"

namespace {

struct CommitIoFaultTest : SlipStoreTest {
    FaultVfs vfs;  // made before the books are opened (SetUp): their connection goes through it

    // The books as a connection opened now finds them in the file (a journal left behind is
    // rolled back first).
    QString booksOnDisk() {
        Connection fresh;
        fresh.open(mainDb().path(), Connection::Mode::ReadWrite);
        return databaseDump(fresh);
    }

    // Runs save with each operation of the kind failing in turn; answers the operations of a run.
    int failEach(const char* name, FaultVfs::Op op, const std::function<SlipSaveResult()>& save,
                 const QString& failText) {
        BooksSnapshot books(mainDb());
        const QString before = booksOnDisk();
        vfs.arm(op, 0);
        EXPECT_TRUE(save().ok) << name << ": the counting run";
        vfs.disarm();
        const int ops = vfs.count(op);
        const QString after = booksOnDisk();
        EXPECT_NE(after, before) << name;
        books.restore();
        int fired = 0;
        for (int n = 1; n <= ops + 1; ++n) {
            const std::string at = std::string(name) + (op == FaultVfs::Write ? " write #" : " sync #") +
                                   std::to_string(n) + " of " + std::to_string(ops);
            rec.clear();
            vfs.arm(op, n);
            SlipSaveResult last;
            try {
                last = save();
            } catch (const DbError& e) {
                ADD_FAILURE() << at << ": let out " << e.message().toStdString();
            }
            vfs.disarm();
            EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
            const QString now = booksOnDisk();
            if (!vfs.fired()) {
                EXPECT_TRUE(last.ok) << at << ": not reached";
            } else {
                ++fired;
                if (last.ok) {
                    EXPECT_TRUE(now == after) << at << ": saved\n" << dumpDifference(after, now);
                } else {
                    EXPECT_TRUE(now == before) << at << ": not saved\n" << dumpDifference(before, now);
                    EXPECT_TRUE(rec.lastText().startsWith(failText))
                        << at << ": told " << rec.texts().join(QLatin1Char('|')).toStdString();
                }
            }
            books.restore();
        }
        EXPECT_EQ(fired, ops) << name;
        std::cout << "[ vfs ] " << name << (op == FaultVfs::Write ? ", writes: " : ", syncs: ") << ops
                  << " operations\n";
        return ops;
    }
};

TEST_F(CommitIoFaultTest, EachFailingWriteOrSyncOfASaveLeavesTheBooksBeforeOrAfterIt) {
    enableSets();
    const SlipSaveResult first = add(context(), entry("000301", 1));
    ASSERT_TRUE(first.ok);
    SlipRow row = first.row;
    row.quantity = 4;
    const struct {
        const char* name;
        std::function<SlipSaveResult()> save;
        QString failText;
    } saves[] = {
        {"new set line", [&] { return store.saveNew(context(), entry("000301", 2)); }, slipSaveFailedText()},
        {"quantity change",
         [&] {
             return store.saveChange(context(), row, SlipField::Quantity, QStringLiteral("1"),
                                     QStringLiteral("4"));
         },
         slipSaveFailedText()},
        {"delete", [&] { return store.remove(context(), first.row.code); }, slipDeleteFailedText()},
    };
    for (const auto& c : saves) {
        EXPECT_GT(failEach(c.name, FaultVfs::Write, c.save, c.failText), 2) << c.name;
        EXPECT_GT(failEach(c.name, FaultVfs::Sync, c.save, c.failText), 1) << c.name;
    }
}

}  // namespace
