// The saves of slip lines with each write and each sync of the disk failing in turn under SQLite:
// the books as before or after the save, never between, and a save that did not land told.
#include <iostream>

#include "SlipStoreFixture.h"
#include "support/CommitIoFaults.h"

namespace {

struct CommitIoFaultTest : SlipStoreTest {
    FaultVfs vfs;  // made before the books are opened (SetUp): their connection goes through it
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
        const auto save = [&] {
            rec.clear();
            return c.save().ok;
        };
        const auto told = [&] { return rec.lastText().startsWith(c.failText); };
        const int writes = failEachIo(vfs, FaultVfs::Write, mainDb(), c.name, save, told);
        const int syncs = failEachIo(vfs, FaultVfs::Sync, mainDb(), c.name, save, told);
        EXPECT_GT(writes, 2) << c.name;
        EXPECT_GT(syncs, 1) << c.name;
        std::cout << "[ vfs ] " << c.name << ": " << writes << " writes, " << syncs << " syncs\n";
    }
}

}  // namespace
