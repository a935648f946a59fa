// The statements a sampled failure loop tries: both ends whole, a fixed-seed sample between; of
// each kind of statement its first and last and a fixed-seed sample between.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "support/FailureSampling.h"

namespace {

// Checks the pickers that decide which statements of a long run are made to fail. statementsToTry
// chooses by position alone, from a total, an edge width and a sample size; statementsOfEachKind
// first groups the statement texts by statementKind and then chooses within each group. Both are
// expected to give 1-based statement numbers, ascending and without repeats, and the same numbers
// again for the same arguments, so that a failure found once can be found again. The seed is an
// optional last argument that changes only the part between the ends.
TEST(FailureSampling, BothEndsWholeAndASampleBetweenTheSameOnEveryCall) {
    const struct {
        int total, edge, sample;
        // The expected count is the smaller of total and 2 * edge + sample: 51 with edge 3 and
        // sample 6 gives 3 + 6 + 3 = 12, 870 gives 24 + 48 + 24 = 96, and totals of 5 and 12 are
        // tried whole.
        size_t size;
    } cases[] = {{0, 3, 6, 0}, {5, 3, 6, 5}, {12, 3, 6, 12}, {51, 3, 6, 12}, {870, 24, 48, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const std::vector<int> tries = statementsToTry(c.total, c.edge, c.sample);
        EXPECT_EQ(tries.size(), c.size);
        EXPECT_TRUE(std::is_sorted(tries.begin(), tries.end()));
        // A set drops repeats, so equal sizes mean no number was chosen twice. That matters for a
        // total of 5 with edge 3, where both ends contain statement 3.
        EXPECT_EQ(std::set<int>(tries.begin(), tries.end()).size(), tries.size());
        for (int n = 1; n <= std::min(c.edge, c.total); ++n) {
            EXPECT_NE(std::find(tries.begin(), tries.end(), n), tries.end()) << n;
            // Mirrors n from the far end: for a total of 51, n = 1, 2, 3 looks for 51, 50 and 49.
            EXPECT_NE(std::find(tries.begin(), tries.end(), c.total + 1 - n), tries.end()) << n;
        }
        if (!tries.empty()) EXPECT_TRUE(tries.front() >= 1 && tries.back() <= c.total);
        EXPECT_EQ(statementsToTry(c.total, c.edge, c.sample), tries);
    }
    // another seed draws another sample between the same ends
    EXPECT_NE(statementsToTry(200, 3, 10, 1), statementsToTry(200, 3, 10, 2));
}

TEST(FailureSampling, AStatementsKindLeavesOutItsNamesStringsAndNumbers) {
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"PRAGMA integrity_check(\"buy\")", "PRAGMA integrity_check(\"sale \"\"x\"\"\")", true},
        {"SELECT max(rowid) FROM \"buy\"", "SELECT max(rowid) FROM `sale`", true},
        {"UPDATE t SET a = 5 WHERE code = 'C01'", "UPDATE t SET a = 1250 WHERE code = 'it''s'", true},
        {"PRAGMA integrity_check(\"buy\")", "SELECT max(rowid) FROM \"buy\"", false},
        {"UPDATE t SET a = 5 WHERE code = 'C01'", "UPDATE t SET b = 5 WHERE code = 'C01'", false},
        {"SELECT 'a' || x FROM t", "SELECT 'a' || y FROM t", false},
    };
    // A doubled quote inside a name or string must not end it early, or the rest of the literal
    // would count as part of the kind; a changed column name does make another kind.
    for (const auto& c : cases)
        EXPECT_EQ(statementKind(QString::fromUtf8(c.a)) == statementKind(QString::fromUtf8(c.b)), c.same)
            << c.a << " / " << c.b;
}

TEST(FailureSampling, EachKindsFirstAndLastAndASampleBetweenTheSameOnEveryCall) {
    // kinds as they run: a table check ten times, a read once, a write twice, between each other
    QStringList texts;
    // Builds 13 texts. The updates land at numbers 4 and 11, the read at 7, and the table checks
    // fill the rest, from 1 to 13.
    for (int i = 0; i < 10; ++i) {
        texts << QStringLiteral("PRAGMA integrity_check(\"t%1\")").arg(i);
        if (i == 4) texts << QStringLiteral("SELECT ver FROM dbversion");
        if (i == 2 || i == 7) texts << QStringLiteral("UPDATE options SET v = %1").arg(i);
    }
    // With ten checks, two updates and one read, the samples 0, 3 and 20 expect 2, 5 and 10
    // checks; the updates stay at 2 and the read at 1, as a kind cannot give more than it has.
    for (const int sample : {0, 3, 20}) {
        SCOPED_TRACE(sample);
        const std::vector<int> tries = statementsOfEachKind(texts, sample);
        EXPECT_TRUE(std::is_sorted(tries.begin(), tries.end()));
        EXPECT_EQ(std::set<int>(tries.begin(), tries.end()).size(), tries.size());
        std::map<QString, std::vector<int>> of, tried;
        // Statement numbers start at 1 and list indexes at 0, hence n - 1.
        for (int n = 1; n <= int(texts.size()); ++n) of[statementKind(texts[n - 1])].push_back(n);
        for (const int n : tries) {
            ASSERT_TRUE(n >= 1 && n <= int(texts.size())) << n;
            tried[statementKind(texts[n - 1])].push_back(n);
        }
        ASSERT_EQ(of.size(), 3u);
        for (const auto& [kind, all] : of) {
            const std::vector<int>& t = tried[kind];
            ASSERT_FALSE(t.empty()) << kind.toStdString();
            EXPECT_EQ(t.front(), all.front()) << kind.toStdString();
            EXPECT_EQ(t.back(), all.back()) << kind.toStdString();
            EXPECT_EQ(t.size(), std::min(all.size(), size_t(2 + sample))) << kind.toStdString();
        }
        EXPECT_EQ(statementsOfEachKind(texts, sample), tries);
    }
    // another seed draws another sample between the same ends
    EXPECT_NE(statementsOfEachKind(texts, 3, 1), statementsOfEachKind(texts, 3, 2));
}

}  // namespace
