/*
 * Runs SQL through executeSQL, openRecordset and getScalar against a SQLite file and checks the
 * ways a failure can surface: a return value, a recorded message box, a thrown DbError or a line
 * written to a device. The tests work on the connection behind mainDb(), which dbTerminate()
 * closes and dbConnect() opens again, and on the flags in appState(). The SQL log, nested
 * transactions, locking by a second connection and the database password build on the same calls.
 * Since rec collects messages across calls, it is cleared wherever the next count must start from
 * zero.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>

#include "DbFixture.h"
#include "common/CommandScope.h"
#include "common/Settings.h"
#include "common/TextEscape.h"
#include "db/DbPassword.h"
#include "db/SqlLog.h"

namespace {

const QString kReadOnly = QStringLiteral("읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다.");

// Doubling shows only in the returned text, while a character zero shortens the argument as well.
// A caller that still needs the text behind the zero has to keep its own copy.
TEST(SqlQuote, DoublesApostrophesAndCutsAtCharacterZero) {
    QString a = QStringLiteral("it's");
    EXPECT_EQ(sqlQuote(a), QStringLiteral("it''s"));
    EXPECT_EQ(a, QStringLiteral("it's"));
    QString b = QStringLiteral("ab") + QChar(0) + QStringLiteral("c'd");
    EXPECT_EQ(sqlQuote(b), QStringLiteral("ab"));
    EXPECT_EQ(b, QStringLiteral("ab"));  // the caller's text is cut too
    EXPECT_EQ(sqlQuote(QStringLiteral("''")), QStringLiteral("''''"));
    EXPECT_EQ(sqlQuote(QString()), QString());
}

using SqlExec = DbFixture;

TEST_F(SqlExec, QuotedTextRoundTripsThroughTheDatabase) {
    // Unquoted, the apostrophe after O would end the literal and the rest would be read as SQL.
    // Doubled, the whole text stays one value, so one row is inserted and reads back unchanged.
    const QString nasty = QStringLiteral("O'Neil'); DROP TABLE customer; --");
    EXPECT_EQ(executeSQL(QStringLiteral("INSERT INTO customer (code, compname) VALUES ('000001', '") +
                         sqlQuote(nasty) + QStringLiteral("')")),
              1);
    EXPECT_EQ(getScalar(QStringLiteral("SELECT compname FROM customer WHERE code = '000001'")).toString(),
              nasty);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(SqlExec, SqlLogWritesEscapedLinesIntoTheDaysFile) {
    appState().sqlLogEnabled = true;
    // A fixed time makes both the file name (240307) and the stamp at the start of each line
    // (240307153005) predictable.
    setSqlLogClockForTests([] { return QDateTime(QDate(2024, 3, 7), QTime(15, 30, 5)); });
    const QString ok = QStringLiteral("INSERT INTO office (code, name) VALUES (1, '본사')");
    const QString bad = QStringLiteral("INSERT INTO nowhere VALUES (1)");
    EXPECT_EQ(executeSQL(ok), 1);
    EXPECT_EQ(executeSQL(bad), 0);
    // The fixed clock is replaced before the first ASSERT, which leaves the test on failure and
    // would otherwise carry that time into later tests.
    setSqlLogClockForTests({});
    ASSERT_EQ(rec.entries.size(), 1u);  // the failing one's box
    const QString file = QDir(folder.path()).filePath(QStringLiteral("SQLLog_240307.dat"));
    EXPECT_EQ(sqlLogFilePath(QDate(2024, 3, 7)), file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A line is stamp, tab, statement and semicolon, escaped as a whole; the line end is added raw
    // afterwards and so still separates lines. Escaped text is plain hex digits, which is why
    // toLatin1() loses nothing of the Korean name. The failed statement is logged like the
    // successful one.
    const QByteArray expected =
        hexEscapeText(QStringLiteral("240307153005\t") + ok + QStringLiteral(";")).toLatin1() + "\r\n" +
        hexEscapeText(QStringLiteral("240307153005\t") + bad + QStringLiteral(";")).toLatin1() + "\r\n";
    EXPECT_EQ(bytes, expected);
    // the first groups spell the time stamp: "2" is 0032
    EXPECT_TRUE(bytes.startsWith("003200340030003300300037"));
    // The encoder adds no stamp or semicolon of its own: three characters give three groups of
    // four digits.
    EXPECT_EQ(encodeSqlLogLine(QStringLiteral("abc")), QStringLiteral("006100620063"));
    EXPECT_EQ(encodeSqlLogLine(QString()), QString());
}

TEST_F(SqlExec, NoLogFileWhileTheLogIsOff) {
    executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (1, 'a')"));
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("SQLLog_*")}).isEmpty());
}

// The optional arguments of executeSQL act in turn: the second silences the box, the third throws
// the error on to the caller, and the fourth names a device that receives it. The box puts the
// code in front of the message, whereas DbError carries the two separately.
TEST_F(SqlExec, FailureBoxQuietAndPassOn) {
    const QString bad = QStringLiteral("UPDATE nowhere SET x = 1");
    EXPECT_EQ(executeSQL(bad), 0);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("plain"));
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("Zorim 판매관리"));
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("Error 1: no such table: nowhere"));
    rec.clear();
    EXPECT_EQ(executeSQL(bad, true), 0);
    EXPECT_TRUE(rec.entries.empty());
    try {
        executeSQL(bad, true, true);
        FAIL() << "pass-on did not throw";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), 1);
        EXPECT_EQ(e.message(), QStringLiteral("no such table: nowhere"));
    }
    // The device gets code, tab, message, tab, statement and a line end, even though the box is
    // silenced.
    QBuffer errors;
    errors.open(QIODevice::WriteOnly);
    executeSQL(bad, true, false, &errors);
    EXPECT_EQ(errors.data(), QByteArray("1\tno such table: nowhere\t") + bad.toUtf8() + "\r\n");
}

TEST_F(SqlExec, ReadOnlyConnectionRefusesWritesWithItsMessage) {
    // The row has to be written before the reconnect, since afterwards this connection refuses
    // every write tried here.
    executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (1, 'a')"));
    dbTerminate();
    ASSERT_TRUE(dbConnect(dbPath, QString(), true, false));
    EXPECT_TRUE(appState().dbReadOnly);
    EXPECT_EQ(executeSQL(QStringLiteral("UPDATE office SET name = 'b'")), 0);
    EXPECT_EQ(rec.texts(), QStringList{kReadOnly});
    rec.clear();
    EXPECT_EQ(executeSQL(QStringLiteral("DELETE FROM office"), true), 0);
    EXPECT_TRUE(rec.entries.empty());
    // Reading still works, and the old name shows that neither the UPDATE nor the DELETE took
    // effect.
    EXPECT_EQ(getScalar(QStringLiteral("SELECT name FROM office")).toString(), QStringLiteral("a"));
    // writes inside a transaction are refused too
    Transaction t(mainDb());
    EXPECT_EQ(executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (2, 'c')")), 0);
    EXPECT_EQ(rec.lastText(), kReadOnly);
}

TEST_F(SqlExec, OpenRecordsetCountsRowsAndShowsTheBoxOfEachFailure) {
    // arg() fills both %1 marks, giving rows 1 to 3, so code > 1 finds two.
    for (int i = 1; i <= 3; ++i)
        executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (%1, 'o%1')").arg(i));
    Recordset rs;
    EXPECT_EQ(openRecordset(rs, QStringLiteral("SELECT * FROM office WHERE code > 1")), 2);
    EXPECT_EQ(openRecordset(rs, QStringLiteral("SELECT * FROM office WHERE code > 9")), 0);
    EXPECT_TRUE(rs.isOpen());
    EXPECT_TRUE(rec.entries.empty());

    struct Case {
        QString sql;
        QString text;
        QString title;
    };
    const QString missing = QStringLiteral("SELECT * FROM nowhere");
    const QString badCol = QStringLiteral("SELECT nocol FROM office");
    const QString syntax = QStringLiteral("SELEC 1");
    // A missing table or column gets the fixed Jet wording under the title Query, while a syntax
    // error shows SQLite's own message under ERROR. Both append the statement after a carriage
    // return.
    const Case cases[] = {
        {missing, QStringLiteral("Jet Data Base Engine의 식을 확인하세요.\r") + missing,
         QStringLiteral("Query")},
        {badCol, QStringLiteral("Jet Data Base Engine의 식을 확인하세요.\r") + badCol,
         QStringLiteral("Query")},
        {syntax, QStringLiteral("near \"SELEC\": syntax error\r") + syntax, QStringLiteral("ERROR")},
    };
    for (const auto& c : cases) {
        rec.clear();
        rs = Recordset();
        // Opening a good query first is what gives the later isOpen() check its meaning: the
        // failing call must close a recordset that was open, not merely leave a closed one alone.
        // Zero rows, by contrast, return 0 and keep it open.
        openRecordset(rs, QStringLiteral("SELECT * FROM office"));
        EXPECT_EQ(openRecordset(rs, c.sql), -1);
        EXPECT_FALSE(rs.isOpen());
        ASSERT_EQ(rec.entries.size(), 1u) << c.sql.toStdString();
        EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
        EXPECT_EQ(rec.entries[0].text, c.text);
        EXPECT_EQ(rec.entries[0].title, c.title);
    }
    rec.clear();
    dbTerminate();
    EXPECT_EQ(openRecordset(rs, QStringLiteral("SELECT 1")), -1);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("Data Base MDB가 선언되지 않았습니다.\rSELECT 1"));
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("MDB 오류"));
}

// Another PC holding the books is told in Korean: a write in a save's words, a read in a read's,
// once per command; outside a command each failure tells its own.
TEST_F(SqlExec, LockedByAnotherConnectionIsToldAsAReadOrASaveOncePerCommand) {
    Connection other;
    other.open(dbPath);
    other.execScript(QStringLiteral("BEGIN EXCLUSIVE"));
    other.exec(QStringLiteral("INSERT INTO office (code, name) VALUES (9, 'x')"));
    // Without a wait time the blocked calls fail at once instead of holding up the test.
    mainDb().execScript(QStringLiteral("PRAGMA busy_timeout = 0;"));
    const QString save = QStringLiteral("다른 PC에서 자료를 저장하고 있습니다.\r\n잠시 후 다시 저장하세요.");
    const QString read =
        QStringLiteral("다른 PC에서 작업 중이라 자료를 읽지 못했습니다.\r\n잠시 후 다시 하세요.");
    EXPECT_EQ(executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (8, 'y')")), 0);
    Recordset rs;
    EXPECT_EQ(openRecordset(rs, QStringLiteral("SELECT * FROM office")), -1);
    EXPECT_EQ(rec.texts(), QStringList({save, read}));
    rec.clear();
    {
        // Within this scope the first refused read is told; the second read and the UPDATE fail
        // just the same but add no message, so the list stays at one entry.
        CommandScope command;
        EXPECT_FALSE(readRefusedInCommand());
        EXPECT_EQ(openRecordset(rs, QStringLiteral("SELECT * FROM office")), -1);
        EXPECT_EQ(openRecordset(rs, QStringLiteral(" select code FROM office")), -1);
        EXPECT_EQ(executeSQL(QStringLiteral("UPDATE office SET name = 'z'")), 0);
        EXPECT_TRUE(readRefusedInCommand());
        EXPECT_EQ(rec.texts(), QStringList{read});
        {
            // A nested scope starts with its own record of what was told. Its UPDATE therefore
            // brings the save message, and readRefusedInCommand() is false although the outer
            // command had a refused read.
            CommandScope inner;  // a click in a dialog the command opened
            EXPECT_EQ(executeSQL(QStringLiteral("UPDATE office SET name = 'z'")), 0);
            EXPECT_FALSE(readRefusedInCommand());
        }
    }
    EXPECT_EQ(rec.texts(), QStringList({read, save}));
    rec.clear();
    {
        CommandScope next;  // the next command tells again
        // A statement that begins with WITH is told as a read too, not as a save.
        EXPECT_EQ(openRecordset(rs, QStringLiteral("WITH t AS (SELECT 1) SELECT * FROM t, office")), -1);
    }
    EXPECT_EQ(rec.texts(), QStringList{read});
    other.execScript(QStringLiteral("ROLLBACK"));
}

// No row and a NULL value both come back as empty text, so a caller cannot tell them apart from
// the result. A failing query throws instead of returning a value.
TEST_F(SqlExec, ScalarIdentityAndEmptyAnswers) {
    EXPECT_EQ(getScalar(QStringLiteral("SELECT name FROM office")), QVariant(QString()));
    executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (1, NULL)"));
    EXPECT_EQ(getScalar(QStringLiteral("SELECT name FROM office")), QVariant(QString()));
    EXPECT_EQ(getScalar(QStringLiteral("SELECT code FROM office")).toInt(), 1);
    executeSQL(QStringLiteral("INSERT INTO sale (code, total) VALUES ('2401010001', 10)"));
    executeSQL(QStringLiteral("INSERT INTO sale (code, total) VALUES ('2401010002', 20)"));
    // The codes are text, so the 2 is the row number of the second sale insert, not its code.
    EXPECT_EQ(getLastIdentity(), 2);
    EXPECT_THROW(getScalar(QStringLiteral("SELECT x FROM nowhere")), DbError);
}

TEST_F(SqlExec, FailedSaveInsideNestedTransactionsLeavesTheDatabaseAsItWas) {
    executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (1, 'keep')"));
    // The repeated code 1 throws before either commit() is reached, and leaving the scopes undoes
    // the inner level and then the outer one. A depth of 0 afterwards shows that no level stays
    // open.
    auto save = [&] {
        Transaction outer(mainDb());
        executeSQL(QStringLiteral("UPDATE office SET name = 'changed'"), false, true);
        {
            Transaction inner(mainDb());
            executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (2, 'b')"), false, true);
            executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (1, 'dup')"), true, true);
            inner.commit();
        }
        outer.commit();
    };
    EXPECT_THROW(save(), DbError);
    EXPECT_EQ(mainDb().transactionDepth(), 0);
    // All rows are joined into one text, so a changed name or a leftover row 2 would both spoil
    // the match.
    EXPECT_EQ(getScalar(QStringLiteral("SELECT group_concat(code || name) FROM office")).toString(),
              QStringLiteral("1keep"));
    // an inner level that fails alone is undone while the outer one commits
    {
        Transaction outer(mainDb());
        executeSQL(QStringLiteral("UPDATE office SET name = 'new'"));
        // The try block encloses the inner transaction, so it is already undone when the handler
        // runs. Row 3 vanishes with it although its own insert succeeded, and the outer update can
        // still be committed.
        try {
            Transaction inner(mainDb());
            executeSQL(QStringLiteral("INSERT INTO office (code, name) VALUES (3, 'c')"), true, true);
            executeSQL(QStringLiteral("INSERT INTO nowhere VALUES (1)"), true, true);
            inner.commit();
        } catch (const DbError&) {
        }
        outer.commit();
    }
    EXPECT_EQ(getScalar(QStringLiteral("SELECT group_concat(code || name) FROM office")).toString(),
              QStringLiteral("1new"));
}

TEST_F(SqlExec, ConnectBoxForAMissingFileAndSaveDbPath) {
    dbTerminate();
    // Cleared first, so that the true found below can only come from the failed dbConnect call.
    // Its third argument sets this flag.
    appState().dbReadOnly = false;
    EXPECT_FALSE(dbConnect(folder.path("nothere.db"), QString(), true, true));
    EXPECT_TRUE(appState().dbReadOnly);  // flags are set before the open is tried
    EXPECT_TRUE(appState().sqlLogEnabled);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("warn"));
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("오류"));
    // 14 is SQLite's code for a file it cannot open; only the start is compared, which leaves the
    // rest of the message free.
    EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("DB 연결 실패\r\n14 : ")));
    EXPECT_FALSE(mainDb().isOpen());

    // The path must reach both the running state and the stored setting.
    saveDBPath(QStringLiteral("/data/공유/DBS"));
    EXPECT_EQ(appState().dbFolder, QStringLiteral("/data/공유/DBS"));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("DB경로")),
              QStringLiteral("/data/공유/DBS"));
}

TEST_F(SqlExec, PasswordOpensOnlyWithTheRightOne) {
    setDatabasePassword(mainDb(), QStringLiteral("ab1234"), 1000);
    dbTerminate();
    struct Case {
        const char* pw;
        bool opens;
    };
    // The wrong entries differ by one character, by being empty and by case alone, so a match that
    // ignored case would fail here.
    const Case cases[] = {{"ab1234", true}, {"ab1235", false}, {"", false}, {"AB1234", false}};
    for (const auto& c : cases) {
        rec.clear();
        EXPECT_EQ(dbConnect(dbPath, QString::fromLatin1(c.pw), false, false), c.opens) << c.pw;
        // A refused password must leave the connection closed, not open and unusable.
        EXPECT_EQ(mainDb().isOpen(), c.opens);
        if (!c.opens) {
            ASSERT_EQ(rec.entries.size(), 1u);
            EXPECT_EQ(rec.entries[0].text, QStringLiteral("DB 연결 실패\r\n23 : authorization denied"));
            EXPECT_EQ(rec.entries[0].title, QStringLiteral("오류"));
        }
        dbTerminate();
    }
    // the password is not kept in the file
    QFile f(dbPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("ab1234"));
    f.close();
    // read-only opens check it as well; removing it opens with the empty password again
    EXPECT_FALSE(dbConnect(dbPath, QStringLiteral("wrong"), true, false));
    // A separate connection removes the password, because the main one is closed after the refused
    // attempt above. Passing an empty text is what removes it.
    Connection c;
    ASSERT_TRUE(openJetConnection(c, dbPath, QStringLiteral("ab1234")));
    setDatabasePassword(c, QString());
    c.close();
    EXPECT_TRUE(dbConnect(dbPath, QString(), false, false));
}

// With no password ever set, the empty one is accepted by dbConnect and by openJetConnection
// alike, the latter while the main connection is still open.
TEST_F(SqlExec, EmptyPasswordOpensAFileWithoutHash) {
    dbTerminate();
    EXPECT_TRUE(dbConnect(dbPath, QString(), false, false));
    EXPECT_TRUE(rec.entries.empty());
    Connection c;
    EXPECT_TRUE(openJetConnection(c, dbPath, QString()));
}

}  // namespace
