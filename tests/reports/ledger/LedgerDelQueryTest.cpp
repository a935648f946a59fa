// The archived-slip ledger read from an archive written with the archive schema.
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/SchemaFiles.h"
#include "reports/ledger/LedgerDelQuery.h"
#include "support/TempDir.h"

namespace {

struct LedgerDelQueryTest : ::testing::Test {
    TestFolder folder;
    Connection db;
    int lineNo = 0;
    void SetUp() override {
        db.open(folder.path() + QStringLiteral("/dbDelete_260101000000.db"), Connection::Mode::Create);
        createArchiveSchema(db);
    }
    void base(const QString& month, const QString& ccode, double sale, double buy) {
        db.exec(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_sale, baln_buy) VALUES (?, ?, ?, ?)"),
            {month, ccode, sale, buy});
    }
    void slip(const char* table, const QString& ccode, const QString& date, double total,
              const QString& code) {
        db.exec(
            QStringLiteral("INSERT INTO %1 (code, ccode, pcode, pname, pnorm, qnt, total, dealdate, gatype,"
                           " tcode) VALUES (?, ?, 'P1', '사이다', '1.5L', 2, ?, ?, 0, 1)")
                .arg(QLatin1String(table)),
            {code, ccode, total, date});
    }
    void money(const char* table, const QString& ccode, const QString& date, double amount, double dc,
               double points) {
        db.exec(
            QStringLiteral("INSERT INTO %1 (ccode, dealdate, amount, dc, usepoint) VALUES (?, ?, ?, ?, ?)")
                .arg(QLatin1String(table)),
            {ccode, date, amount, dc, points});
    }
};

TEST_F(LedgerDelQueryTest, OpeningFromTheOpeningRowAndSlipsBeforeMoneyOnADate) {
    // month rows of several months; the opening row is not the first row written
    base(QStringLiteral("202511"), QStringLiteral("A1"), 777, 0);
    base(QStringLiteral("000000"), QStringLiteral("A1"), 500, 40);
    base(QStringLiteral("202512"), QStringLiteral("A1"), 999, 0);
    money("receive", QStringLiteral("A1"), QStringLiteral("2025-10-05"), 1000, 100, 50);
    slip("sale", QStringLiteral("A1"), QStringLiteral("2025-10-05"), 300, QStringLiteral("000003"));
    slip("sale", QStringLiteral("A1"), QStringLiteral("2025-10-05"), 200, QStringLiteral("000001"));
    slip("sale", QStringLiteral("A1"), QStringLiteral("2025-10-05"), 100, QStringLiteral("000002"));
    slip("sale", QStringLiteral("A1"), QStringLiteral("2025-10-01"), 1000, QStringLiteral("000009"));
    slip("sale", QStringLiteral("B1"), QStringLiteral("2025-10-01"), 5, QStringLiteral("000010"));
    ArchiveLedger l = readArchiveLedger(db, 1, QStringLiteral("A1"));
    ASSERT_TRUE(l.opening);
    EXPECT_DOUBLE_EQ(*l.opening, 500);
    ASSERT_EQ(l.moves.size(), 5u);
    const double totals[] = {1000, 200, 100, 300, 1150};
    const double balances[] = {1500, 1700, 1800, 2100, 950};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(l.moves[i].kind, i == 4 ? 1 : 0) << i;
        EXPECT_DOUBLE_EQ(l.moves[i].total, totals[i]) << i;
        EXPECT_DOUBLE_EQ(l.moves[i].balance, balances[i]) << i;
    }
    EXPECT_EQ(l.moves[4].name, QStringLiteral("입금"));
    EXPECT_EQ(l.moves[4].pcode, QStringLiteral("000000"));
    EXPECT_EQ(l.moves[0].name, QStringLiteral("사이다 1.5L"));
}

TEST_F(LedgerDelQueryTest, PurchaseSideAndNoOpeningRow) {
    base(QStringLiteral("000000"), QStringLiteral("S1"), 0, 40);
    slip("buy", QStringLiteral("S1"), QStringLiteral("2025-10-01"), 60, QStringLiteral("000001"));
    money("payment", QStringLiteral("S1"), QStringLiteral("2025-10-02"), 30, 0, 0);
    ArchiveLedger l = readArchiveLedger(db, 0, QStringLiteral("S1"));
    ASSERT_TRUE(l.opening);
    ASSERT_EQ(l.moves.size(), 2u);
    EXPECT_DOUBLE_EQ(l.moves[1].balance, 70);
    // a customer only in later months' rows has no opening: the balance starts at 0
    base(QStringLiteral("202512"), QStringLiteral("N1"), 123, 0);
    slip("sale", QStringLiteral("N1"), QStringLiteral("2025-10-01"), 60, QStringLiteral("000002"));
    l = readArchiveLedger(db, 1, QStringLiteral("N1"));
    EXPECT_FALSE(l.opening);
    ASSERT_EQ(l.moves.size(), 1u);
    EXPECT_DOUBLE_EQ(l.moves[0].balance, 60);
}

TEST(LedgerDelName, OnlyABareArchiveNameIsTaken) {
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"dbDelete_260101000000.db", true},
        {"dbDelete_x.db", true},
        {"dbDelete_260101000000.mdb", false},
        {"dbMain.db", false},
        {"../dbDelete_1.db", false},
        {"dbDelete_..db", false},
        {"sub/dbDelete_1.db", false},
        {"dbDelete_1/../../x.db", false},
        {"/tmp/dbDelete_1.db", false},
        {"C:\\DBS\\dbDelete_1.db", false},
        {"\\\\server\\share\\dbDelete_1.db", false},
        {"dbDelete_1.db\\x", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isArchiveName(QString::fromUtf8(c.name)), c.ok) << c.name;
}

}  // namespace
