#pragma once
// All-or-nothing work with the disk failing under SQLite (the fault VFS): each write, or each
// sync, of a run (the journal's, the pages', their syncs at the commit) fails in turn. The books,
// read afresh from the file, are as before or as after the work, never between, and work that
// did not land is told.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>

#include "db/Connection.h"
#include "support/BooksDump.h"
#include "support/FaultVfs.h"

// The books as a connection opened now finds them in the file (a journal left behind is rolled
// back first).
inline QString booksOnDisk(const QString& path) {
    Connection fresh;
    fresh.open(path, Connection::Mode::ReadWrite);
    return databaseDump(fresh);
}

// Runs work (it answers whether it says it saved) once to count the operations of the kind, then
// once with each of them failing, the books of db put back after each run. A run that says it
// saved leaves the books of the counting run; one that does not leaves them as before and told()
// holds. Answers the operations of a run. db must have been opened while vfs lived.
inline int failEachIo(FaultVfs& vfs, FaultVfs::Op op, Connection& db, const std::string& name,
                      const std::function<bool()>& work, const std::function<bool()>& told) {
    const std::string kind = op == FaultVfs::Write ? "write" : op == FaultVfs::Sync ? "sync" : "read";
    BooksSnapshot books(db);
    const QString before = booksOnDisk(db.path());
    vfs.arm(op, 0);
    EXPECT_TRUE(work()) << name << ": the counting run";
    vfs.disarm();
    const int ops = vfs.count(op);
    const QString after = booksOnDisk(db.path());
    EXPECT_NE(after, before) << name << ": the counting run changed nothing";
    books.restore();
    for (int n = 1; n <= ops; ++n) {
        const std::string at = name + ", " + kind + " " + std::to_string(n) + " of " + std::to_string(ops);
        vfs.arm(op, n);
        bool saved = false;
        try {
            saved = work();
        } catch (const DbError& e) {
            ADD_FAILURE() << at << ": let out " << e.message().toStdString();
        }
        vfs.disarm();
        EXPECT_TRUE(vfs.fired()) << at << ": not reached";
        EXPECT_EQ(db.transactionDepth(), 0) << at;
        const QString now = booksOnDisk(db.path());
        if (saved) {
            EXPECT_TRUE(now == after) << at << ": said saved\n" << dumpDifference(after, now);
        } else {
            EXPECT_TRUE(now == before) << at << ": not saved\n" << dumpDifference(before, now);
            EXPECT_TRUE(told()) << at << ": not told";
        }
        books.restore();
    }
    return ops;
}
