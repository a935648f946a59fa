#pragma once
// Invoices of March 2026 for the detail list and the direct invoice search: sales invoices made
// from slip lines, directly entered ones of both sides, a purchase invoice made from purchase
// lines, and another office's invoices.
#include "PurchaseTaxFixture.h"

struct TaxListTest : PurchaseTaxTest {
    struct Head {
        QString code, ccode, date;
        int part = 1, immd = 0, office = 1, taxtype = 1, recved = 1, card = 0, etax = 0;
        QString remark = QString();
    };
    struct Item {
        QString name;
        double qnt, price, amount, tax;
    };
    static void invoice(const Head& h, const std::vector<Item>& items) {
        mainDb().exec(
            QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, taxtype,"
                           " ccode, issuedate, blank, bigo, recved, iscard, etax)"
                           " VALUES (?, ?, 1, 1, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"),
            {h.code, h.code.mid(6, 4).toInt(), h.office, h.part, h.immd, h.taxtype, h.ccode, h.date, h.remark,
             h.recved, h.card, h.etax});
        int seq = 0;
        for (const Item& i : items)
            mainDb().exec(
                QStringLiteral("INSERT INTO taxlist_d (code, seq, dealdate, pname, unit, qnt, price,"
                               " amount, tax) VALUES (?, ?, ?, ?, 'EA', ?, ?, ?, ?)"),
                {h.code, ++seq, h.date, i.name, i.qnt, i.price, i.amount, i.tax});
    }
    // S1 sales of 가나상사 (two lines), S2 direct sales of 다라마트 by card on claim, S3 exempt
    // sales of 가나상사, S4 office 2's, P1 purchase from 갑상사 (its line marked), P2 direct
    // purchase of 을유통, D1 direct sales of three lines, a direct sales invoice of a customer gone.
    static void invoices() {
        invoice({"260310000107", "C00001", "2026-03-10", 1, 0, 1, 1, 1, 0, 5, "첫 계산서"},
                {{"콜라(500ml)", 10, 100, 1000, 100}, {"생수(2L)", 20, 100, 2000, 200}});
        invoice({"260311000207", "C00002", "2026-03-11", 1, 1, 1, 1, 0, 1}, {{"용역", 0, 0, 5000, 500}});
        invoice({"260312000307", "C00001", "2026-03-12", 1, 0, 1, 0}, {{"생수(2L)", 6, 500, 3000, 0}});
        invoice({"260313000407", "C00002", "2026-03-13", 1, 0, 2}, {{"콜라(500ml)", 4, 1000, 4000, 400}});
        invoice({"260314000507", "S00001", "2026-03-14", 0, 0}, {{"콜라(500ml)", 10, 1000, 10000, 1000}});
        invoice({"260315000607", "S00002", "2026-03-15", 0, 1}, {{"임대료", 0, 0, 7000, 700}});
        invoice({"260316000707", "C00003", "2026-03-16", 1, 1},
                {{"나사", 1, 100, 100, 10}, {"가위", 1, 200, 200, 20}, {"다리", 1, 300, 300, 30}});
        invoice({"260317000807", "CGONE1", "2026-03-17", 1, 1}, {{"유령", 1, 100, 100, 10}});
        buy({"B00000000009", "2026-03-14", "S00001", "P00001", 10, 1000});
        mainDb().exec(
            QStringLiteral("UPDATE buy SET taxlistno = '260314000507' WHERE code = 'B00000000009'"));
    }
};
