// The clearing of old slips on the closing benchmark's books (1,000,000 lines from 2009 on):
// the oldest year cleared, archive and carry-forward included, on a fresh copy each time.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "db/MainDb.h"
#include "db/SchemaFiles.h"
#include "tools/clearing/ClearPartChecks.h"
#include "tools/clearing/ClearPartRun.h"

namespace {

constexpr qint64 kLines = 1000000;

closingbooks::BenchDb& books() { return closingbooks::bench(kLines); }

void BM_ClearOldestYear(benchmark::State& state) {
    closingbooks::BenchDb& b = books();
    QTemporaryDir dir;
    Connection rpt;
    rpt.open(dir.filePath(QStringLiteral("dbReport.db")), Connection::Mode::Create);
    createReportSchema(rpt);
    const QString copy = dir.filePath(QStringLiteral("dbMain.db"));
    clearpart::RunRequest req;
    req.cutOff = QStringLiteral("2010-01-01");
    req.selected = {clearpart::Orders, clearpart::Estimates, clearpart::Slips, clearpart::CashBook};
    req.userCode = QStringLiteral("00");
    req.archiveFolder = dir.filePath(QStringLiteral("DBS"));
    req.usePoints = true;
    qint64 left = -1;
    for (auto _ : state) {
        state.PauseTiming();
        mainDb().close();
        QFile::remove(copy);
        QDir(req.archiveFolder).removeRecursively();
        QFile::copy(b.db.path(), copy);
        mainDb().open(copy);
        state.ResumeTiming();
        const clearpart::RunResult res = clearpart::runClearing(mainDb(), rpt, req, {});
        if (!res.failed.isEmpty() || res.archivePath.isEmpty()) state.SkipWithError("a target failed");
        left = mainDb()
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate < '2010-01-01'"))
                   .toLongLong();
    }
    mainDb().close();
    if (left != 0) state.SkipWithError("old lines left");
}

}  // namespace

BENCHMARK(BM_ClearOldestYear)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->Apply(benchspread::spread);

BENCHMARK_MAIN();
