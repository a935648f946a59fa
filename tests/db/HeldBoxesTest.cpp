// The boxes held while the business database's write transaction is open: shown once it ends,
// however it ends (a connection closed inside it too), and kept again while a box's own event loop
// has a transaction of its own open.
#include <functional>

#include "DbFixture.h"
#include "common/MessageHold.h"
#include "common/messages.h"

namespace {

struct HeldBoxesTest : DbFixture {};

TEST_F(HeldBoxesTest, AConnectionClosedInsideAWriteTransactionShowsWhatItHeld) {
    const struct {
        const char* name;
        int depth;  // transactions open, the inner ones as savepoints
    } cases[] = {{"one transaction", 1}, {"a savepoint inside", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dbConnect(dbPath, QString(), false, false));
        rec.clear();
        for (int i = 0; i < c.depth; ++i) mainDb().begin();
        mainDb().exec(QStringLiteral("INSERT INTO office (code, name) VALUES (1, '본사')"));
        msgInfo(QStringLiteral("하나"));
        showFloatMsg(QStringLiteral("둘"), 500);
        EXPECT_EQ(rec.texts(), QStringList());
        EXPECT_EQ(messageHolds(), 1);
        mainDb().close();
        EXPECT_EQ(messageHolds(), 0);
        EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("하나"), QStringLiteral("둘")}));
        msgInfo(QStringLiteral("셋"));  // shown at once again
        EXPECT_EQ(rec.lastText(), QStringLiteral("셋"));
    }
}

// A presenter whose first box runs work of its own while it is shown, as a modal box's event loop
// runs a timer or a click.
struct LoopingPresenter : RecordingPresenter {
    std::function<void()> whileShown;
    void box(Icon icon, const QString& title, const QString& text) override {
        RecordingPresenter::box(icon, title, text);
        if (!whileShown) return;
        const std::function<void()> work = std::move(whileShown);
        whileShown = nullptr;
        work();
    }
};

TEST_F(HeldBoxesTest, ABoxWhoseEventLoopOpensATransactionHoldsTheRestUntilItEnds) {
    LoopingPresenter shown;
    Connection& db = mainDb();
    // the first box's loop begins a save that is still open when the box closes
    shown.whileShown = [&db] {
        db.begin();
        db.exec(QStringLiteral("INSERT INTO office (code, name) VALUES (2, '지점')"));
        msgInfo(QStringLiteral("저장중"));
    };
    db.begin();
    msgInfo(QStringLiteral("하나"));
    msgInfo(QStringLiteral("둘"));
    showFloatMsg(QStringLiteral("셋"), 500);
    db.commit();
    EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("하나")}) << "a box while the box's save is open";
    EXPECT_EQ(messageHolds(), 1);
    db.commit();
    EXPECT_EQ(messageHolds(), 0);
    EXPECT_EQ(shown.texts(), (QStringList{QStringLiteral("하나"), QStringLiteral("둘"), QStringLiteral("셋"),
                                          QStringLiteral("저장중")}));

    // a loop whose save ends inside the box: its box comes at its commit, the rest after it
    shown.entries.clear();
    shown.whileShown = [&db] {
        db.begin();
        msgInfo(QStringLiteral("저장됨"));
        db.commit();
    };
    db.begin();
    msgInfo(QStringLiteral("하나"));
    msgInfo(QStringLiteral("둘"));
    db.commit();
    EXPECT_EQ(messageHolds(), 0);
    EXPECT_EQ(shown.texts(),
              (QStringList{QStringLiteral("하나"), QStringLiteral("저장됨"), QStringLiteral("둘")}));
}

}  // namespace
