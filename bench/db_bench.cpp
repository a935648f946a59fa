// The database layer beside raw SQLite on the same file, in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "BenchSpread.h"
#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"

namespace {

constexpr int kRows = 100000;

// Holds two connections to one file: the program's own through dbConnect, and raw for the twins
// written straight against SQLite. big is filled once and only read; ins is filled by each insert
// run and emptied again by checkAndClearIns.
struct BenchDb {
    QTemporaryDir dir;
    QString path;
    sqlite3* raw = nullptr;
    BenchDb() {
        path = dir.filePath(QStringLiteral("bench.db"));
        appState().programFolder = dir.path();
        {
            // The connection that builds the file has its own block, so it is gone before the two
            // measured ones are opened.
            Connection c;
            c.open(path, Connection::Mode::Create);
            c.execScript(QStringLiteral(
                "CREATE TABLE big (id INTEGER PRIMARY KEY, code VARCHAR(12), name VARCHAR(100), norm TEXT, "
                "qnt DOUBLE, price DOUBLE, amount DOUBLE, dealdate VARCHAR(10), office INTEGER, bigo TEXT);"
                "CREATE TABLE ins (id INTEGER PRIMARY KEY AUTOINCREMENT, code VARCHAR(12), name "
                "VARCHAR(100), "
                "qnt DOUBLE);"));
            Transaction t(c);
            PreparedStatement st = c.prepare(QStringLiteral("INSERT INTO big VALUES (?,?,?,?,?,?,?,?,?,?)"));
            for (int i = 0; i < kRows; ++i) {
                // Row 10 gets code 2401000010, quantity 5, price 1010 and amount 5050. The remark
                // is NULL in two rows of three, so the reads meet integers, floats, texts and
                // NULLs.
                st.bindAll({i, QStringLiteral("24010%1").arg(i, 5, 10, QLatin1Char('0')),
                            QStringLiteral("상품 이름 %1").arg(i), QStringLiteral("규격 %1").arg(i % 97),
                            i * 0.5, 1000.0 + i, i * 0.5 * (1000.0 + i), QStringLiteral("2024-01-15"),
                            i % 5 + 1, i % 3 ? QVariant() : QVariant(QStringLiteral("비고"))});
                st.exec();
            }
            t.commit();
        }
        // Switched off before any benchmark runs, as the raw twin writes no log that could be set
        // against it.
        appState().sqlLogEnabled = false;
        if (!dbConnect(path, QString(), false, false)) std::abort();
        // NOMUTEX leaves out SQLite's lock on the connection, so raw must not be used by two
        // threads at once.
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        // If the other connection holds the lock on the file, raw waits up to 30 seconds instead
        // of failing at once.
        sqlite3_busy_timeout(raw, 30000);
    }
    ~BenchDb() {
        sqlite3_close_v2(raw);
        dbTerminate();
    }
    // Checks that one insert run wrote every row, then empties the table for the next.
    void checkAndClearIns(benchmark::State& state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw, "SELECT COUNT(*), TOTAL(qnt) FROM ins", -1, &st, nullptr);
        // The quantities are 0.25 * i, so the sum must be 0.25 * 4,999,950,000 = 1,249,987,500.
        // Multiples of a quarter are exact in a double, so == is right here. TOTAL gives 0.0 for
        // an empty table where SUM would give NULL.
        const bool all = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == kRows &&
                         sqlite3_column_double(st, 1) == 0.25 * (double(kRows) * (kRows - 1) / 2);
        sqlite3_finalize(st);
        if (!all) state.SkipWithError("rows missing");
        // The ids are AUTOINCREMENT and go on from the highest one used, so later runs insert with
        // larger ids.
        sqlite3_exec(raw, "DELETE FROM ins", nullptr, nullptr, nullptr);
    }
};

// Built at the first call, not at program start, so the QCoreApplication of main exists by then.
// The benchmarks call it before their loops to keep the filling of big out of the timing.
BenchDb& db() {
    static BenchDb d;
    return d;
}

const QString kSelect = QStringLiteral("SELECT * FROM big");

void BM_Read_OpenRecordset(benchmark::State& state) {
    db();
    for (auto _ : state) {
        // Declared inside the loop, so making and freeing the rows is timed, as it is for the two
        // containers of the raw twin.
        Recordset rs;
        const int n = openRecordset(rs, kSelect);
        if (n != kRows) state.SkipWithError("row count");
        benchmark::DoNotOptimize(rs);
    }
}

// The raw twin keeps typed cells as the layer does: numbers as numbers, texts in one buffer.
void BM_Read_Raw(benchmark::State& state) {
    // A text is kept as an offset, not a pointer, because data moves in memory when it grows.
    struct Cell {
        int type;
        unsigned int len;
        union {
            sqlite3_int64 i;
            double d;
            size_t offset;
        };
    };
    sqlite3* h = db().raw;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT * FROM big", -1, &st, nullptr);
        std::vector<Cell> cells;
        std::string data;
        cells.reserve(size_t(kRows) * 10);
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < n; ++i) {
                // The union starts as integer 0, so a NULL cell needs nothing more than its type.
                Cell c{sqlite3_column_type(st, i), 0, {0}};
                switch (c.type) {
                    case SQLITE_INTEGER:
                        c.i = sqlite3_column_int64(st, i);
                        break;
                    case SQLITE_FLOAT:
                        c.d = sqlite3_column_double(st, i);
                        break;
                    case SQLITE_NULL:
                        break;
                    default: {
                        // The blob is fetched before its length, the order SQLite advises, and a
                        // text comes back without conversion. For a value of no length the pointer
                        // is null, hence the "" in the append.
                        const char* t = static_cast<const char*>(sqlite3_column_blob(st, i));
                        c.len = unsigned(sqlite3_column_bytes(st, i));
                        c.offset = data.size();
                        data.append(t ? t : "", c.len);
                    }
                }
                cells.push_back(c);
            }
        sqlite3_finalize(st);
        if (cells.size() != size_t(kRows) * 10) state.SkipWithError("row count");
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(data);
    }
}

// One complete statement per row; row 3 ends in VALUES ('2401000003', '상품 3', 0.75). Both callers
// make the list before timing, so only the running of the statements is measured.
QStringList insertTexts() {
    QStringList l;
    l.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        l << QStringLiteral("INSERT INTO ins (code, name, qnt) VALUES ('24010%1', '상품 %2', %3)")
                 .arg(i, 5, 10, QLatin1Char('0'))
                 .arg(i)
                 .arg(sqlNumber(i * 0.25));
    return l;
}

void BM_Insert_ExecuteSQL(benchmark::State& state) {
    db();
    const QStringList texts = insertTexts();
    for (auto _ : state) {
        // One transaction for the whole run, as in the raw twins. It must be committed before the
        // check, which counts through the other connection and sees committed rows only.
        Transaction t(mainDb());
        for (const QString& s : texts) executeSQL(s);
        t.commit();
        state.PauseTiming();
        db().checkAndClearIns(state);
        state.ResumeTiming();
    }
}

void BM_Insert_RawPrepareEach(benchmark::State& state) {
    sqlite3* h = db().raw;
    std::vector<QByteArray> texts;
    // sqlite3_prepare_v2 takes UTF-8, so the texts are converted ahead of the timing.
    for (const QString& s : insertTexts()) texts.push_back(s.toUtf8());
    for (auto _ : state) {
        // IMMEDIATE takes the write lock here and not at the first insert.
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const QByteArray& s : texts) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, s.constData(), int(s.size()), &st, nullptr);
            // The result is not looked at in the loop; a failed insert shows up in
            // checkAndClearIns as a missing row.
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        db().checkAndClearIns(state);
        state.ResumeTiming();
    }
}

void BM_Insert_Bound(benchmark::State& state) {
    db();
    std::vector<QString> codes, names;
    for (int i = 0; i < kRows; ++i) {
        codes.push_back(QStringLiteral("24010%1").arg(i, 5, 10, QLatin1Char('0')));
        names.push_back(QStringLiteral("상품 %1").arg(i));
    }
    for (auto _ : state) {
        Transaction t(mainDb());
        // Prepared inside the timing, but once for 100,000 rows, so the cost of compiling hardly
        // counts, unlike with ExecuteSQL and its new text for each row.
        PreparedStatement st =
            mainDb().prepare(QStringLiteral("INSERT INTO ins (code, name, qnt) VALUES (?, ?, ?)"));
        for (int i = 0; i < kRows; ++i) {
            st.bind(1, codes[size_t(i)]).bind(2, names[size_t(i)]).bind(3, i * 0.25);
            st.exec();
        }
        t.commit();
        state.PauseTiming();
        db().checkAndClearIns(state);
        state.ResumeTiming();
    }
}

void BM_Insert_RawReused(benchmark::State& state) {
    sqlite3* h = db().raw;
    std::vector<QByteArray> codes, names;
    for (int i = 0; i < kRows; ++i) {
        codes.push_back(QStringLiteral("24010%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8());
        names.push_back(QStringLiteral("상품 %1").arg(i).toUtf8());
    }
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO ins (code, name, qnt) VALUES (?, ?, ?)", -1, &st, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const QByteArray& c = codes[size_t(i)];
            const QByteArray& n = names[size_t(i)];
            // TRANSIENT makes SQLite copy the text at the bind, so each row pays for a copy.
            sqlite3_bind_text(st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 3, i * 0.25);
            sqlite3_step(st);
            // Without the reset SQLite would refuse the binds of the next row, as the statement
            // would still count as running.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        db().checkAndClearIns(state);
        state.ResumeTiming();
    }
}

}  // namespace

// A read takes about a tenth of a second: two seconds give each repetition many iterations.
BENCHMARK(BM_Read_OpenRecordset)->MinTime(2.0)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Raw)->MinTime(2.0)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert_ExecuteSQL)->MinTime(2.0)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert_RawPrepareEach)->MinTime(2.0)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert_Bound)->MinTime(2.0)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert_RawReused)->MinTime(2.0)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the benchmark options out of argc and argv; it must come before the run so that
    // filters and repetitions apply.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
