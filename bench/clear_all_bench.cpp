// Clearing all data on the slip benchmarks' database (1,000,000 sales lines): each run on a fresh
// copy of the database, with every box ticked.
#include <QFile>

#include "SlipBenchDb.h"
#include "tools/clearing/ClearAll.h"

namespace {

void BM_ClearAll(benchmark::State& state) {
    slipbench::Database& d = slipbench::database();
    const QString original = d.dir.filePath(QStringLiteral("dbMain.db"));
    const QString copy = d.dir.filePath(QStringLiteral("clear.db"));
    mainDb().close();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(original, copy);
        mainDb().open(copy);
        state.ResumeTiming();
        const bool ok = clearAllData(mainDb(), {false, false, false, true});
        state.PauseTiming();
        if (!ok || mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toInt() != 0)
            state.SkipWithError("the run did not clear the slips");
        mainDb().close();
        state.ResumeTiming();
    }
    state.counters["lines"] = slipbench::kLines;
}
BENCHMARK(BM_ClearAll)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
