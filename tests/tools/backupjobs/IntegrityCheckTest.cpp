// The check on several connections finds what SQLite's own full check of the file finds, in its
// words, and passes every sound file, the program's own books among them.
#include <gtest/gtest.h>

#include <QFile>

#include "DamagedBooks.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "support/TempDir.h"
#include "tools/backupjobs/IntegrityCheck.h"

namespace {

struct IntegrityCheckTest : ::testing::Test {
    TestFolder folder;
    QString path = folder.path(QStringLiteral("checked.db"));

    // SQLite's full check as the sqlite3 tool makes it (read-write, so CHECK constraints too),
    // its lines sorted.
    QStringList wholeCheck() const {
        QStringList lines = damaged::sqliteToolCheck(path);
        lines.sort();
        return lines;
    }
    QStringList pieceCheck(int threads) const {
        QStringList lines = checkIntegrity(path, threads).split(QLatin1Char('\n'));
        lines.sort();
        return lines;
    }
    void make(const QString& script) const {
        Connection c;
        c.open(path, Connection::Mode::Create);
        c.execScript(script);
    }
    // Gives each named object the root page of the next one, in a circle.
    void rotateRoots(const QStringList& names) const {
        Connection c;
        c.open(path);
        QList<int> roots;
        for (const QString& n : names)
            roots
                << c.scalar(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"), {n}).toInt();
        c.execScript(QStringLiteral("PRAGMA writable_schema = ON;"));
        for (int i = 0; i < names.size(); ++i)
            c.exec(QStringLiteral("UPDATE sqlite_schema SET rootpage = ? WHERE name = ?"),
                   {roots[(i + 1) % roots.size()], names[i]});
    }
};

// Rows of t; few enough that SQLite's check lists every problem (it stops at 100).
QString rowsOfT(int n) {
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
               "INSERT INTO t (a, b, c) SELECT i, i % 7, CASE WHEN i % 5 = 0 THEN NULL ELSE 'Name' || (i % "
               "13) "
               "END FROM n;")
        .arg(n);
}

TEST_F(IntegrityCheckTest, EveryDamageToAnIndexIsFoundInTheWordsOfSqlitesOwnCheck) {
    struct Case {
        const char* name;
        QString schema;
        QStringList rotated;
        QString sqlAfter;  // run with the schema writable, the roots already moved
    } cases[] = {
        {"two indexes of a table swapped",
         QStringLiteral(
             "CREATE TABLE t (a INTEGER, b INTEGER, c TEXT COLLATE NOCASE); CREATE INDEX t_a ON t (a);"
             "CREATE INDEX t_c ON t (c, b);"),
         {QStringLiteral("t_a"), QStringLiteral("t_c")},
         {}},
        {"an index emptied, an empty table's index filled",
         QStringLiteral("CREATE TABLE t (a INTEGER, b INTEGER, c TEXT); CREATE INDEX t_b ON t (b);"
                        "CREATE TABLE e (b INTEGER); CREATE INDEX e_b ON e (b);"),
         {QStringLiteral("t_b"), QStringLiteral("e_b")},
         {}},
        {"a unique index holding the same key twice",
         QStringLiteral("CREATE TABLE t (a INTEGER, b INTEGER, c TEXT); CREATE UNIQUE INDEX t_u ON t (a);"
                        "CREATE INDEX t_n ON t (b);"),
         {QStringLiteral("t_u"), QStringLiteral("t_n")},
         QStringLiteral(
             "UPDATE sqlite_schema SET sql = 'CREATE UNIQUE INDEX t_u ON t (b)' WHERE name = 't_u';"
             "UPDATE sqlite_schema SET sql = 'CREATE INDEX t_n ON t (a)' WHERE name = 't_n';")},
        {"expression indexes swapped",
         QStringLiteral("CREATE TABLE t (a INTEGER, b INTEGER, c TEXT); CREATE INDEX t_x ON t (a + 1);"
                        "CREATE INDEX t_y ON t (b * 2);"),
         {QStringLiteral("t_x"), QStringLiteral("t_y")},
         {}},
        {"partial indexes swapped",
         QStringLiteral(
             "CREATE TABLE t (a INTEGER, b INTEGER, c TEXT); CREATE INDEX t_p ON t (a) WHERE b > 2;"
             "CREATE INDEX t_q ON t (a) WHERE b < 5;"),
         {QStringLiteral("t_p"), QStringLiteral("t_q")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        make(c.schema + rowsOfT(40));
        EXPECT_EQ(pieceCheck(4), QStringList{QStringLiteral("ok")});
        rotateRoots(c.rotated);
        if (!c.sqlAfter.isEmpty()) {
            Connection w;
            w.open(path);
            w.execScript(QStringLiteral("PRAGMA writable_schema = ON;") + c.sqlAfter);
        }
        const QStringList sqlite = wholeCheck();
        ASSERT_NE(sqlite, QStringList{QStringLiteral("ok")});
        EXPECT_EQ(pieceCheck(4), sqlite);
        EXPECT_EQ(pieceCheck(1), sqlite);
    }
}

// Faults whose pages are all sound: keys out of order, an order or collation the schema no longer
// gives, rows a CHECK constraint refuses. The first line is SQLite's first.
TEST_F(IntegrityCheckTest, FaultsInTheOrderOfAnIndexOrInAConstraintAreFound) {
    for (const damaged::Damage& d : damaged::damages()) {
        SCOPED_TRACE(d.name);
        damaged::makeBooks(path, d.pageSize);
        EXPECT_EQ(checkIntegrity(path, 4), QStringLiteral("ok"));
        d.apply(path);
        const QStringList sqlite = damaged::sqliteToolCheck(path);
        ASSERT_NE(sqlite, QStringList{QStringLiteral("ok")});
        for (int threads : {1, 4}) {
            const QString found = checkIntegrity(path, threads);
            EXPECT_EQ(found.section(QLatin1Char('\n'), 0, 0), sqlite.value(0)) << threads;
            EXPECT_EQ(pieceCheck(threads), wholeCheck()) << threads;
        }
    }
}

TEST_F(IntegrityCheckTest, ADamagedPageIsFound) {
    make(QStringLiteral("CREATE TABLE t (a INTEGER, b INTEGER, c TEXT); CREATE INDEX t_b ON t (b);") +
         rowsOfT(600));
    int root = 0, pageSize = 0;
    {
        Connection c;
        c.open(path);
        root = c.scalar(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 't_b'")).toInt();
        pageSize = c.scalar(QStringLiteral("PRAGMA page_size")).toInt();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(root - 1) * pageSize + 8));
    f.write(QByteArray(64, '\x7f'));
    f.close();
    ASSERT_NE(wholeCheck(), QStringList{QStringLiteral("ok")});
    const QString found = checkIntegrity(path, 4);
    EXPECT_NE(found, QStringLiteral("ok"));
    EXPECT_FALSE(found.isEmpty());
}

// A free list longer than the file: the check of the whole file finds it, in SQLite's words.
TEST_F(IntegrityCheckTest, ADamagedFreeListIsFound) {
    damaged::makeFreeListTooLong(path);
    const QStringList sqlite = wholeCheck();
    ASSERT_TRUE(sqlite.contains(QStringLiteral("Main freelist: freelist leaf count too big on page 4")))
        << sqlite.join('|').toStdString();
    EXPECT_EQ(pieceCheck(4), sqlite);
    EXPECT_EQ(pieceCheck(1), sqlite);
}

TEST_F(IntegrityCheckTest, SoundFilesPassTheProgramsBooksAmongThem) {
    {
        Connection c;
        c.open(path, Connection::Mode::Create);
        createMainSchema(c);
        // values a record may keep otherwise than they were written: reals that are whole, nulls,
        // texts told apart by case only
        c.execScript(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, qnt, price, amount, dealdate) "
            "SELECT 'S' || i, 1, CASE WHEN i % 2 THEN 'c' ELSE 'C' END || (i % 9), 1, 'P' || (i % 17), "
            "'품목' || i, i * 1.0, i / 4.0, i * 2.5, '2024-01-' || printf('%02d', 1 + i % 28) FROM n;"
            "INSERT INTO options (optname, optvalue) VALUES ('a', NULL), ('B', 'x'), ('b2', '');"
            "ANALYZE;"));  // the planner's statistics are tables too
    }
    EXPECT_EQ(checkIntegrity(path, 4), QStringLiteral("ok"));
    QFile::remove(path);
    make(QStringLiteral(
             "CREATE TABLE t (a INTEGER, b REAL, c TEXT COLLATE NOCASE, CHECK (a > 0));"
             "CREATE UNIQUE INDEX t_a ON t (a); CREATE INDEX t_bc ON t (b DESC, c COLLATE BINARY);"
             "CREATE INDEX t_x ON t (a * 2); CREATE INDEX t_p ON t (c) WHERE b > 3;"
             "CREATE TABLE w (k TEXT PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO w VALUES ('a', 1), ('A', 2);"
             "CREATE TABLE u (k TEXT UNIQUE, v); INSERT INTO u VALUES (NULL, 1), (NULL, 2), ('x', 3);") +
         rowsOfT(600));
    EXPECT_EQ(checkIntegrity(path, 3), QStringLiteral("ok"));
}

TEST_F(IntegrityCheckTest, AFileThatIsNoDatabaseSaysSo) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    EXPECT_EQ(checkIntegrity(path, 2), QStringLiteral("file is not a database"));
}

}  // namespace
