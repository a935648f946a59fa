/*
 * Opens the main database for each test, creates its schema and adds the offices, products,
 * customers and sites the sales lines refer to. No sales line exists until a test calls march() or
 * line(). The static helpers all work on the global mainDb(), so they are usable only between
 * SetUp and TearDown, which closes it.
 */
#pragma once
// A business database for tax invoices: two offices, taxed and exempt customers' sales lines of
// March 2026, one with a discount, lines of total 0, a provisional sale, a customer with two
// construction sites, and two products that share name, 규격 and price.
#include <gtest/gtest.h>

#include <QDir>
#include <ostream>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "taxinvoice/issue/TaxIssueList.h"

// GoogleTest finds this by argument type when it prints a failed comparison, so QString values
// appear as quoted text. It is inline because several test sources include this header.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct TaxTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        // Opening a database file does not create its folder, so the folder has to exist first.
        QDir().mkpath(appState().dbFolder);
        mainDb().open(QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db")),
                      Connection::Mode::Create);
        createMainSchema(mainDb());
        appState().loginUserCode = QStringLiteral("07");
        appState().loginOffice = 1;
        Connection& db = mainDb();
        // Office 1 is updated, not inserted, so this counts on createMainSchema having put that
        // row in; an UPDATE that matches no row changes nothing.
        db.exec(
            QStringLiteral("UPDATE office SET compname = '본점', compsn = '123-45-67890' WHERE code = 1"));
        db.exec(
            QStringLiteral("INSERT INTO office (code, compname, compsn) VALUES (2, '지점', '220-81-12345')"));
        product(QStringLiteral("P00001"), QStringLiteral("콜라"), QStringLiteral("500ml"));
        product(QStringLiteral("P00002"), QStringLiteral("생수"), QStringLiteral("2L"));
        product(QStringLiteral("P00003"), QStringLiteral("생수"),
                QStringLiteral("2L"));  // same name and norm
        // The third argument is the charge code. Only C00002 has 02, so a filter on that code
        // singles it out.
        customer(QStringLiteral("C00001"), QStringLiteral("가나상사"), QStringLiteral("01"));
        customer(QStringLiteral("C00002"), QStringLiteral("다라마트"), QStringLiteral("02"));
        customer(QStringLiteral("C00003"), QStringLiteral("마바건설"), QStringLiteral("01"));
        // Codes 1 and 2 are the values march() passes as Line::site.
        db.exec(QStringLiteral(
            "INSERT INTO constrt (code, ocode, ccode, constname) VALUES (1, 1, 'C00003', '강남현장')"));
        db.exec(QStringLiteral(
            "INSERT INTO constrt (code, ocode, ccode, constname) VALUES (2, 1, 'C00003', '분당현장')"));
    }
    void TearDown() override { mainDb().close(); }

    static void product(const QString& code, const QString& name, const QString& norm) {
        mainDb().exec(QStringLiteral("INSERT INTO product_m (code, name, norm, unit, taxmode, hidden)"
                                     " VALUES (?, ?, ?, 'EA', 1, 0)"),
                      {code, name, norm});
    }
    // The one name fills both compname and compalias, and the customer belongs to office 1.
    static void customer(const QString& code, const QString& name, const QString& charge) {
        mainDb().exec(
            QStringLiteral("INSERT INTO customer (code, ocode, compname, compalias, part, charge, hidden)"
                           " VALUES (?, 1, ?, ?, 1, ?, 0)"),
            {code, name, name, charge});
    }
    // A sales line; tax -1 means a tenth of the amount.
    struct Line {
        // The field order matters: march() fills this struct by position, as code, date, ccode,
        // pcode, qnt, price, tax, dc, kind, site, office. Reordering fields would shift values
        // silently wherever the types still fit, so a new field belongs at the end.
        QString code, date, ccode, pcode;
        double qnt = 1, price = 1000;
        double tax = -1, dc = 0;
        // Stored as gatype, gcode and ocode, in that order.
        int kind = 0, site = 0, office = 1;
    };
    static void line(const Line& l) {
        // Any negative tax asks for the tenth, while an explicit 0 stays 0 and makes the line
        // exempt. With qnt 3, price 1000 and dc 300, amount is 3000, tax 300 and the stored total
        // 3000 + 300 - 300 = 3000.
        const double amount = l.qnt * l.price, tax = l.tax < 0 ? amount / 10 : l.tax;
        // The sale row keeps its own copy of the product's name and norm, so the product must be
        // inserted before its lines.
        const QString name =
            mainDb()
                .scalar(QStringLiteral("SELECT name FROM product_m WHERE code = ?"), {l.pcode})
                .toString();
        const QString norm =
            mainDb()
                .scalar(QStringLiteral("SELECT norm FROM product_m WHERE code = ?"), {l.pcode})
                .toString();
        mainDb().exec(
            QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price,"
                           " amount, tax, dc, total, dealdate, tcode, gatype, gcode, taxlistno)"
                           " VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, '')"),
            {l.code, l.office, l.ccode, l.pcode, name, norm, l.qnt, l.price, amount, tax, l.dc,
             amount + tax - l.dc, l.date, l.kind, l.site});
    }
    // March: C00001 three taxed lines (one of total 0) and an exempt one; C00002 a discounted
    // line and a provisional sale; C00003 one line on each site; another office's line.
    static void march() {
        // The expected rows, sums and invoice counts of the tests are worked out from these lines;
        // a line added or changed here alters them. Extra lines for one test go in that test,
        // through line().
        line({"260302000107", "2026-03-02", "C00001", "P00001", 10, 1000});
        line({"260305000107", "2026-03-05", "C00001", "P00002", 5, 500});
        line({"260306000107", "2026-03-06", "C00001", "P00001", 0, 1000});    // total 0
        line({"260310000107", "2026-03-10", "C00001", "P00002", 4, 500, 0});  // exempt
        line({"260311000107", "2026-03-11", "C00002", "P00001", 3, 1000, -1, 300});
        // Kind 2 keeps this line out of the unissued lists, so C00002 shows only the discounted
        // one.
        line({"260312000107", "2026-03-12", "C00002", "P00001", 7, 1000, -1, 0, 2});  // provisional sale
        line({"260315000107", "2026-03-15", "C00003", "P00001", 1, 2000, -1, 0, 0, 1});
        line({"260316000107", "2026-03-16", "C00003", "P00001", 2, 2000, -1, 0, 0, 2});
        // The last value is the office. The customer is C00001 again, so only the office filter
        // keeps these 9000 out of that customer's sums.
        line({"260317000107", "2026-03-17", "C00001", "P00001", 9, 1000, -1, 0, 0, 0, 2});
    }
    // Both dates are inclusive. Fields not set here keep the defaults of TaxIssueFilter, and tests
    // change them on the returned copy.
    static TaxIssueFilter marchFilter(tax::Grouping g) {
        TaxIssueFilter f;
        f.fromDate = QStringLiteral("2026-03-01");
        f.toDate = QStringLiteral("2026-03-31");
        f.grouping = g;
        return f;
    }
    // Once a line is issued, its taxlistno holds the code of the invoice it went to.
    static QString markOf(const QString& code) {
        return mainDb()
            .scalar(QStringLiteral("SELECT taxlistno FROM sale WHERE code = ?"), {code})
            .toString();
    }
    // Values in params bind to the question marks of the statement in order.
    static int count(const QString& sql, const QVariantList& params = {}) {
        return int(mainDb().scalar(sql, params).toLongLong());
    }
};
