// Month bases and the closing: figures at every date do not depend on the closing, and the
// lots follow first in, first out with shortages kept.
#include <QDate>
#include <cmath>
#include <map>

#include "SlipFixture.h"
#include "common/AppState.h"
#include "services/BalanceAtDate.h"
#include "services/MonthClosing.h"
#include "services/StockAtDate.h"

namespace {

// Adds to the slip fixture a long mixed history, a snapshot of its figures and a reader of the
// stored lots. The tests close and reopen months between snapshots and compare.
struct ClosingTest : SlipFixture {
    void SetUp() override {
        SlipFixture::SetUp();
        // Closing and reopening are refused to users such as 01 or an empty code, so the tests log
        // in as 00.
        appState().loginUserCode = QStringLiteral("00");
    }
    // Purchases with a return, sales of the three line kinds, money, adjustments, transfers, a set
    // sale made of components, a sales return and sales beyond the lots, January to May 2009.
    void history() {
        // A00001 opens with 5 pieces at 90 while its purchase price is 100, so the two costs can
        // be told apart. The last argument 2 makes S00001 a set product.
        product(QStringLiteral("A00001"), 100, 5, 90);
        product(QStringLiteral("B00001"), 50);
        product(QStringLiteral("S00001"), 250, 0, 0, 2);
        customer(QStringLiteral("K00001"), 1000, 0);
        customer(QStringLiteral("K00002"), 0, 500);
        const QString a = QStringLiteral("A00001"), b = QStringLiteral("B00001"),
                      s = QStringLiteral("S00001");
        const QString k1 = QStringLiteral("K00001"), k2 = QStringLiteral("K00002");
        buy(QStringLiteral("2009-01-05"), k1, a, 10, 1000);
        buy(QStringLiteral("2009-01-10"), k1, b, 20, 1000);
        sale(QStringLiteral("2009-01-15"), k2, a, 4, 600);
        sale(QStringLiteral("2009-01-20"), k2, a, 2, 300, 1);  // money only
        sale(QStringLiteral("2009-01-25"), k2, b, 3, 200, 2);  // stock only
        // Money only again, on the last day of a month: it must count in January's balance and not
        // in the stock.
        buy(QStringLiteral("2009-01-31"), k1, a, 1, 100, 1);
        buy(QStringLiteral("2009-02-03"), k1, a, 5, 600);
        buy(QStringLiteral("2009-02-05"), k1, a, -2, -200);  // return to the supplier
        money("receive", QStringLiteral("2009-02-10"), k2, 300, 20, 10);
        money("payment", QStringLiteral("2009-02-12"), k1, 500);
        adjust(QStringLiteral("2009-02-14"), a, 3);
        adjust(QStringLiteral("2009-02-16"), b, -2);
        move(QStringLiteral("2009-02-20"), a, 4, 1, 1, 2, 2);
        move(QStringLiteral("2009-02-21"), b, 5, 1, 1, 1, 2);
        // Component quantities are totals of the document, not amounts per set: the 2 sets take 4
        // of A00001 and 2 of B00001 together. Kind 3 books both the sets in and the components
        // out.
        making(QStringLiteral("2009-03-02"), s, 2, 3, {{a, 4}, {b, 2}});
        sale(QStringLiteral("2009-03-02"), k2, s, 2, 1000);
        making(QStringLiteral("2009-03-05"), s, 1, 2, {{a, 9}});  // set made in only
        making(QStringLiteral("2009-03-06"), s, 1, 1, {{b, 1}});  // components out only
        sale(QStringLiteral("2009-03-10"), k2, a, 20, 3000);      // beyond the lots
        sale(QStringLiteral("2009-03-15"), k2, b, -1, -60);       // sales return
        money("receive", QStringLiteral("2009-03-20"), k2, 1000);
        buy(QStringLiteral("2009-04-05"), k1, a, 30, 3300);
        sale(QStringLiteral("2009-04-20"), k2, a, 5, 750);
        sale(QStringLiteral("2009-05-10"), k2, a, 6, 900, 0, 2, 2);  // beyond the transfer
        sale(QStringLiteral("2009-05-11"), k2, b, 2, 100, 0, 2, 1);  // no lot at all there
        adjust(QStringLiteral("2009-05-12"), b, 1.25, 1, 2);
    }

    // Every balance and stock quantity at every day of the history and a little around it.
    std::map<QString, double> figures() {
        std::map<QString, double> f;
        // The range starts before the first document and ends after the last one, so the opening
        // figures, every month end and the days after the history are all compared.
        for (QDate d(2008, 12, 30); d <= QDate(2009, 6, 2); d = d.addDays(1)) {
            const QString date = d.toString(QStringLiteral("yyyy-MM-dd"));
            for (const char* c : {"K00001", "K00002"})
                for (int side : {0, 1})
                    f[date + c + QString::number(side)] = getCustBalanceAt(db, QLatin1String(c), side, date);
            // Each office and storehouse pair is asked on its own, so a quantity booked to the
            // wrong place cannot cancel out in a total.
            for (int o : {1, 2})
                for (int s : {1, 2})
                    for (const auto& r : stockAtDate(db, date, o, s, QString(), 1))
                        f[QStringLiteral("%1 %2/%3 %4").arg(date).arg(o).arg(s).arg(r.pcode)] = r.qnt;
        }
        return f;
    }

    // A key missing on one side counts as 0, since a product without stock may have a row in one
    // snapshot and none in the other. The first loop walks the wanted keys, the second catches
    // figures that only the new snapshot has.
    static void expectSame(const std::map<QString, double>& want, const std::map<QString, double>& got) {
        for (const auto& [k, v] : want) {
            auto it = got.find(k);
            const double g = it == got.end() ? 0.0 : it->second;
            EXPECT_NEAR(g, v, 1e-9) << k.toStdString();
        }
        for (const auto& [k, v] : got) {
            if (!want.count(k)) {
                EXPECT_NEAR(v, 0.0, 1e-9) << k.toStdString();
            }
        }
    }

    // One stored lot, compared field by field and exactly. A negative qnt is a shortage; the date
    // 0000-00-00 marks one that had no lot to be taken from.
    struct Lot {
        int ocode, scode;
        QString pcode, indate;
        double price, qnt;
        bool operator==(const Lot&) const = default;
    };
    // Reads the lots a month opens with: closing January writes the base 200902. The month is
    // given as yyyymm, while closeMonths takes yyyy-MM. The expected vectors must follow this
    // ORDER BY, product first and then office, storehouse and date.
    std::vector<Lot> lots(const QString& month) {
        Recordset rs =
            db.query(QStringLiteral("SELECT ocode, scode, pcode, indate, price, qnt FROM invn_base "
                                    "WHERE yyyymm = ? ORDER BY pcode, ocode, scode, indate, code"),
                     {month});
        std::vector<Lot> out;
        out.reserve(size_t(rs.rowCount()));
        for (int r = 0; r < rs.rowCount(); ++r)
            out.push_back({int(rs.toInt(r, 0)), int(rs.toInt(r, 1)), rs.text(r, 2), rs.text(r, 3),
                           rs.toDouble(r, 4), rs.toDouble(r, 5)});
        return out;
    }
};

// Declared ahead of the comparisons so that GoogleTest prints differing lots through it.
void PrintTo(const std::vector<ClosingTest::Lot>& v, std::ostream* os);

TEST_F(ClosingTest, FiguresAtEveryDateDoNotDependOnTheClosing) {
    history();
    // Taken while no month is closed, so these figures come from the documents and the opening
    // base alone and serve as the reference for every later state.
    const auto open = figures();
    // Checks the reference itself by hand: opening 500, the sale of 600 and the money-only sale of
    // 300, less 300 + 20 + 10 received. The stock-only sale of 200 must not count.
    ASSERT_DOUBLE_EQ(getCustBalanceAt(db, QStringLiteral("K00002"), 1, QStringLiteral("2009-02-28")),
                     500 + 600 + 300 - 330);

    MonthClosing closing(db);
    ASSERT_EQ(closing.firstOpenMonth(), QStringLiteral("2009-01"));
    ASSERT_TRUE(closing.closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-02")));
    expectSame(open, figures());
    // The second run goes on from March, the month after the last closed one, and so builds on
    // stored bases instead of the opening.
    ASSERT_TRUE(closing.closeMonths(closing.firstOpenMonth(), QStringLiteral("2009-05")));
    EXPECT_EQ(option(kClosingMonthOption), QStringLiteral("200905"));
    EXPECT_EQ(appState().closingMonth, QStringLiteral("200905"));
    expectSame(open, figures());

    // Reopening March also undoes April and May and returns the month that is now the last closed.
    // The next run then has to rebuild bases that were removed.
    EXPECT_EQ(closing.reopen(QStringLiteral("200903")), QStringLiteral("200902"));
    expectSame(open, figures());
    ASSERT_TRUE(closing.closeMonths(closing.firstOpenMonth(), QStringLiteral("2009-04")));
    expectSame(open, figures());
    EXPECT_TRUE(rec.entries.empty());  // no box, no "FIXME! 선매출 발견"
    // used-up lots, of set products or not, are never written
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm <> '000000' AND qnt = 0")),
              0);
    // April is the last closed month here, so the newest base is that of May. This also shows that
    // the count of zero above was not taken from an empty table.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm = '200905'")), 0);
}

TEST_F(ClosingTest, FifoLotsAfterClosingMatchTheHandComputedExample) {
    const QString a = QStringLiteral("A00001"), b = QStringLiteral("B00001"), k = QStringLiteral("K00001");
    // The figures after the code are the purchase price 90, an opening lot of 2 at 80, the product
    // kind, and office 2's own purchase price 95.
    product(a, 90, 2, 80, 1, 95);
    product(b, 50);
    customer(k);
    buy(QStringLiteral("2009-01-05"), k, a, 5, 500);
    buy(QStringLiteral("2009-01-08"), k, a, 5, 500);    // joins the lot of the 5th
    buy(QStringLiteral("2009-01-12"), k, a, 4, 480);    // 120 a piece
    buy(QStringLiteral("2009-01-15"), k, a, -1, -100);  // returned at 100: settled against the lot of the 5th
    adjust(QStringLiteral("2009-01-18"), a, 2);         // no price: the purchase price 90
    // The lots by now are 2 at 80, 10 - 1 = 9 at 100, 4 at 120 and 2 at 90. The 12 sold take 2 + 9
    // and one of the 120s; the transfer below takes another, which leaves 2 at 120 and 2 at 90.
    sale(QStringLiteral("2009-01-20"), k, a, 12, 1800);
    move(QStringLiteral("2009-01-22"), a, 1, 1, 1, 2, 1);       // in at office 2's purchase price 95
    // The place holds a single piece, so its lot goes to 1 - 3 = -2 and keeps its own date and
    // price.
    sale(QStringLiteral("2009-01-25"), k, a, 3, 450, 0, 2, 1);  // 2 more than there
    sale(QStringLiteral("2009-01-26"), k, b, 3, 300);           // no lot: shortage at 50
    sale(QStringLiteral("2009-02-10"), k, a, 4, 600);
    buy(QStringLiteral("2009-02-15"), k, a, 5, 650);

    MonthClosing closing(db);
    ASSERT_TRUE(closing.closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-01")));
    // the opening lot, the lot of the 5th and the return are used up: not written
    const std::vector<Lot> feb = {{1, 1, a, QStringLiteral("2009-01-12"), 120, 2},
                                  {1, 1, a, QStringLiteral("2009-01-18"), 90, 2},
                                  {2, 1, a, QStringLiteral("2009-01-22"), 95, -2},
                                  {1, 1, b, QStringLiteral("0000-00-00"), 50, -3}};
    EXPECT_EQ(lots(QStringLiteral("200902")), feb);
    // Shortages lower the stock value at their own price: 240 + 180 - 190 - 150 = 80.
    EXPECT_DOUBLE_EQ(
        db.scalar(QStringLiteral("SELECT SUM(qnt * price) FROM invn_base WHERE yyyymm = '200902'"))
            .toDouble(),
        2 * 120 + 2 * 90 - 2 * 95 - 3 * 50);

    ASSERT_TRUE(closing.closeMonths(closing.firstOpenMonth(), QStringLiteral("2009-02")));
    // The 4 sold in February use up both January lots of office 1. Its new purchase does not touch
    // the shortage in office 2, because lots are matched within one place; the shortages go on
    // with date and price unchanged.
    const std::vector<Lot> mar = {{1, 1, a, QStringLiteral("2009-02-15"), 130, 5},
                                  {2, 1, a, QStringLiteral("2009-01-22"), 95, -2},
                                  {1, 1, b, QStringLiteral("0000-00-00"), 50, -3}};
    EXPECT_EQ(lots(QStringLiteral("200903")), mar);

    // a rebuild of the same month writes the same lots again
    monthbase::rebuildInvnBase(db, QStringLiteral("200903"), {});
    // The rebuild has to replace the month's rows; if it only added them, each lot would be listed
    // twice.
    EXPECT_EQ(lots(QStringLiteral("200903")), mar);
}

TEST_F(ClosingTest, ALaterReceiptCoversTheOpenShortagesFirst) {
    const QString a = QStringLiteral("A00001"), b = QStringLiteral("B00001"), c = QStringLiteral("C00001");
    const QString k = QStringLiteral("K00001");
    product(a, 90);
    product(b, 40);
    product(c, 90);
    customer(k);
    customer(QStringLiteral("K00002"));
    // A00001: the shortage of 4 takes 4 of the 10 bought in February and the sale takes 3 more, so
    // 3 at 100 remain.
    sale(QStringLiteral("2009-01-10"), k, a, 4, 600);   // no lot: shortage at the purchase price 90
    buy(QStringLiteral("2009-02-05"), k, a, 10, 1000);  // a month later: covers it first
    sale(QStringLiteral("2009-02-20"), k, a, 3, 450);
    // B00001: 2 - 5 leaves -3 at 50 and the February sale makes 4 short. The 5 bought later at 60
    // cover them, and 1 remains although the sale came before the purchase.
    buy(QStringLiteral("2009-01-05"), k, b, 2, 100);
    sale(QStringLiteral("2009-01-06"), k, b, 5, 500);  // the lot of the 5th goes to -3
    sale(QStringLiteral("2009-02-02"), k, b, 1, 100);  // sold before the purchase of the 25th
    buy(QStringLiteral("2009-02-25"), k, b, 5, 300);
    // C00001: the return stands as -2 at 100 under its own date and the sale as -4 at 90 under
    // 0000-00-00. That date sorts first, so the 5 bought cover all 4 of it and then 1 of the
    // return, leaving -1 at 100.
    buy(QStringLiteral("2009-01-03"), k, c, -2, -200);  // a return with nothing to settle against
    sale(QStringLiteral("2009-01-10"), k, c, 4, 600);   // and a shortage on top
    buy(QStringLiteral("2009-02-10"), k, c, 5, 600);    // covers the oldest shortage first
    const auto open = figures();

    MonthClosing closing(db);
    ASSERT_TRUE(closing.closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-01")));
    const std::vector<Lot> feb = {{1, 1, a, QStringLiteral("0000-00-00"), 90, -4},
                                  {1, 1, b, QStringLiteral("2009-01-05"), 50, -3},
                                  {1, 1, c, QStringLiteral("0000-00-00"), 90, -4},
                                  {1, 1, c, QStringLiteral("2009-01-03"), 100, -2}};
    // Both shortages of C00001 stay separate rows, as they differ in date and price; merged, the
    // later receipt could not cover them in order.
    EXPECT_EQ(lots(QStringLiteral("200902")), feb);

    ASSERT_TRUE(closing.closeMonths(closing.firstOpenMonth(), QStringLiteral("2009-02")));
    // the covered shortages and the lots that covered them are used up
    const std::vector<Lot> mar = {{1, 1, a, QStringLiteral("2009-02-05"), 100, 3},
                                  {1, 1, b, QStringLiteral("2009-02-25"), 60, 1},
                                  {1, 1, c, QStringLiteral("2009-01-03"), 100, -1}};
    EXPECT_EQ(lots(QStringLiteral("200903")), mar);

    // only the open lots go on; the stock is valued at the lots left after covering
    ASSERT_TRUE(closing.closeMonths(closing.firstOpenMonth(), QStringLiteral("2009-03")));
    // March has no documents, so its closing must carry the lots over unchanged.
    const std::vector<Lot> apr = {{1, 1, a, QStringLiteral("2009-02-05"), 100, 3},
                                  {1, 1, b, QStringLiteral("2009-02-25"), 60, 1},
                                  {1, 1, c, QStringLiteral("2009-01-03"), 100, -1}};
    EXPECT_EQ(lots(QStringLiteral("200904")), apr);
    // The open return still counts against the value: 300 + 60 - 100 = 260.
    EXPECT_DOUBLE_EQ(
        db.scalar(QStringLiteral("SELECT SUM(qnt * price) FROM invn_base WHERE yyyymm = '200904'"))
            .toDouble(),
        3 * 100 + 1 * 60 - 1 * 100);
    expectSame(open, figures());
    EXPECT_TRUE(rec.entries.empty());
}

// Each incoming kind's lot cost in the closing: purchases their line price (VAT and discount
// left out of it), the others value / quantity or their price, else the purchase price.
TEST_F(ClosingTest, EachIncomingKindHasItsLotCost) {
    const QString a = QStringLiteral("A00001"), k = QStringLiteral("K00001");
    product(a, 90);
    customer(k);
    // One document and the cost its lot must get. For the sales return of 2, -1100 / -2 = 550 wins
    // over the price of 500. A purchase without a price stays at cost 0, while the other kinds
    // fall back to the purchase price of 90.
    struct Case {
        const char* kind;
        double qnt, price, tax, total;
        double cost;
    } cases[] = {
        {"buy", 10, 100, 100, 1100, 100},    // VAT in the total: the price
        {"buy", 10, 100, 0, 950, 100},       // a discount: the price
        {"buy", 4, 0, 0, 0, 0},              // neither: no cost
        {"sale", -2, 500, 100, -1100, 550},  // a sales return: its value with VAT per unit
        {"sale", -1, 300, 0, 0, 300},        // without value: its price
        {"sale", -1, 0, 0, 0, 90},           // neither: the purchase price
        {"invn_edit", 3, 70, 0, 0, 70},      // an adjustment at its price
        {"invn_edit", 3, 0, 0, 0, 90},       // or the purchase price
    };
    for (const Case& c : cases) {
        db.exec(QStringLiteral("DELETE FROM buy"));
        db.exec(QStringLiteral("DELETE FROM sale"));
        db.exec(QStringLiteral("DELETE FROM invn_edit"));
        // Drops the base built for the previous case but keeps the opening base 000000, from which
        // the rebuild starts.
        db.exec(QStringLiteral("DELETE FROM invn_base WHERE yyyymm <> '000000'"));
        if (QLatin1String(c.kind) == QLatin1String("invn_edit")) {
            db.exec(QStringLiteral("INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) "
                                   "VALUES ('2009-01-05', 1, 1, ?, ?, ?)"),
                    {a, c.qnt, c.price});
        } else {
            // Purchases and sales share these columns, so one statement serves both. The table
            // name cannot be a bound value and is put into the text; amount is the total without
            // tax.
            db.exec(
                QStringLiteral("INSERT INTO %1 (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, "
                               "dc, total, dealdate, gatype, deallistno) VALUES ('000000000001', 1, ?, 1, "
                               "?, ?, ?, ?, ?, 0, ?, '2009-01-05', 0, '')")
                    .arg(QLatin1String(c.kind)),
                {k, a, c.qnt, c.price, c.total - c.tax, c.tax, c.total});
        }
        monthbase::rebuildInvnBase(db, QStringLiteral("200902"), {});
        // A sales return has a negative quantity in its document but comes in as a positive lot,
        // hence the absolute value.
        const std::vector<Lot> want = {{1, 1, a, QStringLiteral("2009-01-05"), c.cost, std::abs(c.qnt)}};
        EXPECT_EQ(lots(QStringLiteral("200902")), want) << c.kind << " " << c.qnt << " " << c.total;
    }
}

TEST_F(ClosingTest, SetSalesMakeNoLotsOfTheSet) {
    const QString a = QStringLiteral("A00001"), s = QStringLiteral("S00001"), k = QStringLiteral("K00001");
    product(a, 100, 10, 100);
    product(s, 300, 0, 0, 2);
    customer(k);
    // Two sets are made from 6 pieces in all and both are sold the same day. The component lot
    // must drop from 10 to 4, while the set itself leaves neither a lot nor a shortage.
    making(QStringLiteral("2009-01-03"), s, 2, 3, {{a, 6}});
    sale(QStringLiteral("2009-01-03"), k, s, 2, 800);
    ASSERT_TRUE(MonthClosing(db).closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-01")));
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm = '200902' AND pcode = ?"), {s}),
        0);
    EXPECT_DOUBLE_EQ(
        db.scalar(QStringLiteral("SELECT SUM(qnt) FROM invn_base WHERE yyyymm = '200902' AND pcode = ?"), {a})
            .toDouble(),
        4);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(ClosingTest, ReopeningKeepsTheMonthsStillClosed) {
    history();
    MonthClosing closing(db);
    ASSERT_TRUE(closing.closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-01")));
    // A second run, so the reopening below has to undo part of what one run closed: March goes
    // along with February.
    ASSERT_TRUE(closing.closeMonths(QStringLiteral("2009-02"), QStringLiteral("2009-03")));
    // reopening February leaves January closed (its base of February stays)
    EXPECT_EQ(closing.reopen(QStringLiteral("200902")), QStringLiteral("200901"));
    EXPECT_EQ(option(kClosingMonthOption), QStringLiteral("200901"));
    EXPECT_TRUE(closing.isClosed(QStringLiteral("200901")));
    EXPECT_FALSE(closing.isClosed(QStringLiteral("200902")));
    // The first open month follows the option just set back, not the earliest document, which is
    // in January.
    EXPECT_EQ(closing.firstOpenMonth(), QStringLiteral("2009-02"));
    // reopening January leaves only the opening base
    EXPECT_EQ(closing.reopen(QStringLiteral("200901")), QStringLiteral("000000"));
    // 000000 means that no month is closed.
    EXPECT_EQ(appState().closingMonth, QStringLiteral("000000"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE yyyymm <> '000000'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm <> '000000'")), 0);
}

TEST_F(ClosingTest, AFailedOrCancelledRunKeepsBasesAndOption) {
    history();
    MonthClosing closing(db);
    ASSERT_TRUE(closing.closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-01")));
    // Row counts before the failing runs; equal counts afterwards show that no base of a half-done
    // run stayed behind.
    const qint64 custRows = count(QStringLiteral("SELECT COUNT(*) FROM cust_base"));
    const qint64 lotRows = count(QStringLiteral("SELECT COUNT(*) FROM invn_base"));
    // The base of April is written when March is closed, so the run fails after February's bases
    // were already made. Those have to be rolled back too.
    db.exec(
        QStringLiteral("CREATE TRIGGER t_fail BEFORE INSERT ON invn_base WHEN NEW.yyyymm = '200904' "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(closing.closeMonths(QStringLiteral("2009-02"), QStringLiteral("2009-04")), DbError);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base")), custRows);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_base")), lotRows);
    EXPECT_EQ(option(kClosingMonthOption), QStringLiteral("200901"));
    // The month held in memory must not run ahead of the stored option when the run fails.
    EXPECT_EQ(appState().closingMonth, QStringLiteral("200901"));
    // The next run has to end through its callback and not through this trigger.
    db.exec(QStringLiteral("DROP TRIGGER t_fail"));

    int calls = 0;
    // Three months give a total of 6, two steps for each. The callback returns false on its fourth
    // call, in the middle of the run; that cancels it with a result of false instead of an
    // exception.
    EXPECT_FALSE(
        closing.closeMonths(QStringLiteral("2009-02"), QStringLiteral("2009-04"), [&](int, int total) {
            EXPECT_EQ(total, 6);
            return ++calls < 4;
        }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base")), custRows);
    EXPECT_EQ(option(kClosingMonthOption), QStringLiteral("200901"));

    // Reopening deletes from both base tables. A failure on the lots must leave the customer bases
    // and the option as they were.
    db.exec(QStringLiteral(
        "CREATE TRIGGER t_fail2 BEFORE DELETE ON invn_base BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_THROW(closing.reopen(QStringLiteral("200901")), DbError);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base")), custRows);
    EXPECT_EQ(option(kClosingMonthOption), QStringLiteral("200901"));
}

TEST_F(ClosingTest, ASaveReadsTheMonthClosedOnAnotherPc) {
    history();
    appState().closingMonth = QStringLiteral("000000");
    EXPECT_FALSE(isStoredClosedMonth(db, QStringLiteral("2009-02-10")));
    {
        // A second connection to the same file plays the other PC; it ends with the block, before
        // the checks below.
        Connection other;
        other.open(db.path());
        ASSERT_TRUE(MonthClosing(other).closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-02")));
    }
    // Both connections live in one process and share appState(), so the closing above changed this
    // value as well. Setting it back makes the check depend on the option stored in the database.
    appState().closingMonth = QStringLiteral("000000");  // this PC still holds the old value
    // The last day of the closed month and the first day of the next one mark the exact border.
    EXPECT_TRUE(isStoredClosedMonth(db, QStringLiteral("2009-02-28")));
    EXPECT_FALSE(isStoredClosedMonth(db, QStringLiteral("2009-03-01")));
}

TEST_F(ClosingTest, OnlyTheAdministratorClosesOrReopens) {
    history();
    MonthClosing closing(db);
    // Closed as 00 first, so that a reopening by the wrong user would have something to remove.
    ASSERT_TRUE(closing.closeMonths(QStringLiteral("2009-01"), QStringLiteral("2009-01")));
    const qint64 custRows = count(QStringLiteral("SELECT COUNT(*) FROM cust_base"));
    const qint64 lotRows = count(QStringLiteral("SELECT COUNT(*) FROM invn_base"));
    for (const char* user : {"01", ""}) {
        appState().loginUserCode = QString::fromLatin1(user);
        rec.clear();
        EXPECT_FALSE(closing.closeMonths(QStringLiteral("2009-02"), QStringLiteral("2009-03"))) << user;
        // A refusal gives an empty text, unlike the 000000 of a reopening that leaves no closed
        // month.
        EXPECT_EQ(closing.reopen(QStringLiteral("200901")), QString()) << user;
        // Each refused call shows exactly one box; rec is cleared per user so the texts do not add
        // up.
        EXPECT_EQ(rec.texts(), QStringList({closingAdminOnlyText(), closingAdminOnlyText()})) << user;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base")), custRows);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_base")), lotRows);
        EXPECT_EQ(option(kClosingMonthOption), QStringLiteral("200901"));
    }
}

TEST_F(ClosingTest, FirstOpenMonthComesFromTheOptionOrTheEarliestDocument) {
    MonthClosing closing(db);
    // Without an option or any document there is no month to begin with, and the answer is 000000.
    EXPECT_EQ(closing.firstOpenMonth(), QStringLiteral("000000"));
    customer(QStringLiteral("K00001"));
    money("payment", QStringLiteral("2008-11-30"), QStringLiteral("K00001"), 10);
    // The earliest document is looked for across tables: this adjustment of October comes before
    // the payment of November, though it was entered later.
    adjust(QStringLiteral("2008-10-02"), QStringLiteral("000000"), 1);
    EXPECT_EQ(closing.firstOpenMonth(), QStringLiteral("2008-10"));
    // A stored closing month wins over the documents, and the month after December 2008 has to
    // move into the next year.
    setOption(kClosingMonthOption, QStringLiteral("200812"));
    EXPECT_EQ(closing.firstOpenMonth(), QStringLiteral("2009-01"));
}

// Writes one lot per line, such as (1/1 A00001 2009-01-12 @120 x2), so a failed comparison can be
// read against the expected list.
void PrintTo(const std::vector<ClosingTest::Lot>& v, std::ostream* os) {
    for (const auto& l : v)
        *os << "\n(" << l.ocode << "/" << l.scode << " " << l.pcode.toStdString() << " "
            << l.indate.toStdString() << " @" << l.price << " x" << l.qnt << ")";
}

}  // namespace
