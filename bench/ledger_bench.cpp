// The customer ledger on the slip benchmark's database (1,000,000 lines, 400 customers): one
// customer's month of 3,000 lines in "상세", every customer's month, and the carried balances of
// all customers with no month closed. Then "매출처 원장" of every customer for the last month of
// the closing benchmark's month books (2,000 customers, 100,000, 1,000,000 and 3,000,000 lines
// over 24 months, every month before it closed): F5 to a filled grid in CPU time, beside a raw
// SQLite twin that runs the window's statements and builds the same rows as text cells, and both
// alternated run by run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "ClosedBooks.h"
#include "LedgerTwin.h"
#include "SlipBenchDb.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "services/MonthClosing.h"

namespace {

using slipbench::database;

void openingBases() {
    static const bool done = [] {
        database();
        mainDb().exec(
            QStringLiteral("INSERT OR IGNORE INTO cust_base (yyyymm, ccode, baln_sale, baln_buy)"
                           " SELECT '000000', code, 0, 0 FROM customer"));
        return true;
    }();
    (void)done;
}

std::unique_ptr<FrmRPT_ledger> openLedger(const QString& code) {
    openingBases();
    auto w = std::make_unique<FrmRPT_ledger>();
    w->InitForm(1);
    w->show();
    w->hmDate->setText1(QStringLiteral("2024-03-01"));
    w->hmDate->setText2(QStringLiteral("2024-03-31"));
    w->cboSUMType->setCurrentIndex(0);
    w->fbCust->setText(code.isEmpty() ? QString() : QStringLiteral("거래처0"));
    w->fbCust->setCode(code);
    QApplication::processEvents();
    return w;
}

void BM_LedgerOneCustomerMonth(benchmark::State& state) {
    auto w = openLedger(QStringLiteral("C00000"));
    for (auto _ : state) w->Refresh_Sheet();
    state.counters["rows"] = w->spList->maxRows();
    if (w->spList->maxRows() < slipbench::kOwnPerMonth) state.SkipWithError("too few rows");
}

void BM_LedgerEveryCustomerMonth(benchmark::State& state) {
    auto w = openLedger(QString());
    for (auto _ : state) w->Refresh_Sheet();
    state.counters["rows"] = w->spList->maxRows();
    if (w->spList->maxRows() < slipbench::kOwnPerMonth) state.SkipWithError("too few rows");
}

void BM_LedgerCarriedBalancesOfAll(benchmark::State& state) {
    openingBases();
    LedgerFilter f;
    f.dateFrom = QStringLiteral("2024-12-01");
    f.dateTo = QStringLiteral("2024-12-31");
    f.office = 1;
    size_t n = 0;
    for (auto _ : state) n = ledgerCarriedBalances(mainDb(), f).size();
    state.counters["customers"] = double(n);
    if (n < size_t(slipbench::kCustomers)) state.SkipWithError("customers missing");
}

// The month books of that size as the program's database, every month before the last closed.
closingbooks::BenchDb& monthBooks(qint64 lines) {
    using namespace closingbooks;
    BenchDb& b = closedBench(lines, kReportMonths);
    if (!mainDb().isOpen() || mainDb().path() != b.db.path()) {
        mainDb().close();
        mainDb().open(b.db.path(), Connection::Mode::ReadWrite);
    }
    appState().loginUserCode = QStringLiteral("00");
    appState().loginOffice = 1;
    appState().closingMonth = MonthClosing(mainDb()).storedClosingMonth();
    return b;
}

// "매출처 원장" of every customer for the last month.
struct MonthWindow {
    FrmRPT_ledger w;
    explicit MonthWindow(const closingbooks::BenchDb& b) {
        w.InitForm(1);
        w.show();
        w.hmDate->setText1(b.lastMonthStart());
        w.hmDate->setText2(b.lastMonthEnd());
        w.cboSUMType->setCurrentIndex(0);
        QApplication::processEvents();
    }
    void run() { w.Refresh_Sheet(); }
    int rows() const { return w.spList->maxRows(); }
    // the grand total's closing balance, to be the twin's
    double closing() const { return w.spList->getNumber(ledgercol::Balance, w.spList->maxRows()); }
};

ledgertwin::Twin monthTwin(closingbooks::BenchDb& b) {
    LedgerFilter f;
    f.side = 1;
    f.office = f.currentOffice = 1;
    f.dateFrom = b.lastMonthStart();
    f.dateTo = b.lastMonthEnd();
    return ledgertwin::Twin(b.raw, f, ledgerBaseMonth(b.db, f));
}

bool closedAsNeeded(benchmark::State& state, const closingbooks::BenchDb& b) {
    if (b.closed == closingbooks::kReportMonths - 1) return true;
    state.SkipWithError("the months could not be closed");
    return false;
}

void BM_LedgerMonthOfAll(benchmark::State& state) {
    closingbooks::BenchDb& b = monthBooks(state.range(0));
    if (!closedAsNeeded(state, b)) return;
    MonthWindow w(b);
    benchspread::cpuTimed(state, [&] { w.run(); });
    state.counters["rows"] = double(w.rows());
    state.counters["lines"] = double(b.lines);
    state.counters["closing"] = w.closing();
    if (w.rows() == 0) state.SkipWithError("the grid is empty");
}

void BM_LedgerMonthOfAllRawTwin(benchmark::State& state) {
    closingbooks::BenchDb& b = monthBooks(state.range(0));
    if (!closedAsNeeded(state, b)) return;
    ledgertwin::Twin twin = monthTwin(b);
    benchspread::cpuTimed(state, [&] { twin.run(); });
    state.counters["rows"] = double(twin.rows.size());
    state.counters["lines"] = double(b.lines);
    state.counters["closing"] = twin.closing;
    if (twin.rows.empty()) state.SkipWithError("the twin built no rows");
}

// The window and its twin alternated run by run.
void BM_LedgerMonthOfAllPairs(benchmark::State& state) {
    closingbooks::BenchDb& b = monthBooks(state.range(0));
    if (!closedAsNeeded(state, b)) return;
    MonthWindow w(b);
    ledgertwin::Twin twin = monthTwin(b);
    benchspread::alternated(
        state, [&] { w.run(); }, [&] { twin.run(); });
    state.counters["rows"] = double(w.rows());
    state.counters["twin_rows"] = double(twin.rows.size());
    if (w.closing() != twin.closing) state.SkipWithError("the twin's closing balance differs");
}

}  // namespace

void oneRun(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Apply(benchspread::spread3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LedgerOneCustomerMonth)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_LedgerEveryCustomerMonth)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_LedgerCarriedBalancesOfAll)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
// each size's window, its twin, and both alternated run by run, on the same books
[[maybe_unused]] const bool kMonthOfAllRegistered = [] {
    for (const int64_t lines : {100000, 1000000, 3000000}) {
        benchmark::RegisterBenchmark("BM_LedgerMonthOfAll", BM_LedgerMonthOfAll)->Arg(lines)->Apply(oneRun);
        benchmark::RegisterBenchmark("BM_LedgerMonthOfAllRawTwin", BM_LedgerMonthOfAllRawTwin)
            ->Arg(lines)
            ->Apply(oneRun);
        benchmark::RegisterBenchmark("BM_LedgerMonthOfAllPairs", BM_LedgerMonthOfAllPairs)
            ->Arg(lines)
            ->Apply(benchspread::pairRuns);
    }
    return true;
}();

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
