// The tax invoice records on 1,000,000 slip lines (500,000 sales and 500,000 purchase lines of
// 2024, one office) and 100,000 invoice lines (25,000 invoices of four lines, both sides, two
// offices): a year of sales in the detail list (query, grid, subtotals), and a month of
// unprocessed purchase lines in the purchase invoice window.
#include <benchmark/benchmark.h>

#include <QLatin1Char>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "SilentPresenter.h"
#include "common/messages.h"
#include "controls/HCTerm.h"
#include "grid/SpreadGrid.h"
#include "taxinvoice/detail/FrmTax_list.h"
#include "taxinvoice/purchase/FrmTax_buy.h"

namespace {

constexpr int kSlipLines = 500000;  // per side
constexpr int kInvoices = 25000;
// The customer table is filled up to this number, and slip lines and invoices pick their customer
// by i % kCustomers, so each ccode they carry has its customer row.
constexpr int kCustomers = 400;

QString padded(int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }
// The month moves with every n and the day with every twelfth: n = 14 gives 2024-03-02, and the
// dates start over after 12 * 28 = 336. Days stop at 28, which keeps the date valid in February
// too.
QString date(int n) {
    return QStringLiteral("2024-%1-%2").arg(padded(1 + n % 12, 2), padded(1 + (n / 12) % 28, 2));
}

struct Database {
    QTemporaryDir dir;
    SilentPresenter silent;
    // The presenter is set before the database is opened. Its address is that of a member, so this
    // object has to stay where it is while messages can still come.
    Database() {
        setPresenter(&silent);
        Connection& db = benchdb::openNew(dir);
        // One transaction spans all the inserts; without it each row would be committed by itself
        // and the setup would take far longer.
        Transaction tr(db);
        PreparedStatement cust =
            db.prepare(QStringLiteral("INSERT INTO customer (code, compname, compalias, part, ocode, hidden, "
                                      "charge) VALUES (?, ?, ?, ?, 1, 0, '00')"));
        for (int i = 0; i < kCustomers; ++i)
            cust.bindAll({QStringLiteral("C") + padded(i, 5), QStringLiteral("거래처%1").arg(i),
                          QStringLiteral("거래처%1").arg(i), i % 2})
                .exec();
        PreparedStatement prod =
            db.prepare(QStringLiteral("INSERT INTO product_m (code, name, norm, unit, taxmode, hidden) "
                                      "VALUES (?, ?, '규격', 'EA', 1, 0)"));
        // Slip lines take their product by i % 2000, so that divisor must not grow past this
        // count.
        for (int p = 0; p < 2000; ++p)
            prod.bindAll({QStringLiteral("P") + padded(p, 5), QStringLiteral("품목%1").arg(p)}).exec();
        // A table name cannot be a bound parameter, so the statement is put together once for each
        // table; both take the same columns.
        for (const char* table : {"sale", "buy"}) {
            PreparedStatement line = db.prepare(
                QStringLiteral("INSERT INTO ") + QLatin1String(table) +
                QStringLiteral(
                    " (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax, dc, total,"
                    " dealdate, tcode, gatype, gcode, deallistno, taxlistno)"
                    " VALUES (?, 1, ?, 1, ?, ?, '규격', ?, 1000, ?, ?, 0, ?, ?, 1, 0, 0, '', ?)"));
            for (int i = 0; i < kSlipLines; ++i) {
                // Quantities run from 1 to 20 at a price of 1000: i = 4 gives 5 pieces, amount
                // 5000, tax 500 and total 5500. The slip code is the table's first letter and i in
                // eleven digits, here s00000000004 for a sale.
                const double qnt = 1 + i % 20, amount = qnt * 1000;
                // a tenth of the lines are on invoices already
                line.bindAll(
                        {QStringLiteral("%1%2").arg(QLatin1Char(table[0])).arg(i, 11, 10, QLatin1Char('0')),
                         QStringLiteral("C") + padded(i % kCustomers, 5),
                         QStringLiteral("P") + padded(i % 2000, 5), QStringLiteral("품목%1").arg(i % 2000),
                         qnt, amount, amount / 10, amount * 1.1, date(i),
                         i % 10 == 0 ? QStringLiteral("X00000000000") : QString()})
                    .exec();
            }
        }
        PreparedStatement head = db.prepare(
            QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, taxtype, "
                           "ccode, issuedate, blank,"
                           " recved, iscard, etax) VALUES (?, ?, 0, 0, ?, ?, ?, 1, ?, ?, 0, 1, 0, 0)"));
        PreparedStatement item = db.prepare(
            QStringLiteral("INSERT INTO taxlist_d (code, seq, dealdate, pname, unit, qnt, price, amount, tax)"
                           " VALUES (?, ?, ?, '품목', 'EA', 1, 1000, 1000, 100)"));
        for (int i = 0; i < kInvoices; ++i) {
            const QString code = QStringLiteral("24") + padded(i, 8) + QStringLiteral("00");
            // The remainder i % 4 settles ocode and part: 0 gives 1 and 0, 1 gives 2 and 0, 2
            // gives 1 and 1, 3 gives 2 and 1. The month comes from i % 12, so each of these pairs
            // has invoices in three months only, the first one in January, May and September.
            head.bindAll({code, i, 1 + i % 2, (i / 2) % 2, i % 7 == 0 ? 1 : 0,
                          QStringLiteral("C") + padded(i % kCustomers, 5), date(i)})
                .exec();
            for (int s = 1; s <= 4; ++s) item.bindAll({code, s, date(i)}).exec();
        }
        tr.commit();
        benchdb::finish(QStringLiteral("00"));
    }
};

// The window is built and its dates are set outside the loop, so a round is Refresh_List and the
// reading of the row count. The check after the loop uses kInvoices only because 6,250 invoices of
// four lines also make 25,000 rows; with another number of lines per invoice it needs its own
// limit.
void BM_DetailListYearOfSales(benchmark::State& state) {
    benchdb::once<Database>();
    FrmTax_list w;
    w.hmDate->setText1(QStringLiteral("2024-01-01"));
    w.hmDate->setText2(QStringLiteral("2024-12-31"));
    int rows = 0;
    for (auto _ : state) {
        w.Refresh_List();
        rows = w.spList->maxRows();
    }
    // office 1's sales: a quarter of the invoices, four lines each, with subtotals and the total
    if (rows < kInvoices)
        state.SkipWithError(("the year is not listed: " + std::to_string(rows) + " rows").c_str());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DetailListYearOfSales)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

// An empty or half-filled list would look fast, so a row count under the limit turns the result
// into an error instead of a time.
void BM_UnprocessedPurchaseMonth(benchmark::State& state) {
    benchdb::once<Database>();
    FrmTax_buy w;
    w.hmDate->setText1(QStringLiteral("2024-03-01"));
    w.hmDate->setText2(QStringLiteral("2024-03-31"));
    int rows = 0;
    for (auto _ : state) {
        w.query();
        rows = w.spList->maxRows();
    }
    // March needs i % 12 == 2, which 41,667 purchase lines meet; 8,333 of them also have i % 10 ==
    // 0 and are on an invoice, which leaves 33,334. The limit sits a little below that.
    if (rows < 30000)
        state.SkipWithError(("the month is not listed: " + std::to_string(rows) + " rows").c_str());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_UnprocessedPurchaseMonth)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
