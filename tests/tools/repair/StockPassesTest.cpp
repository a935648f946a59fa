// Per-office product rows, per-storehouse stock rows, the stock recount and duplicate stock rows.
#include "tools/repair/RepairFixture.h"
#include "tools/repair/RepairPasses.h"

namespace {

using StockPasses = RepairFixture;

// P00001 has a row at office 1 to copy from, while P00002 has none anywhere, so the two products
// take different paths to a complete set of rows.
TEST_F(StockPasses, ProductRowsAreCopiedToAnAddedOffice) {
    exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, 'b')"));
    product(QStringLiteral("P00001"));
    product(QStringLiteral("P00002"));
    exec(
        QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt) VALUES"
                       " ('P00001', 1, 10, 20, 3)"));
    EXPECT_TRUE(repair::rprPDOffceShare(sink));
    // The two repairs are the copy of P00001 to office 2 and the new zero row of P00002 at office
    // 1.
    EXPECT_EQ(takeLines(),
              QStringList{QStringLiteral("[☆복구] 2건의 사업장 상품공유 복구가 완료되었습니다.")});
    // One number checks three columns: 10 + 20 * 100 + 3 * 10000 = 32010. The weights keep the
    // values apart, so swapped prices would change the sum.
    EXPECT_EQ(num(QStringLiteral("SELECT buyprice + saleprice * 100 + safeqnt * 10000 FROM product_d"
                                 " WHERE pcode = 'P00001' AND ocode = 2")),
              10 + 2000 + 30000);
    // The product without any row got a zero row for the user's office; the next run copies it.
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode = 'P00002' AND ocode = 1"
                                 " AND buyprice = 0")),
              1);
    // The free-text product 000000 gets no office rows, and it is not in the counts either.
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode = '000000'")), 0);
    repair::rprPDOffceShare(sink);
    EXPECT_EQ(takeLines(),
              QStringList{QStringLiteral("[☆복구] 1건의 사업장 상품공유 복구가 완료되었습니다.")});
    // Only the third run is quiet, because the second still had to copy P00002 to office 2.
    repair::rprPDOffceShare(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 사업장의 상품정보가 정상입니다.")});
}

// Two storehouses, two products and two tables call for 8 rows. Three are there already, P00001 in
// both tables and P00002 in invn_real, so 5 are added.
TEST_F(StockPasses, AStorehouseGetsOpeningAndStockRowsOfEveryProduct) {
    exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, 'b', 0)"));
    product(QStringLiteral("P00001"));
    product(QStringLiteral("P00002"));
    exec(
        QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt) VALUES"
                       " ('P00001', 1, 10, 0, 0), ('P00002', 1, 25, 0, 0)"));
    opening(QStringLiteral("P00001"), 1, 1, 0);
    stockRow(QStringLiteral("P00001"), 1, 1, 0);
    stockRow(QStringLiteral("P00002"), 1, 1, 0);
    // A closed month's lot is no opening row: the product still gets one.
    opening(QStringLiteral("P00002"), 1, 1, 4, QStringLiteral("202401"));
    EXPECT_TRUE(repair::rprPDHouseShare(sink));
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[☆복구] 5건의 창고 상품공유 복구가 완료되었습니다.")});
    // Progress covers all 8 combinations, not just the 5 that lacked a row, and has to reach its
    // maximum.
    EXPECT_EQ(sink.currentMax, 2 * 2 * 2);
    EXPECT_EQ(sink.current, sink.currentMax);
    // Exactly one row per key is asked for, so a row added beside an existing one would fail as
    // surely as a missing one.
    for (int house : {1, 2})
        for (const char* p : {"P00001", "P00002"}) {
            const QVariantList k{house, QString::fromLatin1(p)};
            EXPECT_EQ(
                num(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm = '000000' AND ocode = 1"
                                   " AND scode = ? AND pcode = ?"),
                    k),
                1);
            EXPECT_EQ(num(QStringLiteral(
                              "SELECT COUNT(*) FROM invn_real WHERE ocode = 1 AND scode = ? AND pcode = ?"),
                          k),
                      1);
        }
    // The new opening row takes its price from buyprice in product_d, 25 for P00002.
    EXPECT_EQ(num(QStringLiteral("SELECT price FROM invn_base WHERE scode = 2 AND pcode = 'P00002'")), 25);
    repair::rprPDHouseShare(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 창고의 상품정보가 정상입니다.")});
}

// With no product but the free-text one the pass succeeds without any line, not even the one for a
// normal state, and creates no stock row.
TEST_F(StockPasses, OnlyTheFreeTextProductMeansNothingToDo) {
    EXPECT_TRUE(repair::rprPDHouseShare(sink));
    EXPECT_TRUE(sink.lines.isEmpty());
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM invn_real")), 0);
}

// Each product stands for one kind of movement, its stock row at office 1, storehouse 1.
struct StockCase {
    const char* product;
    // The quantity in invn_real before the run; where it differs from the expected one after
    // rounding, a report line is due.
    double stored;
    double expected;
};

// Every product isolates one rule, so a wrong total points straight at the kind of movement that
// was miscounted.
TEST_F(StockPasses, StockIsRecountedFromEveryMovement) {
    exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, 'b', 0)"));
    for (const char* p :
         {"P00001", "P00002", "P00003", "P00004", "P00005", "P00006", "P00007", "P00008", "P00009"})
        product(QString::fromLatin1(p));
    const QString c = QStringLiteral("C00001");
    opening(QStringLiteral("P00001"), 1, 1, 5);
    opening(QStringLiteral("P00001"), 1, 1, 100,
            QStringLiteral("202401"));  // a closed month's lot: not counted
    // P00001 ends at 5 + 3 - 2 - 1 = 5: the opening lot, B1, S1 and S2. Counting B2 would make it
    // 55, and the closed month's lot another 100.
    line("buy", "B1", c, "P00001", 3, 0);
    line("buy", "B2", c, "P00001", 50, 0, 1);  // provisional delivery: money only
    line("sale", "S1", c, "P00001", 2, 0);
    line("sale", "S2", c, "P00001", 1, 0, 2);  // provisional sale: stock only
    // A transfer out of storehouse 1 into storehouse 2, and one that stays where it is.
    exec(QStringLiteral(
        "INSERT INTO invn_move (ocode_o, scode_o, ocode_i, scode_i, pcode, qnt, dealdate) VALUES"
        " (1, 1, 1, 2, 'P00002', 4, '2024-03-02'), (1, 1, 1, 1, 'P00002', 9, '2024-03-02')"));
    // Adjustments are signed and simply added: -3 + 5 = 2.
    exec(
        QStringLiteral("INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES"
                       " ('2024-03-02', 1, 1, 'P00003', -3, 0), ('2024-03-02', 1, 1, 'P00003', 5, 0)"));
    // Makings: kind 3 adds the set and takes its part, kind 1 only takes, kind 2 only adds.
    exec(
        QStringLiteral("INSERT INTO makelist_m (code, ocode, scode, dealdate, pcode, qnt, maketype) VALUES"
                       " (1, 1, 1, '2024-03-02', 'P00004', 2, 3), (2, 1, 1, '2024-03-02', 'P00004', 7, 1),"
                       " (3, 1, 1, '2024-03-02', 'P00006', 1, 2)"));
    // What is taken is the row's own qnt, not unitqnt times the sets made: making 2 has 7 sets at
    // 1 each but takes 1. Making 3 takes nothing, so its 100 is left out and P00005 ends at -6 - 1
    // = -7.
    exec(
        QStringLiteral("INSERT INTO makelist_d (code, pcode, unitqnt, qnt, price) VALUES"
                       " (1, 'P00005', 3, 6, 0), (2, 'P00005', 1, 1, 0), (3, 'P00005', 1, 100, 0)"));
    opening(QStringLiteral("P00007"), 1, 1, 2.50004);  // equal to 2.5 after the four-decimal rounding
    line("sale", "S3", c, "P00009", 5, 0, 0, 1, 2);    // a key without a stock row gets none
    const StockCase cases[] = {
        {"P00001", 0, 5 + 3 - 2 - 1},
        {"P00002", 0, -4},
        {"P00003", 0, 2},
        {"P00004", 0, 2},
        {"P00005", 0, -6 - 1},
        {"P00006", 0, 1},
        {"P00007", 2.5, 2.5},
        {"P00008", 8, 0},  // no movement at all
        {"000000", 3, 0},  // the free-text product never has stock
    };
    for (const StockCase& k : cases) stockRow(QString::fromLatin1(k.product), 1, 1, k.stored);
    // Storehouse 2 received the 4 of P00002 and already stores 4, so it must produce no line.
    stockRow(QStringLiteral("P00002"), 1, 2, 4);  // the receiving side is right already
    stockRow(QStringLiteral("P00008"), 1, 1, 1);  // two rows of one key: both get the total

    EXPECT_TRUE(repair::rprCVorn(sink));
    // Lines come in order of product code, with one for each changed row, so P00008 appears twice
    // with its own old values 8 and 1. P00007 is absent because 2.50004 and 2.5 are equal after
    // rounding.
    EXPECT_EQ(takeLines(),
              (QStringList{
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=000000, 사업장코드=1,창고코드=1  3 -> 0"),
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00001, 사업장코드=1,창고코드=1  0 -> 5"),
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00002, 사업장코드=1,창고코드=1  0 -> -4"),
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00003, 사업장코드=1,창고코드=1  0 -> 2"),
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00004, 사업장코드=1,창고코드=1  0 -> 2"),
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00005, 사업장코드=1,창고코드=1  0 -> -7"),
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00006, 사업장코드=1,창고코드=1  0 -> 1"),
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00008, 사업장코드=1,창고코드=1  8 -> 0"),
                  QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00008, 사업장코드=1,창고코드=1  1 -> 0"),
              }));
    // MAX looks at both rows of P00008 at once: had either kept its 8 or 1, the result would not
    // be 0.
    for (const StockCase& k : cases)
        EXPECT_EQ(num(QStringLiteral("SELECT MAX(qnt) FROM invn_real WHERE pcode = ? AND scode = 1"),
                      {QString::fromLatin1(k.product)}),
                  k.expected)
            << k.product;
    // The recount only updates rows that exist; the sale of P00009 does not create one.
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM invn_real WHERE pcode = 'P00009'")), 0);
    EXPECT_EQ(sink.captions.last(), QStringLiteral("자료복구"));
    // The caption shows the step while the pass runs and goes back to the plain title at the end.
    EXPECT_EQ(sink.captions.first(), QStringLiteral("자료복구 - 2/11"));
    repair::rprCVorn(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 상품의 현재고가 정상입니다.")});
}

// Product codes compare without case, and each kind of movement is summed per key before the
// four-decimal rounding, as the grouped sums are.
TEST_F(StockPasses, StockKeysIgnoreCaseAndEachKindIsRoundedOnce) {
    struct Line {
        const char* table;
        const char* product;
        double qnt;
    };
    // P00010 is bought and sold in both spellings: 2 + 3 - 1 = 4. The three 0.00004 of P00012 sum
    // to 0.00012 and round to 0.0001, whereas rounding them one by one would give 0. P00013 is the
    // same on the sales side, with a minus.
    const Line lines[] = {
        {"buy", "p00010", 2},        {"buy", "P00010", 3},        {"sale", "p00010", 1},
        {"buy", "P00011", 4},        {"buy", "P00012", 0.00004},  {"buy", "P00012", 0.00004},
        {"buy", "P00012", 0.00004},  {"sale", "P00013", 0.00004}, {"sale", "P00013", 0.00004},
        {"sale", "p00013", 0.00004},
    };
    // The running number gives the slip lines distinct codes, L1 to L10, across both tables.
    int serial = 0;
    for (const Line& l : lines)
        line(l.table, QStringLiteral("L%1").arg(++serial), QStringLiteral("C00001"),
             QString::fromLatin1(l.product), l.qnt, 0);
    const StockCase cases[] = {
        {"P00010", 0, 2 + 3 - 1},
        {"p00011", 0, 4},  // a stock row written in lower case
        {"P00012", 0, 0.0001},
        {"P00013", 0, -0.0001},
    };
    for (const StockCase& k : cases) stockRow(QString::fromLatin1(k.product), 1, 1, k.stored);
    EXPECT_TRUE(repair::rprCVorn(sink));
    // The report keeps the stock row's own spelling, p00011, yet sorts it between P00010 and
    // P00012; a byte-wise order would put the lower-case code last.
    EXPECT_EQ(
        takeLines(),
        (QStringList{
            QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00010, 사업장코드=1,창고코드=1  0 -> 4"),
            QStringLiteral("[☆복구] 재고량 복구: 상품코드=p00011, 사업장코드=1,창고코드=1  0 -> 4"),
            QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00012, 사업장코드=1,창고코드=1  0 -> 0.0001"),
            QStringLiteral("[☆복구] 재고량 복구: 상품코드=P00013, 사업장코드=1,창고코드=1  0 -> -0.0001"),
        }));
    for (const StockCase& k : cases)
        EXPECT_EQ(num(QStringLiteral("SELECT qnt FROM invn_real WHERE pcode = ?"),
                      {QString::fromLatin1(k.product)}),
                  k.expected)
            << k.product;
    // The stored 0.0001 must now count as equal to the raw sum 0.00012, or the same rows would be
    // repaired on each run.
    repair::rprCVorn(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 상품의 현재고가 정상입니다.")});
}

// Without stock rows there is nothing to recount and no line at all, but the overall progress
// still moves on by one.
TEST_F(StockPasses, AnEmptyStockTableEndsWithoutALine) {
    EXPECT_TRUE(repair::rprCVorn(sink));
    EXPECT_TRUE(sink.lines.isEmpty());
    EXPECT_EQ(sink.overall, 1);
}

// The three stock rows lose two and the two opening rows lose one, which makes the 3 in the
// report.
TEST_F(StockPasses, DuplicateStockRowsKeepTheLowestNumber) {
    product(QStringLiteral("P00001"));
    for (double q : {1.0, 2.0, 3.0}) stockRow(QStringLiteral("P00001"), 1, 1, q);
    opening(QStringLiteral("P00001"), 1, 1, 1);
    opening(QStringLiteral("P00001"), 1, 1, 1);
    opening(QStringLiteral("P00001"), 1, 1, 1,
            QStringLiteral("202401"));  // a closed month's lot is no duplicate
    EXPECT_TRUE(repair::rprDupProduct(sink));
    EXPECT_EQ(takeLines(),
              QStringList{QStringLiteral("[☆복구] 3건의 중복된 재고자료 삭제가 완료되었습니다.")});
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM invn_real")), 1);
    // The kept row is the first one written, with its quantity unchanged: 1, not the sum 6 or the
    // last value 3.
    EXPECT_EQ(num(QStringLiteral("SELECT qnt FROM invn_real")), 1);
    // One opening row and the lot of 202401 remain; the month is part of what makes two rows
    // duplicates.
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM invn_base")), 2);
    repair::rprDupProduct(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 중복된 재고자료가 없이 정상입니다.")});
}

}  // namespace
