// Stock at a date and the month closing over a growing generated database: 2,000 customers,
// 10,000 products and about 41,700 slip lines a month. The books grow in stages: the stock at a
// date with no closing is measured when they hold 1,000,000 and 3,000,000 lines, each beside a
// raw SQLite twin doing the same work; then every month is closed in turn (96 months, about
// 4,000,000 lines) and the first, last and largest closing are reported with the lots table.
// ZORIM_BENCH_MONTHS sets another number of months to close (the stages stop at that size).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <unordered_map>

#include "common/AppState.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "services/MonthBase.h"
#include "services/MonthClosing.h"
#include "services/StockAtDate.h"

namespace {

constexpr int kCustomers = 2000, kProducts = 10000;
constexpr qint64 kLinesPerMonth = 41700;
const QDate kFirstDay(2009, 1, 1);

// CPU time of this process: the machine may be shared, so wall time is reported beside it.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

int monthsToClose() {
    const int n = qEnvironmentVariableIntValue("ZORIM_BENCH_MONTHS");
    return n > 0 ? n : 96;
}

QString code(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }
QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

struct BenchDb {
    QTemporaryDir dir;
    Connection db;
    sqlite3* raw = nullptr;
    std::mt19937 rnd{7};
    qint64 lines = 0;  // slip lines written so far
    int months = 0;    // months of lines written so far
    int closed = 0;    // months closed so far

    BenchDb() {
        db.open(dir.filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(db);
        Transaction tr(db);
        PreparedStatement cust =
            db.prepare(QStringLiteral("INSERT INTO customer (code, compname, compalias, ocode, part, charge, "
                                      "hidden) VALUES (?, ?, '', 1, 2, '', 0)"));
        PreparedStatement base = db.prepare(QStringLiteral(
            "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', ?, 0, 0)"));
        for (int c = 1; c <= kCustomers; ++c) {
            cust.bindAll({code(c), code(c)}).exec();
            base.bindAll({code(c)}).exec();
        }
        PreparedStatement prod =
            db.prepare(QStringLiteral("INSERT INTO product_m (code, name, norm, classcode, bmanage, hidden) "
                                      "VALUES (?, ?, '', '0001', 1, 0)"));
        PreparedStatement pd = db.prepare(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, 1, ?, ?)"));
        PreparedStatement lot =
            db.prepare(QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, "
                                      "qnt) VALUES ('000000', 1, 1, ?, ?, "
                                      "'0000-00-00', ?)"));
        for (int p = 1; p <= kProducts; ++p) {
            const double price = 100 + p % 900;
            prod.bindAll({code(p), code(p)}).exec();
            pd.bindAll({code(p), price, price * 1.3}).exec();
            lot.bindAll({code(p), price, double(p % 50)}).exec();
        }
        tr.commit();
        sqlite3_open_v2(db.path().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(raw, 30000);
        sqlite3_exec(raw, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);  // as the layer opens
    }
    ~BenchDb() { sqlite3_close_v2(raw); }

    // Slip lines, money and adjustments of the months up to `total`, spread evenly over each month.
    void growTo(int total) {
        if (total <= months) return;
        const QString insLine = QStringLiteral(
            "INSERT INTO %1 (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, total, dealdate, "
            "gatype,"
            " deallistno) VALUES (?, 1, ?, 1, ?, ?, ?, ?, 0, 0, ?, ?, ?, '')");
        Transaction tr(db);
        PreparedStatement buy = db.prepare(insLine.arg(QStringLiteral("buy")));
        PreparedStatement sale = db.prepare(insLine.arg(QStringLiteral("sale")));
        PreparedStatement money[2] = {
            db.prepare(QStringLiteral("INSERT INTO payment (ocode, dealdate, ccode, amount, dc, usepoint) "
                                      "VALUES (1, ?, ?, ?, 0, 0)")),
            db.prepare(QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, usepoint) "
                                      "VALUES (1, ?, ?, ?, 0, 0)"))};
        PreparedStatement edit = db.prepare(QStringLiteral(
            "INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES (?, 1, 1, ?, ?, 0)"));
        for (; months < total; ++months) {
            const QDate first = kFirstDay.addMonths(months);
            const int days = first.daysInMonth();
            for (qint64 i = 0; i < kLinesPerMonth; ++i, ++lines) {
                const QString date = dayText(first.addDays(i * days / kLinesPerMonth));
                const int p = int(rnd() % kProducts) + 1, c = int(rnd() % kCustomers) + 1;
                const double qnt = 1 + rnd() % 10, price = 100 + p % 900;
                const bool isBuy = rnd() % 100 < 45;
                PreparedStatement& st = isBuy ? buy : sale;
                st.bindAll({QStringLiteral("%1").arg(lines, 12, 10, QLatin1Char('0')), code(c), code(p), qnt,
                            price, qnt * price, qnt * price, date, int(rnd() % 20 == 0 ? 1 + rnd() % 2 : 0)})
                    .exec();
                if (lines % 25 == 0) money[rnd() % 2].bindAll({date, code(c), double(rnd() % 100000)}).exec();
                if (lines % 100 == 0) edit.bindAll({date, code(p), double(int(rnd() % 7) - 3)}).exec();
            }
        }
        tr.commit();
        db.exec(QStringLiteral("ANALYZE"));
    }
    // The first day after the written months: the stock at it counts every line.
    QString endDate() const { return dayText(kFirstDay.addMonths(months)); }
};

BenchDb& bench() {
    static BenchDb b;
    return b;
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

// The months of lines that hold about `lines` lines (never more than the months to close).
int monthsFor(qint64 lines) {
    return std::min(int((lines + kLinesPerMonth / 2) / kLinesPerMonth), monthsToClose());
}

// Every product's stock in office 1, storehouse 1 after every written line, no month closed:
// through the layer (range(1) 0) or the raw twin (1).
void BM_StockAtDateNoClosing(benchmark::State& state) {
    BenchDb& b = bench();
    b.growTo(monthsFor(state.range(0)));
    if (b.closed != 0) {
        state.SkipWithError("months already closed");
        return;
    }
    const QString date = b.endDate();
    const bool raw = state.range(1) != 0;
    if (!sameRows(stockAtDate(b.db, date, 1, 1, QString(), 1), rawStockAtDate(b.raw, date, 1, 1, 1))) {
        state.SkipWithError("the layer and the raw twin disagree");
        return;
    }
    size_t rows = 0;
    for (auto _ : state)
        rows = raw ? rawStockAtDate(b.raw, date, 1, 1, 1).size()
                   : stockAtDate(b.db, date, 1, 1, QString(), 1).size();
    state.counters["lines"] = double(b.lines);
    state.counters["products"] = double(rows);
    state.SetLabel(raw ? "raw sqlite" : "layer");
}
BENCHMARK(BM_StockAtDateNoClosing)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({3000000, 0})
    ->Args({3000000, 1})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Closes every month in turn; each iteration is one month. The mean hides a rise, so the first,
// the last and the largest closing are reported, and the lots of the last base month beside the
// product-storehouse pairs that hold stock.
void BM_CloseEachMonth(benchmark::State& state) {
    BenchDb& b = bench();
    b.growTo(monthsToClose());
    MonthClosing closing(b.db);
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        const QString m = kFirstDay.addMonths(b.closed++).toString(QStringLiteral("yyyy-MM"));
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        if (!closing.closeMonths(m, m)) state.SkipWithError("closing refused");
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - c0);
        state.SetIterationTime(ms.back() / 1000.0);
    }
    const auto largest = std::max_element(ms.begin(), ms.end());
    state.counters["first_ms"] = ms.front();
    state.counters["last_ms"] = ms.back();
    state.counters["max_ms"] = *largest;
    state.counters["max_month"] = double(largest - ms.begin() + 1);
    state.counters["last_per_first"] = ms.back() / ms.front();
    const auto cpuMax = std::max_element(cpu.begin(), cpu.end());
    state.counters["cpu_first_ms"] = cpu.front();
    state.counters["cpu_last_ms"] = cpu.back();
    state.counters["cpu_max_ms"] = *cpuMax;
    state.counters["cpu_max_month"] = double(cpuMax - cpu.begin() + 1);
    std::fprintf(stderr, "closing per month, ms (cpu ms):");
    for (size_t i = 0; i < ms.size(); ++i)
        std::fprintf(stderr, "%s%.0f (%.0f)", i % 12 ? " " : "\n  ", ms[i], cpu[i]);
    std::fprintf(stderr, "\n");

    const QString last = b.db.scalar(QStringLiteral("SELECT MAX(yyyymm) FROM invn_base")).toString();
    auto count = [&](const QString& sql) { return double(b.db.scalar(sql, {last}).toLongLong()); };
    state.counters["lots_last_month"] =
        count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm = ?"));
    state.counters["lots_open"] =
        count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm = ? AND qnt <> 0"));
    state.counters["pairs_with_stock"] = count(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT 1 FROM invn_base WHERE yyyymm = ? GROUP BY ocode, scode, pcode"
        " HAVING ROUND(SUM(qnt), 4) <> 0)"));
    state.counters["lots_table"] =
        double(b.db.scalar(QStringLiteral("SELECT COUNT(*) FROM invn_base")).toLongLong());
    state.counters["lines"] = double(b.lines);
}
BENCHMARK(BM_CloseEachMonth)->Iterations(monthsToClose())->UseManualTime()->Unit(benchmark::kMillisecond);

// Every product's stock at a date in the last closed month: the base plus that month's lines.
void BM_StockAtDateClosed(benchmark::State& state) {
    BenchDb& b = bench();
    if (b.closed == 0) {
        state.SkipWithError("no month closed");
        return;
    }
    const QString date = dayText(kFirstDay.addMonths(b.closed - 1).addDays(19));
    const bool raw = state.range(0) != 0;
    size_t rows = 0;
    for (auto _ : state)
        rows = raw ? rawStockAtDate(b.raw, date, 1, 1, 1).size()
                   : stockAtDate(b.db, date, 1, 1, QString(), 1).size();
    state.counters["products"] = double(rows);
    state.SetLabel(raw ? "raw sqlite" : "layer");
}
BENCHMARK(BM_StockAtDateClosed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    appState().loginUserCode = QStringLiteral("00");  // closings are the administrator's
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
