// The change and the removal of a receipt and of a payment with each write and each sync of the
// disk failing in turn under SQLite: the books as before or after, never between (the entry, the
// customer's balance and points together), and a save that did not land told.
#include <iostream>

#include "MoneyFixture.h"
#include "money/ReceiptStore.h"
#include "support/CommitIoFaults.h"

namespace {

struct ReceiptCommitIoFaultTest : MoneyTest {
    FaultVfs vfs;  // made before the books are opened (SetUp): their connection goes through it
};

TEST_F(ReceiptCommitIoFaultTest, EachFailingWriteOrSyncLeavesTheBooksBeforeOrAfterIt) {
    ReceiptStore store(mainDb());
    const auto receipt = store.save(entry(1, QStringLiteral("B00001"), 30000), 1);
    const auto payment = store.save(entry(0, QStringLiteral("S00001"), 20000), 1);
    ASSERT_TRUE(receipt && payment);
    ReceiptRecord changed = *receipt.saved;
    changed.amount = 45000;
    changed.dc = 500;
    const struct {
        const char* name;
        std::function<bool()> write;
    } writes[] = {
        {"receipt change", [&] { return bool(store.save(changed, 2)); }},
        {"receipt removal", [&] { return store.remove(1, receipt.saved->code); }},
        {"payment removal", [&] { return store.remove(0, payment.saved->code); }},
    };
    for (const auto& c : writes) {
        const auto write = [&] {
            rec.clear();
            return c.write();
        };
        const auto told = [&] { return !rec.entries.empty(); };
        const int w = failEachIo(vfs, FaultVfs::Write, mainDb(), c.name, write, told);
        const int s = failEachIo(vfs, FaultVfs::Sync, mainDb(), c.name, write, told);
        EXPECT_GT(w, 2) << c.name;
        EXPECT_GT(s, 1) << c.name;
        std::cout << "[ vfs ] " << c.name << ": " << w << " writes, " << s << " syncs\n";
    }
}

}  // namespace
