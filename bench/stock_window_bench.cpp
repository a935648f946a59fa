// The daily stock report and the adjustment list as windows on the closing benchmark's month
// books (10,000 products, 1,000,000 lines over 24 months, about 41,700 a month): F5 to a filled
// grid of every product and storehouse for the last month, first with no month closed, then with
// every month before it closed; the adjustment list of the last year (beside a raw SQLite twin
// of its query); 100 selected adjustments deleted; the in-and-out ledger of one product over the
// whole history and of every product for the last month in both orders, on books of 100,000,
// 1,000,000 and 3,000,000 lines, beside a raw SQLite twin that runs the same line statement and
// carried quantities and builds the same rows as text cells, the total row too. Timed in CPU time
// of this process (the machine may be shared); the wall time is a counter. Minimum and median of
// 3 repetitions.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <array>

#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "SilentPresenter.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "grid/SpreadGrid.h"
#include "reports/stock/FrmRPT_invn.h"
#include "reports/stock/FrmRPT_invnIO.h"
#include "reports/stock/FrmRPT_invnedit.h"
#include "reports/stock/InvnIOQuery.h"
#include "services/MonthClosing.h"

namespace {

using namespace closingbooks;

constexpr qint64 kLines = 1000000;

// The month books of that size as the program's database.
BenchDb& books(qint64 lines = kLines) {
    BenchDb& b = bench(lines, kReportMonths);
    static bool rptMade = false;
    if (!rptMade) {
        static QTemporaryDir rpt;
        createRPTFile(rpt.path());
        rptMade = true;
    }
    if (!mainDb().isOpen() || mainDb().path() != b.db.path()) {
        mainDb().close();
        mainDb().open(b.db.path(), Connection::Mode::ReadWrite);
    }
    return b;
}

int allButLast() { return kReportMonths - 1; }

void reportQuery(benchmark::State& state, int closedWanted) {
    BenchDb& b = books();
    if (b.closed != closedWanted) {
        state.SkipWithError("the books are not in the state this benchmark needs");
        return;
    }
    appState().closingMonth = MonthClosing(mainDb()).storedClosingMonth();
    FrmRPT_invn w;
    w.hmDate->setText1(b.lastMonthStart());
    w.hmDate->setText2(b.lastMonthEnd());
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    if (w.spList->maxRows() == 0) state.SkipWithError("the grid is empty");
    state.SetLabel(closedWanted ? "F5, month before closed" : "F5, no month closed");
}

void BM_ReportNoClosing(benchmark::State& state) { reportQuery(state, 0); }
void BM_ReportMonthBeforeClosed(benchmark::State& state) { reportQuery(state, allButLast()); }

// The in-and-out ledger: every product for the last month, or one product over the whole history.
void ledgerQuery(benchmark::State& state, BenchDb& b, int closedWanted, bool inOut, const QString& pcode) {
    if (b.closed != closedWanted) {
        state.SkipWithError("the books are not in the state this benchmark needs");
        return;
    }
    FrmRPT_invnIO w;
    w.hmDate->setText1(b.lastMonthStart());
    w.hmDate->setText2(b.lastMonthEnd());
    w.hcmbBPlace->FindCODE(QStringLiteral("1"), true);
    w.hcmbSHouse->FindCODE(QStringLiteral("1"), true);
    w.optSort[inOut ? 1 : 0]->setChecked(true);
    if (!pcode.isEmpty()) {
        w.chkTerm->setChecked(false);
        w.fbProd->FindName(pcode);
    }
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    state.counters["lines"] = double(b.lines);
    if (w.spList->maxRows() == 0) state.SkipWithError("the grid is empty");
}

void BM_LedgerOneProductWholeHistory(benchmark::State& state) {
    ledgerQuery(state, books(), 0, false, code(1));
}
void BM_LedgerMonthDateOrder(benchmark::State& state) {
    ledgerQuery(state, books(state.range(0)), allButLast(), false, QString());
}
void BM_LedgerMonthInOutOrder(benchmark::State& state) {
    ledgerQuery(state, books(state.range(0)), allButLast(), true, QString());
}

// The raw twin of the ledger in date order: the window's line statement and the carried
// quantities of the month's lots, stepped with plain sqlite3, built into rows of text cells: a
// carried row per product, a row per line with its running stock, a subtotal per product and the
// total of the list.
void BM_LedgerMonthRawTwin(benchmark::State& state) {
    BenchDb& b = books(state.range(0));
    if (b.closed != allButLast()) {
        state.SkipWithError("the books are not in the state this benchmark needs");
        return;
    }
    InvnIOFilter f;
    f.build.start = b.lastMonthStart();
    f.build.end = b.lastMonthEnd();
    f.build.office = 1;
    f.build.storehouse = 1;
    f.build.userOffice = 1;
    QVariantList params;
    const QByteArray lineSql = invnIOLinesSql(f, 0, 7, params).toUtf8();
    sqlite3_stmt* lineSt = nullptr;
    sqlite3_stmt* lotSt = nullptr;
    sqlite3_prepare_v2(b.raw, lineSql.constData(), -1, &lineSt, nullptr);
    sqlite3_prepare_v2(b.raw,
                       "SELECT pcode, qnt FROM invn_base WHERE yyyymm = (SELECT MAX(yyyymm) FROM invn_base"
                       " WHERE yyyymm <= ?) AND ocode = 1 AND scode = 1 AND qnt <> 0",
                       -1, &lotSt, nullptr);
    const QByteArray month = b.lastMonthStart().left(7).remove(4, 1).toUtf8();
    using Row = std::array<QString, 10>;
    std::vector<Row> rows;
    auto text = [](sqlite3_stmt* s, int col) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                                 sqlite3_column_bytes(s, col));
    };
    auto number = [](double v) { return QString::number(v, 'f', 0); };
    benchspread::cpuTimed(state, [&] {
        rows.clear();
        QHash<QString, double> carried;
        sqlite3_reset(lotSt);
        sqlite3_bind_text(lotSt, 1, month.constData(), int(month.size()), SQLITE_STATIC);
        while (sqlite3_step(lotSt) == SQLITE_ROW) carried[text(lotSt, 0)] += sqlite3_column_double(lotSt, 1);
        sqlite3_reset(lineSt);
        for (int i = 0; i < params.size(); ++i) {
            if (params[i].typeId() == QMetaType::Int) {
                sqlite3_bind_int(lineSt, i + 1, params[i].toInt());
            } else {
                const QByteArray t = params[i].toString().toUtf8();
                sqlite3_bind_text(lineSt, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        QString product;
        double stock = 0, in = 0, out = 0, carriedAll = 0, inAll = 0, outAll = 0;
        auto subtotal = [&] {
            if (!product.isEmpty())
                rows.push_back({QString(), QString(), QString(), QString(), QString(), QStringLiteral("소계"),
                                QString(), number(in), number(out), number(stock)});
        };
        while (sqlite3_step(lineSt) == SQLITE_ROW) {
            const QString pcode = text(lineSt, 0);
            if (pcode != product) {
                subtotal();
                product = pcode;
                stock = carried.value(pcode);
                carriedAll += stock;
                in = out = 0;
                rows.push_back({pcode, text(lineSt, 10), text(lineSt, 11), text(lineSt, 1), text(lineSt, 2),
                                QStringLiteral("[전기이월]"), QString(), QString(), QString(),
                                number(stock)});
            }
            const bool receipt = sqlite3_column_int(lineSt, 4) < 4;
            const double q = sqlite3_column_double(lineSt, 7);
            (receipt ? in : out) += q;
            (receipt ? inAll : outAll) += q;
            stock += receipt ? q : -q;
            rows.push_back({pcode, text(lineSt, 10), text(lineSt, 11), text(lineSt, 1), text(lineSt, 2),
                            text(lineSt, 3), text(lineSt, 8), receipt ? number(q) : QString(),
                            receipt ? QString() : number(q), number(stock)});
        }
        subtotal();
        rows.push_back({QString(), QString(), QString(), QStringLiteral("[합 계]"), QString(),
                        QStringLiteral("이월계:"), number(carriedAll), number(inAll), number(outAll),
                        number(carriedAll + inAll - outAll)});
    });
    sqlite3_finalize(lineSt);
    sqlite3_finalize(lotSt);
    state.counters["rows"] = double(rows.size());
    state.counters["lines"] = double(b.lines);
    if (rows.empty()) state.SkipWithError("the twin built no rows");
}

void BM_CloseAllButLast(benchmark::State& state) {
    BenchDb& b = books(state.range(0));
    MonthClosing closing(b.db);
    for (auto _ : state) {
        const double c0 = cpuMs();
        while (b.closed < allButLast()) {
            const QString m = kFirstDay.addMonths(b.closed).toString(QStringLiteral("yyyy-MM"));
            if (!closing.closeMonths(m, m)) state.SkipWithError("closing refused");
            ++b.closed;
        }
        state.SetIterationTime((cpuMs() - c0) / 1000.0);
    }
}

void listYear(FrmRPT_invnedit& w) {
    w.hmDate->setText1(dayText(kFirstDay.addMonths(kReportMonths - 12)));
    w.hmDate->setText2(books().lastMonthEnd());
    w.hcmbSHouse->setListIndex(0);
}

void BM_AdjustmentListOfAYear(benchmark::State& state) {
    books();
    FrmRPT_invnedit w;
    listYear(w);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    if (w.spList->maxRows() == 0) state.SkipWithError("the grid is empty");
}

// The raw SQLite twin of the list's query.
void BM_AdjustmentListRawTwin(benchmark::State& state) {
    BenchDb& b = books();
    const QByteArray from = dayText(kFirstDay.addMonths(kReportMonths - 12)).toUtf8(),
                     to = b.lastMonthEnd().toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        b.raw,
        "SELECT i.code, i.dealdate, i.pcode, p.name, p.norm, i.scode, s.name, i.price, i.qnt, i.bigo"
        " FROM invn_edit i INNER JOIN product_m p ON i.pcode = p.code INNER JOIN storehouse s ON"
        " i.scode = s.code WHERE i.dealdate >= ? AND i.dealdate <= ? ORDER BY i.dealdate, p.name,"
        " p.norm, i.pcode, i.scode, i.code",
        -1, &st, nullptr);
    qint64 rows = 0;
    benchspread::cpuTimed(state, [&] {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, from.constData(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, to.constData(), int(to.size()), SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) ++rows;
    });
    sqlite3_finalize(st);
    state.counters["rows"] = double(rows);
    if (rows == 0) state.SkipWithError("the statement read nothing");
}

void BM_Delete100Adjustments(benchmark::State& state) {
    books();
    appState().closingMonth = QStringLiteral("000000");
    YesPresenter yes;
    setPresenter(&yes);
    FrmRPT_invnedit w;
    listYear(w);
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.query();
        for (int r = 1; r <= 100; ++r) w.spList->selectRow(r, true);
        state.ResumeTiming();
        const int before = w.spList->maxRows();
        QElapsedTimer t;
        t.start();
        const double c0 = cpuMs();
        w.DeleteSelected();
        state.SetIterationTime((cpuMs() - c0) / 1000.0);
        wall += double(t.elapsed());
        if (before - w.spList->maxRows() != 100) state.SkipWithError("not 100 rows deleted");
    }
    state.counters["wall_ms"] = wall / double(state.iterations());
    setPresenter(nullptr);
}

}  // namespace

// Minimum and median of 3 repetitions, in this order: the states each needs come in turn.
void timed(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Apply(benchspread::spread3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
void sizes(benchmark::internal::Benchmark* b) { b->Arg(100000)->Arg(kLines)->Arg(3000000); }

BENCHMARK(BM_ReportNoClosing)->Apply(timed);
BENCHMARK(BM_LedgerOneProductWholeHistory)->Apply(timed);
BENCHMARK(BM_AdjustmentListOfAYear)->Apply(timed);
BENCHMARK(BM_AdjustmentListRawTwin)->Apply(timed);
BENCHMARK(BM_Delete100Adjustments)->Apply(timed);
BENCHMARK(BM_CloseAllButLast)->Apply(sizes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportMonthBeforeClosed)->Apply(timed);
// each size's window, its twin and the other order, on the same books one after the other
[[maybe_unused]] const bool kLedgerMonthRegistered = [] {
    for (const int64_t lines : {int64_t(100000), int64_t(kLines), int64_t(3000000)}) {
        benchmark::RegisterBenchmark("BM_LedgerMonthDateOrder", BM_LedgerMonthDateOrder)
            ->Arg(lines)
            ->Apply(timed);
        benchmark::RegisterBenchmark("BM_LedgerMonthRawTwin", BM_LedgerMonthRawTwin)
            ->Arg(lines)
            ->Apply(timed);
        benchmark::RegisterBenchmark("BM_LedgerMonthInOutOrder", BM_LedgerMonthInOutOrder)
            ->Arg(lines)
            ->Apply(timed);
    }
    return true;
}();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    appState().loginUserCode = QStringLiteral("00");
    appState().options.officeCount.set(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
