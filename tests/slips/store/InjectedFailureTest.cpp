// A slip save with its balance, stock and set making, run again and again with the n-th statement
// of its transaction failing until it runs through, in each way a statement fails (interrupted
// with its transaction, refused with the transaction left open, refused from then on as on a full
// disk): after every failure the books are exactly as before and the user was told once.
#include <iostream>

#include "SlipStoreFixture.h"
#include "support/FailureSampling.h"

namespace {

struct InjectedFailureTest : SlipStoreTest {
    // Runs save with each of its statements failing in turn; answers its count of statements.
    int failEach(const char* name, const std::function<SlipSaveResult()>& save,
                 const QString& failText = slipSaveFailedText()) {
        int statements = -1;
        BooksSnapshot start(mainDb());
        for (const auto& [mode, word] : kFailureModels) {
            start.restore();  // each way of failing from the same books
            const int n = failEach((std::string(name) + ", " + word).c_str(), save, failText, mode);
            if (statements >= 0) EXPECT_EQ(n, statements) << word;
            statements = n;
        }
        return statements;
    }
    int failEach(const char* name, const std::function<SlipSaveResult()>& save, const QString& failText,
                 FaultInjector::Mode mode) {
        BooksSnapshot books(mainDb());
        const QString& before = books.dump();
        SlipSaveResult last;
        int runs = 0;
        const int statements = failEachStatementInTurn(
            &mainDb(), FaultInjector::Scope::Transactions,
            [&] {
                rec.clear();
                ++runs;
                try {
                    last = save();
                } catch (const DbError& e) {
                    last = {};
                    ADD_FAILURE() << name << ": run " << runs << " let out " << e.message().toStdString()
                                  << " of " << e.sql().toStdString();
                }
            },
            [&](int n, const QString& statement) {
                const std::string at =
                    std::string(name) + " #" + std::to_string(n) + " " + statement.toStdString();
                EXPECT_FALSE(last.ok) << at;
                EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                const QString after = databaseDump(mainDb());
                EXPECT_TRUE(after == before) << at << "\n" << dumpDifference(before, after);
                EXPECT_EQ(rec.entries.size(), 1u) << at;
                EXPECT_TRUE(rec.lastText().startsWith(failText)) << at << " " << rec.lastText().toStdString();
                books.restore(after);
            },
            3000, mode);
        EXPECT_TRUE(last.ok) << name << ": the run without a failure";
        EXPECT_NE(databaseDump(mainDb()), before) << name;
        EXPECT_EQ(runs, statements + 1) << name << ": one run for each statement and the last";
        std::cout << "[ statements ] " << name << ": " << statements << " statements, " << runs << " runs\n";
        return statements;
    }
};

TEST_F(InjectedFailureTest, EveryFailingStatementOfASaveLeavesTheBooksAsBefore) {
    enableSets();
    const SlipSaveResult first = add(context(), entry("000301", 1));
    ASSERT_TRUE(first.ok);
    // a new line of the set (balance, stock of its parts, the set making, the edit log)
    EXPECT_GT(failEach("new set line", [&] { return store.saveNew(context(), entry("000301", 2)); }), 10);
    // a quantity change of the stored line by difference
    SlipRow row = first.row;
    row.quantity = 4;
    EXPECT_GT(failEach("quantity change",
                       [&] {
                           return store.saveChange(context(), row, SlipField::Quantity, QStringLiteral("1"),
                                                   QStringLiteral("4"));
                       }),
              10);
    // the delete of a stored line with its effects taken back
    EXPECT_GT(failEach(
                  "delete", [&] { return store.remove(context(), first.row.code); }, slipDeleteFailedText()),
              5);
}

// A statement of the save failing, the reads before its transaction among them (its prices, VAT
// kind and the line it changes), in each way a statement fails: none escapes the save, and each
// is told. A save that failed left the books as they were; one that went on (a lookup that falls
// back on its default after its box, as the price lookups do) was told of the failure. The loop
// above runs every statement of the transaction: this one takes both ends and a fixed-seed
// sample between.
TEST_F(InjectedFailureTest, EveryFailingStatementAroundASaveIsToldAndNoneEscapes) {
    enableSets();
    const SlipSaveResult first = add(context(), entry("000301", 1));
    ASSERT_TRUE(first.ok);
    SlipRow row = first.row;
    row.quantity = 4;
    const struct {
        const char* name;
        std::function<SlipSaveResult()> save;
    } saves[] = {
        {"new set line", [&] { return store.saveNew(context(), entry("000301", 2)); }},
        {"quantity change",
         [&] {
             return store.saveChange(context(), row, SlipField::Quantity, QStringLiteral("1"),
                                     QStringLiteral("4"));
         }},
        {"delete", [&] { return store.remove(context(), first.row.code); }},
    };
    for (const auto& c : saves) {
        BooksSnapshot books(mainDb());
        SlipSaveResult last;
        bool escaped = false;
        const auto save = [&] {
            rec.clear();
            escaped = false;
            try {
                last = c.save();
            } catch (const DbError& e) {
                escaped = true;
                last = {};
            }
        };
        FailureRuns chosen;
        chosen.total = countStatements(&mainDb(), FaultInjector::Scope::Everything, save);
        ASSERT_TRUE(last.ok) << c.name;
        books.restore();
        for (const FailureModel& model : kFailureModels) {
            const int statements = chosen.run(
                &mainDb(), FaultInjector::Scope::Everything, save,
                [&](int n, const QString& statement) {
                    const std::string at = std::string(c.name) + ", " + model.word + " #" +
                                           std::to_string(n) + " " + statement.toStdString();
                    EXPECT_FALSE(escaped) << at << ": the failure left the save";
                    EXPECT_FALSE(rec.entries.empty()) << at << ": not told";
                    EXPECT_EQ(mainDb().transactionDepth(), 0) << at;
                    const QString after = databaseDump(mainDb());
                    if (!last.ok)
                        EXPECT_TRUE(after == books.dump()) << at << "\n"
                                                           << dumpDifference(books.dump(), after);
                    books.restore(after);
                },
                model.mode);
            EXPECT_TRUE(last.ok) << c.name << ", " << model.word;
            EXPECT_EQ(statements, chosen.total) << c.name << ", " << model.word;
            std::cout << "[ statements ] " << c.name << " with the reads before it, " << model.word << ": "
                      << statements << " statements, " << chosen.runs(statements) << " runs (sampled)\n";
            books.restore();
        }
    }
}

}  // namespace
