// Each way the injector fails a statement catches the swallowed errors it is there for: small
// saves that swallow one error (at their first, middle or last write, or of a second try) run
// with each statement failing in turn, and a run that leaves the books between before and after,
// or says it saved what it did not, is caught.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "db/Connection.h"
#include "support/FailureSampling.h"
#include "support/TempDir.h"

namespace {

// Three rows written in one transaction; the error of the write numbered swallow (1..3, 0 none) is
// swallowed. Answers whether it says it saved.
bool saveThree(Connection& db, int swallow) {
    try {
        Transaction t(db);
        for (int k = 1; k <= 3; ++k) {
            try {
                db.exec(QStringLiteral("INSERT INTO item (k) VALUES (?)"), {k});
            } catch (const DbError&) {
                if (k != swallow) throw;
            }
        }
        t.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

// The three rows saved, tried once more after a failure; the second failure swallowed.
bool saveThreeTryingAgain(Connection& db) {
    if (saveThree(db, 0)) return true;
    try {
        saveThree(db, 0);
    } catch (const DbError&) {
    }
    return true;
}

struct FaultInjectorTest : ::testing::Test {
    TestFolder folder;
    Connection db;
    void SetUp() override {
        db.open(folder.path(QStringLiteral("books.db")), Connection::Mode::Create);
        db.exec(QStringLiteral("CREATE TABLE item (k INTEGER)"));
    }
    QString books() {
        return db
            .scalar(QStringLiteral("SELECT COALESCE(group_concat(k), '') FROM (SELECT k FROM item "
                                   "ORDER BY k)"))
            .toString();
    }
};

TEST_F(FaultInjectorTest, EachModelCatchesTheSwallowedErrorsItIsThereFor) {
    const struct {
        const char* name;
        std::function<bool(Connection&)> save;
        bool caught[3];  // interrupted, refused, disk full (the order of kFailureModels)
    } cases[] = {
        {"nothing swallowed", [](Connection& c) { return saveThree(c, 0); }, {false, false, false}},
        // the interrupted write took its transaction back: the later writes land alone
        {"first write swallowed", [](Connection& c) { return saveThree(c, 1); }, {true, true, false}},
        {"middle write swallowed", [](Connection& c) { return saveThree(c, 2); }, {true, true, false}},
        // nothing follows the interrupted write but the COMMIT, which fails; a full disk refuses
        // the COMMIT too: only the refusal that leaves the transaction open lets the rest commit
        {"last write swallowed", [](Connection& c) { return saveThree(c, 3); }, {false, true, false}},
        // a second try goes through after a single failure, not on a full disk
        {"second try swallowed", saveThreeTryingAgain, {false, false, true}},
    };
    static_assert(std::size(kFailureModels) == 3);
    for (const auto& c : cases) {
        for (size_t m = 0; m < std::size(kFailureModels); ++m) {
            const FailureModel& model = kFailureModels[m];
            SCOPED_TRACE(std::string(c.name) + ", " + model.word);
            db.exec(QStringLiteral("DELETE FROM item"));
            int unsound = 0;
            std::string first;
            bool said = false;
            const int statements = failEachStatementInTurn(
                &db, FaultInjector::Scope::Transactions,
                [&] {
                    db.exec(QStringLiteral("DELETE FROM item"));
                    said = c.save(db);
                },
                [&](int n, const QString& statement) {
                    const QString now = books();
                    const bool sound = said ? now == QLatin1String("1,2,3") : now.isEmpty();
                    if (!sound && unsound++ == 0)
                        first = std::to_string(n) + " " + statement.toStdString() + ": " +
                                (said ? "saved " : "failed ") + now.toStdString();
                },
                50, model.mode);
            EXPECT_GE(statements, 5) << "BEGIN, three writes, COMMIT";
            EXPECT_EQ(books(), QStringLiteral("1,2,3"));
            EXPECT_EQ(unsound > 0, c.caught[m]) << first;
        }
    }
}

}  // namespace
