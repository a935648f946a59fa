/*
 * Gives each slip test its own database file with known master rows, and helpers that build lines,
 * save them and read the running values back. SetUp opens mainDb() in the temporary folder,
 * creates the schema, adds the masters and sets the login and options; TearDown closes the
 * database and resets the options. The store works on the same mainDb() that the reading helpers
 * query, so they see what it wrote. A test builds a context and an entry, saves them, then
 * compares balance, stock or snapshot. The master rows go in through a passed connection, so a
 * file other than mainDb() can get them too.
 */
#pragma once
// A business database in a temporary folder with customers, products, a set product and two
// offices and storehouses, and the line store over it.
#include <gtest/gtest.h>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "slips/store/SlipLineStore.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

// Writes the master rows of the slip store tests on db.
inline void addSlipMasterRows(Connection& db) {
    // Only number 2 of office and storehouse is added. Number 1 has to be there already, so the
    // schema must be created first.
    db.execScript(QStringLiteral(
        "INSERT INTO office (code, compname) VALUES (2, '지점');"
        "INSERT INTO storehouse (code, name) VALUES (2, '제2창고');"
        "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'kim', '김영업', 1);"
        "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('02', 'lee', '이담당', 1);"));
    // Customers: C1 VAT separate, C2 VAT included with 10 % discount, C3 no VAT.
    const QString cust = QStringLiteral(
        "INSERT INTO customer (code, compname, compalias, taxmode, sale_dc, limitbaln, salestop, "
        "curn_baln_sale,"
        " curn_baln_buy) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0)");
    // The three numbers are taxmode, sale_dc and limitbaln. Both balances start at 0, so a balance
    // read later comes from the saved lines alone.
    db.exec(cust, {QStringLiteral("000001"), QStringLiteral("가나상사"), QStringLiteral("가나"), 2, 0, 0});
    db.exec(cust, {QStringLiteral("000002"), QStringLiteral("다라유통"), QStringLiteral("다라"), 1, 10, 0});
    db.exec(cust, {QStringLiteral("000003"), QStringLiteral("마바"), QStringLiteral("마바"), 0, 0, 0});
    // Products: P1 taxable 1000/600, P2 taxable 2000/1500 unit BOX, A and B set components,
    // S1 the set of 2 A and 1 B.
    const auto product = [&](const char* code, const char* name, const char* norm, int taxmode, int bmanage,
                             double sale, double buy, const char* unit) {
        db.exec(
            QStringLiteral(
                "INSERT INTO product_m (code, name, norm, taxmode, bmanage, unit) VALUES (?, ?, ?, ?, ?, ?)"),
            {QString::fromUtf8(code), QString::fromUtf8(name), QString::fromUtf8(norm), taxmode, bmanage,
             QString::fromUtf8(unit)});
        // Both offices get the same prices. The lambda takes the sale price before the buy price,
        // but the statement binds them the other way round.
        for (int o : {1, 2})
            db.exec(QStringLiteral(
                        "INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, ?, ?, ?)"),
                    {QString::fromUtf8(code), o, buy, sale});
        // Pairs every office with every storehouse: two of each give four rows of zero stock per
        // product. It must run after the inserts into office and storehouse, or the pairs with
        // number 2 would have no row.
        db.exec(QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) SELECT o.code, s.code, ?, 0"
                               " FROM office o, storehouse s"),
                {QString::fromUtf8(code)});
    };
    product("000101", "볼트", "M8", 1, 1, 1000, 600, "EA");
    product("000102", "볼트", "M10", 1, 1, 2000, 1500, "BOX");
    product("000201", "부품A", "", 1, 1, 0, 100, "EA");
    product("000202", "부품B", "", 1, 1, 0, 50, "EA");
    product("000301", "세트", "", 1, 2, 5000, 0, "SET");
    // With sets enabled, selling 3 of 000301 takes 6 of 000201 and 3 of 000202.
    db.execScript(
        QStringLiteral("INSERT INTO prodset (pcode, pscode, qnt) VALUES ('000301', '000201', 2);"
                       "INSERT INTO prodset (pcode, pscode, qnt) VALUES ('000301', '000202', 1);"));
}

struct SlipStoreTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    // Built with the fixture, before SetUp opens the database, so no test may use it earlier than
    // that.
    SlipLineStore store{mainDb()};

    void SetUp() override {
        mainDb().open(folder.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(mainDb());
        addSlipMasterRows(mainDb());
        appState().loginUserCode = QStringLiteral("01");
        appState().loginOffice = 1;
        appState().options.reset();
        // Must follow the reset, which would otherwise undo it.
        appState().options.safetyStockAlert.set(0);
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the file is closed before its folder goes.
        mainDb().close();
        appState().options.reset();
    }

    static SlipContext context(int side = 1, const QString& cust = QStringLiteral("000001")) {
        SlipContext c;
        c.side = side;
        c.customerCode = cust;
        c.customerText = QStringLiteral("가나상사");
        c.userCode = QStringLiteral("01");
        c.office = 1;
        // Matches the sale_dc of 10 given to customer 000002 in the master rows. The customer text
        // above stays the same whichever code is passed.
        c.discountRate = cust == QLatin1String("000002") ? 10 : 0;
        return c;
    }
    static SlipRow entry(const QString& pcode, double qty,
                         const QString& date = QStringLiteral("2024-03-05")) {
        SlipRow r;
        r.productCode = pcode;
        // The name is built from the code, so it differs from the name in the product master.
        r.productName = QStringLiteral("상품") + pcode;
        r.quantity = qty;
        // A quantity of 0 stands for an empty cell.
        r.quantityBlank = qty == 0;
        r.dealDate = date;
        return r;
    }
    // Stores a new line and answers it; fails the test when it was refused.
    SlipSaveResult add(const SlipContext& c, const SlipRow& r) {
        SlipSaveResult s = store.saveNew(c, r);
        // EXPECT lets the function still return its result after a refusal, so a caller that reads
        // through stored has to check it first.
        EXPECT_TRUE(s.ok) << s.refusal.toStdString();
        return s;
    }
    void enableSets() {
        // Call this inside the test: SetUp resets the options.
        appState().options.useSetGoods.set(true);
        appState().options.setGoodsMode.set(1);
    }
    static double balance(const QString& cust, int side = 1) {
        // A missing customer and a NULL balance both come back as 0.
        return mainDb()
            .scalar(side == 0 ? QStringLiteral("SELECT curn_baln_buy FROM customer WHERE code = ?")
                              : QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = ?"),
                    {cust})
            .toDouble();
    }
    static double stock(const QString& p, int office = 1, int storehouse = 1) {
        return mainDb()
            .scalar(QStringLiteral("SELECT qnt FROM invn_real WHERE pcode = ? AND ocode = ? AND scode = ?"),
                    {p, office, storehouse})
            .toDouble();
    }
    static double madeSets(const QString& date, const QString& set = QStringLiteral("000301"),
                           int office = 1) {
        // TOTAL gives 0 when there is no making, where SUM would give NULL. Storehouses are not
        // told apart, so their makings add up.
        return mainDb()
            .scalar(QStringLiteral(
                        "SELECT TOTAL(qnt) FROM makelist_m WHERE dealdate = ? AND pcode = ? AND ocode = ?"),
                    {date, set, office})
            .toDouble();
    }
    static qint64 count(const QString& sql, const QVariantList& p = {}) {
        return mainDb().scalar(sql, p).toLongLong();
    }
    // Everything a failed save must leave as it was.
    static QString snapshot() {
        // Each query has a fixed order, so equal data gives equal text. Only the listed columns
        // are compared; for buy these are code, qnt and total.
        QString s;
        for (const char* q : {"SELECT code, qnt, price, amount, tax, dc, total, pcode, gatype, dealdate FROM "
                              "sale ORDER BY code",
                              "SELECT code, qnt, total FROM buy ORDER BY code",
                              "SELECT code, curn_baln_sale, curn_baln_buy FROM customer ORDER BY code",
                              "SELECT ocode, scode, pcode, qnt FROM invn_real ORDER BY ocode, scode, pcode",
                              "SELECT dealdate, ocode, pcode, qnt FROM makelist_m ORDER BY code",
                              "SELECT code, pcode, qnt FROM makelist_d ORDER BY code, pcode",
                              "SELECT logno, part, saleno FROM sale_log ORDER BY logno, part"}) {
            Recordset rs = mainDb().query(QString::fromUtf8(q));
            for (int r = 0; r < rs.rowCount(); ++r) {
                for (int c = 0; c < rs.columnCount(); ++c) s += rs.text(r, c) + QLatin1Char('|');
                s += QLatin1Char('\n');
            }
            // Marks the end of each table, so a row cannot seem to belong to its neighbour when a
            // table is empty.
            s += QStringLiteral("--\n");
        }
        return s;
    }
    // A statement of the save fails: a trigger refuses writes to the table.
    static void failOn(const char* table, const char* op = "UPDATE") {
        // The trigger is named after the table, so a second call for the same table fails on the
        // name. ABORT undoes the failing statement but leaves the transaction open, so the
        // rollback is left to the code under test. A statement that touches no row does not fire
        // it.
        mainDb().execScript(
            QStringLiteral(
                "CREATE TRIGGER fail_%1 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                .arg(QLatin1String(table), QLatin1String(op)));
    }
};
