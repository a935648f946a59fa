// The daily stock report and the adjustment list as windows on the closing benchmark's month
// books (10,000 products, 1,000,000 lines over 24 months, about 41,700 a month): F5 to a filled
// grid of every product and storehouse for the last month, first with no month closed, then with
// every month before it closed; the adjustment list of the last year (beside a raw SQLite twin
// of its query); 100 selected adjustments deleted; the in-and-out ledger of one product over the
// whole history and of every product for the last month in both orders, on books of 100,000,
// 1,000,000 and 3,000,000 lines with every month before it closed, each order beside a raw
// SQLite twin of its own that runs the same line statements and carried quantities and builds
// the same rows as text cells, the total row too, compared with the window's cell by cell; and the window and
// its twin alternated run by run. Each benchmark makes the books it needs (closed or not), so any one runs
// alone. Timed in CPU time of this process (the machine may be shared); the wall time is a counter. Minimum
// and median of 3 repetitions.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <vector>

#include "BenchSpread.h"
#include "ClosedBooks.h"
#include "InvnIOTwin.h"
#include "SilentPresenter.h"
#include "TwinRows.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "grid/SpreadGrid.h"
#include "reports/stock/FrmRPT_invn.h"
#include "reports/stock/FrmRPT_invnIO.h"
#include "reports/stock/FrmRPT_invnedit.h"
#include "reports/stock/InvnIOQuery.h"
#include "services/MonthClosing.h"

namespace {

using namespace closingbooks;

constexpr qint64 kLines = 1000000;

// The books as the program's database.
BenchDb& asProgram(BenchDb& b) {
    static bool rptMade = false;
    if (!rptMade) {
        static QTemporaryDir rpt;
        createRPTFile(rpt.path());
        rptMade = true;
    }
    if (!mainDb().isOpen() || mainDb().path() != b.db.path()) {
        mainDb().close();
        mainDb().open(b.db.path(), Connection::Mode::ReadWrite);
    }
    appState().closingMonth = MonthClosing(mainDb()).storedClosingMonth();
    return b;
}

// The month books of that size with no month closed.
BenchDb& books(qint64 lines = kLines) { return asProgram(bench(lines, kReportMonths)); }
// The same with every month before the last closed.
BenchDb& closedBooks(qint64 lines = kLines) { return asProgram(closedBench(lines)); }

int allButLast() { return kReportMonths - 1; }

void reportQuery(benchmark::State& state, int closedWanted) {
    BenchDb& b = closedWanted ? closedBooks() : books();
    if (b.closed != closedWanted) {
        state.SkipWithError("the books could not be closed");
        return;
    }
    FrmRPT_invn w;
    w.hmDate->setText1(b.lastMonthStart());
    w.hmDate->setText2(b.lastMonthEnd());
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    if (w.spList->maxRows() == 0) state.SkipWithError("the grid is empty");
    state.SetLabel(closedWanted ? "F5, month before closed" : "F5, no month closed");
}

void BM_ReportNoClosing(benchmark::State& state) { reportQuery(state, 0); }
void BM_ReportMonthBeforeClosed(benchmark::State& state) { reportQuery(state, allButLast()); }

// The in-and-out ledger: every product for the last month, or one product over the whole history.
struct LedgerWindow {
    FrmRPT_invnIO w;
    LedgerWindow(BenchDb& b, bool inOut, const QString& pcode) {
        w.hmDate->setText1(b.lastMonthStart());
        w.hmDate->setText2(b.lastMonthEnd());
        w.hcmbBPlace->FindCODE(QStringLiteral("1"), true);
        w.hcmbSHouse->FindCODE(QStringLiteral("1"), true);
        w.optSort[inOut ? 1 : 0]->setChecked(true);
        if (!pcode.isEmpty()) {
            w.chkTerm->setChecked(false);
            w.fbProd->FindName(pcode);
        }
        // open on the screen before its first F5, as the user's window is
        w.show();
        QApplication::processEvents();
    }
    void run() { w.query(); }
    int rows() const { return w.spList->maxRows(); }
};

void ledgerQuery(benchmark::State& state, BenchDb& b, int closedWanted, bool inOut, const QString& pcode) {
    if (b.closed != closedWanted) {
        state.SkipWithError("the books could not be closed");
        return;
    }
    LedgerWindow w(b, inOut, pcode);
    benchspread::cpuTimed(state, [&] { w.run(); });
    state.counters["rows"] = double(w.rows());
    state.counters["lines"] = double(b.lines);
    if (w.rows() == 0) state.SkipWithError("the grid is empty");
}

void BM_LedgerOneProductWholeHistory(benchmark::State& state) {
    ledgerQuery(state, books(), 0, false, code(1));
}
void BM_LedgerMonthDateOrder(benchmark::State& state) {
    ledgerQuery(state, closedBooks(state.range(0)), allButLast(), false, QString());
}
void BM_LedgerMonthInOutOrder(benchmark::State& state) {
    ledgerQuery(state, closedBooks(state.range(0)), allButLast(), true, QString());
}

// The twin of the window's month of every product in storehouse 1 of office 1.
invniotwin::Twin ledgerTwin(BenchDb& b) {
    InvnIOFilter f;
    f.build.start = b.lastMonthStart();
    f.build.end = b.lastMonthEnd();
    f.build.office = 1;
    f.build.storehouse = 1;
    f.build.userOffice = 1;
    return invniotwin::Twin(b.raw, f, b.lastMonthStart().left(7).remove(4, 1).toUtf8());
}

void twinQuery(benchmark::State& state, bool inOut) {
    BenchDb& b = closedBooks(state.range(0));
    if (b.closed != allButLast()) {
        state.SkipWithError("the books could not be closed");
        return;
    }
    invniotwin::Twin twin = ledgerTwin(b);
    benchspread::cpuTimed(state, [&] { inOut ? twin.runInOut() : twin.runByDate(); });
    state.counters["rows"] = double(twin.rows.size());
    state.counters["lines"] = double(b.lines);
    if (twin.rows.empty()) state.SkipWithError("the twin built no rows");
}

void BM_LedgerMonthRawTwin(benchmark::State& state) { twinQuery(state, false); }
void BM_LedgerMonthInOutRawTwin(benchmark::State& state) { twinQuery(state, true); }

// The window and its twin alternated run by run, the first of each pair changing. Before them the
// first run of a fresh window beside that of a fresh twin, five times, the first of each pair
// changing (first_ratio the median, first_ratio_1 the very first, before anything of the window
// was read in this program): the window's first F5 also reads the listed products when the books
// changed since they were last read, which the twin never does, and its grid takes its rows for
// the first time; the twin's first run prepares its statements.
void pairs(benchmark::State& state, bool inOut) {
    BenchDb& b = closedBooks(state.range(0));
    if (b.closed != allButLast()) {
        state.SkipWithError("the books could not be closed");
        return;
    }
    auto cpuOf = [](auto&& f) {
        const double c0 = benchspread::processCpuMs();
        f();
        return benchspread::processCpuMs() - c0;
    };
    std::vector<double> firstRatios, firstFaults;
    for (int i = 0; i < 5; ++i) {
        LedgerWindow fresh(b, inOut, QString());
        invniotwin::Twin freshTwin = ledgerTwin(b);
        auto own = [&] {
            const double f0 = benchspread::processMinorFaults();
            const double ms = cpuOf([&] { fresh.run(); });
            firstFaults.push_back(benchspread::processMinorFaults() - f0);
            return ms;
        };
        auto raw = [&] { return cpuOf([&] { inOut ? freshTwin.runInOut() : freshTwin.runByDate(); }); };
        double o = 0, t = 0;
        if (i % 2 == 0) {
            o = own();
            t = raw();
        } else {
            t = raw();
            o = own();
        }
        firstRatios.push_back(t > 0 ? o / t : 0);
    }
    state.counters["first_ratio_1"] = firstRatios.front();
    state.counters["first_ratio"] = benchspread::median(firstRatios);
    state.counters["first_ratio_max"] = *std::max_element(firstRatios.begin(), firstRatios.end());
    state.counters["first_faults_1"] = firstFaults.front();
    state.counters["first_faults"] = benchspread::median(firstFaults);
    LedgerWindow w(b, inOut, QString());
    invniotwin::Twin twin = ledgerTwin(b);
    // the twin's rows are the window's, cell by cell, before either is timed
    w.run();
    inOut ? twin.runInOut() : twin.runByDate();
    const SpreadGrid& g = *w.w.spList;
    const auto twinRows = invniotwin::gridRows(
        twin.rows, [&g](int row) { return g.getText(int(FrmRPT_invnIO::Col::Price), row); });
    if (twinrows::failWhenDifferent(state, g, twinRows)) return;
    benchspread::alternated(
        state, [&] { w.run(); }, [&] { inOut ? twin.runInOut() : twin.runByDate(); });
    const double f0 = benchspread::processMinorFaults();
    w.run();
    state.counters["later_faults"] = benchspread::processMinorFaults() - f0;
    state.counters["rows"] = double(w.rows());
    state.counters["twin_rows"] = double(twin.rows.size());
    if (w.rows() == 0 || twin.rows.empty()) state.SkipWithError("no rows");
}
void BM_LedgerMonthDatePairs(benchmark::State& state) { pairs(state, false); }
void BM_LedgerMonthInOutPairs(benchmark::State& state) { pairs(state, true); }

// Every month but the last closed, on a fresh copy of the unclosed books each time.
void BM_CloseAllButLast(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<BenchDb> b = unclosedCopy(state.range(0));
        state.ResumeTiming();
        const double c0 = cpuMs();
        if (!closeAllButLast(*b)) state.SkipWithError("closing refused");
        state.SetIterationTime((cpuMs() - c0) / 1000.0);
    }
}

void listYear(FrmRPT_invnedit& w) {
    w.hmDate->setText1(dayText(kFirstDay.addMonths(kReportMonths - 12)));
    w.hmDate->setText2(dayText(kFirstDay.addMonths(kReportMonths).addDays(-1)));
    w.hcmbSHouse->setListIndex(0);
}

void BM_AdjustmentListOfAYear(benchmark::State& state) {
    books();
    FrmRPT_invnedit w;
    listYear(w);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    if (w.spList->maxRows() == 0) state.SkipWithError("the grid is empty");
}

// The raw SQLite twin of the list's query.
void BM_AdjustmentListRawTwin(benchmark::State& state) {
    BenchDb& b = books();
    const QByteArray from = dayText(kFirstDay.addMonths(kReportMonths - 12)).toUtf8(),
                     to = b.lastMonthEnd().toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        b.raw,
        "SELECT i.code, i.dealdate, i.pcode, p.name, p.norm, i.scode, s.name, i.price, i.qnt, i.bigo"
        " FROM invn_edit i INNER JOIN product_m p ON i.pcode = p.code INNER JOIN storehouse s ON"
        " i.scode = s.code WHERE i.dealdate >= ? AND i.dealdate <= ? ORDER BY i.dealdate, p.name,"
        " p.norm, i.pcode, i.scode, i.code",
        -1, &st, nullptr);
    qint64 rows = 0;
    benchspread::cpuTimed(state, [&] {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, from.constData(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, to.constData(), int(to.size()), SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) ++rows;
    });
    sqlite3_finalize(st);
    state.counters["rows"] = double(rows);
    if (rows == 0) state.SkipWithError("the statement read nothing");
}

void BM_Delete100Adjustments(benchmark::State& state) {
    // a copy of its own: the other benchmarks find their adjustments
    const std::unique_ptr<BenchDb> b = unclosedCopy(kLines);
    asProgram(*b);
    appState().closingMonth = QStringLiteral("000000");
    YesPresenter yes;
    setPresenter(&yes);
    FrmRPT_invnedit w;
    listYear(w);
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.query();
        for (int r = 1; r <= 100; ++r) w.spList->selectRow(r, true);
        state.ResumeTiming();
        const int before = w.spList->maxRows();
        QElapsedTimer t;
        t.start();
        const double c0 = cpuMs();
        w.DeleteSelected();
        state.SetIterationTime((cpuMs() - c0) / 1000.0);
        wall += double(t.elapsed());
        if (before - w.spList->maxRows() != 100) state.SkipWithError("not 100 rows deleted");
    }
    state.counters["wall_ms"] = wall / double(state.iterations());
    setPresenter(nullptr);
    books();
}

}  // namespace

// Minimum and median of 3 repetitions.
void timed(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Apply(benchspread::spread3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReportNoClosing)->Apply(timed);
BENCHMARK(BM_LedgerOneProductWholeHistory)->Apply(timed);
BENCHMARK(BM_AdjustmentListOfAYear)->Apply(timed);
BENCHMARK(BM_AdjustmentListRawTwin)->Apply(timed);
BENCHMARK(BM_Delete100Adjustments)->Apply(timed);
BENCHMARK(BM_CloseAllButLast)->Arg(kLines)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportMonthBeforeClosed)->Apply(timed);
// each size's windows and their twins on the same books, then both alternated run by run
[[maybe_unused]] const bool kLedgerMonthRegistered = [] {
    for (const int64_t lines : {int64_t(100000), int64_t(kLines), int64_t(3000000)}) {
        benchmark::RegisterBenchmark("BM_LedgerMonthDateOrder", BM_LedgerMonthDateOrder)
            ->Arg(lines)
            ->Apply(timed);
        benchmark::RegisterBenchmark("BM_LedgerMonthRawTwin", BM_LedgerMonthRawTwin)
            ->Arg(lines)
            ->Apply(timed);
        benchmark::RegisterBenchmark("BM_LedgerMonthInOutOrder", BM_LedgerMonthInOutOrder)
            ->Arg(lines)
            ->Apply(timed);
        benchmark::RegisterBenchmark("BM_LedgerMonthInOutRawTwin", BM_LedgerMonthInOutRawTwin)
            ->Arg(lines)
            ->Apply(timed);
        benchmark::RegisterBenchmark("BM_LedgerMonthDatePairs", BM_LedgerMonthDatePairs)
            ->Arg(lines)
            ->Apply(benchspread::pairRuns);
        benchmark::RegisterBenchmark("BM_LedgerMonthInOutPairs", BM_LedgerMonthInOutPairs)
            ->Arg(lines)
            ->Apply(benchspread::pairRuns);
    }
    return true;
}();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    appState().loginUserCode = QStringLiteral("00");
    appState().options.officeCount.set(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
