/*
 * Fills a new main database with a small set of books before each test and closes it afterwards.
 * The seeding helpers write customers, products and slip lines, and products must come before
 * lines because a line copies its code, name and norm from the product row. A test takes the March
 * filter, changes it and passes it to the selection helper, which builds the condition, joins the
 * tables it needs and returns the line codes found. Fixtures derived from this one have to run its
 * set-up before adding rows of their own.
 */
#pragma once
// Books for the analysis window: two offices, customers with sites and of both offices, persons,
// products with a per-office person in charge and load place, and sales lines of March 2026 with
// returns, provisional lines (kind 1 and 2), other sale types, memos and times.
#include <gtest/gtest.h>

#include <QSet>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "reports/SalesCondition.h"
#include "support/NewMainDb.h"
#include "support/TempDir.h"

// Filled by position in `seed`, so the order of the members matters: a new one belongs at the end,
// with a default. The first six have no default and are given for each line.
struct SaleLine {
    const char* code;
    const char* date;
    const char* ccode;
    const char* pcode;
    // Negative for a return, which also turns the sign of the amount, tax, discount and total.
    double qnt;
    double price;
    int ocode = 1;
    int scode = 1;
    // The customer's site, matched by the filter's `site`; 0 on lines without one.
    int gcode = 0;
    int gatype = 0;
    // The person credited with the line, while `regucode` below is the one who entered it. They
    // differ on S05 and S06 so that tests can tell the two apart.
    const char* charge = "01";
    const char* regucode = "01";
    // Empty means that no tax invoice was issued; `deallistno` says the same for the statement.
    const char* taxlistno = "";
    const char* deallistno = "";
    const char* memo = "";
    const char* time = "0900";
    // The sale type. The condition keeps type 1, so a line with another value stays out of the
    // selections.
    int tcode = 1;
};

struct SalesBooksTest : ::testing::Test {
    // The fixture object outlives `TearDown`, so the database is closed while this folder still
    // exists.
    TestFolder folder;

    void SetUp() override {
        openNewMainDb();
        AppState& s = appState();
        // The same user code that `march` puts into the filter; the condition treats it as the
        // administrator.
        s.loginUserCode = QStringLiteral("00");
        s.loginUserName = QStringLiteral("관리자");
        s.loginOffice = 1;
        s.companyName = QStringLiteral("조림상사");
        seed();
    }
    void TearDown() override { mainDb().close(); }

    static void exec(const QString& sql, const QVariantList& p = {}) { mainDb().exec(sql, p); }
    // `share` set to 1 opens a customer to other offices than its own `ocode`: K3 is shared, K2 is
    // not.
    static void customer(const char* code, const char* name, const char* alias, int ocode, int share,
                         const char* sn, const char* charge, const char* addr1, const char* addr2,
                         int group = 1) {
        exec(QStringLiteral(
                 "INSERT INTO customer (code, compname, compalias, ocode, custshare, compsn, charge, "
                 "addr1, addr2, gcode, part) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2)"),
             {QString::fromUtf8(code), QString::fromUtf8(name), QString::fromUtf8(alias), ocode, share,
              QString::fromUtf8(sn), QString::fromUtf8(charge), QString::fromUtf8(addr1),
              QString::fromUtf8(addr2), group});
    }
    // Writes the product and one detail row for each of the two offices. Person in charge and load
    // place go to office 1 only; office 2 gets blanks, so that a join on either office still finds
    // the product.
    static void product(const char* code, const char* name, const char* norm, const char* cls, int taxmode,
                        double pack, const char* charge, const char* place) {
        exec(QStringLiteral(
                 "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, classcode, "
                 "unit, hidden) VALUES (?, ?, '', ?, ?, ?, ?, ?, 'EA', 0)"),
             {QString::fromUtf8(code), QStringLiteral("M") + QString::fromUtf8(code), QString::fromUtf8(name),
              QString::fromUtf8(norm), taxmode, pack, QString::fromUtf8(cls)});
        exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, salecharge, loadplace) VALUES (?, 1, ?, ?)"),
            {QString::fromUtf8(code), QString::fromUtf8(charge), QString::fromUtf8(place)});
        exec(QStringLiteral(
                 "INSERT INTO product_d (pcode, ocode, salecharge, loadplace) VALUES (?, 2, '', '')"),
             {QString::fromUtf8(code)});
    }
    // Works out the money from quantity and price. S01: 25 x 1000 = 25000, tax 2500, discount 100,
    // total 27400. The return S04: -3000, tax -300, discount -100, total -3200.
    static void line(const char* table, const SaleLine& l) {
        const double amount = l.qnt * l.price;
        const double tax = amount / 10;
        // The table name cannot be bound and is put in as text. Product code, name and norm come
        // from `product_m`, so the product code is the last parameter, for the WHERE. An unknown
        // product inserts no row at all.
        exec(QStringLiteral(
                 "INSERT INTO %1 (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, "
                 "tax, dc, total, dealdate, charge, regucode, taxlistno, deallistno, prnbigo, "
                 "dealtime, gatype, gcode, tcode) SELECT ?, ?, ?, ?, code, name, norm, ?, ?, ?, ?, "
                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM product_m WHERE code = ?")
                 .arg(QLatin1String(table)),
             {QString::fromUtf8(l.code),
              l.ocode,
              QString::fromUtf8(l.ccode),
              l.scode,
              l.qnt,
              l.price,
              amount,
              tax,
              l.qnt < 0 ? -100.0 : 100.0,
              amount + tax - 100 * (l.qnt < 0 ? -1 : 1),
              QString::fromUtf8(l.date),
              QString::fromUtf8(l.charge),
              QString::fromUtf8(l.regucode),
              QString::fromUtf8(l.taxlistno),
              QString::fromUtf8(l.deallistno),
              QString::fromUtf8(l.memo),
              QString::fromUtf8(l.time),
              l.gatype,
              l.gcode,
              l.tcode,
              QString::fromUtf8(l.pcode)});
    }
    void seed() {
        exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '둘째상사')"));
        exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, '제2창고', 0)"));
        exec(QStringLiteral("INSERT INTO custgroup (code, name, bigo) VALUES (2, '납품처', '')"));
        customer("K1", "가나상사", "가나", 1, 0, "123-45-67890", "01", "서울 종로", "1층 101호");
        customer("K2", "다라상회", "다라", 2, 0, "", "02", "부산 중구", "2층", 2);
        customer("K3", "마바유통", "마바", 2, 1, "222-33-44444", "02", "대구 북구", "창고동");
        // The products carry the short code and the class filter takes the full path. A product
        // whose class has no row here would lose its lines in the joins of `selected`.
        exec(
            QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES"
                           " ('0101', '음료', 0, 2, '01010100'), ('0102', '과자', 0, 2, '01010200')"));
        product("P1", "사이다", "1.5L", "0101", 1, 10, "01", "a-01");
        product("P2", "콜라", "", "0101", 0, 0, "02", "");
        product("P3", "새우깡", "90g", "0102", 1, 20, "01", "B-02");
        // The expected codes and sums in the tests rest on these rows. A further line within March
        // and of type 1 changes many of them.
        const SaleLine lines[] = {
            {"S01", "2026-03-02", "K1", "P1", 25, 1000},
            {"S02", "2026-03-02", "K1", "P2", 5, 800, 1, 2, 0, 0, "02", "02", "T1", "D1", "박스 파손"},
            {"S03", "2026-03-02", "K2", "P3", 3, 1500, 2, 1, 0, 1, "02", "02", "", "D2", "", "1030"},
            {"S04", "2026-03-02", "K1", "P1", -3, 1000, 1, 1, 0, 0, "01", "01", "", "", "반품", "1100"},
            {"S05", "2026-03-03", "K1", "P3", 4, 1500, 1, 1, 7, 2, "01", "02", "", "", "", "0830"},
            {"S06", "2026-03-03", "K3", "P1", 10, 1000, 2, 2, 0, 0, "02", "01", "T2", "", "O'Neil 납품"},
            {"S07", "2026-03-04", "K1", "P2", 2, 800, 1, 1, 7, 0, "01", "01", "", "", "", "1200", 2},
            {"S08", "2026-04-01", "K1", "P1", 1, 1000},
        };
        for (const SaleLine& l : lines) line("sale", l);
    }

    // The codes of the sales lines the condition selects, read through the joins every tab uses.
    static QSet<QString> selected(const SalesFilter& f) {
        const SqlCondition c = buildSalesCondition(f);
        // Both texts end inside an open WHERE, which the condition continues. The detail table is
        // joined only when the filter needs it, and then for one office, since each product has
        // two detail rows and would otherwise yield its lines twice.
        QString sql = productDetailJoined(f)
                          ? QStringLiteral(
                                "SELECT s.code FROM sale AS s, product_m AS p, product_d AS d, customer "
                                "AS c, pclass AS pc WHERE s.pcode = p.code AND s.ccode = c.code AND "
                                "p.code = d.pcode AND p.classcode = pc.code AND d.ocode = ") +
                                QString::number(f.currentOffice)
                          : QStringLiteral(
                                "SELECT s.code FROM sale AS s, product_m AS p, customer AS c, pclass AS "
                                "pc WHERE s.pcode = p.code AND s.ccode = c.code AND p.classcode = "
                                "pc.code");
        // A set hides a line returned twice, so this helper cannot show doubled rows.
        QSet<QString> out;
        Recordset rs = mainDb().query(sql + c.sql, c.params);
        for (int r = 0; r < rs.rowCount(); ++r) out.insert(rs.text(r, 0));
        return out;
    }
    // The starting filter: period and administrator are set, the other fields keep their defaults.
    static SalesFilter march() {
        SalesFilter f;
        f.from = QStringLiteral("2026-03-01");
        f.to = QStringLiteral("2026-03-31");
        f.userCode = QStringLiteral("00");
        return f;
    }
};
