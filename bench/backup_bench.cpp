// The backup program on the slip benchmarks' database (1,000,000 sales lines): a packed backup,
// and a restore of it (unpacked, checked, the old file kept, swapped in).
#include <QDir>
#include <QFile>

#include "SlipBenchDb.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/DatabaseCheck.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

QString g_archive;

void BM_PackedBackup(benchmark::State& state) {
    slipbench::Database& d = slipbench::database();
    mainDb().close();
    const QString db = d.dir.filePath(QStringLiteral("dbMain.db"));
    const QString folder = d.dir.filePath(QStringLiteral("backups"));
    for (auto _ : state) {
        const BackupResult b = backupDatabase(db, folder);
        if (!b.ok) state.SkipWithError(b.error.toUtf8().constData());
        state.PauseTiming();
        if (!g_archive.isEmpty()) QFile::remove(g_archive);
        g_archive = b.archive;
        state.ResumeTiming();
    }
    state.counters["MB"] = double(QFileInfo(db).size()) / 1e6;
    state.counters["zip MB"] = double(QFileInfo(g_archive).size()) / 1e6;
}
BENCHMARK(BM_PackedBackup)->Unit(benchmark::kSecond)->Iterations(2);

void BM_RestoreCheckAndSwap(benchmark::State& state) {
    slipbench::Database& d = slipbench::database();
    const QString target = d.dir.filePath(QStringLiteral("restored/dbMain.db"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(d.dir.filePath(QStringLiteral("dbMain.db")), target);
    for (auto _ : state) {
        const RestoreResult r = restoreDatabase(g_archive, target);
        if (!r.ok) state.SkipWithError(r.error.toUtf8().constData());
        state.PauseTiming();
        QFile::remove(r.keptCopy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreCheckAndSwap)->Unit(benchmark::kSecond)->Iterations(2);

// The phases apart: the online copy, the check of a file, packing it and unpacking it.
void BM_PhaseOnlineCopy(benchmark::State& state) {
    slipbench::Database& d = slipbench::database();
    const QString copy = d.dir.filePath(QStringLiteral("phase-copy.db"));
    for (auto _ : state) {
        QString error;
        if (!copyDatabaseOnline(d.dir.filePath(QStringLiteral("dbMain.db")), copy, error))
            state.SkipWithError(error.toUtf8().constData());
        state.PauseTiming();
        QFile::remove(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhaseOnlineCopy)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PhaseCheck(benchmark::State& state) {
    slipbench::Database& d = slipbench::database();
    for (auto _ : state) {
        const DatabaseCheck c = checkDatabaseFile(d.dir.filePath(QStringLiteral("dbMain.db")));
        if (!c.ok) state.SkipWithError(c.error.toUtf8().constData());
    }
}
BENCHMARK(BM_PhaseCheck)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PhasePackAndUnpack(benchmark::State& state) {
    slipbench::Database& d = slipbench::database();
    const QString zip = d.dir.filePath(QStringLiteral("phase.zip"));
    const QString out = d.dir.filePath(QStringLiteral("phase-out.db"));
    const bool unpack = state.range(0) == 1;
    QString error;
    if (unpack && !packFile(d.dir.filePath(QStringLiteral("dbMain.db")), archivedDatabaseName(), zip, error))
        state.SkipWithError(error.toUtf8().constData());
    for (auto _ : state) {
        const bool ok = unpack ? unpackFile(zip, archivedDatabaseName(), out, error)
                               : packFile(d.dir.filePath(QStringLiteral("dbMain.db")), archivedDatabaseName(),
                                          zip, error);
        if (!ok) state.SkipWithError(error.toUtf8().constData());
    }
    QFile::remove(zip);
    QFile::remove(out);
}
BENCHMARK(BM_PhasePackAndUnpack)->ArgName("unpack")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
