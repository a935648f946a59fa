/*
 * Prepares the money tables for a test and audits them when it ends. SetUp writes the customers,
 * their opening figures and a few slips into mainDb(); the test then saves receipts, typed in a
 * window or built with entry, and reads the outcome through the small query helpers. TearDown
 * passes each customer to recount and compares the result with the stored columns. A test that
 * writes slips, receipts or payments without moving the running figures to match therefore fails,
 * even if it checks no balance itself.
 */
#pragma once
// A business database with two buyers, two suppliers, one customer of both sides, slip lines
// written straight into sale and buy, and opening balances; after each test the running
// balance and points of every customer must equal a recount from the slips and receipts.
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <ostream>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "money/ReceiptRecord.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace moneytest {

// What a customer's figures should be according to the rows, to be held against the running
// columns in customer.
struct Recount {
    double sale = 0;
    double buy = 0;
    double points = 0;
};

// The balances and points of a customer recounted from the opening month base, the slip lines
// and the receipts and payments, the points from his opening points.
inline Recount recount(const QString& ccode, double openingPoints) {
    Connection& db = mainDb();
    Recount r;
    // Each query uses ?1 several times, so the single bound customer code serves all of its
    // subqueries.
    auto sum = [&](const QString& sql) { return db.scalar(sql, {ccode}).toDouble(); };
    // Points used settle a debt just as money and discount do. With an opening 100,000, slips of
    // 200,000 and a receipt of 120,000 + 3,000, this gives 177,000. SUM over no rows is null and
    // would make the whole expression null, hence a COALESCE around each part.
    r.sale = sum(QStringLiteral(
        "SELECT COALESCE((SELECT baln_sale FROM cust_base WHERE yyyymm = '000000' AND ccode = ?1), 0)"
        " + COALESCE((SELECT SUM(total) FROM sale WHERE ccode = ?1), 0)"
        " - COALESCE((SELECT SUM(amount + dc + usepoint) FROM receive WHERE ccode = ?1), 0)"));
    r.buy = sum(QStringLiteral(
        "SELECT COALESCE((SELECT baln_buy FROM cust_base WHERE yyyymm = '000000' AND ccode = ?1), 0)"
        " + COALESCE((SELECT SUM(total) FROM buy WHERE ccode = ?1), 0)"
        " - COALESCE((SELECT SUM(amount + dc + usepoint) FROM payment WHERE ccode = ?1), 0)"));
    // A customer has one points figure for both sides, so receipts and payments both count: 500 at
    // the start, 30 saved and 100 used would give 430.
    r.points = openingPoints +
               sum(QStringLiteral(
                   "SELECT COALESCE((SELECT SUM(savepoint - usepoint) FROM receive WHERE ccode = ?1), 0)"
                   " + COALESCE((SELECT SUM(savepoint - usepoint) FROM payment WHERE ccode = ?1), 0)"));
    return r;
}

}  // namespace moneytest

// The test framework builds a new object for each test, so the recorded messages and opening
// points never carry over.
struct MoneyTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    // Opening points by customer code. They are kept here because the cust_base rows written below
    // hold balances only, and recount needs a starting point.
    QHash<QString, double> openingPoints;

    // Customers must be in place before the slips: addSlip raises a balance with an UPDATE, which
    // changes nothing when the customer is missing, and the recount would then disagree.
    void SetUp() override {
        openNewMainDb();
        // customer(code, name, side, opening sale, opening buy, opening points)
        const struct {
            const char* code;
            const char* name;
            // 1 is a buyer, 0 a supplier and 2 a customer of both sides.
            int part;
            double sale, buy, points;
        } custs[] = {{"B00001", "가나상사", 1, 100000, 0, 500},
                     {"B00002", "다라유통", 1, 0, 0, 0},
                     {"S00001", "마바물산", 0, 0, 200000, 0},
                     {"S00002", "사아공업", 0, 0, 0, 0},
                     {"T00001", "자차무역", 2, 50000, 30000, 0}};
        for (const auto& c : custs) {
            // The running balances begin equal to the opening ones; the slips added afterwards
            // raise them.
            mainDb().exec(QStringLiteral("INSERT INTO customer (code, ocode, compname, compalias, part, "
                                         "cust_base_sale, cust_base_buy,"
                                         " curn_baln_sale, curn_baln_buy, curnpoint, charge, bigo, hidden)"
                                         " VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, '', '', 0)"),
                          {QString::fromLatin1(c.code), QString::fromUtf8(c.name), QString::fromUtf8(c.name),
                           c.part, c.sale, c.buy, c.sale, c.buy, c.points});
            openingPoints.insert(QString::fromLatin1(c.code), c.points);
            // The same opening balances go under month 000000, where recount looks for them.
            // Purchase comes before sale here, the reverse of the insert above.
            mainDb().exec(
                QStringLiteral(
                    "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', ?, ?, ?)"),
                {QString::fromLatin1(c.code), c.buy, c.sale});
        }
        // slip lines written straight into the tables, with the running balances they make
        addSlip(QStringLiteral("sale"), QStringLiteral("B00001"), 200000);
        addSlip(QStringLiteral("sale"), QStringLiteral("B00002"), 80000);
        addSlip(QStringLiteral("buy"), QStringLiteral("S00001"), 150000);
        addSlip(QStringLiteral("buy"), QStringLiteral("S00002"), 90000);
        // The balances now stand at 300,000 for B00001, 80,000 for B00002, 350,000 for S00001 and
        // 90,000 for S00002. T00001 has no slips and keeps 50,000 and 30,000.
        appState().loginUserCode = QStringLiteral("00");
        appState().loginOffice = 1;
    }
    void TearDown() override {
        // Goes by the customer table, not by the list in SetUp, so a customer added by a test is
        // checked too; with no entry in openingPoints he counts as starting from 0 points.
        const Recordset rs = mainDb().query(
            QStringLiteral("SELECT code, curn_baln_sale, curn_baln_buy, curnpoint FROM customer"));
        for (int i = 0; i < rs.rowCount(); ++i) {
            const moneytest::Recount r =
                moneytest::recount(rs.text(i, 0), openingPoints.value(rs.text(i, 0)));
            EXPECT_DOUBLE_EQ(rs.toDouble(i, 1), r.sale) << "sales balance of " << rs.text(i, 0).toStdString();
            EXPECT_DOUBLE_EQ(rs.toDouble(i, 2), r.buy)
                << "purchase balance of " << rs.text(i, 0).toStdString();
            EXPECT_DOUBLE_EQ(rs.toDouble(i, 3), r.points) << "points of " << rs.text(i, 0).toStdString();
        }
        // Closed last, since recount still reads from this database.
        mainDb().close();
    }

    // The table name is joined into the statement because SQL cannot bind one, so it must be sale
    // or buy. Quantity is 1 with no tax or discount, which lets price, amount and total all be the
    // same number.
    void addSlip(const QString& table, const QString& ccode, double total,
                 const QString& date = QStringLiteral("2026-03-02")) {
        // Shared by both tables and by all tests in the run, so slip codes do not repeat. The
        // first is T followed by 1 padded to eleven digits: T00000000001.
        static int n = 0;
        mainDb().exec(
            QStringLiteral("INSERT INTO ") + table +
                QStringLiteral(
                    " (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, total, dealdate,"
                    " tcode, gatype) VALUES (?, 1, ?, 1, '000000', 1, ?, ?, 0, 0, ?, ?, 1, 0)"),
            {QStringLiteral("T%1").arg(++n, 11, 10, QLatin1Char('0')), ccode, total, total, total, date});
        // Keeps the running balance in step with the new line. Any table name other than sale
        // moves the purchase balance.
        mainDb().exec(
            table == QLatin1String("sale")
                ? QStringLiteral("UPDATE customer SET curn_baln_sale = curn_baln_sale + ? WHERE code = ?")
                : QStringLiteral("UPDATE customer SET curn_baln_buy = curn_baln_buy + ? WHERE code = ?"),
            {total, ccode});
    }
    // Part 1 is a received note and 0 a payable one. The customer and deal date stay empty, and no
    // balance moves, as a note counts only through the receipt or payment that uses it.
    static void addNote(const QString& code, int part, double amount, int outtype = 0, int type = 1) {
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO billnote (code, ocode, part, type, bkname, amount, publisher, expiredate,"
                " issuedate, ccode, dealdate, bigo, hidden, outtype) VALUES"
                " (?, 1, ?, ?, '', ?, '발행인', '2026-06-30', '2026-03-01', '', '', '', 0, ?)"),
            {code, part, type, amount, outtype});
    }
    static QVariant value(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params);
    }
    // A null result converts to 0, so this cannot tell a missing value from a real zero; count
    // behaves the same way.
    static double num(const QString& sql, const QVariantList& params = {}) {
        return value(sql, params).toDouble();
    }
    static qint64 count(const QString& sql, const QVariantList& params = {}) {
        return value(sql, params).toLongLong();
    }
    // Reads the stored running column and not a recount, so a test sees what the save itself
    // wrote.
    static double saleBalance(const QString& c) {
        return num(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = ?"), {c});
    }
    static double buyBalance(const QString& c) {
        return num(QStringLiteral("SELECT curn_baln_buy FROM customer WHERE code = ?"), {c});
    }
    static double pointsOf(const QString& c) {
        return num(QStringLiteral("SELECT curnpoint FROM customer WHERE code = ?"), {c});
    }
    // Everything a save or deletion may write, to compare before and after a failure.
    static QString snapshot() {
        // Rows are read in code order, so two snapshots of unchanged tables give the same text,
        // while a changed, added or missing row shows up as a difference.
        QString s;
        for (const char* sql :
             {"SELECT code, curn_baln_sale, curn_baln_buy, curnpoint FROM customer ORDER BY code",
              "SELECT * FROM receive ORDER BY code", "SELECT * FROM payment ORDER BY code",
              "SELECT * FROM billnote ORDER BY code"}) {
            const Recordset rs = mainDb().query(QString::fromLatin1(sql));
            for (int i = 0; i < rs.rowCount(); ++i) {
                for (int c = 0; c < rs.columnCount(); ++c) s += rs.text(i, c) + QLatin1Char('|');
                s += QLatin1Char('\n');
            }
        }
        return s;
    }
    static ReceiptRecord entry(int side, const QString& ccode, double amount, int type = PayCash,
                               const QString& note = QString(),
                               const QString& date = QStringLiteral("2026-03-05")) {
        // Builds the record in memory and writes nothing. Fields not set here keep the defaults of
        // ReceiptRecord, and the user is the one SetUp logs in.
        ReceiptRecord r;
        r.side = side;
        r.ccode = ccode;
        r.amount = amount;
        r.type = type;
        r.subcode = note;
        r.dealdate = date;
        r.regucode = QStringLiteral("00");
        return r;
    }
};
