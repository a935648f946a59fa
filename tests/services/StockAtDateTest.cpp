// Stock at a date: the base plus every movement kind before the date, per office and storehouse.
#include <sqlite3.h>

#include <QStringList>
#include <map>

#include "SlipFixture.h"
#include "services/StockAtDate.h"

namespace {

struct StockAtDateTest : SlipFixture {
    struct Q {
        double qnt, price;
        bool operator==(const Q&) const = default;
    };
    using Stock = std::map<QString, Q>;

    Stock stock(const QString& date, int office, int storehouse, const QString& cust = QString()) {
        Stock out;
        for (const auto& r : stockAtDate(db, date, office, storehouse, cust, 1))
            out[r.pcode] = {r.qnt, r.price};
        return out;
    }

    // A with opening stock, B bought, S made, H hidden, C with a zero line only; lines of every kind.
    void history() {
        product(QStringLiteral("A00001"), 100, 5, 80);
        product(QStringLiteral("B00001"), 50);
        product(QStringLiteral("C00001"), 10);
        product(QStringLiteral("H00001"), 10);
        product(QStringLiteral("S00001"), 300, 0, 0, 2);
        db.exec(QStringLiteral("UPDATE product_m SET hidden = 1 WHERE code = 'H00001'"));
        customer(QStringLiteral("K1"));
        customer(QStringLiteral("K2"));
        const QString a = QStringLiteral("A00001"), b = QStringLiteral("B00001");
        const QString k1 = QStringLiteral("K1"), k2 = QStringLiteral("K2");
        buy(QStringLiteral("2009-01-05"), k1, a, 10, 1000);
        buy(QStringLiteral("2009-01-06"), k2, b, 4, 200);
        sale(QStringLiteral("2009-01-07"), k2, a, 3, 300, 1);  // provisional delivery: no stock
        sale(QStringLiteral("2009-01-08"), k2, a, 2, 200, 2);  // provisional sale: stock
        sale(QStringLiteral("2009-01-09"), k1, b, 1, 60);
        adjust(QStringLiteral("2009-01-10"), a, -1);
        move(QStringLiteral("2009-01-11"), b, 2, 1, 1, 1, 2);
        making(QStringLiteral("2009-01-12"), QStringLiteral("S00001"), 1, 0, {{a, 2}});
        making(QStringLiteral("2009-01-12"), QStringLiteral("S00001"), 5, 1,
               {{a, 1}});  // components out only
        buy(QStringLiteral("2009-01-13"), k1, QStringLiteral("H00001"), 7, 70);
        buy(QStringLiteral("2009-01-14"), k1, QStringLiteral("000000"), 3, 30);
        buy(QStringLiteral("2009-01-15"), k1, QStringLiteral("b00001"), 1, 50);  // the code without case
        buy(QStringLiteral("2009-01-16"), k1, QStringLiteral("C00001"), 0, 0);
        sale(QStringLiteral("2009-01-20"), k1, a, 1, 100);  // on the date: not counted
    }
};

TEST_F(StockAtDateTest, EveryMovementKindBeforeTheDateCounts) {
    history();
    const QString a = QStringLiteral("A00001"), b = QStringLiteral("B00001"), s = QStringLiteral("S00001");
    struct Case {
        const char* date;
        int office, storehouse;
        const char* cust;
        Stock want;
    };
    const Case cases[] = {
        // base 5 + 10 bought - 2 provisional sale - 1 adjusted - 2 and 1 used; the base gives the price
        {"2009-01-20", 1, 1, "", {{a, {10 - 1, 100}}, {b, {4 - 1 - 2 + 1, 0}}, {s, {1, 0}}}},
        {"2009-01-21", 1, 1, "", {{a, {10 - 1 - 1, 100}}, {b, {2, 0}}, {s, {1, 0}}}},
        {"2009-01-20", 1, 2, "", {{b, {2, 0}}}},
        // purchases and sales of that customer only; adjustments, transfers and making in full
        {"2009-01-20", 1, 1, "K1", {{a, {5 + 10 - 1 - 3, 100}}, {b, {-1 - 2 + 1, 0}}, {s, {1, 0}}}},
        {"2009-01-06", 1, 1, "", {{a, {15, 100}}}},
        {"2009-01-01", 1, 1, "", {{a, {5, 100}}}},
        {"2009-01-20", 2, 1, "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stock(QLatin1String(c.date), c.office, c.storehouse, QLatin1String(c.cust)), c.want)
            << c.date << " " << c.office << "/" << c.storehouse << " " << c.cust;
}

// The list for carrying stock forward names the hidden products too, with the same sums.
TEST_F(StockAtDateTest, HiddenProductsAreListedOnlyWhenAsked) {
    history();
    const QString h = QStringLiteral("H00001");
    auto quantityOf = [&](bool includeHidden) {
        for (const auto& r : stockAtDate(db, QStringLiteral("2009-01-20"), 1, 1, QString(), 1, includeHidden))
            if (r.pcode == h) return r.qnt;
        return -1.0;
    };
    EXPECT_EQ(quantityOf(false), -1.0);
    EXPECT_DOUBLE_EQ(quantityOf(true), 7);
    ASSERT_TRUE(getStockList(db, rpt, QStringLiteral("2009-01-20"), 1, 1, QString(), 1, true));
    EXPECT_DOUBLE_EQ(
        rpt.scalar(QStringLiteral("SELECT preqnt FROM invnlist WHERE pcode = ?"), {h}).toDouble(), 7);
    EXPECT_EQ(rpt.scalar(QStringLiteral("SELECT COUNT(*) FROM invnlist")).toInt(), 4);
}

TEST_F(StockAtDateTest, GetStockListWritesOneRowPerProduct) {
    history();
    ASSERT_TRUE(getStockList(db, rpt, QStringLiteral("2009-01-20"), 1, 1, QString(), 1));
    Recordset rs =
        rpt.query(QStringLiteral("SELECT pcode, indate, preqnt, price FROM invnlist ORDER BY pcode"));
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.text(0, 0), QStringLiteral("A00001"));
    EXPECT_EQ(rs.text(0, 1), QString());
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 2), 9);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 3), 100);
    EXPECT_EQ(rs.text(1, 0), QStringLiteral("B00001"));
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 2), 2);
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 3), 0);
    EXPECT_TRUE(rec.entries.empty());
}

// The statements stockAtDate runs on the lots, as SQLite prepared them.
int keepLotStatement(unsigned, void* ctx, void* stmt, void*) {
    const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
    if (sql.contains(QLatin1String("FROM invn_base WHERE yyyymm = ?")))
        static_cast<QStringList*>(ctx)->append(sql);
    return 0;
}

// The base lots are read from their covering index whatever the statistics say: none, those of
// a table that held only the opening month, those of many months, and statistics claiming that
// every lot has one month, office and storehouse.
TEST_F(StockAtDateTest, BaseLotsAreReadFromTheirIndexWhateverTheStatistics) {
    history();
    db.exec(
        QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                       " WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 2000)"
                       " SELECT '000000', 1, 1, printf('X%05d', v), 10, '0000-00-00', 1 FROM n"));
    struct Case {
        const char* name;
        const char* arrange;
    };
    const Case cases[] = {
        {"none", "DELETE FROM sqlite_stat1"},
        {"the opening month only", "ANALYZE"},
        // months after the date: its base stays the opening month
        {"many months",
         "INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) WITH RECURSIVE m(v) AS"
         " (SELECT 1 UNION ALL SELECT v + 1 FROM m WHERE v < 30) SELECT printf('2010%02d', m.v), 1 + m.v % 2,"
         " 1, b.pcode, b.price, b.indate, b.qnt FROM invn_base b, m WHERE b.yyyymm = '000000'; ANALYZE"},
        {"one month, office and storehouse for every lot",
         "DELETE FROM sqlite_stat1; INSERT INTO sqlite_stat1 VALUES"
         " ('invn_base', 'ix_invn_base_yyyymm_pcode', '1000000 1000000 100'),"
         " ('invn_base', 'ix_invn_base_yyyymm_ocode_scode_pcode_qnt', '1000000 1000000 1000000 1000000 100 "
         "100')"},
    };
    const auto want = stockAtDate(db, QStringLiteral("2009-01-20"), 1, 1, QString(), 1);
    ASSERT_EQ(want.size(), 3u);  // A, B and S: the opening lots of unknown products are not listed
    db.execScript(QStringLiteral("ANALYZE"));  // sqlite_stat1 exists from here on
    QStringList run;
    sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, keepLotStatement, &run);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execScript(QString::fromUtf8(c.arrange) + QStringLiteral("; ANALYZE sqlite_master"));
        run.clear();
        const auto rows = stockAtDate(db, QStringLiteral("2009-01-20"), 1, 1, QString(), 1);
        ASSERT_EQ(rows.size(), want.size());
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].qnt, want[i].qnt) << rows[i].pcode.toStdString();
        ASSERT_FALSE(run.isEmpty());
        for (const QString& sql : run) {
            Recordset plan = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
            QString detail;
            for (int r = 0; r < plan.rowCount(); ++r) detail += plan.text(r, "detail") + QStringLiteral("; ");
            EXPECT_TRUE(
                detail.contains(QLatin1String("COVERING INDEX ix_invn_base_yyyymm_ocode_scode_pcode_qnt")))
                << detail.toStdString();
        }
    }
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
}

}  // namespace
