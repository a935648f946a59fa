// Running balances, points and opening rows put right on a damaged database.
#include "tools/repair/RepairFixture.h"
#include "tools/repair/RepairPasses.h"

namespace {

using BalancePasses = RepairFixture;

// What one customer's row must hold after both sides were recounted. part 0 is recounted on the
// purchase side only, part 1 on the sales side only and part 2 on both.
struct BalanceCase {
    const char* code;
    int part;
    double buy, sale;  // what the recount gives (the stored value when the side is not recomputed)
};

// The stored balance is compared with opening balance + slip totals - (amount + dc + usepoint).
// The purchase side uses buy and payment, the sales side sale and receive. A log line appears only
// for a row whose stored value differs.
TEST_F(BalancePasses, RecountsBothSidesFromOpeningSlipsAndMoney) {
    customer("C00001", 1, 0, 1000.5, 0, 0);  // sales: 1000.5 + 200 - (100 + 0.5)
    customer("C00002", 1, 0, 10, 0, 10);     // stock-only and zero lines add nothing
    customer("C00003", 0, 0, 0, 999, 5);     // purchases only; its sales balance stays
    customer("C00004", 2, 0, 0, 0, 0);       // both sides
    customer("C00005", 1, 0, 7, 0, 3);       // no movement: the opening balance
    line("sale", "S1", "C00001", "P1", 1, 200);
    money("receive", "C00001", 100, 0.5, 0);
    // The 2 at the end is the gatype that keeps a slip line out of the balance. Were it counted,
    // C00002 would come to 510 and be reported.
    line("sale", "S2", "C00002", "P1", 1, 500, 2);
    line("sale", "S3", "C00002", "P1", 1, 0);
    line("buy", "B1", "C00003", "P1", 1, 300);
    money("payment", "C00003", 50, 0, 0);
    // A sale to a customer of part 0 is left out: the stored 5 must survive the sales side.
    line("sale", "S4", "C00003", "P1", 1, 77);
    line("buy", "B2", "C00004", "P1", 1, 40);
    line("sale", "S5", "C00004", "P1", 1, 60);
    // Points spent count as money received: 0 + 60 - 10 = 50.
    money("receive", "C00004", 0, 0, 10);

    EXPECT_TRUE(repair::rprCBaln(sink, 0));
    // C00003: 0 + 300 - 50 = 250. C00004: 0 + 40 = 40. The customers of part 1 are not looked at
    // on this side.
    EXPECT_EQ(takeLines(), (QStringList{QStringLiteral("[☆복구] 거래처 잔액: 업체C00003 999 -> 250"),
                                        QStringLiteral("[☆복구] 거래처 잔액: 업체C00004 0 -> 40")}));
    EXPECT_TRUE(repair::rprCBaln(sink, 1));
    EXPECT_EQ(takeLines(), (QStringList{QStringLiteral("[☆복구] 거래처 잔액: 업체C00001 0 -> 1100"),
                                        QStringLiteral("[☆복구] 거래처 잔액: 업체C00004 0 -> 50"),
                                        QStringLiteral("[☆복구] 거래처 잔액: 업체C00005 3 -> 7")}));
    // Each side steps the overall bar once by itself, which is why the balances item takes two
    // steps in a full run.
    EXPECT_EQ(sink.overall, 2);
    EXPECT_EQ(sink.currentMax, 4);  // the sales side's customers
    EXPECT_EQ(sink.current, 4);

    const BalanceCase cases[] = {{"C00001", 1, 0, 1100},
                                 {"C00002", 1, 0, 10},
                                 {"C00003", 0, 250, 5},
                                 {"C00004", 2, 40, 50},
                                 {"C00005", 1, 0, 7}};
    for (const BalanceCase& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(num(QStringLiteral("SELECT curn_baln_buy FROM customer WHERE code = ?"), {code}), c.buy)
            << c.code;
        EXPECT_EQ(num(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = ?"), {code}), c.sale)
            << c.code;
        EXPECT_FALSE(
            text(QStringLiteral("SELECT lastmodify FROM customer WHERE code = ?"), {code}).isEmpty());
    }

    // The repaired rows must now count as equal, or every run would report them again. Each side
    // has its own line for the case where nothing was wrong.
    repair::rprCBaln(sink, 0);
    repair::rprCBaln(sink, 1);
    EXPECT_EQ(takeLines(), (QStringList{QStringLiteral("[○정상] 모든 미불자료가 정상입니다."),
                                        QStringLiteral("[○정상] 모든 미수자료가 정상입니다.")}));
}

// The recount gives 5 against a stored 0, so the pass has to write, and the trigger refuses it.
// The pass still returns true, so a failed write alone does not ask the caller to stop. The exact
// comparison of the lines also shows that the all-normal line is held back.
TEST_F(BalancePasses, AFailedBalanceWriteIsAnErrorAndNoAllNormalLine) {
    customer("C00001", 1, 0, 5, 0, 0);
    failOn("UPDATE", "customer");
    EXPECT_TRUE(repair::rprCBaln(sink, 1));
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[※오류] 거래처 잔액복구중 오류발생")});
    EXPECT_EQ(num(QStringLiteral("SELECT curn_baln_sale FROM customer")), 0);
    EXPECT_FALSE(rec.entries.empty());  // the statement's box
}

TEST_F(BalancePasses, PointsFromOpeningEarnedAndSpent) {
    // The last two arguments are the opening points and the stored points. The two receive rows
    // below earn 10 and 4 and spend 3, so 5 + 14 - 3 = 16.
    customer("C00001", 1, 0, 0, 0, 0, 5, 0);  // 5 + 10 + 4 - 3
    customer("C00002", 2, 0, 0, 0, 0, 2, 2);  // already right
    customer("C00003", 0, 0, 0, 0, 0, 1, 9);  // a supplier has no points to recount
    money("receive", "C00001", 0, 0, 3, 10);
    money("receive", "C00001", 0, 0, 0, 4);
    EXPECT_TRUE(repair::rprPoint(sink));
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[☆복구] 포인트복구: 업체C00001 0 -> 16")});
    EXPECT_EQ(num(QStringLiteral("SELECT curnpoint FROM customer WHERE code = 'C00001'")), 16);
    // A recount would have given the opening 1; the stored 9 stays because part is 0.
    EXPECT_EQ(num(QStringLiteral("SELECT curnpoint FROM customer WHERE code = 'C00003'")), 9);
    repair::rprPoint(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 포인트 자료가 정상입니다.")});
}

// The row of month 000000 in cust_base must exist once per customer and repeat the two opening
// balances of the customer row, which is the side taken as right.
TEST_F(BalancePasses, OpeningRowsAreAddedOrMadeEqual) {
    customer("C00001", 1, 3, 4, 0, 0);  // no row at all
    customer("C00002", 1, 5, 6, 0, 0);  // opening row differs
    customer("C00003", 1, 7, 8, 0, 0);  // only a closed month's row: the opening row is added
    customer("C00004", 1, 1, 2, 0, 0);  // right
    // C00002 differs on the sales side only, 0 against 6, which is enough for a repair. C00003 has
    // a row, but of month 202401, and that must not pass for its opening row.
    exec(QStringLiteral(
        "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES"
        " ('000000', 'C00002', 5, 0), ('202401', 'C00003', 70, 80), ('000000', 'C00004', 1, 2)"));
    EXPECT_TRUE(repair::rprBBaln(sink));
    EXPECT_EQ(takeLines(), (QStringList{QStringLiteral("[☆복구] 기초잔액복구: C00001"),
                                        QStringLiteral("[☆복구] 기초잔액복구: C00002"),
                                        QStringLiteral("[☆복구] 기초잔액복구: C00003")}));
    const struct {
        const char* code;
        double buy, sale;
    } cases[] = {{"C00001", 3, 4}, {"C00002", 5, 6}, {"C00003", 7, 8}, {"C00004", 1, 2}};
    for (const auto& c : cases) {
        const QVariantList p{QString::fromLatin1(c.code)};
        // Exactly one row: C00002 has to be changed in place, not given a second opening row
        // beside the wrong one.
        EXPECT_EQ(
            num(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE yyyymm = '000000' AND ccode = ?"), p),
            1);
        EXPECT_EQ(
            num(QStringLiteral("SELECT baln_buy FROM cust_base WHERE yyyymm = '000000' AND ccode = ?"), p),
            c.buy);
        EXPECT_EQ(
            num(QStringLiteral("SELECT baln_sale FROM cust_base WHERE yyyymm = '000000' AND ccode = ?"), p),
            c.sale);
    }
    // The closed month keeps its own balance, 70, although the opening balance of C00003 is 7.
    EXPECT_EQ(num(QStringLiteral("SELECT baln_buy FROM cust_base WHERE yyyymm = '202401'")), 70);
    repair::rprBBaln(sink);
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[○정상] 모든 거래처의 기초잔액이 정상입니다.")});
}

TEST_F(BalancePasses, AFailedOpeningRowIsAnErrorLine) {
    customer("C00001", 1, 3, 4, 0, 0);
    // With no opening row present the repair has to insert, so this is the statement to block. The
    // customer's code is not reported as repaired, and the table stays empty.
    failOn("INSERT", "cust_base");
    EXPECT_TRUE(repair::rprBBaln(sink));
    EXPECT_EQ(takeLines(), QStringList{QStringLiteral("[※오류] 기초잔액 복구중 오류발생")});
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM cust_base")), 0);
}

}  // namespace
