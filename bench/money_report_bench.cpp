// The receipt list, the cash book report and the received-note list on the slip benchmark's
// database (1,000,000 lines, 50,000 receipts), with 20,000 cash-book entries of one year and
// 10,000 received notes added: F5 to a filled grid for a month and a year of receipts with
// subtotals, the year of the cash book, and every note.
#include <benchmark/benchmark.h>

#include <QComboBox>

#include "BenchSpread.h"
#include "SlipBenchDb.h"
#include "controls/HCTerm.h"
#include "grid/SpreadGrid.h"
#include "reports/money/FrmRPT_billnote.h"
#include "reports/money/FrmRPT_cashbook.h"
#include "reports/money/FrmRPT_recv_cust.h"

namespace {

using slipbench::database;
using slipbench::padded;

constexpr int kCashEntries = 20000;
constexpr int kNotes = 10000;

// The day stops at 28, so the date exists in every month. For i = 13 this gives 2024-02-14. Month
// and day repeat together after 84 entries, so the books fall on 84 different dates, seven in each
// month.
QString dayOf(int i) {
    return QStringLiteral("2024-%1-%2").arg(padded(1 + i % 12, 2), padded(1 + i % 28, 2));
}

void moneyBooks() {
    // The static makes the inserts run once per process, whichever benchmark comes first; the
    // later ones find the rows in place. A second run would double the cash book and spoil the row
    // counts.
    static const bool done = [] {
        database();
        Connection& db = mainDb();
        // One transaction around all 30,000 inserts; otherwise SQLite would commit each of them on
        // its own.
        Transaction tr(db);
        PreparedStatement cash = db.prepare(
            QStringLiteral("INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, detail, income,"
                           " outlay, transfer) VALUES (1, ?, ?, 0, ?, ?, ?, ?, 0)"));
        // Even entries are income of 5000, odd ones outlay of 3000, spread over three types and 40
        // account names. Entry 7 is type 2, account 계정7, with an outlay of 3000.
        for (int i = 0; i < kCashEntries; ++i)
            cash.bindAll({dayOf(i), 1 + i % 3, QStringLiteral("계정%1").arg(i % 40), QStringLiteral("적요"),
                          i % 2 ? 0.0 : 5000.0, i % 2 ? 3000.0 : 0.0})
                .exec();
        PreparedStatement note = db.prepare(QStringLiteral(
            "INSERT INTO billnote (code, ocode, part, type, bkname, amount, publisher, expiredate, issuedate,"
            " ccode, dealdate, bigo, hidden, backsign, outtype, outdate, outamount, outbigo)"
            " VALUES (?, 1, 1, 1, '국민', 100000, '발행', ?, ?, ?, ?, '', 0, '', ?, '', 0, '')"));
        // The zero-padded number gives every note its own code, N0000000 to N0009999. Issue and
        // deal date are the same day, the expiry date is that of entry i + 3, and outtype runs
        // through 0 to 3.
        for (int i = 0; i < kNotes; ++i)
            note.bindAll({QStringLiteral("N%1").arg(i, 7, 10, QLatin1Char('0')), dayOf(i + 3), dayOf(i),
                          slipbench::customerCode(i % slipbench::kCustomers), dayOf(i), i % 4})
                .exec();
        tr.commit();
        return true;
    }();
    (void)done;
}

// Both dates go in as yyyy-mm-dd text, the form in which dayOf writes them to the tables.
void period(HCTerm* t, const char* from, const char* to) {
    t->setText1(QString::fromLatin1(from));
    t->setText2(QString::fromLatin1(to));
}

void receipts(benchmark::State& state, const char* from, const char* to) {
    moneyBooks();
    // The window is built and its period set once, outside the loop, so only query() is timed.
    FrmRPT_recv_cust w;
    w.InitForm(1);
    period(w.hmDate, from, to);
    for (auto _ : state) w.query();
    state.counters["rows"] = w.spList->maxRows();
    // Checked after the loop, so it speaks for the last run. The same floor serves the month and
    // the year.
    if (w.spList->maxRows() < 1000) state.SkipWithError("too few rows");
}

void BM_ReceiptsOfAMonth(benchmark::State& state) { receipts(state, "2024-03-01", "2024-03-31"); }
void BM_ReceiptsOfAYear(benchmark::State& state) { receipts(state, "2024-01-01", "2024-12-31"); }

void BM_CashBookOfAYear(benchmark::State& state) {
    moneyBooks();
    FrmRPT_cashbook w;
    // Every date from dayOf lies in 2024, so this period takes in all the added entries and the
    // check below can ask for kCashEntries rows at least.
    period(w.hmDate, "2024-01-01", "2024-12-31");
    for (auto _ : state) w.query();
    state.counters["rows"] = w.spList->maxRows();
    if (w.spList->maxRows() < kCashEntries) state.SkipWithError("entries missing");
}

void BM_EveryReceivedNote(benchmark::State& state) {
    moneyBooks();
    FrmRPT_billnote w;
    w.cboDateType->setCurrentIndex(0);  // no date condition: every note
    for (auto _ : state) w.query();
    state.counters["rows"] = w.spList->maxRows();
    // A floor and not an exact count: the grid may hold more rows than there are notes.
    if (w.spList->maxRows() < kNotes) state.SkipWithError("notes missing");
}

}  // namespace

// No iteration count is fixed for these four, so the library repeats each query until its minimum
// time is reached.
BENCHMARK(BM_ReceiptsOfAMonth)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_ReceiptsOfAYear)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_CashBookOfAYear)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_EveryReceivedNote)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
