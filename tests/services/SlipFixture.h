/*
 * Builds small sets of books for stock tests in two databases of its own: db holds the business
 * tables and rpt receives report rows. SetUp creates both schemas and adds a second office and
 * storehouse. After that each helper inserts rows directly with SQL, so a test controls every
 * figure, and no service code runs while the books are written. Products and customers get their
 * opening figures under the month '000000', and the slip, adjustment, transfer and making helpers
 * add dated movements on top.
 */
#pragma once
// A business database in a temporary folder with helpers that write slips, money and stock rows.
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/SchemaFiles.h"
#include "db/SchemaMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct SlipFixture : ::testing::Test {
    // Members are destroyed in reverse order, so with folder declared first both connections go
    // before the folder that holds their files.
    TestFolder folder;
    RecordingPresenter rec;
    Connection db;
    Connection rpt;
    // The last slip number used. Purchases and sales draw on the same counter, so a code is never
    // repeated within a test, not even across the two tables.
    int slipNo = 0;

    void SetUp() override {
        db.open(folder.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(db);
        db.exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, 'second')"));
        db.exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, 'second', 0)"));
        rpt.open(folder.path(QStringLiteral("dbReport.db")), Connection::Mode::Create);
        createReportSchema(rpt);
    }

    // A product with its office prices and its opening lots in every office and storehouse
    // (the opening quantity in office 1, storehouse 1).
    void product(const QString& code, double buyPrice, double openingQty = 0, double openingPrice = 0,
                 int bmanage = 1, double buyPrice2 = -1) {
        db.exec(QStringLiteral("INSERT INTO product_m (code, name, norm, classcode, bmanage, hidden) "
                               "VALUES (?, ?, '', '0001', ?, 0)"),
                {code, code, bmanage});
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, 1, ?, 0)"),
            {code, buyPrice});
        // A negative buyPrice2, the default, means that office 2 buys at the price of office 1.
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, 2, ?, 0)"),
            {code, buyPrice2 < 0 ? buyPrice : buyPrice2});
        // Four lots are written, all at openingPrice, but only office 1, storehouse 1 gets the
        // quantity. With an opening of 5 at 80 that is one lot of 5 and three of 0, each priced
        // 80. The opening price is independent of the purchase price in product_d.
        for (int o : {1, 2})
            for (int s : {1, 2})
                db.exec(
                    QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) "
                                   "VALUES ('000000', ?, ?, ?, ?, '0000-00-00', ?)"),
                    {o, s, code, openingPrice, o == 1 && s == 1 ? openingQty : 0.0});
    }
    void customer(const QString& code, double buyBase = 0, double saleBase = 0) {
        db.exec(QStringLiteral("INSERT INTO customer (code, compname, compalias, ocode, part, charge) "
                               "VALUES (?, ?, '', 1, 2, '')"),
                {code, code});
        // The balance row is written even when both balances are zero, so each customer made here
        // has an opening row.
        db.exec(QStringLiteral(
                    "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', ?, ?, ?)"),
                {code, buyBase, saleBase});
    }
    // Writes one slip line from its quantity and total. The unit price is derived: 3 units for 300
    // are stored at 100, and a zero quantity gets price 0 instead of a division by zero. Tax and
    // discount are 0, so amount equals total.
    void line(const char* table, const QString& date, const QString& cust, const QString& pcode, double qnt,
              double total, int gatype = 0, int ocode = 1, int scode = 1) {
        // A table name can't be bound as a parameter, so it is put into the text; table must name
        // one with these columns, such as buy or sale.
        db.exec(QStringLiteral(
                    "INSERT INTO %1 (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, total, "
                    "dealdate, gatype, deallistno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, '')")
                    .arg(QLatin1String(table)),
                {QStringLiteral("%1").arg(++slipNo, 12, 10, QLatin1Char('0')), ocode, cust, scode, pcode, qnt,
                 qnt != 0 ? total / qnt : 0.0, total, total, date, gatype});
    }
    void buy(const QString& date, const QString& cust, const QString& pcode, double qnt, double total,
             int gatype = 0, int ocode = 1, int scode = 1) {
        line("buy", date, cust, pcode, qnt, total, gatype, ocode, scode);
    }
    void sale(const QString& date, const QString& cust, const QString& pcode, double qnt, double total,
              int gatype = 0, int ocode = 1, int scode = 1) {
        line("sale", date, cust, pcode, qnt, total, gatype, ocode, scode);
    }
    // Writes a payment row for office 1 into the named table, which must have these columns.
    void money(const char* table, const QString& date, const QString& cust, double amount, double dc = 0,
               double usepoint = 0) {
        db.exec(QStringLiteral("INSERT INTO %1 (ocode, dealdate, ccode, amount, dc, usepoint, deallistno) "
                               "VALUES (1, ?, ?, ?, ?, ?, '')")
                    .arg(QLatin1String(table)),
                {date, cust, amount, dc, usepoint});
    }
    // The quantity is signed: -1 takes one unit out of stock. The price is stored as 0.
    void adjust(const QString& date, const QString& pcode, double qnt, int ocode = 1, int scode = 1) {
        db.exec(QStringLiteral("INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES (?, "
                               "?, ?, ?, ?, 0)"),
                {date, ocode, scode, pcode, qnt});
    }
    // One row holds both sides of the transfer, the giving office and storehouse first. The four
    // numbers are plain ints, so swapping two of them compiles and moves stock the wrong way.
    void move(const QString& date, const QString& pcode, double qnt, int oFrom, int sFrom, int oTo, int sTo) {
        db.exec(QStringLiteral(
                    "INSERT INTO invn_move (ocode_o, scode_o, ocode_i, scode_i, pcode, qnt, price, dealdate) "
                    "VALUES (?, ?, ?, ?, ?, ?, 0, ?)"),
                {oFrom, sFrom, oTo, sTo, pcode, qnt, date});
    }
    // A making head with its component lines (product, quantity used).
    void making(const QString& date, const QString& set, double qnt, int maketype,
                const std::vector<std::pair<QString, double>>& parts, int ocode = 1, int scode = 1,
                double price = 0) {
        db.exec(QStringLiteral(
                    "INSERT INTO makelist_m (ocode, scode, ccode, dealdate, pcode, qnt, price, maketype) "
                    "VALUES (?, ?, '', ?, ?, ?, ?, ?)"),
                {ocode, scode, date, set, qnt, price, maketype});
        // The head's id is taken before the loop, because each component insert changes what
        // lastInsertId returns.
        const qint64 head = db.lastInsertId();
        // q is the total used by the whole making, not the amount per unit: a making of 4 sets
        // that use 2 each passes 8. An empty list leaves a head without components.
        for (const auto& [p, q] : parts)
            db.exec(QStringLiteral(
                        "INSERT INTO makelist_d (code, pcode, unitqnt, qnt, price) VALUES (?, ?, 0, ?, 0)"),
                    {head, p, q});
    }
    void setOption(const QString& name, const QString& value) {
        db.exec(QStringLiteral("INSERT OR REPLACE INTO options (optname, optvalue) VALUES (?, ?)"),
                {name, value});
    }
    QString option(const QString& name) {
        return db.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"), {name}).toString();
    }
    qint64 count(const QString& sql, const QVariantList& p = {}) { return db.scalar(sql, p).toLongLong(); }
};
