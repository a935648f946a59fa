// The longest piece of the check runs at the caller's priority; a thread the check starts gives
// way to it once it takes any other piece, and the caller's own thread is never lowered.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/Connection.h"
#include "support/TempDir.h"
#include "tools/backupjobs/HelperPriority.h"
#include "tools/backupjobs/IntegrityCheck.h"

namespace {

TEST(IntegrityCheckPriorityTest, OnlyTheLongestPieceRunsAtTheCallersPriority) {
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("checked.db"));
    {
        Connection c;
        c.open(path, Connection::Mode::Create);
        c.execScript(QStringLiteral(
            "CREATE TABLE big (a INTEGER, b TEXT);"
            "CREATE INDEX big_a ON big (a); CREATE INDEX big_b ON big (b);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO big SELECT i, 'r' || i FROM n;"
            "CREATE TABLE few (a INTEGER); CREATE INDEX few_a ON few (a); INSERT INTO few VALUES (1), (2);"
            "CREATE TABLE one (a TEXT); INSERT INTO one VALUES ('x');"
            "CREATE TABLE none (a TEXT);"));
    }
    const int caller = thisThreadNiceness();
    const int lowered = std::min(caller + kHelperNiceness, 19);
    ASSERT_LT(caller, lowered) << "the test runs at the lowest priority already";
    struct Case {
        int threads;
        bool helpersLowered;  // false: every piece runs on the caller's thread
    } cases[] = {{0, false}, {1, true}, {2, true}, {4, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.threads);
        IntegrityCheck check(path);
        check.start(k.threads);
        ASSERT_EQ(check.finish(), QStringLiteral("ok"));
        const std::vector<IntegrityCheck::Run> runs = check.runs();
        ASSERT_EQ(runs.size(), 5u);  // four tables and the quick check of the whole file
        EXPECT_EQ(runs[0].pragma, QStringLiteral("PRAGMA integrity_check(\"big\")"));
        EXPECT_EQ(runs[0].niceness, caller);
        for (size_t i = 1; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].niceness, k.helpersLowered ? lowered : caller) << runs[i].pragma.toStdString();
        EXPECT_EQ(thisThreadNiceness(), caller);
    }
}

}  // namespace
