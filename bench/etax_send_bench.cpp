// The maker's e-tax service way: 50 invoices of one line each sent to the MariaDB test server
// (scripts/mariadb-test-server.sh; the ZORIM_TEST_MYSQL_* variables), over TLS when the test CA
// is given. Each round makes the invoices outside the timing and sends them in it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchDb.h"
#include "db/CMySQL.h"
#include "etax/ETaxServer.h"
#include "platform/SecretStore.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/issue/TaxInvoiceDeletion.h"
#include "taxinvoice/issue/TaxIssueList.h"
#include "taxinvoice/sending/MakersServiceSending.h"

namespace {
QString env(const char* n) { return qEnvironmentVariable(n); }

// Stands in for the user during a send: every question is answered yes, and the first text of each
// notice or warning is kept in why. A later message replaces an earlier one, so a failed round
// reports the last thing the sending said.
struct Yes : ETaxQuestions {
    void info(const QString& t, const QString&) override { why = t; }
    void warn(const QString& t) override { why = t; }
    // send, and again to the same buyer on the same day
    bool ask(const QString&, const QString&, bool) override { return true; }
    void signIn(bool, const QString&, const QString&) override {}
    void showRelayManage() override {}
    QString why;
};

// The local books and the server database of this benchmark. The constructor returns early when no
// server is named or the connection fails, and ok then stays false, which the benchmark turns into
// a skip. The admin connection only sets up, empties and drops the server side; the sending goes
// through a client of its own.
struct SendDb {
    QTemporaryDir dir;
    MemorySecretStore secrets;
    std::unique_ptr<cMySQL> admin;
    // The process id keeps two runs on one server apart, and the destructor drops just this
    // database.
    QString database = QStringLiteral("etax_bench_%1").arg(getpid());
    bool ok = false;

    SendDb() {
        Connection& db = benchdb::openNew(dir);
        // The office's number has to agree with the bill_zorim row below and with the pass member
        // the benchmark gives its client.
        db.exec(
            QStringLiteral("UPDATE office SET compname = '본점', compsn = '220-81-62517' WHERE code = 1"));
        db.exec(
            QStringLiteral("INSERT INTO product_m (code, name, norm, unit, taxmode, hidden)"
                           " VALUES ('P1', '콜라', '', 'EA', 1, 0)"));
        // One customer and one sales line for each c, all on the same day, so grouping per line
        // gives exactly 50 invoices. Each line is 1000 with 100 tax, 1100 in total.
        for (int c = 1; c <= 50; ++c) {
            const QString code = QStringLiteral("C%1").arg(c, 5, 10, QLatin1Char('0'));
            db.exec(QStringLiteral(
                        "INSERT INTO customer (code, ocode, compname, compalias, part, hidden, compsn,"
                        " ceoname, email) VALUES (?, 1, ?, ?, 1, 0, '120-81-47521', '대표', 'a@b.kr')"),
                    {code, QStringLiteral("거래처") + code, code});
            db.exec(QStringLiteral(
                        "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price,"
                        " amount, tax, dc, total, dealdate, tcode, gatype, gcode, taxlistno) VALUES"
                        " (?, 1, ?, 1, 'P1', '콜라', '', 1, 1000, 1000, 100, 0, 1100, '2026-03-02', 1, 0,"
                        " 0, '')"),
                    {QStringLiteral("2603%1000107").arg(c, 2, 10, QLatin1Char('0')), code});
        }
        benchdb::finish(QStringLiteral("07"));
        setSecretStore(&secrets);
        MySqlServerSettings s;
        s.host = env("ZORIM_TEST_MYSQL_HOST");
        s.port = env("ZORIM_TEST_MYSQL_PORT").toInt();
        s.user = env("ZORIM_TEST_MYSQL_USER");
        s.password = env("ZORIM_TEST_MYSQL_PASSWORD");
        s.db = env("ZORIM_TEST_MYSQL_DB");
        if (s.host.isEmpty()) return;
        admin = std::make_unique<cMySQL>();
        if (!admin->connectWith(s, true)) return;
        admin->query(QStringLiteral("CREATE DATABASE `") + database + QLatin1Char('`'));
        // The tables below are created without a database name, so the new database must be
        // selected first.
        admin->select_db(database);
        QString cols;
        // Each piece starts with a comma because the list is put behind the idx column in the
        // CREATE TABLE statement.
        for (const char* c :
             {"from_companynum", "volume", "pageName", "serialNum", "companyNum", "companyName", "chiefName",
              "companyAddr", "opt_1", "opt_2", "year", "month", "day", "blankNum", "offerPrice", "billPrice"})
            cols += QStringLiteral(", %1 VARCHAR(100)").arg(QLatin1String(c));
        // Three item groups of eight columns, month_1 to billPrice_3, 24 columns in all.
        for (int k = 1; k <= 3; ++k)
            for (const char* c :
                 {"month_", "day_", "item_", "standard_", "cnt_", "unitPrice_", "offerPrice_", "billPrice_"})
                cols += QStringLiteral(", %1%2 VARCHAR(50)").arg(QLatin1String(c)).arg(k);
        admin->real_query(
            QStringLiteral("CREATE TABLE bill_publish (idx INT AUTO_INCREMENT PRIMARY KEY") + cols +
            QStringLiteral(", totalPrice VARCHAR(20), irecved INT, receive_mail VARCHAR(100))"));
        admin->real_query(
            QStringLiteral("CREATE TABLE bill_zorim (companyNum VARCHAR(20) PRIMARY KEY,"
                           " leftpoint INT, lastbilldate DATE NULL)"));
        admin->real_query(QStringLiteral("INSERT INTO bill_zorim VALUES ('220-81-62517', 1000000000, NULL)"));
        ETaxServerSettings e;
        e.host = s.host;
        e.port = s.port;
        e.user = s.user;
        e.database = database;
        e.tlsCa = env("ZORIM_TEST_MYSQL_CA");
        // A plain password is allowed only when no CA is given; with a CA the setting stays false.
        e.allowPlainPassword = e.tlsCa.isEmpty();
        saveETaxServerSettings(e);
        // The password goes to the secret store and not into the saved settings, so the store must
        // have been set before this point.
        secrets.write(etaxPasswordKey(), s.password);
        // Set last, so that ok means the tables, the settings and the password are all in place.
        ok = true;
    }
    // Runs while the members still live: the admin connection is needed for the drop, and the
    // global secret store pointer must be cleared before secrets is destroyed. admin is null when
    // no host was given.
    ~SendDb() {
        if (admin) admin->query(QStringLiteral("DROP DATABASE IF EXISTS `") + database + QLatin1Char('`'));
        setSecretStore(nullptr);
    }
};

void BM_FiftyInvoicesSentToTheMakersService(benchmark::State& state) {
    SendDb& d = benchdb::once<SendDb>();
    if (!d.ok) {
        state.SkipWithError("no MariaDB test server (scripts/mariadb-test-server.sh)");
        return;
    }
    ETaxMySqlClient client;
    client.addPassMember(QStringLiteral("220-81-62517"));
    TaxIssueFilter f;
    // Both ends are the one day on which the constructor dated its sales lines.
    f.fromDate = f.toDate = QStringLiteral("2026-03-02");
    f.grouping = tax::Grouping::PerLine;
    TaxMakeContext ctx;
    ctx.way = 3;
    // The same grouping as in the filter; the count of 50 checked in the loop rests on it.
    ctx.grouping = tax::Grouping::PerLine;
    ctx.issueDate = ctx.periodTo = QStringLiteral("2026-03-31");
    ctx.announce = false;
    ETaxRunSettings settings;
    for (auto _ : state) {
        // Listing, ticking and making the invoices are preparation and stay out of the measured
        // time.
        state.PauseTiming();
        std::vector<TaxIssueRow> rows = listUnissuedTaxLines(mainDb(), f);
        for (TaxIssueRow& r : rows) r.ticked = true;
        if (TaxInvoiceStore(mainDb()).make(rows, ctx).codes.size() != 50) state.SkipWithError("not made");
        // Removes the rows the previous round sent, so that every round inserts into an empty
        // table.
        d.admin->real_query(QStringLiteral("DELETE FROM bill_publish"));
        // Made anew each round, so that why holds only messages of this round.
        Yes q;
        state.ResumeTiming();
        const bool sent = MakersServiceSending(mainDb(), client, rows, settings, q).ETax_ST1_Main();
        state.PauseTiming();
        if (!sent) state.SkipWithError(("not sent: " + q.why.toStdString()).c_str());
        // the next round sends them again
        for (TaxIssueRow& r : rows) r.etaxNo1.clear();
        // Puts the sales lines back among the unissued ones, without which the next round's
        // listing would not find its 50 lines. It runs with the timer stopped.
        takeBackTaxInvoices(mainDb(), rows);
        state.ResumeTiming();
    }
    state.counters["invoices"] = 50;
}
// The count is fixed because the untimed making and taking back would otherwise be repeated until
// enough timed work had added up. One iteration is all 50 invoices, so 500 ms would mean 10 ms an
// invoice.
BENCHMARK(BM_FiftyInvoicesSentToTheMakersService)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
