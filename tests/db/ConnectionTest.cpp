#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/Connection.h"
#include "support/TempDir.h"

namespace {

struct ConnFixture : ::testing::Test {
    TestFolder folder;
    Connection db;
    void SetUp() override {
        db.open(folder.path("t.db"), Connection::Mode::Create);
        db.execScript("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, amt REAL);");
    }
};

TEST_F(ConnFixture, BoundValuesRoundTripWithNullsAndKorean) {
    db.exec("INSERT INTO t (name, amt) VALUES (?, ?)", {QStringLiteral("가나'다"), 12.5});
    db.exec("INSERT INTO t (name, amt) VALUES (?, ?)", {QVariant(), 3});
    Recordset rs = db.query("SELECT id, name, amt FROM t ORDER BY id");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.text(0, "NAME"), QStringLiteral("가나'다"));
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 2), 12.5);
    EXPECT_TRUE(rs.isNull(1, 1));
    EXPECT_EQ(rs.text(1, "name"), QString());
    EXPECT_EQ(db.lastInsertId(), 2);
}

// SQLite keeps no count of the memory it holds, so its allocations take no global lock.
TEST_F(ConnFixture, SqliteKeepsNoMemoryStatistics) {
    db.exec("INSERT INTO t (name, amt) VALUES (?, ?)", {QString(5000, QLatin1Char('x')), 1});
    EXPECT_EQ(db.query("SELECT name FROM t").rowCount(), 1);
    EXPECT_EQ(sqlite3_memory_used(), 0);
}

TEST_F(ConnFixture, NestedTransactionRollsBackOnlyItsLevel) {
    {
        Transaction outer(db);
        db.exec("INSERT INTO t (name) VALUES ('a')");
        {
            Transaction inner(db);
            db.exec("INSERT INTO t (name) VALUES ('b')");
        }  // inner rolled back
        outer.commit();
    }
    EXPECT_EQ(db.scalar("SELECT group_concat(name) FROM t").toString(), "a");
    {
        Transaction outer(db);
        db.exec("INSERT INTO t (name) VALUES ('c')");
        Transaction inner(db);
        db.exec("INSERT INTO t (name) VALUES ('d')");
        inner.commit();
    }  // outer rolled back: both gone
    EXPECT_EQ(db.scalar("SELECT count(*) FROM t").toInt(), 1);
    EXPECT_EQ(db.transactionDepth(), 0);
}

TEST_F(ConnFixture, FailuresAreToldApart) {
    try {
        db.query("SELECT * FROM missing_table");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::MissingObject);
    }
    try {
        db.query("SELECT nocol FROM t");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::MissingObject);
    }
    db.close();
    Connection ro;
    ro.open(folder.path("t.db"), Connection::Mode::ReadOnly);
    try {
        ro.exec("INSERT INTO t (name) VALUES ('x')");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::ReadOnly);
    }
}

// Statements run again from the connection's cache: fresh bindings each time, a failed run
// leaves nothing behind, a reused text follows the table's new shape, and a cached read holds no
// lock that would keep another connection from writing or the table from being dropped.
TEST_F(ConnFixture, ARepeatedStatementStartsAfreshEachTime) {
    const QString insert = QStringLiteral("INSERT INTO t (id, name) VALUES (?, ?)");
    db.exec(insert, {1, QStringLiteral("a")});
    EXPECT_THROW(db.exec(insert, {1, QStringLiteral("dup")}), DbError);
    db.exec(insert, {2, QVariant()});  // the earlier text value is not left bound
    EXPECT_EQ(db.scalar("SELECT count(*) FROM t WHERE name IS NULL").toInt(), 1);
    const QString read = QStringLiteral("SELECT * FROM t WHERE id = ?");
    EXPECT_EQ(db.query(read, {1}).text(0, "name"), QStringLiteral("a"));
    EXPECT_EQ(db.scalar(read, {2}).toInt(), 2);
    Connection other;
    other.open(folder.path("t.db"));
    other.exec("INSERT INTO t (id, name) VALUES (3, 'from the other')");
    db.exec("DROP TABLE t");
    db.execScript("CREATE TABLE t (id INTEGER PRIMARY KEY, extra TEXT, name TEXT)");
    db.exec("INSERT INTO t VALUES (1, 'x', 'again')");
    Recordset rs = db.query(read, {1});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0, "name"), QStringLiteral("again"));
    EXPECT_EQ(rs.text(0, "extra"), QStringLiteral("x"));
    db.close();
    db.open(folder.path("t.db"));
    EXPECT_EQ(db.scalar(read, {1}).toInt(), 1);
}

TEST_F(ConnFixture, JetFunctions) {
    EXPECT_EQ(db.scalar("SELECT MID('가나다라', 2, 2)").toString(), QStringLiteral("나다"));
    EXPECT_EQ(db.scalar("SELECT MID('abcdef', 3)").toString(), "cdef");
    EXPECT_EQ(db.scalar("SELECT LEN('가나')").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT ISNUMERIC('12.5') + ISNUMERIC(' -3 ') * 10 + ISNUMERIC('1a') * 100 + "
                        "ISNUMERIC('') * 1000")
                  .toInt(),
              11);
    // VAL reads the leading number as the program's own val does
    struct Case {
        const char* sql;
        double expected;
    };
    const Case cases[] = {
        {"SELECT VAL('1,234')", 1},   {"SELECT VAL('  -12.5kg')", -12.5},
        {"SELECT VAL('1.2.3')", 1.2}, {"SELECT VAL('abc')", 0},
        {"SELECT VAL(NULL)", 0},      {"SELECT VAL(7)", 7},
        {"SELECT VAL('	+3')", 3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(db.scalar(c.sql).toDouble(), c.expected) << c.sql;
}

TEST(SqlNumber, LocaleFreeNoExponent) {
    struct Case {
        double v;
        const char* out;
    };
    const Case cases[] = {{1500, "1500"},
                          {12.5, "12.5"},
                          {-300, "-300"},
                          {0.1, "0.1"},
                          {1e20, "100000000000000000000"},
                          {1.0 / 3, "0.333333333333333"},
                          {-0.0, "0"},
                          {123456789.125, "123456789.125"},
                          {0.000001, "0.000001"}};
    for (const auto& c : cases) EXPECT_EQ(sqlNumber(c.v), QString::fromLatin1(c.out)) << c.v;
}

}  // namespace
