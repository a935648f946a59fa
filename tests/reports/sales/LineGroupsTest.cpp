// Lines summed by their keys in the program: which lines make one group, the texts a group
// shows, and the order of the groups against what GROUP BY and ORDER BY give on the same lines.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "db/Connection.h"
#include "reports/LineGroups.h"

namespace {

struct Line {
    QVariant k1, k2;
    double v;
};

class LineGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.open(dir.filePath(QStringLiteral("t.db")), Connection::Mode::Create);
        // no declared types: every value keeps the type it was written with
        db.exec(QStringLiteral(
            "CREATE TABLE t (n INTEGER PRIMARY KEY, k1 COLLATE NOCASE, k2 COLLATE NOCASE, v)"));
    }
    void write(const std::vector<Line>& lines) {
        Transaction tr(db);
        db.exec(QStringLiteral("DELETE FROM t"));
        for (const Line& l : lines)
            db.exec(QStringLiteral("INSERT INTO t (k1, k2, v) VALUES (?, ?, ?)"), {l.k1, l.k2, l.v});
        tr.commit();
    }
    // Each group in its order as "k1|k2=sum", a null key as "-".
    QStringList groups(std::vector<int> order) {
        LineGroupSpec spec;
        spec.keys = 2;
        spec.sums = 1;
        spec.order = std::move(order);
        const LineGroups g =
            readLineGroups(db, QStringLiteral("SELECT k1, k2, v FROM t ORDER BY n"), {}, spec);
        QStringList out;
        for (int i : g.order()) {
            auto key = [&](int k) { return g.isNull(i, k) ? QStringLiteral("-") : g.text(i, k); };
            out << key(0) + QLatin1Char('|') + key(1) + QLatin1Char('=') + QString::number(g.sum(i, 0));
        }
        return out;
    }
    // The same lines grouped and sorted by SQLite, in lower case (which of a group's spellings
    // SQLite shows is its own choice).
    QStringList sqlite(const QString& order) {
        QStringList out;
        auto shown = [](const char* k) {
            return QStringLiteral(
                       "CASE WHEN %1 IS NULL THEN '-' WHEN typeof(%1) = 'text' THEN lower(%1)"
                       " ELSE printf('%g', %1) END")
                .arg(QLatin1String(k));
        };
        const Recordset r =
            db.query(QStringLiteral("SELECT ") + shown("k1") + QStringLiteral(", ") + shown("k2") +
                     QStringLiteral(", SUM(v) FROM t GROUP BY k1, k2 ORDER BY ") + order);
        for (int i = 0; i < r.rowCount(); ++i)
            out << r.text(i, 0) + QLatin1Char('|') + r.text(i, 1) + QLatin1Char('=') +
                       QString::number(r.toDouble(i, 2));
        return out;
    }

    QTemporaryDir dir;
    Connection db;
};

TEST_F(LineGroupsTest, GroupsAndOrderAsSqliteGivesThem) {
    const QVariant none;
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<int> order;
        QString sqlOrder;
        QStringList expected;
    } cases[] = {
        {"texts equal but for the case of A-Z are one group, shown as its first line has them",
         {{"Abc", "x", 1}, {"aBC", "X", 2}, {"abd", "x", 4}},
         {0, 1},
         QStringLiteral("k1, k2"),
         {"Abc|x=3", "abd|x=4"}},
        {"each group keeps its own first line's spelling",
         {{"k", "ABC", 1}, {"j", "abc", 2}, {"k", "abc", 4}},
         {0},
         QStringLiteral("k1"),
         {"j|abc=2", "k|ABC=5"}},
        {"1 and 1.0 are one value; numbers sort by value",
         {{1, "a", 1}, {1.0, "a", 2}, {10, "a", 4}, {2, "a", 8}},
         {0},
         QStringLiteral("k1"),
         {"1|a=3", "2|a=8", "10|a=4"}},
        {"null, then numbers, then texts; a null is one group",
         {{"b", "a", 1}, {5, "a", 2}, {none, "a", 4}, {none, "a", 8}, {"A", "a", 16}},
         {0},
         QStringLiteral("k1"),
         {"-|a=12", "5|a=2", "A|a=16", "b|a=1"}},
        {"Korean texts by their bytes; the second key orders within the first",
         {{"연필", "b", 1}, {"볼펜", "b", 2}, {"연필", "a", 4}, {"가방", "b", 8}},
         {0, 1},
         QStringLiteral("k1, k2"),
         {"가방|b=8", "볼펜|b=2", "연필|a=4", "연필|b=1"}},
        {"a text and its longer namesake: the shorter first",
         {{"ab", "x", 1}, {"a", "x", 2}, {"abc", "x", 4}},
         {0},
         QStringLiteral("k1"),
         {"a|x=2", "ab|x=1", "abc|x=4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.lines);
        EXPECT_EQ(groups(c.order), c.expected);
        QStringList lower;
        for (const QString& e : c.expected) lower << e.toLower();
        EXPECT_EQ(sqlite(c.sqlOrder), lower);
    }
}

TEST_F(LineGroupsTest, GroupsEqualInTheOrderKeepTheirFirstLinesOrder) {
    write({{"b", "y", 1}, {"a", "z", 2}, {"b", "x", 4}, {"a", "y", 8}, {"b", "y", 16}});
    EXPECT_EQ(groups({0}), (QStringList{"a|z=2", "a|y=8", "b|y=17", "b|x=4"}));
    // no order: as their first lines came
    EXPECT_EQ(groups({}), (QStringList{"b|y=17", "a|z=2", "b|x=4", "a|y=8"}));
}

TEST_F(LineGroupsTest, ManyGroupsEachSummedOnce) {
    // more groups than the first hash tables hold, each of three lines far apart
    std::vector<Line> lines;
    for (int round = 0; round < 3; ++round)
        for (int n = 0; n < 3000; ++n)
            lines.push_back({QStringLiteral("c%1").arg(n % 300), n, double(round + 1)});
    write(lines);
    const QStringList got = groups({1});
    ASSERT_EQ(got.size(), 3000);
    for (int n = 0; n < 3000; ++n) EXPECT_EQ(got[n], QStringLiteral("c%1|%2=6").arg(n % 300).arg(n)) << n;
}

TEST_F(LineGroupsTest, AnOrderTooWideForOneNumberSortsAlike) {
    // nine order columns of 300 and 3,000 values: more than one 64-bit key holds
    std::vector<Line> lines;
    for (int n = 0; n < 3000; ++n)
        lines.push_back({QStringLiteral("c%1").arg((n * 7) % 300), (n * 13) % 3000, 1});
    write(lines);
    const QStringList narrow = groups({0, 1});
    ASSERT_EQ(narrow.size(), 3000);
    EXPECT_EQ(narrow, sqlite(QStringLiteral("k1, k2")));
    EXPECT_EQ(groups({0, 1, 0, 1, 0, 1, 0, 1, 0}), narrow);
    EXPECT_EQ(groups({1, 0, 1, 0, 1, 0, 1, 0, 1}), sqlite(QStringLiteral("k2, k1")));
}

TEST_F(LineGroupsTest, EachGroupKeepsTheColumnsOfItsLineWithTheLeastValue) {
    const QVariant none;
    // per k1: the line of the least k2 (as MIN() takes it: nulls left out, numbers before texts,
    // texts as NOCASE compares them) gives k2 and k2 || '!'
    write({{"a", "b2", 1}, {"a", "B1", 2}, {"a", none, 4}, {"b", none, 8}, {"c", "9", 16}, {"c", 10, 32}});
    LineGroupSpec spec;
    spec.keys = 1;
    spec.sums = 1;
    spec.order = {0};
    spec.least = 2;
    const LineGroups g =
        readLineGroups(db, QStringLiteral("SELECT k1, v, k2, k2 || '!' FROM t ORDER BY n"), {}, spec);
    QStringList got;
    for (int i : g.order())
        got << g.text(i, 0) + QLatin1Char('=') + QString::number(g.sum(i, 0)) + QLatin1Char(' ') +
                   g.leastText(i, 0) + QLatin1Char('/') + g.leastText(i, 1);
    EXPECT_EQ(got, (QStringList{"a=7 B1/B1!", "b=8 /", "c=48 10/10!"}));
    const Recordset r = db.query(QStringLiteral("SELECT IFNULL(MIN(k2), '') FROM t GROUP BY k1 ORDER BY k1"));
    ASSERT_EQ(r.rowCount(), 3);
    EXPECT_EQ(r.text(0, 0), QStringLiteral("B1"));
    EXPECT_EQ(r.text(1, 0), QString());
    EXPECT_EQ(r.text(2, 0), QStringLiteral("10"));
}

TEST_F(LineGroupsTest, NoLinesNoGroups) {
    write({});
    EXPECT_TRUE(groups({0, 1}).isEmpty());
}

}  // namespace
