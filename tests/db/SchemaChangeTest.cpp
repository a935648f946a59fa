#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/SchemaChange.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct SchemaChangeFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    Connection db;
    void SetUp() override {
        db.open(folder.path("s.db"), Connection::Mode::Create);
        db.execScript(
            "CREATE TABLE parent (code VARCHAR(6) NOT NULL, name VARCHAR(20), PRIMARY KEY (code));"
            "CREATE TABLE child (id INTEGER PRIMARY KEY AUTOINCREMENT, pcode VARCHAR(6), qnt DOUBLE, memo "
            "VARCHAR(50));"
            "CREATE INDEX ix_child_pcode ON child (pcode);"
            "INSERT INTO parent VALUES ('A', 'a'), ('B', 'b');"
            "INSERT INTO child (pcode, qnt, memo) VALUES ('A', 1, NULL), ('B', 2, 'x'), ('A', 3, 'y');");
        db.execScript("PRAGMA foreign_keys = OFF");
    }
    Recordset info(const QString& table, const QString& column) {
        return db.query("SELECT type, \"notnull\", dflt_value FROM pragma_table_info(?) WHERE name = ?",
                        {table, column});
    }
    QString childRows() {
        return db
            .scalar(
                "SELECT group_concat(r) FROM (SELECT id || ':' || pcode || ':' || qnt AS r FROM child ORDER "
                "BY id)")
            .toString();
    }
};

TEST_F(SchemaChangeFixture, AddedColumnsTakeTypeAndDefaultByCode) {
    struct Case {
        const char* column;
        int code;
        int size;
        QVariant def;
        const char* type;
        const char* dflt;
        const char* stored;
    } cases[] = {
        {"c1", ColSmallInt, 0, 0, "SMALLINT", "0", "0"},
        {"c2", ColLong, 0, 16777215, "INTEGER", "16777215", "16777215"},
        {"c3", ColDouble, 0, 0, "DOUBLE", "0", "0.0"},
        {"c4", ColVarchar, 0, QString(), "VARCHAR(255)", "''", ""},
        {"c5", ColVarchar, 12, QStringLiteral("\"\""), "VARCHAR(12)", "''", ""},
        {"c6", ColVarchar, 4, QStringLiteral("0000"), "VARCHAR(4)", "'0000'", "0000"},
        {"c7", ColText, 0, QString(), "TEXT", "''", ""},
        {"c8", ColTinyInt, 0, 0, "TINYINT", "0", "0"},
    };
    for (const Case& c : cases) {
        dbAddColumn(db, "child", c.column, c.code, c.size, c.def, defUpdate());
        Recordset r = info("child", c.column);
        ASSERT_EQ(r.rowCount(), 1) << c.column;
        EXPECT_EQ(r.text(0, 0), c.type) << c.column;
        EXPECT_EQ(r.toInt(0, 1), 1) << c.column;
        EXPECT_EQ(r.text(0, 2), c.dflt) << c.column;
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT group_concat(DISTINCT %1) FROM child").arg(c.column)).toString(),
            c.stored)
            << c.column;
    }
    EXPECT_EQ(childRows(), "1:A:1.0,2:B:2.0,3:A:3.0");
}

TEST_F(SchemaChangeFixture, ExistingColumnRunsNoStatementNotEvenTheFill) {
    dbAddColumn(db, "child", "memo", ColVarchar, 50, QString(), "UPDATE child SET memo = 'changed'");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM child WHERE memo = 'changed'").toInt(), 0);
    dbAddColumn(db, "child", "flag", ColLong, 0, 7, "UPDATE child SET flag = 9 WHERE id = 2");
    EXPECT_EQ(db.scalar("SELECT group_concat(flag) FROM child").toString(), "7,9,7");
}

TEST_F(SchemaChangeFixture, NowDefaultRebuildsTableKeepingRowsIndexesAndNumbers) {
    db.exec("DELETE FROM child WHERE id = 3");  // the counter stays at 3
    dbAddColumn(db, "child", "lastmodify", ColDate, 0, nowDefault(), QString());
    Recordset r = info("child", "lastmodify");
    EXPECT_EQ(r.text(0, 0), "DATETIME");
    EXPECT_EQ(r.text(0, 2), "datetime('now','localtime')");
    EXPECT_EQ(childRows(), "1:A:1.0,2:B:2.0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM child WHERE length(lastmodify) = 19").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'ix_child_pcode'").toInt(), 1);
    db.exec("INSERT INTO child (pcode, qnt) VALUES ('B', 5)");
    EXPECT_EQ(db.lastInsertId(), 4);
    EXPECT_FALSE(db.tableExists("child_zorim_rebuild"));
}

TEST_F(SchemaChangeFixture, AlterColumnChangesTypeKeepsValuesAndFillsNulls) {
    dbAlterColumn(db, "child", "memo", ColText, 0, QString());
    Recordset r = info("child", "memo");
    EXPECT_EQ(r.text(0, 0), "TEXT");
    EXPECT_EQ(r.toInt(0, 1), 1);
    EXPECT_EQ(db.scalar("SELECT group_concat(quote(memo)) FROM child").toString(), "'','x','y'");
    dbAlterColumn(db, "child", "qnt", ColSmallInt, 0, 0);
    EXPECT_EQ(info("child", "qnt").text(0, 0), "SMALLINT");
    EXPECT_EQ(childRows(), "1:A:1,2:B:2,3:A:3");
}

TEST_F(SchemaChangeFixture, ForeignKeyWithoutOrphansAsksNothingAndCascades) {
    ASSERT_TRUE(dbAddForeignKey(db, "fk_child_parent", "parent", "child", "code", "pcode", CascadeBoth));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(foreignKeyExists(db, "child", "pcode", "parent", "code"));
    EXPECT_TRUE(db.query("PRAGMA foreign_key_check").rowCount() == 0);
    db.execScript("PRAGMA foreign_keys = ON");
    db.exec("UPDATE parent SET code = 'C' WHERE code = 'B'");
    db.exec("DELETE FROM parent WHERE code = 'A'");
    EXPECT_EQ(childRows(), "2:C:2.0");
    // A second call finds the key and changes nothing.
    db.execScript("PRAGMA foreign_keys = OFF");
    ASSERT_TRUE(dbAddForeignKey(db, "fk_child_parent", "parent", "child", "code", "pcode", CascadeBoth));
    EXPECT_EQ(db.query("PRAGMA foreign_key_list(child)").rowCount(), 1);
}

TEST_F(SchemaChangeFixture, OrphansAreDeletedAfterOneQuestionOrKeptWhenDeclined) {
    db.exec("INSERT INTO child (pcode, qnt) VALUES ('Z', 4), ('O''K', 5), ('Z', 6), ('Q', 7), (NULL, 8)");
    const QString question =
        "프로그램 업그레이드 중 데이터에서 문제가 발견했습니다.\r\n문제해결을 위해 자동 복구가 "
        "진행됩니다.\r\n"
        "먼저, 프로그램 종료후 데이터 백업을 해 주세요.\r\n\r\n백업을 하셨습니까? 자동 복구를 진행해도 "
        "되겠습니까?";

    rec.answer(MsgNo);
    EXPECT_FALSE(dbAddForeignKey(db, "fk_child_parent", "parent", "child", "code", "pcode", CascadeBoth));
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[0].kind, "ask");
    EXPECT_EQ(rec.entries[0].text, question);
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
    EXPECT_EQ(rec.entries[1].kind, "info");
    EXPECT_EQ(rec.entries[1].text, "데이터백업 후 다시 시작해 주세요.");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM child").toInt(), 8);
    EXPECT_FALSE(foreignKeyExists(db, "child", "pcode", "parent", "code"));

    rec.clear();
    rec.answer(MsgYes);
    EXPECT_TRUE(dbAddForeignKey(db, "fk_child_parent", "parent", "child", "code", "pcode", CascadeBoth));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, question);
    EXPECT_EQ(db.scalar("SELECT group_concat(p) FROM (SELECT IFNULL(pcode, '-') AS p FROM child ORDER BY id)")
                  .toString(),
              "A,B,A,-");
    EXPECT_TRUE(foreignKeyExists(db, "child", "pcode", "parent", "code"));
}

TEST_F(SchemaChangeFixture, MissingTableFailsLoudly) {
    EXPECT_THROW(dbAddColumn(db, "nosuch", "x", ColLong, 0, 0, QString()), DbError);
    EXPECT_THROW(dbAlterColumn(db, "child", "nosuch", ColText, 0, QString()), DbError);
    EXPECT_FALSE(dbChkExistence(db, 1, "nosuch"));
    EXPECT_TRUE(dbChkExistence(db, 2, "CHILD", "PCode"));
}

TEST(SchemaChangeParse, ElementsSplitAtTopLevelCommasOnly) {
    TableElements te = parseCreateTable(
        "CREATE TABLE `t` (a VARCHAR(10, 2) DEFAULT 'x,y', \"b c\" INTEGER, PRIMARY KEY (a, \"b c\")) "
        "WITHOUT ROWID");
    ASSERT_EQ(te.elements.size(), 3);
    EXPECT_EQ(te.elements[0], "a VARCHAR(10, 2) DEFAULT 'x,y'");
    EXPECT_EQ(te.columnIndex("B C"), 1);
    EXPECT_EQ(te.columnIndex("PRIMARY"), -1);
    EXPECT_EQ(te.tail, " WITHOUT ROWID");
}

}  // namespace
