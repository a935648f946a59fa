// Set makings per office, and a full run over a database damaged in many ways at once.
#include "tools/repair/RepairFixture.h"
#include "tools/repair/RepairPasses.h"
#include "tools/repair/RepairRun.h"

namespace {

// One set product, S00001, its component and two offices, with stock rows at 0. Sales and makings
// are left to each test, so the set pass starts with nothing to compare.
struct SetFixture : RepairFixture {
    void SetUp() override {
        RepairFixture::SetUp();
        exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, 'b')"));
        product(QStringLiteral("S00001"), 2);
        product(QStringLiteral("P00001"));
        product(QStringLiteral("P00002"));  // made as a set once, no set product now
        // One set uses two of P00001. Four sets made in office 2 therefore take 4 x 2 = 8 out of
        // its stock, from 0 to -8; the stock may go below zero.
        exec(QStringLiteral(
            "INSERT INTO prodset (pcode, seq, pscode, qnt) VALUES ('S00001', 1, 'P00001', 2)"));
        exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt) VALUES"
                           " ('P00001', 1, 10, 0, 0), ('P00001', 2, 10, 0, 0)"));
        for (int o : {1, 2}) stockRow(QStringLiteral("P00001"), o, 1, 0);
    }
    // Writes the making's head row alone, without component rows and without touching the stock,
    // so the stock seen afterwards comes from the pass.
    static void making(int office, const char* date, const char* product, double qnt) {
        exec(QStringLiteral(
                 "INSERT INTO makelist_m (ocode, scode, dealdate, pcode, qnt, maketype, ccode, bigo)"
                 " VALUES (?, 1, ?, ?, ?, 3, '', '')"),
             {office, QString::fromLatin1(date), QString::fromLatin1(product), qnt});
    }
    // Adds up all makings of S00001 for that office and day, so it does not matter whether the
    // pass changes a row or adds another. No row gives 0.
    static double made(int office, const char* date) {
        return num(
            QStringLiteral("SELECT IFNULL(SUM(qnt), 0) FROM makelist_m WHERE maketype = 3 AND ocode = ?"
                           " AND dealdate = ? AND pcode = 'S00001'"),
            {office, QString::fromLatin1(date)});
    }
};

// One office and day: the sets sold, the sets made before the pass, and the sets made after it,
// which must equal the sales.
struct SetCase {
    int office;
    const char* date;
    double sold;  // 0: no sale line
    double madeBefore;
    double madeAfter;
};

using SetMakings = SetFixture;

TEST_F(SetMakings, EachOfficeIsMadeOrUnmadeToItsSales) {
    // Office and day are matched together. Both offices sell on 2024-03-01 in different amounts,
    // so a pass that added up over the offices would compare 9 sold with 3 made and get both
    // wrong.
    const SetCase cases[] = {
        {1, "2024-03-01", 5, 3, 5},  // two more made
        {2, "2024-03-01", 4, 0, 4},  // made in the sale's own office
        {1, "2024-03-02", 0, 3, 0},  // unmade
        {1, "2024-03-03", 4, 4, 4},  // right already
    };
    int n = 0;
    for (const SetCase& c : cases) {
        // The number goes into the slip code, S1, S2 and so on, so each sale line has its own. A 0
        // in the table means no row at all, not a row with quantity 0.
        if (c.sold != 0)
            line("sale", QStringLiteral("S%1").arg(++n), QStringLiteral("C00001"), QStringLiteral("S00001"),
                 c.sold, 0, 0, c.office, 1, QString::fromLatin1(c.date));
        if (c.madeBefore != 0) making(c.office, c.date, "S00001", c.madeBefore);
    }
    // P00002 has no component list and is no set product, so its making must be neither undone nor
    // counted.
    making(1, "2024-03-01", "P00002", 1);
    EXPECT_TRUE(repair::rprSet(sink));
    // Three of the four cases differ from their sales. The last one, 4 sold and 4 made, is not
    // counted.
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[☆복구] 3건의 세트 오류 복구가 완료되었습니다.")});
    for (const SetCase& c : cases) EXPECT_EQ(made(c.office, c.date), c.madeAfter) << c.office << c.date;
    // The new making of office 2 took its components out of office 2's stock.
    EXPECT_EQ(num(QStringLiteral("SELECT qnt FROM invn_real WHERE ocode = 2 AND pcode = 'P00001'")), -8);
    // Unlike the balances pass, this one leaves the overall bar alone.
    EXPECT_EQ(sink.overall, 0);
    repair::rprSet(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든세트자료 정상")});
}

// Without set sales the pass says so first and still ends with the all-normal line, so it gives
// two lines. The line count of the full run below relies on that.
TEST_F(SetMakings, NoSetSalesNorMakings) {
    EXPECT_TRUE(repair::rprSet(sink));
    EXPECT_EQ(takeLines(), (QStringList{QStringLiteral("[○정상] 세트로 처리한 매출자료가 없습니다."),
                                        QStringLiteral("[○정상] 모든세트자료 정상")}));
}

TEST_F(SetMakings, AFailedComponentRowLeavesNoMaking) {
    line("sale", QStringLiteral("S1"), QStringLiteral("C00001"), QStringLiteral("S00001"), 4, 0, 0, 2, 1,
         QStringLiteral("2024-03-01"));
    // The making needs a head row, a component row and a stock change. Blocking the component row
    // shows that the three stand or fall together.
    failOn("INSERT", "makelist_d");
    EXPECT_TRUE(repair::rprSet(sink));
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[※오류] 세트 복구중 오류발생: 2024-03-01 S00001")});
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM makelist_m")), 0);
    // Still the 0 from SetUp: no stock may leave for a making that was not kept.
    EXPECT_EQ(num(QStringLiteral("SELECT qnt FROM invn_real WHERE ocode = 2 AND pcode = 'P00001'")), 0);
}

using FullRun = RepairFixture;

// The damages overlap on purpose: a wrong slip total and a lone offset also change the balances,
// so a value is right at the end only if what it is derived from was put right before its last
// recount.
TEST_F(FullRun, EveryDerivedValueEqualsItsRecountAndASecondRunFindsNothing) {
    exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, 'b', 0)"));
    exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, 'b')"));
    for (const char* p : {"P00001", "P00002", "P00003"}) product(QString::fromLatin1(p));
    // Prices for office 1 only. The run has to add the rows of office 2, which gives the 3 x 2
    // rows counted at the end.
    exec(
        QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt) VALUES"
                       " ('P00001', 1, 10, 12, 0), ('P00002', 1, 20, 22, 0),"
                       " ('P00003', 1, 0, 0, 0)"));
    customer(QStringLiteral("C00001"), 2, 10, 20, 0, 0, 3, 0);
    // The stored sales balance is a tiny fraction away from 0, something for the rounding pass as
    // well as for the recount.
    customer(QStringLiteral("C00002"), 1, 0, 5, 0, 0.000002);
    opening(QStringLiteral("P00001"), 1, 1, 4);
    stockRow(QStringLiteral("P00001"), 1, 1, 1);
    // A second row for the same product, office and storehouse. Both have to end up as one row
    // with the recounted quantity.
    stockRow(QStringLiteral("P00001"), 1, 1, 1);
    line("buy", "B1", QStringLiteral("C00001"), QStringLiteral("P00001"), 6, 60);
    line("sale", "S1", QStringLiteral("C00001"), QStringLiteral("P00001"), 3, 45);
    line("sale", "S2", QStringLiteral("C00002"), QStringLiteral("P00002"), 2, 30, 0, 2, 2);
    // S1 should now total 40 + 4 = 44 instead of the stored 45.
    exec(QStringLiteral("UPDATE sale SET amount = 40, tax = 4 WHERE code = 'S1'"));  // total no longer agrees
    money("receive", QStringLiteral("C00001"), 5, 0, 1, 2);
    // Type 7 marks the offset, and no payment row goes with it. The run has to remove it: kept,
    // its 9 would bring C00002 down to 26.
    money("receive", QStringLiteral("C00002"), 9, 0, 0, 0, 7);  // an offset without its payment
    exec(QStringLiteral(
        "INSERT INTO invn_move (ocode_o, scode_o, ocode_i, scode_i, pcode, qnt, dealdate) VALUES"
        " (1, 1, 2, 2, 'P00001', 2, '2024-03-02')"));
    // No slip line refers to T1, so the run has to delete this head row.
    exec(QStringLiteral("INSERT INTO taxlist_m (code, ocode, part, ccode) VALUES ('T1', 1, 1, 'C00001')"));

    QSet<int> all;
    for (int i = 0; i < repair::kItemCount; ++i) all.insert(i);
    EXPECT_TRUE(repair::runPasses(sink, all));
    // Twelve items and one more step for the second side of the balances.
    EXPECT_EQ(sink.overall, 13);

    // Balances and points against a recount written here.
    const Recordset bad = mainDb().query(QStringLiteral(
        "SELECT c.code FROM customer AS c WHERE c.curn_baln_sale <> c.cust_base_sale"
        " + IFNULL((SELECT SUM(total) FROM sale WHERE ccode = c.code AND gatype <> 2), 0)"
        " - IFNULL((SELECT SUM(amount + dc + usepoint) FROM receive WHERE ccode = c.code), 0)"
        " OR c.curn_baln_buy <> c.cust_base_buy + IFNULL((SELECT SUM(total) FROM buy WHERE ccode = c.code), "
        "0)"
        " - IFNULL((SELECT SUM(amount + dc + usepoint) FROM payment WHERE ccode = c.code), 0)"
        " OR c.curnpoint <> c.basepoint + IFNULL((SELECT SUM(savepoint - usepoint) FROM receive"
        " WHERE ccode = c.code), 0)"));
    // The query returns the customers whose balances or points differ from the recount, so no row
    // means all agree.
    EXPECT_EQ(bad.rowCount(), 0);
    // Opening 20, plus the corrected total 44, less 5 received and 1 point spent: 58. A balance
    // recounted from the old total would be 59.
    EXPECT_EQ(num(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = 'C00001'")), 20 + 44 - 6);
    // Opening 5 plus the sale of 30, with nothing taken off for the removed offset.
    EXPECT_EQ(num(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = 'C00002'")), 5 + 30);
    // Every product has one stock row per office and storehouse, each equal to its movements.
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM invn_real")), 3 * 2 * 2);
    const Recordset stock = mainDb().query(
        QStringLiteral("SELECT r.pcode, r.ocode, r.scode FROM invn_real AS r WHERE r.qnt <>"
                       " IFNULL((SELECT SUM(qnt) FROM invn_base WHERE yyyymm = '000000' AND pcode = r.pcode "
                       "AND ocode = r.ocode"
                       " AND scode = r.scode), 0)"
                       " + IFNULL((SELECT SUM(qnt) FROM buy WHERE pcode = r.pcode AND ocode = r.ocode AND "
                       "scode = r.scode), 0)"
                       " - IFNULL((SELECT SUM(qnt) FROM sale WHERE pcode = r.pcode AND ocode = r.ocode AND "
                       "scode = r.scode), 0)"
                       " + IFNULL((SELECT SUM(qnt) FROM invn_move WHERE pcode = r.pcode AND ocode_i = r.ocode"
                       " AND scode_i = r.scode), 0)"
                       " - IFNULL((SELECT SUM(qnt) FROM invn_move WHERE pcode = r.pcode AND ocode_o = r.ocode"
                       " AND scode_o = r.scode), 0)"));
    EXPECT_EQ(stock.rowCount(), 0);
    // Opening 4 + bought 6 - sold 3 - moved out 2 = 5. The two stored rows of 1 have no part in
    // it.
    EXPECT_EQ(
        num(QStringLiteral("SELECT qnt FROM invn_real WHERE pcode = 'P00001' AND ocode = 1 AND scode = 1")),
        5);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 0);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM product_d")), 3 * 2);
    EXPECT_EQ(text(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

    // Only the lines are cleared; the step counts go on from the first run and are not checked
    // again.
    sink.lines.clear();
    EXPECT_TRUE(repair::runPasses(sink, all));
    for (const QString& l : sink.lines)
        EXPECT_TRUE(l.startsWith(QStringLiteral("[○정상]"))) << l.toStdString();
    // Twelve items give one line each, except the balances with one per side and the set pass with
    // two when there are no sets: 10 + 2 + 2 = 14.
    EXPECT_EQ(sink.lines.size(), 14);
}

}  // namespace
