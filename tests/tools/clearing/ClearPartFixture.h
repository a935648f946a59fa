/*
 * Prepares a program folder, fills the main database with ten days of slips, runs clearings on it
 * and turns the result into values a test can compare. books() writes the slips through the small
 * insert helpers and then closes three months, request() and run() pass a cut-off to
 * clearpart::runClearing, and figures() and dump() read the database back. What they share is
 * global: mainDb(), appState().programFolder and the message recorder rec, through which run()
 * gives its answer. Books have to be in place before a run, and figures() must be given the same
 * cut-off before and after it for the keys to match.
 */
#pragma once
// Books for the clearing of old slips: two offices, three storehouses, a hidden product, points,
// a cash book, orders and estimates, and closed months; the figures the services give at dates.
#include <QDate>
#include <QDir>
#include <map>

#include "ClearPartRequest.h"
#include "db/DbPassword.h"
#include "db/ReportDb.h"
#include "db/SchemaMain.h"
#include "services/BalanceAtDate.h"
#include "services/MonthBase.h"
#include "services/StockAtDate.h"
#include "support/NewMainDb.h"
#include "tools/clearing/ClearPartChecks.h"
#include "tools/clearing/ClearPartRun.h"
#include "tools/repair/RepairFixture.h"
#include "tools/repair/RepairRun.h"

inline const QString kDbPassword = QStringLiteral("db-pass");

struct ClearPartFixture : RepairFixture {
    void SetUp() override {
        RepairFixture::SetUp();
        // archiveFolder() is worked out from programFolder at each call, so this has to be set
        // before the folder and the report file below are made.
        appState().programFolder = folder.path(QStringLiteral("prog"));
        QDir().mkpath(archiveFolder());
        // A failure here ends SetUp at once, leaving out the login and the repair date below.
        ASSERT_TRUE(createRPTFile(archiveFolder()));
        logInAsAdministrator(kAdminPassword);
        EXPECT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    }
    void TearDown() override {
        // The report file lies in a folder under the base fixture's own, so it is closed before
        // the base tears down.
        closeRPTFile();
        RepairFixture::TearDown();
    }
    static QString archiveFolder() { return QDir(appState().programFolder).filePath(QStringLiteral("DBS")); }

    // One row holds both ends of a move: the _o columns take the giving office and storehouse, the
    // _i columns the receiving pair. books() moves 2 of P00001 from 1/1 to 2/2 on each of its ten
    // days, 20 in all.
    static void move(const QString& date, const QString& p, double q, int oFrom, int sFrom, int oTo,
                     int sTo) {
        exec(QStringLiteral(
                 "INSERT INTO invn_move (ocode_o, scode_o, ocode_i, scode_i, pcode, qnt, price, dealdate)"
                 " VALUES (?, ?, ?, ?, ?, ?, 0, ?)"),
             {oFrom, sFrom, oTo, sTo, p, q, date});
    }
    // The quantity is signed. books() passes 4 on odd days and -1 on even ones, so P00002 at 1/2
    // is adjusted by 5 x 4 - 5 = 15 over the ten days.
    static void adjust(const QString& date, const QString& p, double q, int o, int s) {
        exec(QStringLiteral("INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES (?, ?, "
                            "?, ?, ?, 0)"),
             {date, o, s, p, q});
    }
    // Writes a header row for the product made, at office 1 and storehouse 2, and one detail row
    // for the part used up.
    static void making(const QString& date, const QString& made, double q, const QString& part, double used) {
        exec(QStringLiteral(
                 "INSERT INTO makelist_m (ocode, scode, ccode, dealdate, pcode, qnt, price, maketype)"
                 " VALUES (1, 2, '', ?, ?, ?, 0, 0)"),
             {date, made, q});
        // The detail row is tied to its header by lastInsertId(), so no other insert may come
        // between the two statements.
        exec(QStringLiteral(
                 "INSERT INTO makelist_d (code, pcode, unitqnt, qnt, price) VALUES (?, ?, 0, ?, 0)"),
             {mainDb().lastInsertId(), part, used});
    }
    static void cash(const QString& date, int office, int ctype, const QString& sub, double in, double out) {
        exec(QStringLiteral(
                 "INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, income, outlay, regucode)"
                 " VALUES (?, ?, ?, ?, 'x', ?, ?, '00')"),
             {office, date, ctype, sub, in, out});
    }

    // Slips from January to May 2024, months February to April closed.
    void books() {
        logInAsAdministrator(kAdminPassword);
        exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '둘째')"));
        exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, 's2', 0), (3, 's3', 1)"));
        for (const char* p : {"P00001", "P00002", "H00001"}) product(QLatin1String(p));
        // The product must already exist: an UPDATE that matches no row changes nothing and raises
        // no error, and the books would then have no hidden product.
        exec(QStringLiteral("UPDATE product_m SET hidden = 1 WHERE code = 'H00001'"));
        customer(QStringLiteral("C00001"), 1, 0, 500, 0, 0, 10, 0);
        customer(QStringLiteral("C00002"), 2, 300, 200, 0, 0, 5, 0);
        customer(QStringLiteral("C00003"), 0, 700, 0, 0, 0);
        // These rows repeat the balances given to customer() above, such as 300 and 200 for
        // C00002, so the two are changed together. As text, '000000' sorts before every real
        // month.
        exec(QStringLiteral(
            "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', 'C00001', 0,"
            " 500), ('000000', 'C00002', 300, 200), ('000000', 'C00003', 700, 0)"));
        opening(QStringLiteral("P00001"), 1, 1, 50);
        opening(QStringLiteral("H00001"), 2, 3, 8);
        opening(QStringLiteral("P00001"), 1, 1, 5);  // a second opening lot of one product
        int n = 0;
        const char* days[] = {"2024-01-10", "2024-02-05", "2024-02-20", "2024-03-01", "2024-03-07",
                              "2024-03-14", "2024-03-15", "2024-03-25", "2024-04-02", "2024-05-03"};
        for (const char* d : days) {
            const QString day = QLatin1String(d);
            // n is raised here, before its first use in the loop, so it runs from 1 to 10 and k is
            // the same number as text. The letter before k keeps the slips of one day apart: B1,
            // D1, S1, T1, U1.
            const QString k = QString::number(++n);
            // The remainders by 2 and by 3 go through all six pairs of 1 to 2 and 1 to 3 in six
            // days: 2/2, 1/3, 2/1, 1/2, 2/3, 1/1, and then start again.
            line("buy", QStringLiteral("B") + k, QStringLiteral("C00003"), QStringLiteral("P00001"), 10 + n,
                 100 * n, 0, 1 + n % 2, 1 + n % 3, day);
            line("buy", QStringLiteral("D") + k, QStringLiteral("C00002"), QStringLiteral("H00001"), 3, 30, 0,
                 2, 3, day);
            line("sale", QStringLiteral("S") + k, QStringLiteral("C00001"), QStringLiteral("P00001"),
                 2 + n % 3, 70 * n, 0, 1 + n % 2, 1 + n % 3, day);
            line("sale", QStringLiteral("T") + k, QStringLiteral("C00002"), QStringLiteral("P00002"), 1, 40,
                 n % 2 ? 0 : 2, 1, 2, day);
            line("sale", QStringLiteral("U") + k, QStringLiteral("C00002"), QStringLiteral("H00001"), 1, 20,
                 0, 2, 3, day);
            // The nested choice gives 5, 6 and 1 for n of 1, 2 and 3, the same codes figures()
            // counts as cash. The next receipt uses 2 or 7, which figures() leaves out.
            money("receive", QStringLiteral("C00001"), 50 * n, 5, n % 2, 2,
                  1 + (n % 3 == 1   ? 4
                       : n % 3 == 2 ? 5
                                    : 0),
                  1 + n % 2, day, n % 2 ? QString() : QStringLiteral("2"));
            money("receive", QStringLiteral("C00002"), 30, 0, 1, 3, n % 2 ? 2 : 7, 1, day);
            money("payment", QStringLiteral("C00003"), 60 * n, 0, 0, 0, 1 + (n % 2) * 5, 2, day);
            money("payment", QStringLiteral("C00002"), 10, 0, 0, 0, 1, 1, day);
            move(day, QStringLiteral("P00001"), 2, 1, 1, 2, 2);
            adjust(day, QStringLiteral("P00002"), n % 2 ? 4 : -1, 1, 2);
            making(day, QStringLiteral("P00002"), 1, QStringLiteral("P00001"), 2);
            // Odd days add 100 - 40 = 60 to the cash book and even days 100 - 100 = 0, so the ten
            // days come to 300.
            cash(day, 1 + n % 2, 1 + n % 3, QStringLiteral("1"), 100, n % 2 ? 40 : 100);
            exec(QStringLiteral("INSERT INTO ordbook_m (orddate, ccode) VALUES (?, ?)"),
                 {day, n % 2 ? QStringLiteral("C00001") : QStringLiteral("C00002")});
            exec(QStringLiteral("INSERT INTO ordbook_d (ordno, pcode) VALUES (?, 'P00001')"),
                 {mainDb().lastInsertId()});
            // Estimates take k as their own code, so the detail row below can use it directly,
            // unlike the orders, which need lastInsertId().
            exec(QStringLiteral("INSERT INTO estimate_m (code, ocode, ccode, estidate) VALUES (?, 1, ?, ?)"),
                 {k, n % 2 ? QStringLiteral("C00001") : QStringLiteral("C00002"), day});
            exec(QStringLiteral("INSERT INTO estimate_d (mcode, pcode) VALUES (?, 'P00001')"), {k});
        }
        // The months are closed after the loop, when all slips are in; a slip added later would
        // not be counted in the bases rebuilt here.
        for (const char* m : {"202402", "202403", "202404"}) {
            monthbase::rebuildCustBase(mainDb(), QLatin1String(m));
            monthbase::rebuildInvnBase(mainDb(), QLatin1String(m), {});
        }
        // figures() works points out from basepoint and the receive rows, so this reset does not
        // alter them.
        exec(QStringLiteral("UPDATE customer SET curnpoint = 0"));
    }

    // Gives the cut-off and the fixed dates after it. ISO dates sort as text in date order, and
    // the strict comparison keeps the cut-off from appearing twice: 2024-04-01 gives itself,
    // 2024-04-15 and 2024-05-31.
    static QStringList figureDates(const QString& cutOff) {
        QStringList out{cutOff};
        for (const char* d : {"2024-03-16", "2024-03-31", "2024-04-01", "2024-04-15", "2024-05-31"})
            if (QLatin1String(d) > cutOff) out << QLatin1String(d);
        return out;
    }

    // Every balance, points value, stock and the cash at each date, by name.
    static std::map<QString, double> figures(const QString& cutOff) {
        std::map<QString, double> f;
        Connection& db = mainDb();
        const Recordset custs =
            db.query(QStringLiteral("SELECT code, basepoint FROM customer ORDER BY code"));
        // The join has no condition, so it pairs every office with every storehouse, including
        // pairs that hold nothing.
        const Recordset pairs =
            db.query(QStringLiteral("SELECT o.code, s.code FROM office o, storehouse s ORDER BY 1, 2"));
        for (const QString& d : figureDates(cutOff)) {
            // Stock is asked for at the day after d, 2024-04-01 for 2024-03-31, while the sums in
            // SQL take rows up to and including d.
            const QString after = QDate::fromString(d, Qt::ISODate).addDays(1).toString(Qt::ISODate);
            for (int r = 0; r < custs.rowCount(); ++r) {
                const QString c = custs.text(r, 0);
                for (int side = 0; side < 2; ++side)
                    f[d + QStringLiteral(" balance ") + c + QString::number(side)] =
                        getCustBalanceAt(db, c, side, d);
                // TOTAL gives 0.0 rather than NULL where no row matches, so a customer without
                // receipts keeps just the base points.
                f[d + QStringLiteral(" points ") + c] =
                    custs.toDouble(r, 1) +
                    db.scalar(
                          QStringLiteral("SELECT TOTAL(savepoint - usepoint) FROM receive WHERE ccode = ? AND"
                                         " dealdate <= ?"),
                          {c, d})
                        .toDouble();
            }
            for (int p = 0; p < pairs.rowCount(); ++p)
                for (const auto& s : stockAtDate(db, after, int(pairs.toInt(p, 0)), int(pairs.toInt(p, 1)),
                                                 QString(), 1, true))
                    if (s.qnt != 0)
                        f[d + QStringLiteral(" stock %1/%2 ").arg(pairs.toInt(p, 0)).arg(pairs.toInt(p, 1)) +
                          s.pcode] = s.qnt;
            f[d + QStringLiteral(" cash")] =
                db.scalar(QStringLiteral("SELECT TOTAL(income - outlay) FROM cashbook WHERE sdate <= ?"), {d})
                    .toDouble() +
                db.scalar(QStringLiteral(
                              "SELECT TOTAL(amount) FROM receive WHERE type IN (1, 5, 6) AND dealdate <= ?"),
                          {d})
                    .toDouble() -
                db.scalar(QStringLiteral(
                              "SELECT TOTAL(amount) FROM payment WHERE type IN (1, 5, 6) AND dealdate <= ?"),
                          {d})
                    .toDouble();
        }
        return f;
    }

    // Every row of every business table, as text (the option rows of the lock and the repair date,
    // which reading it may write empty, left out).
    static QString dump() {
        QString out;
        for (const QString& t : mainTableNames()) {
            QString sql = QStringLiteral("SELECT * FROM ") + t;
            if (t == QLatin1String("options"))
                sql += QStringLiteral(
                    " WHERE optname NOT LIKE '시스템차단%' AND optname <> 'LastRepairAllDate'");
            // Sorting by the first two columns keeps the text from following the order of storage;
            // a table with a single column would make the statement fail.
            const Recordset rs = mainDb().query(sql + QStringLiteral(" ORDER BY 1, 2"));
            for (int r = 0; r < rs.rowCount(); ++r) {
                out += t;
                for (int c = 0; c < rs.columnCount(); ++c) out += QLatin1Char('|') + rs.text(r, c);
                out += QLatin1Char('\n');
            }
        }
        return out;
    }

    clearpart::RunRequest request(const QString& cutOff, const QList<int>& targets,
                                  const QString& cust = {}) {
        return clearingRequest(cutOff, targets, archiveFolder(), cust);
    }
    // Gathers the log lines of all runs in one test, since run() adds to it without emptying it.
    QStringList runLog;
    // A run whose checks pass: the full repair ran today and its question is answered Yes (and
    // not kept among the boxes).
    clearpart::RunResult run(const clearpart::RunRequest& req,
                             std::function<void(const QString&)> checkpoint = {}) {
        clearpart::RunSink s;
        s.log = [this](const QString& t) { runLog << t; };
        s.checkpoint = std::move(checkpoint);
        EXPECT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
        rec.answer(MsgYes);
        // Remembers where this run's messages begin, so the search below passes over questions
        // recorded earlier.
        const size_t before = rec.entries.size();
        const clearpart::RunResult res = clearpart::runClearing(mainDb(), rptDb(), req, s);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // with a result; res reaches the caller even when the check fails.
        EXPECT_EQ(res.check.outcome, clearpart::Outcome::Passed);
        for (auto it = rec.entries.begin() + qsizetype(before); it != rec.entries.end(); ++it)
            if (it->kind == QLatin1String("ask")) {
                // Erasing makes the iterator unusable, so the loop must stop here. Just the first
                // question goes; a second one in the same run stays in rec.entries for the test to
                // see.
                rec.entries.erase(it);
                break;
            }
        return res;
    }
    static QStringList archives() {
        // The pattern has no ending, so a .part file or a journal beside an archive is listed too,
        // as well as finished .db files.
        return QDir(archiveFolder()).entryList({QStringLiteral("dbDelete_*")}, QDir::Files);
    }
};
