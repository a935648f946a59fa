// Stock at a date: the base plus every movement kind before the date, per office and storehouse.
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

}  // namespace
