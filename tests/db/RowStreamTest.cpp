// Streamed queries on a real SQLite file: the statement of a text prepared once and run again
// from the connection's cache, each run from its first row with its own values.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "db/Connection.h"
#include "db/RowStream.h"
#include "support/TempDir.h"

namespace {

struct RowStreamTest : ::testing::Test {
    TestFolder folder;
    Connection db;
    const QString read = QStringLiteral("SELECT id, name FROM t WHERE id >= ? ORDER BY id");
    void SetUp() override {
        db.open(folder.path("t.db"), Connection::Mode::Create);
        db.execScript(
            "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"
            "INSERT INTO t VALUES (1, '가'), (2, '나'), (3, '다');");
    }
    QList<qint64> ids(qint64 from) {
        QList<qint64> out;
        forEachRow(db, read, {from}, [&](const RowView& r) { out << r.toInt(0); });
        return out;
    }
    // The runs of the statements of that text the connection holds.
    int runsOf(const QString& sql) const {
        int runs = 0;
        for (sqlite3_stmt* st = sqlite3_next_stmt(db.handle(), nullptr); st;
             st = sqlite3_next_stmt(db.handle(), st))
            if (QString::fromUtf8(sqlite3_sql(st)) == sql)
                runs += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_RUN, 0);
        return runs;
    }
};

TEST_F(RowStreamTest, ATextIsPreparedOnceAndEachRunStartsAtItsFirstRowWithItsOwnValues) {
    EXPECT_EQ(ids(1), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(ids(3), (QList<qint64>{3}));
    // a callback that fails leaves the next run its first row
    EXPECT_THROW(forEachRow(db, read, {1}, [](const RowView&) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    EXPECT_EQ(ids(2), (QList<qint64>{2, 3}));
    EXPECT_EQ(runsOf(read), 4);
    // the same text inside its own loop runs a statement of its own
    QStringList pairs;
    forEachRow(db, read, {2}, [&](const RowView& outer) {
        forEachRow(db, read, {1}, [&](const RowView& inner) { pairs << outer.text(1) + inner.text(1); });
    });
    EXPECT_EQ(pairs, (QStringList{"나가", "나나", "나다", "다가", "다나", "다다"}));
    // the kept statement holds no lock: another connection writes, the table is dropped
    Connection other;
    other.open(folder.path("t.db"));
    other.exec("INSERT INTO t VALUES (4, '라')");
    EXPECT_EQ(ids(4), (QList<qint64>{4}));
    db.exec("DROP TABLE t");
    EXPECT_THROW(ids(1), DbError);
}

}  // namespace
