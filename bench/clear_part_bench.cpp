// The clearing of old slips on the month reports' books (1,000,000 and 3,000,000 lines over 24 months from
// 2009 on): the oldest year cleared, archive and carry-forward included, on a fresh copy each
// time, on books never closed and on books with every month before the last closed (and the
// statistics those closings leave); timed in wall time, with the wall cost per cleared slip line
// beside it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>

#include "BenchSpread.h"
#include "ClosedBooks.h"
#include "SilentPresenter.h"
#include "common/AppState.h"
#include "common/Credential.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/SchemaFiles.h"
#include "tools/clearing/ClearPartChecks.h"
#include "tools/clearing/ClearPartRun.h"
#include "tools/repair/RepairRun.h"

namespace {

void BM_ClearOldestYear(benchmark::State& state) {
    YesPresenter yes;
    setPresenter(&yes);
    appState().loginUserCode = QStringLiteral("00");  // the administrator's run
    const bool closed = state.range(1) != 0;
    closingbooks::BenchDb& b = closed ? closingbooks::closedBench(state.range(0))
                                      : closingbooks::bench(state.range(0), closingbooks::kReportMonths);
    if (closed && b.closed != closingbooks::kReportMonths - 1) {
        state.SkipWithError("the books could not be closed");
        return;
    }
    const qint64 cleared =
        b.count(QStringLiteral("SELECT (SELECT COUNT(*) FROM sale WHERE dealdate < '2010-01-01') +"
                               " (SELECT COUNT(*) FROM buy WHERE dealdate < '2010-01-01')"));
    QTemporaryDir dir;
    Connection rpt;
    rpt.open(dir.filePath(QStringLiteral("dbReport.db")), Connection::Mode::Create);
    createReportSchema(rpt);
    const QString copy = dir.filePath(QStringLiteral("dbMain.db"));
    clearpart::RunRequest req;
    req.cutOff = QStringLiteral("2010-01-01");
    // the cash book clears at most three months at a time: left out of a year's run
    req.selected = {clearpart::Orders, clearpart::Estimates, clearpart::Slips};
    req.userCode = QStringLiteral("00");
    req.archiveFolder = dir.filePath(QStringLiteral("DBS"));
    req.usePoints = true;
    req.password = QStringLiteral("bench");
    req.today = QDate::currentDate();
    req.connectedPcs = [](QString& names) {
        names = QStringLiteral("THISPC\r\n");
        return 1;
    };
    qint64 left = -1;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mainDb().close();
        QFile::remove(copy);
        QDir(req.archiveFolder).removeRecursively();
        QFile::copy(b.db.path(), copy);
        mainDb().open(copy);
        mainDb().exec(QStringLiteral("UPDATE local_user SET loginpwd = ? WHERE code = '00'"),
                      {credential::protect(req.password, 1000)});
        repair::storeLastRepairAllDate(req.today);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const clearpart::RunResult res = clearpart::runClearing(mainDb(), rpt, req, {});
        wall += double(t.nsecsElapsed()) / 1e3;
        if (res.check.outcome != clearpart::Outcome::Passed) state.SkipWithError("the checks refused");
        if (!res.failed.isEmpty() || res.archivePath.isEmpty()) state.SkipWithError("a target failed");
        left = mainDb()
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate < '2010-01-01'"))
                   .toLongLong();
    }
    mainDb().close();
    setPresenter(nullptr);
    state.counters["cleared_lines"] = double(cleared);
    state.counters["wall_us_per_line"] =
        wall / double(state.iterations()) / double(std::max<qint64>(cleared, 1));
    if (left != 0 || cleared == 0) state.SkipWithError("old lines left or none to clear");
}

}  // namespace

BENCHMARK(BM_ClearOldestYear)
    ->ArgNames({"lines", "closed"})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({3000000, 0})
    ->Args({3000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(benchspread::spread3);

BENCHMARK_MAIN();
