// The stock report builds of the last month on the closing benchmark's books (10,000 products,
// 1,000,000 or 3,000,000 lines over 24 months): the first-in-first-out build, the quantity-only
// build and the carried-forward quantities, first with no month closed (every line since the
// opening stock is read), then with every month before the last closed. Timed in CPU time of
// this process (the machine may be shared); the wall time is a counter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "common/AppState.h"
#include "db/SchemaFiles.h"
#include "services/MonthClosing.h"
#include "services/StockReports.h"

namespace {

using namespace closingbooks;

// This PC's report scratch database.
Connection& reportDb() {
    static QTemporaryDir dir;
    static Connection rpt;
    if (!rpt.isOpen()) {
        rpt.open(dir.filePath(QStringLiteral("dbReport.db")), Connection::Mode::Create);
        createReportSchema(rpt);
    }
    return rpt;
}

// The last of the 24 months, every office and storehouse.
StockFilter lastMonth() {
    StockFilter f;
    const QDate first = kFirstDay.addMonths(kReportMonths - 1);
    f.start = dayText(first);
    f.end = dayText(first.addDays(first.daysInMonth() - 1));
    return f;
}

enum Build { Fifo, Quantities, Carried };

bool build(Build which, BenchDb& b) {
    Connection& rpt = reportDb();
    switch (which) {
        case Fifo:
            return buildFifoStock(b.db, rpt, lastMonth(), 0);
        case Quantities:
            return buildStockQuantities(b.db, rpt, lastMonth());
        case Carried:
            return buildCarriedForward(b.db, rpt, lastMonth());
    }
    return false;
}

const char* buildName(Build which) {
    return which == Fifo ? "fifo" : which == Quantities ? "quantities" : "carried forward";
}

void runBuild(benchmark::State& state, int closedWanted) {
    BenchDb& b = bench(state.range(0), kReportMonths);
    const Build which = Build(state.range(1));
    if (b.closed != closedWanted) {
        state.SkipWithError("the books are not in the state this benchmark needs");
        return;
    }
    double wall = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double c0 = cpuMs();
        if (!build(which, b)) state.SkipWithError("the build failed");
        state.SetIterationTime((cpuMs() - c0) / 1000.0);
        wall += double(t.elapsed());
    }
    state.counters["wall_ms"] = wall / double(state.iterations());
    state.counters["lines"] = double(b.lines);
    state.counters["rows"] =
        double(reportDb().scalar(QStringLiteral("SELECT COUNT(*) FROM invnlist")).toLongLong());
    state.SetLabel(std::string(buildName(which)) +
                   (closedWanted ? ", month before closed" : ", no month closed"));
}

void BM_BuildNoClosing(benchmark::State& state) { runBuild(state, 0); }
void BM_BuildMonthBeforeClosed(benchmark::State& state) { runBuild(state, kReportMonths - 1); }

// Closes every month but the last (set-up of the next ones); reports the slowest closing.
void BM_CloseAllButLast(benchmark::State& state) {
    BenchDb& b = bench(state.range(0), kReportMonths);
    MonthClosing closing(b.db);
    double worst = 0, total = 0;
    for (auto _ : state) {
        while (b.closed < kReportMonths - 1) {
            const QString m = kFirstDay.addMonths(b.closed).toString(QStringLiteral("yyyy-MM"));
            const double c0 = cpuMs();
            if (!closing.closeMonths(m, m)) state.SkipWithError("closing refused");
            const double cpu = cpuMs() - c0;
            worst = std::max(worst, cpu);
            total += cpu;
            ++b.closed;
        }
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["cpu_max_month_ms"] = worst;
    state.counters["cpu_mean_month_ms"] = total / double(kReportMonths - 1);
}

}  // namespace

BENCHMARK(BM_BuildNoClosing)
    ->Args({1000000, Fifo})
    ->Args({1000000, Quantities})
    ->Args({1000000, Carried})
    ->Iterations(1)
    ->Apply(benchspread::spread3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseAllButLast)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMonthBeforeClosed)
    ->Args({1000000, Fifo})
    ->Args({1000000, Quantities})
    ->Args({1000000, Carried})
    ->Iterations(3)
    ->Apply(benchspread::spread)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildNoClosing)
    ->Args({3000000, Fifo})
    ->Args({3000000, Quantities})
    ->Args({3000000, Carried})
    ->Iterations(1)
    ->Apply(benchspread::spread3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    appState().loginUserCode = QStringLiteral("00");  // closings are the administrator's
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
