// The month closing and the stock at a date on generated books of 96 months: 2,000 customers,
// 10,000 products with opening stock, and 100,000, 1,000,000 or 3,000,000 slip lines spread
// evenly over the months, with money and adjustments. Each size has its own database. The
// closing of every month in turn reports per month its CPU time, its lines and the lots it
// carried, and the cost per line and carried lot of the first, last and largest closing. The
// stock at a date runs beside a raw SQLite twin doing the same work, with no month closed and
// after the 96 closings, with the statistics the closings left and with none. No benchmark runs
// ANALYZE: the statistics are those the program's own PRAGMA optimize leaves.
// ZORIM_BENCH_MONTHS closes fewer months (the books keep their density).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>

#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "common/AppState.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "services/MonthBase.h"
#include "services/MonthClosing.h"
#include "services/StockAtDate.h"

namespace {

using namespace closingbooks;

int monthsToClose() {
    const int n = qEnvironmentVariableIntValue("ZORIM_BENCH_MONTHS");
    return n > 0 ? std::min(n, kMonths) : kMonths;
}

// The raw SQLite twin of stockAtDate: the same statements, sums per product in the same kind
// of table, the same typed result rows.
struct RawStmt {
    sqlite3_stmt* st = nullptr;
    RawStmt(sqlite3* h, const char* sql) { sqlite3_prepare_v2(h, sql, -1, &st, nullptr); }
    ~RawStmt() { sqlite3_finalize(st); }
    void text(int i, const QByteArray& v) {
        sqlite3_bind_text(st, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    void integer(int i, int v) { sqlite3_bind_int(st, i, v); }
};

void foldCode(std::string& k, const unsigned char* t, int n) {
    k.assign(reinterpret_cast<const char*>(t), size_t(n));
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
}

std::vector<StockAtDateRow> rawStockAtDate(sqlite3* h, const QString& date, int office, int storehouse,
                                           int currentOffice) {
    struct Sum {
        double qnt = 0;
        bool fromBase = false;
    };
    const QByteArray end = monthbase::dayBefore(date).toUtf8();
    QByteArray month;
    {
        RawStmt m(h, "SELECT MAX(yyyymm) FROM invn_base WHERE yyyymm <= ?");
        m.text(1, monthbase::monthOfDate(date).toUtf8());
        if (sqlite3_step(m.st) == SQLITE_ROW && sqlite3_column_type(m.st, 0) != SQLITE_NULL)
            month = reinterpret_cast<const char*>(sqlite3_column_text(m.st, 0));
    }
    const QByteArray start = monthbase::firstDayOfBase(QString::fromUtf8(month)).toUtf8();
    std::unordered_map<std::string, Sum> sums;
    sums.reserve(16384);
    std::string key;
    auto run = [&](RawStmt& s, double sign, bool base) {
        while (sqlite3_step(s.st) == SQLITE_ROW) {
            foldCode(key, sqlite3_column_text(s.st, 0), sqlite3_column_bytes(s.st, 0));
            Sum& x = sums[key];
            x.qnt += sign * sqlite3_column_double(s.st, 1);
            x.fromBase = x.fromBase || base;
        }
    };
    if (!month.isEmpty()) {
        RawStmt b(h,
                  "SELECT pcode, qnt FROM invn_base WHERE yyyymm = ? AND ocode = ? AND scode = ? AND qnt <> 0"
                  " AND pcode <> '000000'");
        b.text(1, month);
        b.integer(2, office);
        b.integer(3, storehouse);
        run(b, 1, true);
    }
    const struct {
        const char* sql;
        double sign;
    } parts[] = {
        {"SELECT s.pcode, s.qnt FROM buy s WHERE s.ocode = ? AND s.scode = ? AND s.dealdate >= ? AND "
         "s.dealdate <= ?"
         " AND s.gatype <> 1 AND s.qnt <> 0 AND s.pcode <> '000000'",
         1},
        {"SELECT s.pcode, s.qnt FROM sale s WHERE s.ocode = ? AND s.scode = ? AND s.dealdate >= ? AND "
         "s.dealdate <= ?"
         " AND s.gatype <> 1 AND s.qnt <> 0 AND s.pcode <> '000000'",
         -1},
        {"SELECT s.pcode, s.qnt FROM invn_edit s WHERE s.ocode = ? AND s.scode = ? AND s.dealdate >= ?"
         " AND s.dealdate <= ? AND s.qnt <> 0 AND s.pcode <> '000000'",
         1},
        {"SELECT s.pcode, s.qnt FROM invn_move s WHERE s.ocode_i = ? AND s.scode_i = ? AND s.dealdate >= ?"
         " AND s.dealdate <= ? AND s.qnt <> 0 AND s.pcode <> '000000'",
         1},
        {"SELECT s.pcode, s.qnt FROM invn_move s WHERE s.ocode_o = ? AND s.scode_o = ? AND s.dealdate >= ?"
         " AND s.dealdate <= ? AND s.qnt <> 0 AND s.pcode <> '000000'",
         -1},
        {"SELECT s.pcode, s.qnt FROM makelist_m s WHERE s.ocode = ? AND s.scode = ? AND s.dealdate >= ?"
         " AND s.dealdate <= ? AND s.maketype <> 1 AND s.qnt <> 0 AND s.pcode <> '000000'",
         1},
        {"SELECT d.pcode, d.qnt FROM makelist_m s JOIN makelist_d d ON d.code = s.code WHERE s.ocode = ?"
         " AND s.scode = ? AND s.dealdate >= ? AND s.dealdate <= ? AND s.maketype <> 2 AND d.qnt <> 0"
         " AND d.pcode <> '000000'",
         -1},
    };
    for (const auto& part : parts) {
        RawStmt s(h, part.sql);
        s.integer(1, office);
        s.integer(2, storehouse);
        s.text(3, start);
        s.text(4, end);
        run(s, part.sign, false);
    }
    std::vector<std::pair<std::string, StockAtDateRow>> found;
    RawStmt p(h,
              "SELECT p.code, d.buyprice FROM product_m p LEFT JOIN product_d d ON d.pcode = p.code"
              " AND d.ocode = ? WHERE p.hidden = 0");
    p.integer(1, currentOffice);
    while (sqlite3_step(p.st) == SQLITE_ROW) {
        foldCode(key, sqlite3_column_text(p.st, 0), sqlite3_column_bytes(p.st, 0));
        auto it = sums.find(key);
        if (it == sums.end()) continue;
        const QString pcode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(p.st, 0)),
                                                sqlite3_column_bytes(p.st, 0));
        const Sum& s = it->second;
        found.push_back(
            {it->first, {pcode, s.qnt, s.fromBase ? sqlite3_column_double(p.st, 1) : 0.0, s.fromBase}});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<StockAtDateRow> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

bool sameRows(const std::vector<StockAtDateRow>& a, const std::vector<StockAtDateRow>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].pcode != b[i].pcode || a[i].qnt != b[i].qnt || a[i].price != b[i].price) return false;
    return true;
}

// Every product's stock in office 1, storehouse 1 at `date` through the layer or the raw twin,
// checked against the other first; the rows read and the statistics in use are reported.
void stockAt(benchmark::State& state, BenchDb& b, const QString& date, bool raw) {
    const std::vector<StockAtDateRow> want = rawStockAtDate(b.raw, date, 1, 1, 1);
    if (want.empty() || !sameRows(stockAtDate(b.db, date, 1, 1, QString(), 1), want)) {
        state.SkipWithError("the layer and the raw twin disagree or read nothing");
        return;
    }
    for (auto _ : state) {
        const size_t rows = raw ? rawStockAtDate(b.raw, date, 1, 1, 1).size()
                                : stockAtDate(b.db, date, 1, 1, QString(), 1).size();
        if (rows != want.size()) state.SkipWithError("rows read changed");
    }
    state.counters["lines"] = double(b.lines);
    state.counters["products"] = double(want.size());
    state.counters["stat1_rows"] = double(b.db.tableExists(QStringLiteral("sqlite_stat1"))
                                              ? b.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_stat1"))
                                              : 0);
}

// Every product's stock after every line, no month closed: layer (range(1) 0) or raw twin (1).
void BM_StockAtDateNoClosing(benchmark::State& state) {
    BenchDb& b = bench(state.range(0));
    if (b.closed != 0) {
        state.SkipWithError("months already closed");
        return;
    }
    const bool raw = state.range(1) != 0;
    stockAt(state, b, b.endDate(), raw);
    state.SetLabel(raw ? "raw sqlite" : "layer");
}

// Closes every month in turn; each iteration is one month, timed in CPU time. Reported per
// month on stderr: CPU ms, the month's lines, the lots carried into it and the lots written;
// as counters the first, last and largest closing and their cost per (line + carried lot).
void BM_CloseEachMonth(benchmark::State& state) {
    BenchDb& b = bench(state.range(0));
    MonthClosing closing(b.db);
    struct Month {
        double cpu;
        qint64 lines, carried, written;
        double perUnit() const { return cpu * 1000.0 / double(lines + carried); }  // us
    };
    std::vector<Month> months;
    for (auto _ : state) {
        const QDate first = kFirstDay.addMonths(b.closed);
        const QString m = first.toString(QStringLiteral("yyyy-MM"));
        const QString base = first.addMonths(1).toString(QStringLiteral("yyyyMM"));
        const QString previous =
            b.closed == 0 ? monthbase::kOpeningMonth : first.toString(QStringLiteral("yyyyMM"));
        const qint64 carried = b.count(
            QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm = ? AND qnt <> 0"), {previous});
        const double c0 = cpuMs();
        if (!closing.closeMonths(m, m)) state.SkipWithError("closing refused");
        const double cpu = cpuMs() - c0;
        state.SetIterationTime(cpu / 1000.0);
        months.push_back(
            {cpu, b.monthLines[size_t(b.closed)], carried,
             b.count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm = ?"), {base})});
        ++b.closed;
    }
    if (months.empty()) return;
    const qint64 zero =
        b.count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm <> '000000' AND qnt = 0"));
    if (zero != 0) state.SkipWithError("a month holds used-up lots");
    std::fprintf(stderr,
                 "closing of %lld lines, per month: cpu ms, lines, lots carried, lots written, us per unit\n",
                 static_cast<long long>(state.range(0)));
    for (size_t i = 0; i < months.size(); ++i)
        std::fprintf(stderr, "  %3zu %7.1f %7lld %7lld %7lld %6.2f\n", i + 1, months[i].cpu,
                     static_cast<long long>(months[i].lines), static_cast<long long>(months[i].carried),
                     static_cast<long long>(months[i].written), months[i].perUnit());
    const auto largest = std::max_element(months.begin(), months.end(),
                                          [](const Month& x, const Month& y) { return x.cpu < y.cpu; });
    const Month &f = months.front(), &l = months.back();
    state.counters["cpu_first_ms"] = f.cpu;
    state.counters["cpu_last_ms"] = l.cpu;
    state.counters["cpu_max_ms"] = largest->cpu;
    state.counters["max_month"] = double(largest - months.begin() + 1);
    state.counters["lines_month"] = double(l.lines);
    state.counters["carried_first"] = double(f.carried);
    state.counters["carried_last"] = double(l.carried);
    state.counters["us_unit_first"] = f.perUnit();
    state.counters["us_unit_last"] = l.perUnit();
    state.counters["us_unit_max"] =
        std::max_element(months.begin(), months.end(), [](const Month& x, const Month& y) {
            return x.perUnit() < y.perUnit();
        })->perUnit();
    state.counters["unit_last_per_first"] = l.perUnit() / f.perUnit();
    state.counters["zero_lots"] = double(zero);
    state.counters["lots_table"] = double(b.count(QStringLiteral("SELECT COUNT(*) FROM invn_base")));
}

// Every product's stock at a date in the last closed month (its base plus 19 days of lines),
// after the closings: range(1) 0 with the statistics the closings left, 1 with none; range(2)
// 0 the layer, 1 the raw twin. Run the "left" ones first: "none" deletes them.
void BM_StockAtDateClosed(benchmark::State& state) {
    BenchDb& b = bench(state.range(0));
    if (b.closed < monthsToClose()) {
        state.SkipWithError("the months are not closed");
        return;
    }
    if (state.range(1) != 0 && b.db.tableExists(QStringLiteral("sqlite_stat1"))) {
        b.db.exec(QStringLiteral("DELETE FROM sqlite_stat1"));
        // both connections read the statistics again
        b.db.execScript(QStringLiteral("ANALYZE sqlite_master"));
        sqlite3_exec(b.raw, "ANALYZE sqlite_master", nullptr, nullptr, nullptr);
    }
    const bool raw = state.range(2) != 0;
    stockAt(state, b, dayText(kFirstDay.addMonths(b.closed - 1).addDays(19)), raw);
    state.SetLabel(std::string(state.range(1) ? "no statistics, " : "statistics left, ") +
                   (raw ? "raw sqlite" : "layer"));
}

}  // namespace

BENCHMARK(BM_StockAtDateNoClosing)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Iterations(3)
    ->Apply(benchspread::spread)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseEachMonth)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(monthsToClose())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockAtDateClosed)
    ->Args({1000000, 0, 0})
    ->Args({1000000, 0, 1})
    ->Args({1000000, 1, 0})
    ->Args({1000000, 1, 1})
    ->Iterations(5)
    ->Apply(benchspread::spread)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockAtDateNoClosing)
    ->Args({3000000, 0})
    ->Args({3000000, 1})
    ->Iterations(3)
    ->Apply(benchspread::spread3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseEachMonth)
    ->Arg(3000000)
    ->Iterations(monthsToClose())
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
