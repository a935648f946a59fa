// The balances printed on statements, the remainder of provisional deliveries and the price mark.
#include <functional>

#include "StatementFixture.h"
#include "print/statements/StatementBalances.h"

namespace {
// A line with the total as its amount (no VAT).
void plainLine(const QString& table, const QString& code, const QString& date, const QString& ccode,
               const QString& pcode, double qnt, double price, int kind, const QString& number) {
    // The table name is joined into the text because SQL cannot bind an identifier. The ten values
    // fill the question marks in column order, so a change to the columns has to be made in both
    // lists. kind lands in gatype, number in deallistno, and qnt * price in both amount and total,
    // so a negative qnt books a negative total.
    mainDb().exec(
        QStringLiteral("INSERT INTO ") + table +
            QStringLiteral(" (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax,"
                           " dc, total, dealdate, tcode, gatype, gcode, deallistno, taxlistno,"
                           " prnbigo, delcarcode) VALUES (?, 1, ?, 1, ?, '', '', ?, ?, ?, 0, 0, ?, ?, 1,"
                           " ?, 0, ?, '', '', 0)"),
        {code, ccode, pcode, qnt, price, qnt * price, qnt * price, date, kind, number});
}
const QString kNo = QStringLiteral("260310000107");
}  // namespace

// The amounts give each date limit its own balance: 130,000 - 150,000 = -20,000 through 9 March
// (the quarter layout's previous balance), 10,000 through the 10th, and 1,009,000 once the line of
// the 20th counts. Changing a row here shifts the expected figures of the balance test.
struct StatementBalanceTest : StatementTest {
    void SetUp() override {
        StatementTest::SetUp();
        customer(QStringLiteral("C00010"), QStringLiteral("잔액상사"), 1, 1);
        plainLine("sale", "X1", "2026-03-05", "C00010", "P00001", 1, 130000, 0, QString());
        // This line and the second receipt share kNo, so together they are the statement whose
        // balances are worked out.
        plainLine("sale", "X2", "2026-03-10", "C00010", "P00001", 1, 50000, 0, kNo);
        plainLine("sale", "X3", "2026-03-20", "C00010", "P00001", 1, 999000, 0, "260320000107");  // later
        receipt("2026-03-06", "C00010", 150000);
        receipt("2026-03-10", "C00010", 20000, kNo);
    }
    static StatementRow row(const QString& number) {
        StatementRow r;
        r.dealNo = number;
        r.ccode = QStringLiteral("C00010");
        r.custSide = 1;
        return r;
    }
};

// The previous balance is the current one with the statement's total taken off, and the methods
// differ in the receipts they add back. Method 0 adds the statement's own: 10,000 - 50,000 +
// 20,000 = -20,000. Method 1 adds none: -40,000. Method 2 adds the whole period's 170,000:
// 130,000.
TEST_F(StatementBalanceTest, CurrentAndPreviousReceivableByMethod) {
    const struct {
        const char* what;
        std::function<void(BalanceInputs&, StatementRow&)> set;
        double current, previous;
    } cases[] = {
        {"no balances printed", [](BalanceInputs& in, StatementRow&) { in.printBalance = 0; }, 0, 0},
        // 180,000 of lines up to the number less 170,000 received
        {"method 0: less the total, plus the statement's receipts", [](BalanceInputs&, StatementRow&) {},
         10000, -20000},
        {"method 1 with offset", [](BalanceInputs& in, StatementRow&) { in.prevBalanceMethod = 1; }, 10000,
         -40000},
        {"method 1 without offset: never below 0",
         [](BalanceInputs& in, StatementRow&) {
             in.prevBalanceMethod = 1;
             // Without offset, method 1's -40,000 is raised to 0. Method 0 has no such floor: the
             // later case without offset still expects -20,000.
             in.autoOffset = 0;
         },
         10000, 0},
        {"method 2: the period's receipts back in",
         [](BalanceInputs& in, StatementRow&) { in.prevBalanceMethod = 2; }, 10000, 130000},
        {"final balance ignores the date",
         [](BalanceInputs& in, StatementRow&) {
             in.finalBalance = 1;
             // No sum of the seeded rows gives 77,777, so the expected value can only come from
             // this stored column.
             mainDb().exec(
                 QStringLiteral("UPDATE customer SET curn_baln_sale = 77777 WHERE code = 'C00010'"));
         },
         77777, 77777 - 50000 + 20000},
        {"both sides: purchases set off",
         [](BalanceInputs&, StatementRow& r) {
             r.custSide = 2;
             // The purchase lowers the current balance to 10,000 - 8,000 = 2,000, and the previous
             // one follows it down to -28,000.
             plainLine("buy", "Y1", "2026-03-02", "C00010", "P00001", 1, 8000, 0, QString());
         },
         2000, 2000 - 50000 + 20000},
        {"both sides without offset",
         [](BalanceInputs& in, StatementRow& r) {
             r.custSide = 2;
             in.autoOffset = 0;
             // The same purchase is on file and custSide is 2, yet autoOffset 0 keeps it out of
             // both balances.
             plainLine("buy", "Y1", "2026-03-02", "C00010", "P00001", 1, 8000, 0, QString());
         },
         10000, -20000},
        {"a receivable row: today's balance, previous the same",
         [](BalanceInputs&, StatementRow& r) { r.dealNo = QStringLiteral("미수-001"); }, 1009000, 1009000},
        {"a receipt row: the receipts of its dates",
         [](BalanceInputs& in, StatementRow& r) {
             r.dealNo = QStringLiteral("입금-001");
             // Differs from the 20,000 received under kNo, so the expected -35,000 shows that
             // sumRecv was used.
             in.sumRecv = 5000;
         },
         10000, 10000 - 50000 + 5000},
        {"quarter layout: the balance of the day before",
         [](BalanceInputs& in, StatementRow&) { in.layout = 25; }, 10000, -20000},
    };
    for (const auto& c : cases) {
        // Some cases write to the database (the stored balance, the purchase Y1 twice), so each
        // starts anew and does not inherit another's rows.
        fresh();
        BalanceInputs in;
        in.printBalance = 1;
        in.periodFrom = QStringLiteral("2026-03-01");
        in.periodTo = QStringLiteral("2026-03-31");
        // The line of 20 March lies between dateTo and today: it is left out of the usual 10,000
        // and counted only for the receivable row.
        in.dateTo = QStringLiteral("2026-03-10");
        in.today = QStringLiteral("2026-12-31");
        // Has to equal the total of the kNo line, since the previous balance is reckoned from this
        // figure.
        in.sumTotal = 50000;
        StatementRow r = row(kNo);
        // Runs after the defaults so that a case can override any of them.
        c.set(in, r);
        const StatementBalances b = calcStatementBalances(mainDb(), in, r);
        EXPECT_DOUBLE_EQ(b.current, c.current) << c.what;
        EXPECT_DOUBLE_EQ(b.previous, c.previous) << c.what;
    }
}

// Kind 1 adds to the remainder and kind 2 takes from it, per product and for the statement's
// customer: P00001 leaves 10 + 3 - 4 = 9, P00002 leaves 6. Lines without the statement's number
// count too. plainLine stores an empty pname, so the names in the text do not come from the lines.
TEST_F(StatementBalanceTest, RemainderOfProvisionalDeliveries) {
    plainLine("sale", "V1", "2026-03-01", "C00010", "P00001", 10, 100, 1, "260301000207");
    plainLine("sale", "V2", "2026-03-02", "C00010", "P00001", 3, 100, 1, QString());
    plainLine("sale", "V3", "2026-03-03", "C00010", "P00001", 4, 100, 2, QString());
    plainLine("sale", "V4", "2026-03-03", "C00001", "P00001", 50, 100, 1, QString());  // another customer
    plainLine("sale", "V5", "2026-03-01", "C00010", "P00002", 6, 100, 1, "260301000207");
    EXPECT_EQ(prnLeftVirtualSale(mainDb(), "sale", "260301000207"), "[잔량]생수(2L):6,콜라(500ml):9");
    EXPECT_EQ(prnLeftVirtualSale(mainDb(), "sale", kNo), "");  // kind 0 lines only
    // V2 and V3 carry no number either, but an empty number must not pick them up.
    EXPECT_EQ(prnLeftVirtualSale(mainDb(), "sale", ""), "");
    EXPECT_EQ(prnLeftVirtualSale(mainDb(), "buy", "260301000207"), "");  // the purchase side reads buy
}

TEST_F(StatementBalanceTest, PriceMarkAgainstThePreviousDeal) {
    plainLine("sale", "Q1", "2026-02-01", "C00010", "P00002", 1, 1000, 0, QString());
    // Later than Q1 and so the nearest earlier deal, but its negative quantity rules it out: the
    // expected previous price stays 1,000, not 700.
    plainLine("sale", "Q2", "2026-02-03", "C00010", "P00002", -1, 700, 0, QString());  // a return
    plainLine("buy", "Q3", "2026-02-01", "C00010", "P00002", 1, 400, 0, QString());
    const struct {
        const char* what;
        std::function<void(PrevPriceQuery&)> set;
        double prev;
        const char* mark;
    } cases[] = {
        {"dearer", [](PrevPriceQuery& q) { q.price = 1200; }, 1000, "(+)200"},
        {"cheaper",
         [](PrevPriceQuery& q) {
             q.price = 750.5;
             // One decimal is needed for the difference 1,000 - 750.5 to show as 249.5.
             q.priceDecimals = 1;
         },
         1000, "(-)249.5"},
        {"same price", [](PrevPriceQuery& q) { q.price = 1000; }, 1000, "before"},
        {"first deal", [](PrevPriceQuery& q) { q.pcode = QStringLiteral("P00001"); }, 0, "첫거래"},
        {"first deal unmarked",
         [](PrevPriceQuery& q) {
             q.pcode = QStringLiteral("P00001");
             q.firstTradeMark = false;
         },
         0, "before"},
        {"not before its own date", [](PrevPriceQuery& q) { q.dealDate = QStringLiteral("2026-02-01"); }, 0,
         "첫거래"},
        {"sample mode", [](PrevPriceQuery& q) { q.sample = true; }, 0, "before"},
        {"free-text product", [](PrevPriceQuery& q) { q.pcode = QStringLiteral("000000"); }, 0, "before"},
        {"purchase side",
         [](PrevPriceQuery& q) {
             q.table = QStringLiteral("buy");
             q.price = 400;
         },
         400, "before"},
    };
    for (const auto& c : cases) {
        PrevPriceQuery q;
        // Only deals on strictly earlier dates count. The fixture sold P00001 on this very day,
        // and the product is still expected to be a first deal.
        q.dealDate = QStringLiteral("2026-03-05");
        q.ccode = QStringLiteral("C00010");
        q.pcode = QStringLiteral("P00002");
        c.set(q);
        // A starting text that no mark produces: finding it afterwards shows that the call left
        // mark alone, as it does for an equal price.
        QString mark = QStringLiteral("before");
        EXPECT_DOUBLE_EQ(getPrevSalePrice(mainDb(), q, mark), c.prev) << c.what;
        EXPECT_EQ(mark, QString::fromUtf8(c.mark)) << c.what;
    }
}
