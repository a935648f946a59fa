// The receivables list on the month reports' books (2,000 customers, 1,000,000 lines over 24 months, no
// month closed): a month's computation into balnlist and its display read, the same with the
// delay days and a 12-month split; and an archived ledger of 50,000 lines of one customer.
#include <benchmark/benchmark.h>

#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "db/SchemaFiles.h"
#include "reports/ledger/BalnQuery.h"
#include "reports/ledger/LedgerDelQuery.h"

namespace {

// Times four reads: the month's list, its carried balances alone, the list with delay days and
// split, and one customer's archived ledger. The first three ask books() for the same generated
// database and take their period from lastMonth(); those that build the list write it through a
// Scratch report database. The fourth fills an archive of its own. Setup stays outside the timed
// loops, and results end in counters, row checks or DoNotOptimize.
constexpr qint64 kLines = 1000000;

closingbooks::BenchDb& books() { return closingbooks::bench(kLines, closingbooks::kReportMonths); }

// Members are destroyed in reverse order, so rpt closes before dir removes the folder holding its
// file. Swapping them would delete the directory under an open database.
struct Scratch {
    QTemporaryDir dir;
    Connection rpt;
    Scratch() {
        rpt.open(dir.filePath(QStringLiteral("dbReport.db")), Connection::Mode::Create);
        createReportSchema(rpt);
    }
};

LedgerFilter lastMonth() {
    LedgerFilter f;
    f.side = 1;
    f.anyOffice = true;
    f.byName = false;
    // Adding one month less than kReportMonths lands in the last month with lines. The end date
    // below is that month's last day only while kFirstDay is the 1st: from the 1st of a 31-day
    // month, 30 days on is the 31st.
    const QDate last = closingbooks::kFirstDay.addMonths(closingbooks::kReportMonths - 1);
    f.dateFrom = closingbooks::dayText(last);
    f.dateTo = closingbooks::dayText(last.addDays(last.daysInMonth() - 1));
    return f;
}

void BM_BalnMonth(benchmark::State& state) {
    closingbooks::BenchDb& b = books();
    Scratch s;
    const LedgerFilter f = lastMonth();
    size_t rows = 0;
    for (auto _ : state) {
        createBalnList(b.db, s.rpt, f);
        rows = readBalnList(s.rpt, {false, true, 1}).size();
    }
    state.counters["rows"] = double(rows);
    if (rows < size_t(closingbooks::kCustomers)) state.SkipWithError("customers missing");
}

// The share of the ledger's carried balances in the month's report.
void BM_BalnCarriedOnly(benchmark::State& state) {
    closingbooks::BenchDb& b = books();
    const LedgerFilter f = lastMonth();
    size_t n = 0;
    for (auto _ : state) n = ledgerCarriedBalances(b.db, f).size();
    state.counters["customers"] = double(n);
}

void BM_BalnMonthDelaySplit12(benchmark::State& state) {
    closingbooks::BenchDb& b = books();
    Scratch s;
    const LedgerFilter f = lastMonth();
    const SplitWindow w = setSplitMonths(f.dateFrom, 12);
    // Delays count to the period's end instead of the clock's date, so the result is the same
    // whatever day the benchmark runs.
    const QDate today = QDate::fromString(f.dateTo, QStringLiteral("yyyy-MM-dd"));
    double check = 0;
    for (auto _ : state) {
        createBalnList(b.db, s.rpt, f);
        const BalnMonthSet months = readBalnMonths(b.db, f, w);
        const QHash<QString, QString> last = readLastMoneyDates(b.db, f);
        // Stands in for a customer without an entry in months, whose carried balance still goes
        // through the split.
        static const std::vector<BalnMonth> none;
        for (const BalnRecord& r : readBalnList(s.rpt, {false, true, 1})) {
            const auto m = months.constFind(r.ccode);
            const auto a = splitCarried(r.prebaln, m == months.cend() ? none : *m, w);
            // Index 12 is the thirteenth element, so splitCarried must return at least 13 for a
            // 12-month window. A customer without a last money date passes an empty string, and a
            // delay without a value adds 0.
            check += a[12] + double(delayDays(r.baln, last.value(balnKey(r.ccode, 0)), today).value_or(0));
        }
    }
    benchmark::DoNotOptimize(check);
}

void BM_ArchivedLedger50k(benchmark::State& state) {
    QTemporaryDir dir;
    Connection a;
    a.open(dir.filePath(QStringLiteral("dbDelete_240101000000.db")), Connection::Mode::Create);
    createArchiveSchema(a);
    {
        // One transaction spans all 100,000 inserts, sparing a commit for each row. The block also
        // ends the prepared statements before the timed reads begin.
        Transaction t(a);
        a.exec(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_sale) VALUES ('000000', 'C1', 1000)"));
        PreparedStatement slip =
            a.prepare(QStringLiteral("INSERT INTO sale (code, ccode, pcode, pname, pnorm, qnt, total, "
                                     "dealdate) VALUES (?, ?, 'P1', 'x', '', 1, 10, ?)"));
        PreparedStatement money = a.prepare(QStringLiteral(
            "INSERT INTO receive (ccode, dealdate, amount, dc, usepoint) VALUES (?, ?, 5, 0, 0)"));
        for (int i = 0; i < 50000; ++i) {
            // Forty steps share a day, so 50,000 steps cover 1,250 days: i = 39 is still the first
            // day, i = 40 the second.
            const QString date = closingbooks::dayText(closingbooks::kFirstDay.addDays(i / 40));
            for (const char* c : {"C1", "C2"}) {
                // Every tenth step is money: each customer gets 5,000 receive rows and 45,000 sale
                // rows.
                if (i % 10 == 0)
                    money.bindAll({QString::fromLatin1(c), date}).exec();
                else
                    slip.bindAll(
                            {QStringLiteral("%1%2").arg(QLatin1String(c)).arg(i, 10, 10, QLatin1Char('0')),
                             QString::fromLatin1(c), date})
                        .exec();
            }
        }
        t.commit();
    }
    size_t n = 0;
    for (auto _ : state) n = readArchiveLedger(a, 1, QStringLiteral("C1")).moves.size();
    state.counters["lines"] = double(n);
    // Exactly C1's lines must come back. Counting C2's rows too would give 100,000, and counting
    // the opening balance as a move 50,001.
    if (n != 50000) state.SkipWithError("lines missing");
}

}  // namespace

BENCHMARK(BM_BalnMonth)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_BalnCarriedOnly)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_BalnMonthDelaySplit12)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_ArchivedLedger50k)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);

BENCHMARK_MAIN();
