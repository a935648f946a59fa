#include <gtest/gtest.h>

#include "db/BatchInsert.h"
#include "db/Connection.h"
#include "support/TempDir.h"

namespace {

struct BatchFixture : ::testing::Test {
    TestFolder folder;
    Connection db;
    void SetUp() override {
        db.open(folder.path("t.db"), Connection::Mode::Create);
        db.execScript(
            "CREATE TABLE t (seq INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, n INTEGER, amt REAL);");
    }
};

// Row counts below, at and across the batch size: every row lands once, in the order added,
// with its types (an empty text stays an empty text).
TEST_F(BatchFixture, RowsLandInOrderWithTheirTypes) {
    for (int count : {0, 1, 99, 100, 101, 250}) {
        db.exec("DELETE FROM t");
        {
            Transaction tr(db);
            BatchInsert ins(db, QStringLiteral("t"), {"name", "n", "amt"});
            for (int i = 0; i < count; ++i)
                ins.text(i % 7 ? QStringLiteral("가'%1").arg(i) : QString())
                    .integer(i)
                    .real(i + 0.25)
                    .endRow();
            ins.flush();
            tr.commit();
        }
        Recordset rs =
            db.query("SELECT name, n, amt, typeof(name), typeof(n), typeof(amt) FROM t ORDER BY seq");
        ASSERT_EQ(rs.rowCount(), count) << count;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(rs.text(i, 0), i % 7 ? QStringLiteral("가'%1").arg(i) : QString()) << count;
            EXPECT_EQ(rs.toInt(i, 1), i);
            EXPECT_DOUBLE_EQ(rs.toDouble(i, 2), i + 0.25);
            EXPECT_EQ(rs.text(i, 3), QStringLiteral("text"));
            EXPECT_EQ(rs.text(i, 4), QStringLiteral("integer"));
            EXPECT_EQ(rs.text(i, 5), QStringLiteral("real"));
        }
    }
}

// A row with too few values is refused; a failing insert raises at the write and the
// transaction leaves the table as it was.
TEST_F(BatchFixture, FailuresRaiseAndLeaveTheTable) {
    BatchInsert short_(db, QStringLiteral("t"), {"name", "n", "amt"});
    short_.text(QStringLiteral("a")).integer(1);
    EXPECT_THROW(short_.endRow(), DbError);

    db.exec("INSERT INTO t (name, n, amt) VALUES ('kept', 1, 1)");
    db.execScript(
        "CREATE TRIGGER t_fail BEFORE INSERT ON t WHEN NEW.n = 150 BEGIN SELECT RAISE(ABORT, 'full'); END;");
    EXPECT_THROW(
        {
            Transaction tr(db);
            BatchInsert ins(db, QStringLiteral("t"), {"name", "n", "amt"});
            for (int i = 0; i < 200; ++i) ins.text(QStringLiteral("x")).integer(i).real(0).endRow();
            ins.flush();
            tr.commit();
        },
        DbError);
    EXPECT_EQ(db.scalar("SELECT group_concat(name) FROM t").toString(), QStringLiteral("kept"));
}

}  // namespace
