/*
 * Prepares a database with a small, fixed set of books for the money report tests and clears it
 * away afterwards. SetUp opens the books, registers the windows and then seeds users, customers,
 * receipts, a payment and a note through the static insert helpers, which all write to the one
 * main database. Tests build on these rows and can add their own with the same helpers. Expected
 * totals and row numbers in the tests depend on the seeded values, so a change to a row here moves
 * them.
 */
#pragma once
// Books for the money reports: users (one of them deleted later), buyers of two offices, a shared
// buyer, a supplier, receipts and payments of every kind with and without a person, notes of
// both sides in every state, bank books, cards and cash-book entries with a transfer; the
// windows used as a person uses them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <memory>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "master/customers/CustomerWindows.h"
#include "money/MoneyWindows.h"
#include "reports/money/MoneyReportWindows.h"
#include "support/ModalAnswer.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/ReportBooks.h"
#include "support/TempDir.h"
#include "support/WindowActions.h"

struct MoneyReportTest : ::testing::Test, WindowActions {
    TestFolder folder;
    // Records the messages shown during a test. Tests read them back as texts, as the last text or
    // by their count.
    RecordingPresenter rec;

    // The books must be open before seed() writes to them. A derived fixture calls this before it
    // inserts rows of its own.
    void SetUp() override {
        openReportBooks();
        registerCustomerWindows();
        registerMoneyWindows();
        registerMoneyReportWindows();
        seed();
    }
    // Windows are closed while the database is still open. The names are unregistered so that no
    // opener, such as one holding a test's local variable, is left for the next test. A window
    // held by a member of the fixture is destroyed only later, with the fixture object.
    void TearDown() override {
        closeOpenWindows();
        for (const char* n :
             {"FrmRPT_recv_cust", "FrmRPT_cashbook", "FrmRPT_billnote", "FrmRPT_billnote_pay"})
            windowRegistry().unregister(QLatin1String(n));
        mainDb().close();
    }

    static void exec(const QString& sql, const QVariantList& p = {}) { mainDb().exec(sql, p); }
    // Reads one value as a number. A value that cannot be converted becomes 0, so an expected 0
    // does not prove that a row was there.
    static double num(const QString& sql, const QVariantList& p = {}) {
        return mainDb().scalar(sql, p).toDouble();
    }

    // The alias also serves as the company name. The seed uses part 1 for buyers and 0 for the
    // supplier, and shared lets a customer of another office appear in an office's list.
    static void customer(const QString& code, const QString& alias, int office, int part, double sale,
                         double buy, int shared = 0, const QString& charge = QString()) {
        exec(QStringLiteral(
                 "INSERT INTO customer (code, compname, compalias, ocode, part, hidden, custshare, charge,"
                 " curn_baln_sale, curn_baln_buy) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"),
             {code, alias, alias, office, part, shared, charge, sale, buy});
        // Stores the same opening balances under month 000000, so base and running balance start
        // equal. Later calls of money() move only the running one.
        exec(QStringLiteral(
                 "INSERT INTO cust_base (yyyymm, ccode, baln_sale, baln_buy) VALUES ('000000', ?, ?, ?)"),
             {code, sale, buy});
    }
    // A receipt (receive) or payment; the customer's running balance moves as the store moves it.
    static qint64 money(const char* table, const QString& ccode, const QString& date, double amount,
                        double dc, int type, const QString& charge, const QString& userType = QString(),
                        const QString& submemo = QString(), double fee = 0) {
        // A table name cannot be bound, so it is put into the text, while the values are bound and
        // a percent sign in a submemo stays as it is. Their order follows the columns, not the
        // parameters of this method. The office is 1 for every row, whatever the customer's
        // office.
        exec(QStringLiteral(
                 "INSERT INTO %1 (ocode, dealdate, ccode, amount, dc, type, expiredate, fee, subcode,"
                 " submemo, charge, bigo, regucode, gcode, savepoint, usepoint, userstype)"
                 " VALUES (1, ?, ?, ?, ?, ?, '', ?, '', ?, ?, '', '00', 0, 0, 0, ?)")
                 .arg(QLatin1String(table)),
             {date, ccode, amount, dc, type, fee, submemo, charge, userType});
        // Read right after the insert, before another statement runs.
        const qint64 code = mainDb().lastInsertId();
        // Receipts lower the sales balance and payments the purchase balance, by amount plus
        // discount. The first seeded receipt takes 10000 + 500 from 100000 and leaves 89500.
        exec(QStringLiteral("UPDATE customer SET %1 = %1 - ? WHERE code = ?")
                 .arg(QLatin1String(table) == QLatin1String("receive") ? "curn_baln_sale" : "curn_baln_buy"),
             {amount + dc, ccode});
        return code;
    }
    // The deal date is stored as the issue date too. The defaults describe a visible note of
    // office 1 with no outgoing date or amount.
    static void note(const QString& code, int part, int type, const QString& ccode, const QString& deal,
                     const QString& expire, double amount, int outtype, const QString& outdate = QString(),
                     double outamount = 0, const QString& outbigo = QString(), int office = 1,
                     int hidden = 0) {
        exec(QStringLiteral(
                 "INSERT INTO billnote (code, ocode, part, type, bkname, amount, publisher, expiredate,"
                 " issuedate, ccode, dealdate, bigo, hidden, backsign, outtype, outdate, outamount,"
                 " outbigo) VALUES (?, ?, ?, ?, '국민', ?, '발행', ?, ?, ?, ?, '', ?, '', ?, ?, ?, ?)"),
             {code, office, part, type, amount, expire, deal, ccode, deal, hidden, outtype, outdate,
              outamount, outbigo});
    }
    // The sub code is not checked here, so an entry can point at a bank book that does not exist.
    // Callers give 0 for the side, income or outlay, that does not apply.
    static void cash(const QString& account, const QString& date, int kind, int sub, const QString& detail,
                     double income, double outlay, int transfer = 0, int office = 1) {
        exec(QStringLiteral(
                 "INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, detail, income, outlay,"
                 " transfer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {office, date, kind, sub, account, detail, income, outlay, transfer});
    }

    // Customers have to be inserted before money() runs. Its balance update would otherwise match
    // no row and the balance would miss the receipt.
    void seed() {
        exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '둘째상사')"));
        exec(
            QStringLiteral("INSERT INTO local_user (code, loginid, name, ocode, hidden) VALUES"
                           " ('01', 'KIM', '김담당', 1, 0), ('02', 'LEE', '이실적', 1, 0)"));
        customer(QStringLiteral("A0001"), QStringLiteral("가나상사"), 1, 1, 100000, 0, 0,
                 QStringLiteral("01"));
        customer(QStringLiteral("A0002"), QStringLiteral("다라유통"), 2, 1, 50000, 0);
        customer(QStringLiteral("A0003"), QStringLiteral("마바공유"), 2, 1, 30000, 0, 1);
        customer(QStringLiteral("S0001"), QStringLiteral("자차물산"), 1, 0, 0, 80000);
        // receipts of March: A0001 three (cash by 01, note by 02, card without person), A0002
        // one by a person deleted later, A0003 an offset; a payment
        money("receive", QStringLiteral("A0001"), QStringLiteral("2026-03-02"), 10000, 500, 1,
              QStringLiteral("01"), QStringLiteral("정기"));
        money("receive", QStringLiteral("A0001"), QStringLiteral("2026-03-05"), 20000, 0, 2,
              QStringLiteral("02"), QString(), QStringLiteral("가100%"));
        money("receive", QStringLiteral("A0001"), QStringLiteral("2026-03-05"), 3000, 0, 5, QString(),
              QStringLiteral("수시"), QString(), 90);
        money("receive", QStringLiteral("A0002"), QStringLiteral("2026-03-05"), 7000, 0, 6,
              QStringLiteral("09"));
        money("receive", QStringLiteral("A0003"), QStringLiteral("2026-03-09"), 1000, 0, 7,
              QStringLiteral("01"));
        // One day after the period the tests use: it counts in the balance of A0001 but not in the
        // March lists.
        money("receive", QStringLiteral("A0001"), QStringLiteral("2026-04-01"), 999, 0, 1,
              QStringLiteral("01"));
        money("payment", QStringLiteral("S0001"), QStringLiteral("2026-03-03"), 40000, 0, 1,
              QStringLiteral("01"));
        // Its code equals the submemo of the receipt of 20000 above, which is how the list finds
        // the due date.
        note(QStringLiteral("가100%"), 1, 1, QStringLiteral("A0001"), QStringLiteral("2026-03-05"),
             QStringLiteral("2026-06-30"), 20000, 0);
    }

    // Qt sends activated only when a user picks an item, not on setCurrentIndex. It is emitted by
    // hand so that code connected to it runs as after a real choice.
    static void choose(QComboBox* c, int index) {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
};
