#pragma once
// Books damaged in ways SQLite's full check finds but a check of pages alone does not: index pages
// or cells out of key order, an index key's order or collation changed in the schema, and CHECK
// constraints a row breaks. Also what the sqlite3 tool's own check says of a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <functional>

#include "db/Connection.h"
#include "db/SchemaMain.h"

namespace damaged {

// The lines the sqlite3 tool prints for the SQL on the file.
inline QStringList sqliteTool(const QString& file, const QString& sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {QStringLiteral("-batch"), QStringLiteral("-init"), QStringLiteral("/dev/null"), file, sql});
    if (!p.waitForFinished(60000)) return {QStringLiteral("sqlite3 did not finish")};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& l : lines) l = l.trimmed();
    return lines;
}

// The lines of `sqlite3 FILE 'PRAGMA integrity_check'`, opened read-write as the tool opens it.
inline QStringList sqliteToolCheck(const QString& file) {
    return sqliteTool(file, QStringLiteral("PRAGMA integrity_check"));
}

// The program's books with 400 customers (names of mixed case) and 3,000 month balances, and a
// side table whose rows must be positive.
inline void makeBooks(const QString& path, int pageSize = 4096) {
    QFile::remove(path);
    Connection c;
    c.open(path, Connection::Mode::Create);
    c.execScript(QStringLiteral("PRAGMA page_size = %1;").arg(pageSize));
    createMainSchema(c);
    c.execScript(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "INSERT INTO customer (code, ocode, compname, compalias) SELECT printf('%06d', i), 1, "
        "'거래처' || (i * 7919 % 400), CASE i % 3 WHEN 0 THEN 'abc' WHEN 1 THEN 'ABD' ELSE 'Abe' END || i "
        "FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) SELECT printf('%04d%02d', 2000 + "
        "(i * 37 % 3000) / 12, 1 + i % 12), printf('%06d', 1 + i % 400), i, i * 2 FROM n;"
        "CREATE TABLE zz_chk (a INTEGER CHECK (a > 0)); INSERT INTO zz_chk VALUES (1), (2), (5);"));
}

// Page numbers of one object's pages of a kind ("leaf", "internal"), the root left out.
inline QList<int> pagesOf(const QString& path, const QString& name, const QString& kind) {
    Connection c;
    c.open(path);
    const Recordset rs = c.query(
        QStringLiteral(
            "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = ? AND path <> '/' ORDER BY pageno"),
        {name, kind});
    QList<int> out;
    for (int r = 0; r < rs.rowCount(); ++r) out << rs.value(r, 0).toInt();
    return out;
}

inline int pageSizeOf(const QString& path) {
    Connection c;
    c.open(path);
    return c.scalar(QStringLiteral("PRAGMA page_size")).toInt();
}

inline void swapPages(const QString& path, int a, int b) {
    const qint64 size = pageSizeOf(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((a - 1) * size));
    const QByteArray pa = f.read(size);
    ASSERT_TRUE(f.seek((b - 1) * size));
    const QByteArray pb = f.read(size);
    ASSERT_TRUE(f.seek((a - 1) * size));
    f.write(pb);
    ASSERT_TRUE(f.seek((b - 1) * size));
    f.write(pa);
}

// The first two cells of a leaf page in each other's place (their pointers swapped).
inline void swapFirstCells(const QString& path, int page) {
    const qint64 size = pageSizeOf(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((page - 1) * size + 8));  // a leaf page's cell pointers follow its 8-byte header
    const QByteArray ptrs = f.read(4);
    ASSERT_TRUE(f.seek((page - 1) * size + 8));
    f.write(ptrs.mid(2, 2) + ptrs.mid(0, 2));
}

inline void rewriteSchema(const QString& path, const QString& name, const QString& from, const QString& to) {
    Connection c;
    c.open(path);
    c.execScript(QStringLiteral("PRAGMA writable_schema = ON;"));
    ASSERT_EQ(c.exec(QStringLiteral("UPDATE sqlite_schema SET sql = replace(sql, ?, ?) WHERE name = ?"),
                     {from, to, name}),
              1);
}

struct Damage {
    const char* name;
    std::function<void(const QString&)> apply;  // on books made by makeBooks
    int pageSize = 4096;
};

// The seven kinds of damage, each on books made by makeBooks with the case's page size.
inline std::vector<Damage> damages() {
    return {
        {"two leaf pages of an index swapped",
         [](const QString& p) {
             const QList<int> leaves =
                 pagesOf(p, QStringLiteral("ix_customer_compname"), QStringLiteral("leaf"));
             ASSERT_GE(leaves.size(), 2);
             swapPages(p, leaves[0], leaves[1]);
         }},
        {"two cells of an index leaf swapped",
         [](const QString& p) {
             const QList<int> leaves =
                 pagesOf(p, QStringLiteral("ix_cust_base_yyyymm"), QStringLiteral("leaf"));
             ASSERT_GE(leaves.size(), 1);
             swapFirstCells(p, leaves[leaves.size() / 2]);
         }},
        {"two interior pages of an index swapped",
         [](const QString& p) {
             const QList<int> inner =
                 pagesOf(p, QStringLiteral("ix_cust_base_yyyymm"), QStringLiteral("internal"));
             ASSERT_GE(inner.size(), 2);
             swapPages(p, inner[0], inner[1]);
         },
         512},
        {"an index key made descending in the schema",
         [](const QString& p) {
             rewriteSchema(p, QStringLiteral("ix_cust_base_ccode_yyyymm"), QStringLiteral("(ccode,"),
                           QStringLiteral("(ccode DESC,"));
         }},
        {"an index key's collation made binary in the schema",
         [](const QString& p) {
             rewriteSchema(p, QStringLiteral("ix_customer_compalias"), QStringLiteral("(compalias)"),
                           QStringLiteral("(compalias COLLATE BINARY)"));
         }},
        {"a row breaking a CHECK constraint",
         [](const QString& p) {
             Connection c;
             c.open(p);
             c.execScript(
                 QStringLiteral("PRAGMA ignore_check_constraints = ON; INSERT INTO zz_chk VALUES (0);"));
         }},
        {"a CHECK constraint tightened in the schema",
         [](const QString& p) {
             rewriteSchema(p, QStringLiteral("zz_chk"), QStringLiteral("a > 0"), QStringLiteral("a > 3"));
         }},
    };
}

// Copies of books damaged the same seven ways, as found in the field, with the first problem
// SQLite's own check reports.
struct StoredDamage {
    const char* file;
    const char* first;
};
inline std::vector<StoredDamage> storedDamages() {
    return {{"01-index-leaf-pages-swapped.db", "row 1 missing from index ix_customer_compname"},
            {"02-index-leaf-cells-swapped.db", "row 1788 missing from index ix_cust_base_yyyymm"},
            {"03-index-interior-pages-swapped.db", "row 1 missing from index ix_cust_base_yyyymm"},
            {"04-index-key-asc-to-desc-in-schema.db", "row 1 missing from index ix_cust_base_ccode_yyyymm"},
            {"05-index-key-nocase-to-binary-in-schema.db", "row 1 missing from index ix_customer_compalias"},
            {"06-check-constraint-violated-by-a-row.db", "CHECK constraint failed in zz_chk"},
            {"07-check-constraint-tightened-in-schema.db", "CHECK constraint failed in zz_chk"}};
}
// The stored copy at path, writable.
inline void copyStored(const StoredDamage& d, const QString& path) {
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORIM_DAMAGED_BOOKS "/") + QString::fromLatin1(d.file), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// New books whose local_user lost its primary key to a plain index: the integrity check passes,
// the foreign key check cannot run.
constexpr const char* kKeyCheckFails = "foreign key mismatch - \"ordbook_m\" referencing \"local_user\"";
inline void unpackKeyCheckFails(const QString& path) {
    QFile::remove(path);
    QProcess gz;
    gz.setStandardOutputFile(path);
    gz.start(
        QStringLiteral("gzip"),
        {QStringLiteral("-dc"), QStringLiteral(ZORIM_DAMAGED_BOOKS "/08-foreign-key-check-fails.db.gz")});
    ASSERT_TRUE(gz.waitForFinished(60000));
    ASSERT_EQ(gz.exitCode(), 0);
    ASSERT_EQ(sqliteToolCheck(path), QStringList{QStringLiteral("ok")});
}

// A file whose free list is damaged: its first trunk page says it holds 0x7fffffff leaves. Only a
// check of the whole file reads the free list; the checks of single tables do not.
inline void makeFreeListTooLong(const QString& path) {
    QFile::remove(path);
    {
        Connection c;
        c.open(path, Connection::Mode::Create);
        c.execScript(
            QStringLiteral("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);"
                           "CREATE TABLE big (b BLOB); INSERT INTO big VALUES (randomblob(20000));"
                           "DROP TABLE big;"));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray header = f.read(100);
    const auto word = [](const QByteArray& b, int at) {
        return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) |
               (quint32(quint8(b[at + 2])) << 8) | quint32(quint8(b[at + 3]));
    };
    const qint64 pageSize = (quint32(quint8(header[16])) << 8) | quint8(header[17]);
    const qint64 trunk = word(header, 32);  // the first trunk page of the free list
    ASSERT_GT(trunk, 1);
    ASSERT_TRUE(f.seek((trunk - 1) * pageSize + 4));  // after the next trunk's number: the leaf count
    f.write(QByteArray("\x7f\xff\xff\xff", 4));
}

// Books at path damaged by d; SQLite's own check is asserted to find it.
inline void makeDamaged(const QString& path, const Damage& d) {
    makeBooks(path, d.pageSize);
    d.apply(path);
    ASSERT_NE(sqliteToolCheck(path), QStringList{QStringLiteral("ok")});
}

}  // namespace damaged
