// The plan of the clearing's deletes of old lines does not follow the statistics: on books just
// made and with the statistics a closing leaves on large books it is the same.
#include <gtest/gtest.h>

#include <QMap>
#include <functional>

#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "support/TempDir.h"
#include "tools/clearing/ClearPartRun.h"

namespace {

using namespace clearpart;

// Distinct values of each column of the slip lines on large books: 2,000 customers, 10,000
// products over 96 months, one office and storehouse, no list numbers yet.
const QMap<QString, double> kLargeBooksDistinct = {
    {"dealdate", 2922}, {"ccode", 2000}, {"pcode", 10000},  {"pname", 10000}, {"gatype", 3},  {"tcode", 5},
    {"qnt", 50},        {"regucode", 5}, {"dc", 10},        {"charge", 10},   {"pnorm", 100}, {"price", 1000},
    {"ocode", 1},       {"scode", 1},    {"deallistno", 1}, {"taxlistno", 1},
};
// The statistics a closing's bounded ANALYZE (analysis_limit 1000) leaves for the sales and
// purchases tables of such books of the given lines: each index's row count, then the rows per value of each
// longer prefix of its columns. It reads only an index's first thousand entries, so a prefix with more rows
// per value than that shows one value there and is taken for 1,001 rows per value.
void writeBooksStatistics(Connection& c, double lines) {
    c.execScript(QStringLiteral("ANALYZE; DELETE FROM sqlite_stat1;"));
    for (const char* name : {"sale", "buy"}) {
        const QString table = QString::fromLatin1(name);
        c.exec(QStringLiteral("INSERT INTO sqlite_stat1 VALUES (?, NULL, ?)"),
               {table, QString::number(qint64(lines))});
        const Recordset ixs = c.query(QStringLiteral("SELECT name FROM pragma_index_list(?)"), {table});
        for (int i = 0; i < ixs.rowCount(); ++i) {
            const QString ix = ixs.text(i, 0);
            const Recordset cols =
                c.query(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {ix});
            QStringList stat{QString::number(qint64(lines))};
            double values = 1;
            for (int k = 0; k < cols.rowCount(); ++k) {
                values *= kLargeBooksDistinct.value(cols.text(k, 0), lines);  // others unique
                const double perValue = lines / qMin(values, lines);
                stat << QString::number(qint64(qBound(1.0, perValue, 1001.0)));
            }
            c.exec(QStringLiteral("INSERT INTO sqlite_stat1 VALUES (?, ?, ?)"), {table, ix, stat.join(' ')});
        }
    }
    c.execScript(QStringLiteral("ANALYZE sqlite_schema;"));  // the statistics read again
}

QString planOf(Connection& c, const QString& sql) {
    QVariantList params{QStringLiteral("2010-01-01")};
    if (sql.count(QLatin1Char('?')) > 1) params << QStringLiteral("000001");
    const Recordset rs = c.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
    QStringList lines;
    for (int r = 0; r < rs.rowCount(); ++r) lines << rs.text(r, QStringLiteral("detail"));
    return lines.join('\n');
}

// Slip lines written in date order as the program writes them, analysed as a closing does (a
// bounded ANALYZE reading the first thousand entries of each index), then removed: their
// statistics stay.
void analyseLinesInDateOrder(Connection& c, int lines) {
    c.execScript(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO sale (code, ocode, scode, ccode, pcode, dealdate, qnt, gatype, tcode) "
            "SELECT printf('S%08d', i), 1, 1, printf('%06d', 1 + (i * 7919) % 2000), "
            "printf('%06d', 1 + (i * 104729) % 10000), date('2009-01-01', '+' || (i * 2922 / %1) "
            "|| ' days'), 1 + i % 50, i % 3, 1 + i % 5 FROM n;"
            "INSERT INTO buy (code, ocode, scode, ccode, pcode, dealdate, qnt, gatype, tcode) "
            "SELECT 'B' || substr(code, 2), ocode, scode, ccode, pcode, dealdate, qnt, gatype, tcode "
            "FROM sale;"
            "PRAGMA analysis_limit = 1000; ANALYZE sale; ANALYZE buy; PRAGMA analysis_limit = 0;"
            "DELETE FROM sale; DELETE FROM buy; ANALYZE sqlite_schema;")
            .arg(lines));
}

TEST(ClearPartPlan, TheDeletesOfOldLinesReadTheSameIndexWithOrWithoutStatistics) {
    TestFolder folder;
    Connection c;
    c.open(folder.path("books.db"), Connection::Mode::Create);
    createMainSchema(c);
    struct Case {
        const char* name;
        std::function<void()> statistics;
    } cases[] = {
        {"a closing's analysis of 8,000 lines", [&] { analyseLinesInDateOrder(c, 8000); }},
        {"as a closing's analysis leaves 1,000,000 lines", [&] { writeBooksStatistics(c, 1000000); }},
        {"as a closing's analysis leaves 3,000,000 lines", [&] { writeBooksStatistics(c, 3000000); }},
    };
    for (bool oneCustomer : {false, true}) {
        const QStringList statements = deleteStatements(Slips, oneCustomer);
        QStringList before;
        for (const QString& sql : statements) before << planOf(c, sql);
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            k.statistics();
            ASSERT_GT(
                c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_stat1 WHERE tbl = 'sale'")).toInt(), 1);
            for (int i = 0; i < statements.size(); ++i) {
                SCOPED_TRACE(statements[i].toStdString());
                const QString after = planOf(c, statements[i]);
                EXPECT_EQ(after, before[i]);
                if (statements[i].contains(QLatin1String("FROM sale")) ||
                    statements[i].contains(QLatin1String("FROM buy")))
                    EXPECT_TRUE(after.contains(oneCustomer ? QLatin1String("(ccode=? AND dealdate<?)")
                                                           : QLatin1String("(dealdate<?)")))
                        << after.toStdString();
            }
            c.execScript(QStringLiteral("DELETE FROM sqlite_stat1; ANALYZE sqlite_schema;"));
        }
    }
}

}  // namespace
