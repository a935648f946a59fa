// The backup program on the month reports' books of 1,000,000 lines (24 months): a packed backup
// and a restore of it (unpacked, checked, the old file kept, swapped in), beside a copy of the
// same file by the operating system with its fsync. Wall time is the figure; cpu_s beside it is
// the CPU of every thread of the program. The floor of a backup with four free cores, SQLite's
// integrity_check of the largest table with the check's settings, and the foreign key check run
// beside them, and where the backup's CPU goes part by part.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/DatabaseCheck.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

constexpr qint64 kLines = 1000000;

closingbooks::BenchDb& books() { return closingbooks::bench(kLines, closingbooks::kReportMonths); }
QString booksFile() { return books().dir.filePath(QStringLiteral("dbMain.db")); }
QString scratch(const QString& name) { return books().dir.filePath(name); }

// Each timed run's wall time is the benchmark's; its CPU over all threads goes to cpu_s.
template <class F>
void timed(benchmark::State& state, F&& run) {
    double cpu = 0;
    for (auto _ : state) {
        const double c0 = benchspread::processCpuMs();
        run();
        cpu += benchspread::processCpuMs() - c0;
    }
    state.counters["cpu_s"] = cpu / 1000.0 / double(state.iterations());
    state.counters["MB"] = double(QFileInfo(booksFile()).size()) / 1e6;
}

// The archive the restore benchmark unpacks, made once.
const QString& archive() {
    static const QString made = [] {
        const BackupResult b = backupDatabase(booksFile(), scratch(QStringLiteral("kept-backup")));
        return b.ok ? b.archive : QString();
    }();
    return made;
}

void BM_CopyAndSync(benchmark::State& state) {
    const QString to = scratch(QStringLiteral("os-copy.db"));
    timed(state, [&] {
        std::error_code ec;
        std::filesystem::copy_file(booksFile().toStdString(), to.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        const int fd = ::open(QFile::encodeName(to).constData(), O_RDONLY);
        if (ec || fd < 0 || ::fsync(fd) != 0) state.SkipWithError("the copy failed");
        if (fd >= 0) ::close(fd);
        state.PauseTiming();
        QFile::remove(to);
        state.ResumeTiming();
    });
}
BENCHMARK(BM_CopyAndSync)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->Apply(benchspread::spread3);

void BM_PackedBackup(benchmark::State& state) {
    const QString folder = scratch(QStringLiteral("backups"));
    QString made;
    timed(state, [&] {
        const BackupResult b = backupDatabase(booksFile(), folder);
        if (!b.ok) state.SkipWithError(b.error.toUtf8().constData());
        state.PauseTiming();
        made = b.archive;
        state.counters["zip MB"] = double(QFileInfo(made).size()) / 1e6;
        QFile::remove(made);
        state.ResumeTiming();
    });
}
BENCHMARK(BM_PackedBackup)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->Apply(benchspread::spread3);

void BM_RestoreCheckAndSwap(benchmark::State& state) {
    const QString target = scratch(QStringLiteral("restored/dbMain.db"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(booksFile(), target);
    if (archive().isEmpty()) state.SkipWithError("no backup to restore");
    timed(state, [&] {
        const RestoreResult r = restoreDatabase(archive(), target);
        if (!r.ok) state.SkipWithError(r.error.toUtf8().constData());
        state.PauseTiming();
        QFile::remove(r.keptCopy);
        state.ResumeTiming();
    });
}
BENCHMARK(BM_RestoreCheckAndSwap)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->Apply(benchspread::spread3);

// A reader as the check opens it: read-write that never writes, the file mapped, a 64 MB cache.
sqlite3* checkReader() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(booksFile()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray pragmas =
        QByteArrayLiteral("PRAGMA query_only = ON; PRAGMA mmap_size = ") +
        QByteArray::number(qMin<qint64>(QFileInfo(booksFile()).size() + (4 << 20), qint64(1) << 30)) +
        "; PRAGMA cache_size = -65536;";
    sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr);
    return db;
}

// The first column of the statement's rows as text.
QStringList firstColumn(sqlite3* db, const char* sql) {
    QStringList out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

// The table with the most rows: its integrity check is the longest piece of the backup's check,
// the floor of the backup's wall time.
const QString& largestTable() {
    static const QString name = [] {
        sqlite3* db = checkReader();
        QString best;
        qint64 most = -1;
        for (const QString& t : firstColumn(
                 db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
            const QByteArray sql = "SELECT max(rowid) FROM \"" + t.toUtf8() + "\"";
            const qint64 n = firstColumn(db, sql.constData()).value(0).toLongLong();
            if (n > most) {
                most = n;
                best = t;
            }
        }
        sqlite3_close_v2(db);
        return best;
    }();
    return name;
}

// SQLite's integrity_check of the largest table alone, on a reader opened as the check opens it:
// a floor of the backup's wall time only with four free cores, on which the backup checks the
// tables (two of them while one packs).
void BM_LargestTableCheck(benchmark::State& state) {
    state.SetLabel(largestTable().toStdString() + ": the backup's floor only with 4 free cores");
    const QByteArray sql = "PRAGMA integrity_check(\"" + largestTable().toUtf8() + "\")";
    timed(state, [&] {
        sqlite3* db = checkReader();
        if (firstColumn(db, sql.constData()) != QStringList{QStringLiteral("ok")})
            state.SkipWithError("the check failed");
        sqlite3_close_v2(db);
    });
}
BENCHMARK(BM_LargestTableCheck)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->Apply(benchspread::spread3);

// The backup and the largest table's check alternated, pair by pair (the one run first changing),
// so that both figures of a pair meet the same load of a shared machine: each pair's ratio of wall
// times, their median and largest, and the medians of both.
void BM_BackupOverLargestCheck(benchmark::State& state) {
    const QString folder = scratch(QStringLiteral("pairs"));
    const QByteArray sql = "PRAGMA integrity_check(\"" + largestTable().toUtf8() + "\")";
    auto backup = [&] {
        const BackupResult b = backupDatabase(booksFile(), folder);
        if (!b.ok) state.SkipWithError(b.error.toUtf8().constData());
        QFile::remove(b.archive);
    };
    auto check = [&] {
        sqlite3* db = checkReader();
        if (firstColumn(db, sql.constData()) != QStringList{QStringLiteral("ok")})
            state.SkipWithError("the check failed");
        sqlite3_close_v2(db);
    };
    auto wallOf = [](auto& f) {
        QElapsedTimer t;
        t.start();
        f();
        return double(t.nsecsElapsed()) / 1e9;
    };
    std::vector<double> backups, checks, ratios;
    for (auto _ : state) {
        for (int i = 0; i < int(state.range(0)); ++i) {
            double b = 0, c = 0;
            if (i % 2 == 0) {
                b = wallOf(backup);
                c = wallOf(check);
            } else {
                c = wallOf(check);
                b = wallOf(backup);
            }
            backups.push_back(b);
            checks.push_back(c);
            ratios.push_back(b / c);
        }
    }
    state.counters["backup_median_s"] = benchspread::median(backups);
    state.counters["check_median_s"] = benchspread::median(checks);
    state.counters["ratio_median"] = benchspread::median(ratios);
    state.counters["ratio_max"] = benchspread::largest(ratios);
    for (size_t i = 0; i < ratios.size(); ++i) state.counters["p" + std::to_string(i + 1)] = ratios[i];
    state.SetLabel(largestTable().toStdString() + ", wall times of pairs");
}
BENCHMARK(BM_BackupOverLargestCheck)
    ->ArgName("pairs")
    ->Arg(5)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// Where the backup's CPU goes: one backup (its wall time the benchmark's, its CPU beside it), then
// each of its parts alone, the CPU of each: the online copy, the integrity check of every table
// on the backup's threads with the foreign key check, the largest table's check alone, the
// foreign key check alone, and the packing on two threads.
void BM_BackupWhereTheCpuGoes(benchmark::State& state) {
    const QString folder = scratch(QStringLiteral("parts"));
    const QString copy = scratch(QStringLiteral("parts-copy.db")), zip = scratch(QStringLiteral("parts.zip"));
    auto cpuOf = [](auto&& f) {
        const double c0 = benchspread::processCpuMs();
        f();
        return (benchspread::processCpuMs() - c0) / 1000.0;
    };
    double backupCpu = 0;
    for (auto _ : state) {
        backupCpu = cpuOf([&] {
            const BackupResult b = backupDatabase(booksFile(), folder);
            if (!b.ok) state.SkipWithError(b.error.toUtf8().constData());
            QFile::remove(b.archive);
        });
    }
    QString error;
    const double copyCpu = cpuOf([&] { copyDatabaseOnline(booksFile(), copy, error); });
    const double checkCpu = cpuOf([&] { checkDatabaseFile(copy); });
    const QByteArray largest = "PRAGMA integrity_check(\"" + largestTable().toUtf8() + "\")";
    const double largestCpu = cpuOf([&] {
        sqlite3* db = checkReader();
        firstColumn(db, largest.constData());
        sqlite3_close_v2(db);
    });
    const double keysCpu = cpuOf([&] {
        sqlite3* db = checkReader();
        firstColumn(db, "SELECT count(*) FROM pragma_foreign_key_check");
        sqlite3_close_v2(db);
    });
    const double packCpu =
        cpuOf([&] { packFile(copy, archivedDatabaseName(), zip, error, kBackupThreads / 2); });
    QFile::remove(copy);
    QFile::remove(zip);
    state.counters["cpu_s"] = backupCpu;
    state.counters["copy_cpu_s"] = copyCpu;
    state.counters["check_cpu_s"] = checkCpu;
    state.counters["largest_table_cpu_s"] = largestCpu;
    state.counters["other_tables_and_keys_cpu_s"] = checkCpu - largestCpu;
    state.counters["keys_cpu_s"] = keysCpu;
    state.counters["pack_cpu_s"] = packCpu;
    state.counters["cpu_over_largest"] = largestCpu > 0 ? backupCpu / largestCpu : 0;
    state.SetLabel("CPU: copy + check of every table and the keys + packing");
}
BENCHMARK(BM_BackupWhereTheCpuGoes)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// SQLite's foreign key check of the whole file, as the backup and the restore run it.
void BM_ForeignKeyCheck(benchmark::State& state) {
    timed(state, [&] {
        sqlite3* db = checkReader();
        if (!firstColumn(db, "SELECT count(*) FROM pragma_foreign_key_check").value(0).startsWith('0'))
            state.SkipWithError("rows without their parent");
        sqlite3_close_v2(db);
    });
}
BENCHMARK(BM_ForeignKeyCheck)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->Apply(benchspread::spread3);

// The phases apart: the online copy, the check of a file, packing it and unpacking it.
void BM_PhaseOnlineCopy(benchmark::State& state) {
    const QString copy = scratch(QStringLiteral("phase-copy.db"));
    timed(state, [&] {
        QString error;
        if (!copyDatabaseOnline(booksFile(), copy, error)) state.SkipWithError(error.toUtf8().constData());
        state.PauseTiming();
        QFile::remove(copy);
        state.ResumeTiming();
    });
}
BENCHMARK(BM_PhaseOnlineCopy)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->Apply(benchspread::spread3);

void BM_PhaseCheck(benchmark::State& state) {
    timed(state, [&] {
        const DatabaseCheck c = checkDatabaseFile(booksFile());
        if (!c.ok) state.SkipWithError(c.error.toUtf8().constData());
    });
}
BENCHMARK(BM_PhaseCheck)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime()->Apply(benchspread::spread3);

void BM_PhasePackAndUnpack(benchmark::State& state) {
    const QString zip = scratch(QStringLiteral("phase.zip"));
    const QString out = scratch(QStringLiteral("phase-out.db"));
    const bool unpack = state.range(0) == 1;
    QString error;
    if (unpack && !packFile(booksFile(), archivedDatabaseName(), zip, error))
        state.SkipWithError(error.toUtf8().constData());
    timed(state, [&] {
        const bool ok = unpack ? unpackFile(zip, archivedDatabaseName(), out, error)
                               : packFile(booksFile(), archivedDatabaseName(), zip, error);
        if (!ok) state.SkipWithError(error.toUtf8().constData());
    });
    QFile::remove(zip);
    QFile::remove(out);
}
BENCHMARK(BM_PhasePackAndUnpack)
    ->ArgName("unpack")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->Apply(benchspread::spread3);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
