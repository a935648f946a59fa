// The check-and-repair run on the slip benchmarks' database (1,000,000 sales lines) with
// 200,000 purchase lines, 50,000 stock adjustments and 10,000 stock rows in all, made right once
// so that nothing is left to repair: the full run of every pass (target under 20 s) and the
// stock recount alone (target under 5 s), each checking that it only found everything normal;
// and the recount that repairs all 10,000 stock rows, put one off before each run (target under
// 1 s wall), timed by its CPU with the wall time beside it.
#include <benchmark/benchmark.h>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "SlipBenchDb.h"
#include "tools/repair/RepairPasses.h"
#include "tools/repair/RepairRun.h"

namespace {

using slipbench::padded;
using slipbench::productCode;

struct CountingSink : RepairSink {
    int lines = 0, notNormal = 0;
    void addLog(const QString& line) override {
        ++lines;
        if (!line.startsWith(QStringLiteral("[○정상]"))) ++notNormal;
    }
    void stepOverall() override {}
    void startCurrent(int) override {}
    void stepCurrent(int) override {}
    void setCaption(const QString&) override {}
};

QSet<int> allItems() {
    QSet<int> all;
    for (int i = 0; i < repair::kItemCount; ++i) all.insert(i);
    return all;
}

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    slipbench::database();
    Connection& db = mainDb();
    {
        Transaction tr(db);
        PreparedStatement buy = db.prepare(QStringLiteral(
            "INSERT INTO buy (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, total, dealdate,"
            " gatype, taxlistno, tcode) VALUES (?, 1, ?, 1, ?, ?, 100, ?, 0, 0, ?, ?, 0, '', 1)"));
        for (int i = 0; i < 200000; ++i) {
            const double qnt = 1 + i % 30;
            buy.bindAll({QStringLiteral("B%1").arg(i, 11, 10, QLatin1Char('0')),
                         slipbench::customerCode(i % slipbench::kCustomers),
                         productCode(1 + i % slipbench::kProducts), qnt, qnt * 100, qnt * 100,
                         QStringLiteral("2024-%1-%2").arg(padded(1 + i % 12, 2), padded(1 + i % 28, 2))})
                .exec();
        }
        PreparedStatement edit = db.prepare(QStringLiteral(
            "INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES (?, 1, 1, ?, ?, 0)"));
        for (int i = 0; i < 50000; ++i)
            edit.bindAll({QStringLiteral("2024-%1-%2").arg(padded(1 + i % 12, 2), padded(1 + i % 28, 2)),
                          productCode(1 + i % slipbench::kProducts), double(i % 7 - 3)})
                .exec();
        // The slip database keeps totals of amount x 1.1; rounded as the line-total pass rounds them,
        // so that the run that puts the database right writes balances and stock, not every line.
        db.exec(QStringLiteral("UPDATE sale SET total = ROUND(amount + tax - dc)"));
        // storehouses 2 to 5 of every product: 10,000 stock rows
        db.exec(
            QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) SELECT 1, s.n, p.code, 0"
                           " FROM product_m p, (SELECT 2 AS n UNION ALL SELECT 3 UNION ALL SELECT 4"
                           " UNION ALL SELECT 5) s WHERE p.code LIKE 'P%'"));
        tr.commit();
    }
    CountingSink first;
    repair::runPasses(first, allItems());  // puts the benchmark database right once
}

void BM_RepairFullRun(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        CountingSink sink;
        repair::runPasses(sink, allItems());
        if (sink.notNormal != 0) state.SkipWithError("a run found something to repair");
    }
}

void BM_RepairStockRecount(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        CountingSink sink;
        repair::rprCVorn(sink);
        if (sink.notNormal != 0 || sink.lines != 1) state.SkipWithError("the recount repaired rows");
    }
}

void BM_RepairStockRows(benchmark::State& state) {
    prepare();
    Connection& db = mainDb();
    const int rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM invn_real")).toInt();
    if (rows != 10000) state.SkipWithError("the books do not have 10,000 stock rows");
    double wall = 0;
    for (auto _ : state) {
        db.exec(QStringLiteral("UPDATE invn_real SET qnt = qnt + 1"));
        CountingSink sink;
        QElapsedTimer t;
        t.start();
        const double c0 = benchspread::processCpuMs();
        repair::runItem(sink, repair::CVorn);
        state.SetIterationTime((benchspread::processCpuMs() - c0) / 1000.0);
        wall += double(t.elapsed());
        if (sink.notNormal != rows) state.SkipWithError("the recount did not repair every row");
    }
    state.counters["wall_ms"] = wall / double(state.iterations());
}

}  // namespace

BENCHMARK(BM_RepairStockRows)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Apply(benchspread::spread3);
BENCHMARK(BM_RepairFullRun)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(benchspread::spread3);
BENCHMARK(BM_RepairStockRecount)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(benchspread::spread3);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
