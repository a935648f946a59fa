#pragma once
// Purchases of March 2026 on the tax invoice fixture: two suppliers of office 1 with taxed lines
// (one discounted, one with an apostrophe in its name), an exempt line, a supplier with an empty
// name, a line whose product is gone, and another office's line.
#include "TaxFixture.h"
#include "taxinvoice/purchase/PurchaseTaxList.h"

struct PurchaseTaxTest : TaxTest {
    void SetUp() override {
        TaxTest::SetUp();
        supplier(QStringLiteral("S00001"), QStringLiteral("갑상사"));
        supplier(QStringLiteral("S00002"), QStringLiteral("을유통"));
        supplier(QStringLiteral("S00003"), QString());
        product(QStringLiteral("P00004"), QStringLiteral("Kim's 라면"), QStringLiteral("5입"));
    }
    static void supplier(const QString& code, const QString& name) {
        mainDb().exec(
            QStringLiteral("INSERT INTO customer (code, ocode, compname, compalias, part, charge, hidden)"
                           " VALUES (?, 1, ?, ?, 0, '01', 0)"),
            {code, name, name});
    }
    // A purchase line; tax -1 means a tenth of the amount.
    struct Buy {
        QString code, date, ccode, pcode;
        double qnt = 1, price = 1000;
        double tax = -1, dc = 0;
        int office = 1;
    };
    static void buy(const Buy& l) {
        const double amount = l.qnt * l.price, tax = l.tax < 0 ? amount / 10 : l.tax;
        const Recordset p =
            mainDb().query(QStringLiteral("SELECT name, norm FROM product_m WHERE code = ?"), {l.pcode});
        mainDb().exec(
            QStringLiteral("INSERT INTO buy (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price,"
                           " amount, tax, dc, total, dealdate, tcode, gatype, gcode, taxlistno)"
                           " VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0, '')"),
            {l.code, l.office, l.ccode, l.pcode, p.rowCount() ? p.text(0, 0) : QStringLiteral("없는상품"),
             p.rowCount() ? p.text(0, 1) : QString(), l.qnt, l.price, amount, tax, l.dc, amount + tax - l.dc,
             l.date});
    }
    // 갑상사: 03-02 taxed, 03-05 discounted (total 11000), 03-06 Kim's 라면; 을유통: 03-03 taxed,
    // 03-04 exempt; the nameless supplier 03-07; a line without product; office 2's line.
    static void purchases() {
        buy({"B00000000001", "2026-03-02", "S00001", "P00001", 10, 1000});
        buy({"B00000000002", "2026-03-05", "S00001", "P00002", 10, 1100, 1100, 1100});  // total 11000
        buy({"B00000000003", "2026-03-06", "S00001", "P00004", 2, 3000});
        buy({"B00000000004", "2026-03-03", "S00002", "P00001", 5, 1000});
        buy({"B00000000005", "2026-03-04", "S00002", "P00002", 4, 500, 0});  // exempt
        buy({"B00000000006", "2026-03-07", "S00003", "P00001", 1, 2000});
        buy({"B00000000007", "2026-03-08", "S00001", "PXXXXX", 1, 2000});  // no product row
        buy({"B00000000008", "2026-03-09", "S00001", "P00001", 1, 5000, -1, 0, 2});
    }
    static QString buyMark(const QString& code) {
        return mainDb().scalar(QStringLiteral("SELECT taxlistno FROM buy WHERE code = ?"), {code}).toString();
    }
    static PurchaseTaxFilter buyFilter(int vat = 1) {
        PurchaseTaxFilter f;
        f.fromDate = QStringLiteral("2026-03-01");
        f.toDate = QStringLiteral("2026-03-31");
        f.vat = vat;
        return f;
    }
};
