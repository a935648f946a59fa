/*
 * Builds a new main database for each test, lets the test insert rows that do not agree with each
 * other, and records what a repair pass reports about them. A test damages rows with the insert
 * helpers, hands sink to a pass, then compares takeLines() with the expected log and reads the
 * tables back through num and text. The helpers work on the one shared mainDb(), so they can be
 * used only between SetUp and TearDown. A derived fixture that overrides either has to call the
 * one here as well.
 */
#pragma once
// A new business database for the repair passes, a sink that records what a pass reports, and
// short ways to damage the rows on purpose.
#include <gtest/gtest.h>

#include <QStringList>

#include "db/MainDb.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/repair/RepairSink.h"

// Stands in for the window: it keeps the log lines and adds up the progress steps, so a pass can
// be checked without any display.
struct RecordingSink : RepairSink {
    QStringList lines;
    int overall = 0;
    // Stays -1 until a pass starts the current bar, which tells a bar that was never started from
    // one started with a maximum of 0.
    int currentMax = -1;
    int current = 0;
    QStringList captions;
    void addLog(const QString& line) override { lines << line; }
    void stepOverall() override { ++overall; }
    void startCurrent(int maximum) override {
        currentMax = maximum;
        // The count starts again with each bar, so current and currentMax describe the last one
        // started, while overall keeps adding up over all passes.
        current = 0;
    }
    void stepCurrent(int steps) override { current += steps; }
    void setCaption(const QString& caption) override { captions << caption; }
};

struct RepairFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    RecordingSink sink;

    void SetUp() override {
        openNewMainDb();
        appState().loginOffice = 1;
        appState().loginUserCode = QStringLiteral("00");  // the runs are the administrator's
    }
    void TearDown() override { mainDb().close(); }

    // A failing statement marks the test as failed and shows its SQL, but the test goes on. The
    // other two readers below do not catch, so a DbError there leaves the test body.
    static void exec(const QString& sql, const QVariantList& params = {}) {
        try {
            mainDb().exec(sql, params);
        } catch (const DbError& e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.what();
        }
    }
    // A null reads as 0. Where the difference matters, count the rows as well.
    static double num(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params).toDouble();
    }
    static QString text(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params).toString();
    }
    // Buy comes before sale in both pairs. The name becomes 업체 + code, for example 업체C00001, and
    // that is how the log lines show the customer.
    static void customer(const QString& code, int part, double baseBuy, double baseSale, double curBuy,
                         double curSale, double basePoint = 0, double curPoint = 0) {
        exec(QStringLiteral(
                 "INSERT INTO customer (code, compname, part, cust_base_buy, cust_base_sale, curn_baln_buy,"
                 " curn_baln_sale, basepoint, curnpoint) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {code, QStringLiteral("업체") + code, part, baseBuy, baseSale, curBuy, curSale, basePoint,
              curPoint});
    }
    // A slip line of sale or buy.
    static void line(const char* table, const QString& code, const QString& cust, const QString& prod,
                     double qnt, double total, int gatype = 0, int office = 1, int house = 1,
                     const QString& date = QStringLiteral("2024-03-02")) {
        // A table name cannot be bound as a parameter, so it is put into the text. total is
        // written to amount too, with tax and dc at 0, so a line starts out with a total that
        // agrees with its parts.
        exec(QStringLiteral(
                 "INSERT INTO %1 (code, ocode, ccode, scode, pcode, qnt, amount, tax, dc, total, dealdate,"
                 " gatype, taxlistno) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, '')")
                 .arg(QLatin1String(table)),
             {code, office, cust, house, prod, qnt, total, total, date, gatype});
    }
    // table is receive or payment. amount, dc and usepoint all lower a balance; savepoint only
    // raises the points.
    static void money(const char* table, const QString& cust, double amount, double dc, double usepoint,
                      double savepoint = 0, int type = 1, int office = 1,
                      const QString& date = QStringLiteral("2024-03-02"),
                      const QString& subcode = QString()) {
        exec(QStringLiteral(
                 "INSERT INTO %1 (ocode, ccode, dealdate, type, amount, dc, usepoint, savepoint, subcode)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                 .arg(QLatin1String(table)),
             {office, cust, date, type, amount, dc, usepoint, savepoint, subcode});
    }
    static void product(const QString& code, int bmanage = 0) {
        exec(QStringLiteral("INSERT INTO product_m (code, name, bmanage) VALUES (?, ?, ?)"),
             {code, QStringLiteral("상품") + code, bmanage});
    }
    // A plain insert: two calls for the same product, office and storehouse give two rows, which
    // is one of the damages the full run has to repair.
    static void stockRow(const QString& prod, int office, int house, double qnt) {
        exec(QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (?, ?, ?, ?)"),
             {office, house, prod, qnt});
    }
    // Month 000000 is the opening stock; any other month makes a row of that month instead.
    static void opening(const QString& prod, int office, int house, double qnt,
                        const QString& month = QStringLiteral("000000")) {
        exec(QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                            " VALUES (?, ?, ?, ?, 0, '0000-00-00', ?)"),
             {month, office, house, prod, qnt});
    }
    // Every later statement of that kind on the table fails.
    static void failOn(const char* when, const char* table) {
        // The trigger name takes underscores for spaces, so that a kind of several words still
        // gives a valid name. It fires per row, so a statement that touches no row still succeeds.
        // ABORT undoes the failed statement and leaves the decision about the transaction to the
        // pass.
        exec(QStringLiteral(
                 "CREATE TRIGGER fail_%1_%2 BEFORE %3 ON %2 BEGIN SELECT RAISE(ABORT, 'damaged'); END")
                 .arg(QString::fromLatin1(when).replace(QLatin1Char(' '), QLatin1Char('_')),
                      QLatin1String(table), QLatin1String(when)));
    }
    // Empties the list, so each comparison covers only what was reported since the last call.
    QStringList takeLines() {
        QStringList l = sink.lines;
        sink.lines.clear();
        return l;
    }
};
