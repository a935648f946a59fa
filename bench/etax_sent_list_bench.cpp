// The list of invoices sent through the maker's e-tax service: 5,000 invoices of one office in
// a year on the MariaDB test server (scripts/mariadb-test-server.sh; the ZORIM_TEST_MYSQL_*
// variables), over TLS when the test CA is given, read and put into the list's grid with its
// subtotal per issue date and the total, as the window's query does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchDb.h"
#include "db/CMySQL.h"
#include "etax/ETaxServer.h"
#include "etax/SentInvoices.h"
#include "etax/ownservice/SentInvoiceGrid.h"
#include "grid/SpreadGrid.h"
#include "platform/SecretStore.h"

namespace {
QString env(const char* n) { return qEnvironmentVariable(n); }
const QString kSupplier = QStringLiteral("220-81-62517");
// Invoices per supplier; a multiple of the 500 rows that go into one INSERT, so the batches below
// come out even.
constexpr int kInvoices = 5000;

// The server database with its invoices and the settings the client needs. As long as ok is false,
// because no server is named or the connection failed, the benchmark is skipped.
struct SentDb {
    QTemporaryDir dir;
    MemorySecretStore secrets;
    std::unique_ptr<cMySQL> admin;
    QString database = QStringLiteral("etax_sent_bench_%1").arg(getpid());
    bool ok = false;

    SentDb() {
        // Has to come before the server settings are saved below, so that they land in the
        // temporary folder and not among the user's own settings.
        setSettingsFolderForTests(dir.filePath(QStringLiteral("settings")));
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
        admin->query(QStringLiteral("CREATE DATABASE `") + database +
                     QStringLiteral("` CHARACTER SET utf8mb4"));
        admin->select_db(database);
        QString cols;
        for (const char* c : {"from_companynum", "serialNum", "companyNum", "companyName", "year", "month",
                              "day", "offerPrice", "billPrice", "totalPrice"})
            cols += QStringLiteral(", %1 VARCHAR(100)").arg(QLatin1String(c));
        for (int k = 1; k <= 3; ++k)
            for (const char* c : {"item_", "standard_", "cnt_"})
                cols += QStringLiteral(", %1%2 VARCHAR(50)").arg(QLatin1String(c)).arg(k);
        admin->real_query(QStringLiteral("CREATE TABLE bill_publish (idx INT AUTO_INCREMENT PRIMARY KEY") +
                          cols + QStringLiteral(", irecved INT, admission INT NOT NULL DEFAULT 1)"));
        // a year of one office: about fourteen a day to fifty buyers, and another office's as many
        for (const QString& from : {kSupplier, QStringLiteral("130-86-12344")}) {
            // Ten statements of 500 rows for each supplier instead of a round trip per invoice.
            for (int first = 0; first < kInvoices; first += 500) {
                QString sql = QStringLiteral(
                    "INSERT INTO bill_publish (from_companynum, serialNum, companyNum, companyName, year, "
                    "month,"
                    " day, offerPrice, billPrice, totalPrice, item_1, standard_1, cnt_1, item_2, standard_2,"
                    " cnt_2, item_3, standard_3, cnt_3, irecved, admission) VALUES ");
                for (int i = first; i < first + 500; ++i) {
                    // Multiplying before the integer division spreads the invoices over the year:
                    // i = 0 to 13 give day 0, i = 14 gives 5110 / 5000 = 1, and the last, 4999,
                    // gives 364, which is December 31.
                    const QDate d = QDate(2026, 1, 1).addDays(i * 365 / kInvoices);
                    // 7 and 50 share no factor, so any fifty invoices in a row go to fifty
                    // different buyers; i = 8 gives 56 % 50 = 6.
                    const int buyer = (i * 7) % 50;
                    // From 1000 to 90000 in whole thousands, so the tenth taken as tax is exact: i
                    // = 91 gives 2000, tax 200 and total 2200.
                    const int offer = 1000 * (1 + i % 90);
                    // The first call fills %1 to %10 at once and the two single ones then take the
                    // lowest marker left, %11 and %12, so their order matters. %4 stands in both
                    // the buyer's number and name: buyer 06 becomes 106-81-12345 and 거래처06. The
                    // comma in %1 is left out for the first row of a statement.
                    sql += QStringLiteral(
                               "%1('%2', '%3', '1%4-81-12345', '거래처%4', '%5', '%6', '%7', '%8', "
                               "'%9', '%10', '콜라', '1.5L', '3', '사이다', '', '2', '생수', '2L', '', "
                               "%11, %12)")
                               .arg(i == first ? QString() : QStringLiteral(","), from, QString::number(i),
                                    QStringLiteral("%1").arg(buyer, 2, 10, QLatin1Char('0')),
                                    d.toString(QStringLiteral("yyyy")), d.toString(QStringLiteral("MM")),
                                    d.toString(QStringLiteral("dd")), QString::number(offer),
                                    QString::number(offer / 10), QString::number(offer + offer / 10))
                               .arg(i % 2)
                               .arg(1 + i % 3);
                }
                admin->real_query(sql);
            }
        }
        ETaxServerSettings e;
        e.host = s.host;
        e.port = s.port;
        e.user = s.user;
        e.database = database;
        e.tlsCa = env("ZORIM_TEST_MYSQL_CA");
        e.allowPlainPassword = e.tlsCa.isEmpty();
        saveETaxServerSettings(e);
        secrets.write(etaxPasswordKey(), s.password);
        ok = true;
    }
    // The secret store and the settings folder are global and point to members of this object, so
    // both are reset before those members are destroyed.
    ~SentDb() {
        if (admin) admin->query(QStringLiteral("DROP DATABASE IF EXISTS `") + database + QLatin1Char('`'));
        setSecretStore(nullptr);
        setSettingsFolderForTests(QString());
    }
};

void BM_FiveThousandSentInvoicesIntoTheGrid(benchmark::State& state) {
    SentDb& d = benchdb::once<SentDb>();
    if (!d.ok) {
        state.SkipWithError("no MariaDB test server (scripts/mariadb-test-server.sh)");
        return;
    }
    ETaxMySqlClient client;
    // The invoices reach from the first to the last day of the year, so both dates must count as
    // inside for all 5,000 to be found. The table holds as many again from the other supplier,
    // which supplierNo has to keep out.
    SentInvoiceFilter f;
    f.fromDate = QStringLiteral("2026-01-01");
    f.toDate = QStringLiteral("2026-12-31");
    f.supplierNo = kSupplier;
    // The grid is never shown, so the time is that of reading and filling, without painting on a
    // screen.
    SpreadGrid g;
    setupSentInvoiceGrid(g, appState().options);
    size_t rows = 0;
    for (auto _ : state) {
        g.setRedraw(false);
        // Drops the rows of the round before, so that each round fills an empty grid.
        g.setMaxRows(0);
        // Read from the server again in every round; the query and the transfer are part of the
        // measured time.
        const std::vector<SentInvoice> list = readSentInvoices(client, f);
        fillSentInvoiceList(g, list);
        // Comes after the filling, since the emptied grid has no row 1 to make active.
        g.setActiveCell(sentlist::col(sentlist::Col::CompanyName), 1);
        g.setRedraw(true);
        rows = list.size();
    }
    // Counts the invoices read in the last round, not grid rows, which also include the subtotals
    // and the total. It catches a filter that loses invoices or lets in those of the other
    // supplier.
    if (rows != size_t(kInvoices)) state.SkipWithError("not every invoice listed");
    state.counters["invoices"] = double(rows);
    state.counters["grid rows"] = g.maxRows();
}
BENCHMARK(BM_FiveThousandSentInvoicesIntoTheGrid)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
