/*
 * Fills the report books with a small set of customers, slips and money rows and drives the real
 * ledger window over them. SetUp prepares the databases, registers the windows and seeds; a test
 * then calls open for one side, query, and reads the grid through the text helpers, which see what
 * the last query left. Posting a slip or money row also moves the balance stored on the customer,
 * so the grid's closing row, the stored column and a recount from the rows can be held against
 * each other. Side 1 stands for sales and receipts, side 0 for purchases and payments.
 */
#pragma once
// Books for the customer ledger: buyers of two offices, a shared, a hidden and the "guest"
// customer, a supplier, a construction site, slips with and without statements and tax
// invoices, receipts and payments of January to March 2026, each customer's running balance
// kept as the slip store keeps it; the ledger window used as a person uses it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <memory>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "reports/ledger/LedgerWindows.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/ReportBooks.h"
#include "support/TempDir.h"
#include "support/WindowActions.h"

struct LedgerWindowTest : ::testing::Test, WindowActions {
    TestFolder folder;
    RecordingPresenter rec;
    std::unique_ptr<FrmRPT_ledger> w;
    // Number of the last slip written. Sales and purchases draw on this one counter, so a slip
    // code is not repeated between the two tables within a test.
    int lineNo = 0;
    // Row id of the construction site, set by seed and passed as gcode to the rows that belong to
    // it; other rows keep the default 0.
    qint64 site = 0;

    void SetUp() override {
        openReportBooks();
        // A failed assertion leaves SetUp before the seed, and GoogleTest then does not run the
        // test's body.
        ASSERT_TRUE(createRPTFile(appState().dbFolder));
        appState().options.useConstructionSites.set(true);
        registerLedgerWindows();
        seed();
    }
    void TearDown() override {
        // The window is destroyed before the report file and the main database close, so it cannot
        // outlive the data it shows.
        w.reset();
        windowRegistry().unregister(QStringLiteral("FrmRPT_ledger"));
        closeRPTFile();
        mainDb().close();
    }

    static void exec(const QString& sql, const QVariantList& p = {}) { mainDb().exec(sql, p); }
    static double num(const QString& sql, const QVariantList& p = {}) {
        return mainDb().scalar(sql, p).toDouble();
    }

    // Writes the opening figures twice: as the running balance on the customer row and as the base
    // of month '000000' in cust_base. stored reads the first and recount starts from the second,
    // so the two agree before anything is posted.
    static void customer(const QString& code, const QString& alias, int office, int part, double sale,
                         double buy, int hidden = 0, int shared = 0, const QString& charge = QString()) {
        exec(QStringLiteral(
                 "INSERT INTO customer (code, compname, compalias, ocode, part, hidden, custshare, charge,"
                 " telno1, fax, hpno, ceoname, addr1, addr2, curn_baln_sale, curn_baln_buy)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, '02-111-2222', '02-111-3333', '010-1234-5678',"
                 " '홍길동', '서울', '종로', ?, ?)"),
             {code, alias, alias, office, part, hidden, shared, charge, sale, buy});
        exec(QStringLiteral(
                 "INSERT INTO cust_base (yyyymm, ccode, baln_sale, baln_buy) VALUES ('000000', ?, ?, ?)"),
             {code, sale, buy});
    }
    // A slip line; the running balance moves as the slip store moves it (not for kind 2).
    void line(const char* table, const QString& ccode, const QString& date, const QString& pcode, double qnt,
              double price, int kind = 0, const QString& statement = QString(),
              const QString& invoice = QString(), qint64 gcode = 0, const QString& memo = QString()) {
        // Tax is a tenth of the amount and comes on top: 24 at 100 gives 2400, tax 240 and a total
        // of 2640.
        const double amount = qnt * price, tax = amount / 10;
        exec(QStringLiteral(
                 "INSERT INTO %1 (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax,"
                 " dc, total, dealdate, dealtime, gatype, tcode, gcode, deallistno, taxlistno, prnbigo)"
                 " VALUES (?, 1, ?, 1, ?, ?, '', ?, ?, ?, ?, 0, ?, ?, '0900', ?, 1, ?, ?, ?, ?)")
                 .arg(QLatin1String(table)),
             {QStringLiteral("%1").arg(++lineNo, 12, 10, QLatin1Char('0')), ccode, pcode,
              pcode == QLatin1String("P00001") ? QStringLiteral("사이다") : QStringLiteral("자유상품"), qnt,
              price, amount, tax, amount + tax, date, kind, gcode, statement, invoice, memo});
        // The table name picks the column: sale moves curn_baln_sale, otherwise curn_baln_buy
        // moves. The customer row has to exist by now, since an UPDATE that matches no row changes
        // nothing and is no SQL error.
        if (kind != 2)
            exec(QStringLiteral("UPDATE customer SET %1 = %1 + ? WHERE code = ?")
                     .arg(QLatin1String(table) == QLatin1String("sale") ? "curn_baln_sale" : "curn_baln_buy"),
                 {amount + tax, ccode});
    }
    // Discount and used points settle the balance just as the amount does: 1000 with a discount of
    // 100 and 50 points lowers it by 1150.
    static void money(const char* table, const QString& ccode, const QString& date, double amount,
                      double dc = 0, double points = 0, int type = 1, qint64 gcode = 0) {
        exec(QStringLiteral(
                 "INSERT INTO %1 (ocode, dealdate, ccode, amount, dc, type, expiredate, fee, subcode,"
                 " submemo, charge, bigo, regucode, gcode, savepoint, usepoint)"
                 " VALUES (1, ?, ?, ?, ?, ?, '', 0, '', '', '', '', '00', ?, 0, ?)")
                 .arg(QLatin1String(table)),
             {date, ccode, amount, dc, type, gcode, points});
        exec(QStringLiteral("UPDATE customer SET %1 = %1 - ? WHERE code = ?")
                 .arg(QLatin1String(table) == QLatin1String("receive") ? "curn_baln_sale" : "curn_baln_buy"),
             {amount + dc + points, ccode});
    }
    // Customers come before their slips, because line and money update their rows. On the sales
    // side A0001 goes from 10000 to 10600 before March (+1100, -500) and ends at 14420 (+2640,
    // +2200, +330, -1150, -200); changing one of its rows shifts these figures.
    void seed() {
        exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '둘째상사')"));
        exec(QStringLiteral(
            "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, classcode, unit,"
            " bmanage, hidden) VALUES ('P00001', '', '', '사이다', '', 1, 12, '', 'EA', 1, 0)"));
        customer(QStringLiteral("A0001"), QStringLiteral("가나상사"), 1, 1, 10000, 0, 0, 0,
                 QStringLiteral("01"));
        customer(QStringLiteral("A0002"), QStringLiteral("다라유통"), 2, 1, 5000, 0);
        customer(QStringLiteral("A0003"), QStringLiteral("마바공유"), 2, 2, 0, 700, 0, 1);
        customer(QStringLiteral("A0004"), QStringLiteral("사아숨김"), 1, 1, 300, 0, 1);
        customer(QStringLiteral("guest"), QStringLiteral("일반손님"), 1, 1, 0, 0, 1);
        customer(QStringLiteral("S0001"), QStringLiteral("자차물산"), 1, 0, 0, 20000);
        exec(QStringLiteral(
            "INSERT INTO constrt (ocode, ccode, constname, charge) VALUES (1, 'A0001', '본관공사', '')"));
        // Read straight after the insert into constrt, because the next insert would replace the
        // id.
        site = mainDb().lastInsertId();
        // January and February: before the period
        line("sale", QStringLiteral("A0001"), QStringLiteral("2026-01-10"), QStringLiteral("P00001"), 10, 100,
             0, QStringLiteral("260110000001"));
        money("receive", QStringLiteral("A0001"), QStringLiteral("2026-02-03"), 500);
        // A0003 has no row in March, so its sales balance of 2200 comes wholly from before the
        // period.
        line("sale", QStringLiteral("A0003"), QStringLiteral("2026-02-20"), QStringLiteral("P00001"), 2,
             1000);
        // March
        line("sale", QStringLiteral("A0001"), QStringLiteral("2026-03-05"), QStringLiteral("P00001"), 24, 100,
             0, QStringLiteral("260305000001"), QStringLiteral("20260305-1"));
        line("sale", QStringLiteral("A0001"), QStringLiteral("2026-03-05"), QStringLiteral("X00009"), 1,
             2000);
        // A slip of kind 2 with a total of 550: it is stored, but neither the running balance nor
        // recount takes it in.
        line("sale", QStringLiteral("A0001"), QStringLiteral("2026-03-06"), QStringLiteral("P00001"), 5, 100,
             2);
        line("sale", QStringLiteral("A0001"), QStringLiteral("2026-03-07"), QStringLiteral("P00001"), 3, 100,
             0, QString(), QString(), site);
        money("receive", QStringLiteral("A0001"), QStringLiteral("2026-03-05"), 1000, 100, 50);
        money("receive", QStringLiteral("A0001"), QStringLiteral("2026-03-08"), 200, 0, 0, 6, site);
        line("sale", QStringLiteral("A0002"), QStringLiteral("2026-03-09"), QStringLiteral("P00001"), 1, 100);
        line("sale", QStringLiteral("A0004"), QStringLiteral("2026-03-09"), QStringLiteral("P00001"), 1, 100);
        line("sale", QStringLiteral("guest"), QStringLiteral("2026-03-10"), QStringLiteral("P00001"), 1, 300);
        line("buy", QStringLiteral("S0001"), QStringLiteral("2026-03-11"), QStringLiteral("P00001"), 10, 80);
        // Leaves S0001 at 15880 on the purchase side: 20000 + 880 - 5000.
        money("payment", QStringLiteral("S0001"), QStringLiteral("2026-03-12"), 5000, 0, 0, 6);
    }

    // Each call builds a new window and destroys the one before, so pointers to the old window's
    // controls must not be kept. The side is given before the window is shown; the period is then
    // set to March, which puts the January and February rows before it.
    void open(int side = 1) {
        w = std::make_unique<FrmRPT_ledger>();
        w->InitForm(side);
        ASSERT_TRUE(showActive(w.get()));
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    QString text(int col, int row) { return g().getText(col, row); }
    double at(int col, int row) { return g().getNumber(col, row); }
    // The customers with a customer total row, in the grid's order.
    QStringList listed() {
        QStringList out;
        // Grid rows count from 1, so maxRows() is itself the last row to look at.
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(ledgercol::Date, r) == QStringLiteral("【 업체계 】")) out << text(ledgercol::Code, r);
        return out;
    }
    // The closing balance of a customer (its customer total row), NaN when not listed.
    double closing(const QString& code) {
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(ledgercol::Date, r) == QStringLiteral("【 업체계 】") &&
                text(ledgercol::Code, r) == code)
                return at(ledgercol::Balance, r);
        // NaN equals nothing, so a comparison with an expected balance fails for a customer who is
        // not listed, where 0 could pass for a settled account.
        return std::nan("");
    }
    // Finds the row brought forward by its label in the date column; NaN when the customer has
    // none.
    double carried(const QString& code) {
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(ledgercol::Date, r) == QStringLiteral("[전기이월]") && text(ledgercol::Code, r) == code)
                return at(ledgercol::Balance, r);
        return std::nan("");
    }
    // First row whose text in the column matches exactly, or -1, which is no grid row.
    int rowOf(int col, const QString& t) {
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(col, r) == t) return r;
        return -1;
    }
    // A customer's balance recounted from the opening base, the slips (not kind 2) and the money.
    static double recount(const QString& code, int side) {
        const bool sales = side == 1;
        // The code is bound once and ?1 uses it in all three subqueries. SUM over no rows is NULL,
        // and without COALESCE a customer with no receipts would turn the whole result into NULL.
        // Dates are not limited, so the figure covers the rows after a period as well.
        return num(
            QStringLiteral(
                "SELECT COALESCE((SELECT %1 FROM cust_base WHERE yyyymm = '000000' AND ccode = ?1), 0)"
                " + COALESCE((SELECT SUM(total) FROM %2 WHERE ccode = ?1 AND gatype <> 2), 0)"
                " - COALESCE((SELECT SUM(amount + dc + usepoint) FROM %3 WHERE ccode = ?1), 0)")
                .arg(sales ? "baln_sale" : "baln_buy", sales ? "sale" : "buy", sales ? "receive" : "payment"),
            {code});
    }
    // The balance that line and money moved step by step, read back from the customer row.
    static double stored(const QString& code, int side) {
        return num(QStringLiteral("SELECT %1 FROM customer WHERE code = ?")
                       .arg(side == 1 ? "curn_baln_sale" : "curn_baln_buy"),
                   {code});
    }
};
