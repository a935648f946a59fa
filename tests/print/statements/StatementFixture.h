/*
 * Fills a new main database with a fixed set of rows before each test and closes it afterwards.
 * The static helpers write straight to the connection that mainDb() returns, so a test can add its
 * own customers, lines or receipts once SetUp has run. The rows are chosen against each other:
 * next to a line that a view should show stands one that it should leave out. Tests compare exact
 * slip codes, counts and totals, so a row added or changed in SetUp shifts expectations in the
 * tests that share the fixture. Filters normally start from march(), and two small readers fetch
 * statement numbers back from the tables.
 */
#pragma once
// A business database for the statement list: customers with and without sites, products with
// and without box counts, sales lines of kinds 0, 1 and 2, an early return, issued lines,
// receipts, a purchase return and a customer who only paid.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ostream>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "print/statements/StatementList.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

// The members outlive TearDown, so the database is closed before the folder and the presenter are
// destroyed.
struct StatementTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        openNewMainDb();
        // The rows below belong to office 1, so the login office has to be 1 for them to count as
        // its own.
        appState().loginUserCode = QStringLiteral("07");
        appState().loginOffice = 1;
        Connection& db = mainDb();
        // Both products carry class code 0003, and this row gives the class name that the list
        // shows for them.
        db.exec(
            QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath)"
                           " VALUES ('0003', '음료', 0, 2, '01010003')"));
        product(QStringLiteral("P00001"), QStringLiteral("콜라"), QStringLiteral("500ml"), 12);
        product(QStringLiteral("P00002"), QStringLiteral("생수"), QStringLiteral("2L"), 0);
        // P00001 alone gets a row for the office, so its load place reads A-1 while P00002 has
        // none.
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt, loadplace)"
                           " VALUES ('P00001', 1, 0, 0, 0, 'A-1')"));
        // The two numbers are part and prnmisu. Prnmisu 1 shows as 인쇄 in the list and 2 as 공란, so
        // C00001 and C00002 cover both texts.
        customer(QStringLiteral("C00001"), QStringLiteral("가나상사"), 1, 1);
        customer(QStringLiteral("C00002"), QStringLiteral("다라마트"), 1, 2);
        customer(QStringLiteral("C00003"), QStringLiteral("마바상회"), 2, 0);
        // C00004 owes 50000 and gets no sales line, which makes this the customer that the
        // receivable sheet has to add.
        customer(QStringLiteral("C00004"), QStringLiteral("사아유통"), 1, 0, 50000);
        customer(QStringLiteral("S00001"), QStringLiteral("공급상사"), 0, 0);
        db.exec(QStringLiteral(
            "INSERT INTO constrt (code, ocode, ccode, constname) VALUES (1, 1, 'C00001', '강남현장')"));
        db.exec(QStringLiteral(
            "INSERT INTO constrt (code, ocode, ccode, constname) VALUES (2, 1, 'C00001', '분당현장')"));
        // sale(code, date, customer, product, qnt, price, kind, site, number)
        line(QStringLiteral("sale"), QStringLiteral("260301000107"), QStringLiteral("2026-03-01"),
             QStringLiteral("C00001"), QStringLiteral("P00001"), 25, 1000, 0, 1);
        line(QStringLiteral("sale"), QStringLiteral("260301000207"), QStringLiteral("2026-03-01"),
             QStringLiteral("C00001"), QStringLiteral("P00002"), 10, 500, 1, 1);
        line(QStringLiteral("sale"), QStringLiteral("260302000107"), QStringLiteral("2026-03-02"),
             QStringLiteral("C00001"), QStringLiteral("P00001"), 5, 1000, 2, 2);
        line(QStringLiteral("sale"), QStringLiteral("260302000207"), QStringLiteral("2026-03-02"),
             QStringLiteral("C00002"), QStringLiteral("P00002"), 3, 500, 0, 0);
        // A return of 2 before March, followed by a plain sale of 4 that is also before March. The
        // view with earlier returns must take the first and leave the second.
        line(QStringLiteral("sale"), QStringLiteral("260220000107"), QStringLiteral("2026-02-20"),
             QStringLiteral("C00002"), QStringLiteral("P00001"), -2, 1000, 0, 0);
        line(QStringLiteral("sale"), QStringLiteral("260221000107"), QStringLiteral("2026-02-21"),
             QStringLiteral("C00002"), QStringLiteral("P00001"), 4, 1000, 0, 0);
        line(QStringLiteral("sale"), QStringLiteral("260303000107"), QStringLiteral("2026-03-03"),
             QStringLiteral("C00002"), QStringLiteral("P00001"), 1, 1000, 0, 0,
             QStringLiteral("260303000100"));
        // Sold in March but numbered in April, so the line date and the statement date fall in
        // different months.
        line(QStringLiteral("sale"), QStringLiteral("260320000107"), QStringLiteral("2026-03-20"),
             QStringLiteral("C00001"), QStringLiteral("P00002"), 2, 500, 0, 0,
             QStringLiteral("260401000100"));
        // A purchase return and a normal purchase on the same day: the purchase side of the list
        // shows the -3 and not the 5.
        line(QStringLiteral("buy"), QStringLiteral("260305000107"), QStringLiteral("2026-03-05"),
             QStringLiteral("S00001"), QStringLiteral("P00001"), -3, 800, 0, 0);
        line(QStringLiteral("buy"), QStringLiteral("260305000207"), QStringLiteral("2026-03-05"),
             QStringLiteral("S00001"), QStringLiteral("P00002"), 5, 300, 0, 0);
        receipt(QStringLiteral("2026-03-01"), QStringLiteral("C00001"), 10000);
        receipt(QStringLiteral("2026-03-02"), QStringLiteral("C00001"), 5000);
        // C00003 pays in March without any line, and C00004 paid before the period.
        receipt(QStringLiteral("2026-03-05"), QStringLiteral("C00003"), 7000);
        receipt(QStringLiteral("2025-12-01"), QStringLiteral("C00004"), 1000);
    }
    void TearDown() override { mainDb().close(); }
    // A new database as SetUp makes it, for the next case of a table.
    void fresh() {
        // The path is read while the database is still open, and the connection is closed before
        // its file is removed. SetUp then logs in and inserts the rows again, so changes made by
        // the previous case are gone.
        const QString path = mainDb().path();
        mainDb().close();
        QFile::remove(path);
        rec.clear();
        SetUp();
    }

    static void product(const QString& code, const QString& name, const QString& norm, double pack) {
        // The second code and the barcode are derived from the code: P00001 gives P00001-2 and
        // 880P00001. A pack of 0 stands for a product without a box count.
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, classcode,"
                " unit, bmanage, bigo, hidden) VALUES (?, ?, ?, ?, ?, 1, ?, '0003', '병', 1, '', 0)"),
            {code, code + QStringLiteral("-2"), QStringLiteral("880") + code, name, norm, pack});
    }
    static void customer(const QString& code, const QString& name, int part, int prnmisu,
                         double balance = 0) {
        // The balance is bound before prnmisu, the reverse of the parameter order, because the
        // values follow the column list.
        mainDb().exec(
            QStringLiteral("INSERT INTO customer (code, ocode, compname, compalias, part, cust_base_sale,"
                           " cust_base_buy, curn_baln_sale, curn_baln_buy, curnpoint, charge, bigo, hidden,"
                           " prnmisu) VALUES (?, 1, ?, ?, ?, 0, 0, ?, 0, 0, '', '', 0, ?)"),
            {code, name, name, part, balance, prnmisu});
    }
    static void line(const QString& table, const QString& code, const QString& date, const QString& ccode,
                     const QString& pcode, double qnt, double price, int kind, int site,
                     const QString& number = QString()) {
        // VAT is a tenth on top of the amount: 25 at 1000 gives 25000, 2500 and a total of 27500.
        // A negative quantity makes all three negative.
        const double amount = qnt * price, tax = amount / 10;
        // A table name can't be a bound parameter, so it is joined into the SQL; the values are
        // bound. The print remark ends in the last four digits of the code, such as 비고0107.
        mainDb().exec(
            QStringLiteral("INSERT INTO ") + table +
                QStringLiteral(" (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax,"
                               " dc, total, dealdate, tcode, gatype, gcode, deallistno, taxlistno, prnbigo,"
                               " delcarcode) VALUES (?, 1, ?, 1, ?, ?, '규격', ?, ?, ?, ?, 0, ?, ?, 1, ?, ?,"
                               " ?, '', ?, 0)"),
            {code, ccode, pcode,
             pcode == QLatin1String("P00001") ? QStringLiteral("콜라") : QStringLiteral("생수"), qnt, price,
             amount, tax, amount + tax, date, kind, site, number, QStringLiteral("비고") + code.right(4)});
    }
    static void receipt(const QString& date, const QString& ccode, double amount,
                        const QString& number = QString()) {
        mainDb().exec(
            QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, type, deallistno)"
                           " VALUES (1, ?, ?, ?, 0, 1, ?)"),
            {date, ccode, amount, number});
    }
    static QString dealNoOf(const QString& table, const QString& code) {
        return mainDb()
            .scalar(QStringLiteral("SELECT deallistno FROM ") + table + QStringLiteral(" WHERE code = ?"),
                    {code})
            .toString();
    }
    static QStringList receiptNumbers(const QString& ccode) {
        // Receipts come back by date, with the code settling the order of those on the same day.
        const Recordset rs = mainDb().query(
            QStringLiteral("SELECT deallistno FROM receive WHERE ccode = ? ORDER BY dealdate, code"),
            {ccode});
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i) out << rs.text(i, 0);
        return out;
    }
    static StatementFilter march() {
        StatementFilter f;
        f.fromDate = QStringLiteral("2026-03-01");
        f.toDate = QStringLiteral("2026-03-31");
        return f;
    }
};
