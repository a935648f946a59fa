// Record notices queued on a connection's transactions: sent after the outermost commit, dropped
// with the level that rolls back or a commit that fails, and gathered by a batch into one notice
// a kind.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/RecordNotices.h"
#include "db/Connection.h"
#include "support/TempDir.h"

namespace {

// Both signals of notices write into heard as text, so one list shows what was sent and in which
// order. A test queues through db, ends the transaction one way or another and compares heard with
// the entries it expects.
struct NoticeQueueTest : ::testing::Test {
    TestFolder folder;
    Connection db;
    RecordNotices notices;
    QStringList heard;  // "kind:code:mode" (R for the removed signal)

    void SetUp() override {
        db.open(folder.path("t.db"), Connection::Mode::Create);
        db.execScript("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);");
        QObject::connect(&notices, &RecordNotices::saved, &notices, [this](const RecordChange& c) {
            heard << QStringLiteral("%1:%2:%3").arg(int(c.kind)).arg(c.code).arg(int(c.mode));
        });
        QObject::connect(&notices, &RecordNotices::removed, &notices, [this](const RecordChange& c) {
            heard << QStringLiteral("%1:%2:R").arg(int(c.kind)).arg(c.code);
        });
    }
    // Reports a product save on db without writing a row: the queue goes by transactions and does
    // not need the record to exist.
    void product(const QString& code, ChangeMode mode = ChangeMode::Added) {
        db.noticeSaved(RecordKind::Product, code, mode, false, &notices);
    }
    // The entry a product save leaves in heard. It has to keep the format of the saved handler in
    // SetUp, or every comparison fails.
    static QString p(const QString& code, ChangeMode mode = ChangeMode::Added) {
        return QStringLiteral("%1:%2:%3").arg(int(RecordKind::Product)).arg(code).arg(int(mode));
    }
};

TEST_F(NoticeQueueTest, SentAfterTheOutermostCommitInOrder) {
    product(QStringLiteral("A"));  // no transaction: at once
    EXPECT_EQ(heard, QStringList{p("A")});
    {
        Transaction t(db);
        db.exec("INSERT INTO t (name) VALUES ('x')");
        product(QStringLiteral("B"));
        {
            // An inner transaction is a savepoint, so its commit only hands C to the outer level;
            // C is sent when t commits, in its place between B and D.
            Transaction inner(db);
            product(QStringLiteral("C"), ChangeMode::Edited);
            inner.commit();
        }
        // The one entry is A, sent before the transaction began.
        EXPECT_EQ(heard.size(), 1) << "nothing before the outermost commit";
        db.noticeRemoved(RecordKind::Product, QStringLiteral("D"), &notices);
        t.commit();
    }
    EXPECT_EQ(heard, (QStringList{p("A"), p("B"), p("C", ChangeMode::Edited),
                                  QStringLiteral("%1:D:R").arg(int(RecordKind::Product))}));
}

// Within one commit the notices of a record, told apart by kind and code, merge into one that
// keeps the place of the first. Each case queues a series in a single transaction and gives the
// merged result.
TEST_F(NoticeQueueTest, OneCommitSendsOneNoticeARecordInFirstSeenOrder) {
    const QString removedX = QStringLiteral("%1:X:R").arg(int(RecordKind::Product));
    const QString customerX =
        QStringLiteral("%1:X:%2").arg(int(RecordKind::Customer)).arg(int(ChangeMode::Edited));
    struct Case {
        const char* what;
        std::function<void(NoticeQueueTest&)> queue;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"save X, edit X, remove X, save Y twice",
         [](NoticeQueueTest& q) {
             // X is added, edited and removed, and only the removal is left; it still comes before
             // Y because X was seen first.
             q.product(QStringLiteral("X"));
             q.product(QStringLiteral("X"), ChangeMode::Edited);
             q.db.noticeRemoved(RecordKind::Product, QStringLiteral("X"), &q.notices);
             q.product(QStringLiteral("Y"));
             q.product(QStringLiteral("Y"));
         },
         {removedX, p("Y")}},
        {"an addition then an edit stays an addition",
         [](NoticeQueueTest& q) {
             // Y is queued first to show that order follows first sight and not the code. The edit
             // of X does not turn its notice into Edited, as listeners have not yet heard of X at
             // all.
             q.product(QStringLiteral("Y"));
             q.product(QStringLiteral("X"));
             q.product(QStringLiteral("X"), ChangeMode::Edited);
         },
         {p("Y"), p("X")}},
        {"a save after a removal is an edit",
         [](NoticeQueueTest& q) {
             // The removal was never sent, so to listeners X is still there and its new save
             // reaches them as a change, although it was queued as Added.
             q.db.noticeRemoved(RecordKind::Product, QStringLiteral("X"), &q.notices);
             q.product(QStringLiteral("X"));
         },
         {p("X", ChangeMode::Edited)}},
        {"the same code of another kind is another record",
         [](NoticeQueueTest& q) {
             q.product(QStringLiteral("X"));
             q.db.noticeSaved(RecordKind::Customer, QStringLiteral("X"), ChangeMode::Edited, false,
                              &q.notices);
             // This removal is queued last but replaces the product's notice in the first place,
             // so removedX comes before customerX.
             q.db.noticeRemoved(RecordKind::Product, QStringLiteral("X"), &q.notices);
         },
         {removedX, customerX}},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so what the case before left in heard has to go.
        heard.clear();
        {
            Transaction t(db);
            c.queue(*this);
            t.commit();
        }
        EXPECT_EQ(heard, c.expected) << c.what;
    }
}

TEST_F(NoticeQueueTest, ARolledBackLevelTakesItsNoticesWithIt) {
    {
        Transaction t(db);
        product(QStringLiteral("kept"));
        {
            // Never committed, so its destructor rolls back to the savepoint. Only the notice
            // queued at this level goes with it; "kept" belongs to the outer level and is sent by
            // t.commit().
            Transaction inner(db);
            product(QStringLiteral("inner"));
        }  // rolled back to its savepoint
        t.commit();
    }
    {
        // Here the outermost level itself rolls back, so nothing is sent and nothing may stay
        // queued.
        Transaction t(db);
        product(QStringLiteral("gone"));
    }
    EXPECT_EQ(heard, QStringList{p("kept")});
}

TEST_F(NoticeQueueTest, ACommitThatFailsSendsNothingAndLeavesTheQueueClean) {
    // A deferred foreign key is checked at COMMIT and not at the INSERT, which is how the test
    // gets a commit that fails after its statements went through. It needs foreign keys enforced
    // on the connection.
    db.execScript(
        "CREATE TABLE owner (code TEXT PRIMARY KEY);"
        "CREATE TABLE late (owner TEXT REFERENCES owner(code) DEFERRABLE INITIALLY DEFERRED);");
    try {
        Transaction t(db);
        db.exec("INSERT INTO late VALUES ('none')");
        product(QStringLiteral("X"));
        t.commit();
        FAIL() << "the deferred rule should refuse the commit";
    } catch (const DbError&) {
    }
    EXPECT_TRUE(heard.isEmpty());
    // SQLite leaves a transaction open when a deferred key refuses its COMMIT, so depth 0 means it
    // was rolled back as well.
    EXPECT_EQ(db.transactionDepth(), 0);
    {
        Transaction t(db);
        product(QStringLiteral("Y"));
        t.commit();
    }
    // X must not ride along with the next commit that succeeds.
    EXPECT_EQ(heard, QStringList{p("Y")});
}

TEST_F(NoticeQueueTest, ABatchSendsOneNoticeAKindOfWhatItCommitted) {
    {
        // Holds back notices across several transactions and sends them when it is destroyed, so
        // its block has to enclose them all.
        NoticeBatch batch(db);
        for (int i = 0; i < 3; ++i) {
            Transaction t(db);
            product(QString::number(i));
            db.noticeSaved(RecordKind::Customer, QStringLiteral("C%1").arg(i), ChangeMode::Edited, false,
                           &notices);
            t.commit();
        }
        {
            Transaction t(db);
            db.noticeSaved(RecordKind::Note, QStringLiteral("N"), ChangeMode::Edited, false, &notices);
        }                                                  // rolled back: its kind never appears
        product(QStringLiteral("9"), ChangeMode::Edited);  // outside a transaction: batched too
        EXPECT_TRUE(heard.isEmpty()) << "nothing before the batch ends";
    }
    // Three additions and an edit of products become one notice with an empty code and mode
    // Edited, and the three customers likewise. The kinds come in the order they were first seen.
    EXPECT_EQ(
        heard,
        (QStringList{p(QString(), ChangeMode::Edited),
                     QStringLiteral("%1::%2").arg(int(RecordKind::Customer)).arg(int(ChangeMode::Edited))}));
}

}  // namespace
