// The daily stock report and the adjustment list as windows on the closing benchmark's books
// (10,000 products, 1,000,000 lines over 96 months): F5 to a filled grid of every product and
// storehouse for the last month, first with no month closed, then with every month before it
// closed; the adjustment list of the last year (beside a raw SQLite twin of its query); 100
// selected adjustments deleted; the in-and-out ledger of one product over the whole history and
// of every product for the last month in both orders. Timed in CPU time of this process (the machine may be
// shared); the wall time is a counter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>

#include "BenchSpread.h"
#include "ClosingBooks.h"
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
#include "services/MonthClosing.h"

namespace {

using namespace closingbooks;

// Answers every question Yes and shows nothing.
class YesPresenter : public Presenter {
public:
    void box(Icon, const QString&, const QString&) override {}
    int ask(const QString&, const QString&, bool, int) override { return 6; }
    void floatNotice(const QString&, int) override {}
};

BenchDb& books() {
    BenchDb& b = bench(1000000);
    static bool opened = false;
    if (!opened) {
        mainDb().open(b.db.path(), Connection::Mode::ReadWrite);
        static QTemporaryDir rpt;
        createRPTFile(rpt.path());
        opened = true;
    }
    return b;
}

QString lastMonthStart() { return dayText(kFirstDay.addMonths(kMonths - 1)); }
QString lastMonthEnd() { return dayText(kFirstDay.addMonths(kMonths).addDays(-1)); }

void reportQuery(benchmark::State& state, int closedWanted) {
    BenchDb& b = books();
    if (b.closed != closedWanted) {
        state.SkipWithError("the books are not in the state this benchmark needs");
        return;
    }
    appState().closingMonth = MonthClosing(mainDb()).storedClosingMonth();
    FrmRPT_invn w;
    w.hmDate->setText1(lastMonthStart());
    w.hmDate->setText2(lastMonthEnd());
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    state.SetLabel(closedWanted ? "F5, month before closed" : "F5, no month closed");
}

void BM_ReportNoClosing(benchmark::State& state) { reportQuery(state, 0); }
void BM_ReportMonthBeforeClosed(benchmark::State& state) { reportQuery(state, kMonths - 1); }

// The in-and-out ledger: every product for the last month, or one product over the whole history.
void ledgerQuery(benchmark::State& state, int closedWanted, bool inOut, const QString& pcode) {
    BenchDb& b = books();
    if (b.closed != closedWanted) {
        state.SkipWithError("the books are not in the state this benchmark needs");
        return;
    }
    FrmRPT_invnIO w;
    w.hmDate->setText1(lastMonthStart());
    w.hmDate->setText2(lastMonthEnd());
    w.hcmbBPlace->FindCODE(QStringLiteral("1"), true);
    w.hcmbSHouse->FindCODE(QStringLiteral("1"), true);
    w.optSort[inOut ? 1 : 0]->setChecked(true);
    if (!pcode.isEmpty()) {
        w.chkTerm->setChecked(false);
        w.fbProd->FindName(pcode);
    }
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
}

void BM_LedgerOneProductWholeHistory(benchmark::State& state) { ledgerQuery(state, 0, false, code(1)); }
void BM_LedgerMonthDateOrder(benchmark::State& state) { ledgerQuery(state, kMonths - 1, false, QString()); }
void BM_LedgerMonthInOutOrder(benchmark::State& state) { ledgerQuery(state, kMonths - 1, true, QString()); }

void BM_CloseAllButLast(benchmark::State& state) {
    BenchDb& b = books();
    MonthClosing closing(b.db);
    for (auto _ : state) {
        const double c0 = cpuMs();
        while (b.closed < kMonths - 1) {
            const QString m = kFirstDay.addMonths(b.closed).toString(QStringLiteral("yyyy-MM"));
            if (!closing.closeMonths(m, m)) state.SkipWithError("closing refused");
            ++b.closed;
        }
        state.SetIterationTime((cpuMs() - c0) / 1000.0);
    }
}

void listYear(FrmRPT_invnedit& w) {
    w.hmDate->setText1(dayText(kFirstDay.addMonths(kMonths - 12)));
    w.hmDate->setText2(lastMonthEnd());
    w.hcmbSHouse->setListIndex(0);
}

void BM_AdjustmentListOfAYear(benchmark::State& state) {
    books();
    FrmRPT_invnedit w;
    listYear(w);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
}

// The raw SQLite twin of the list's query.
void BM_AdjustmentListRawTwin(benchmark::State& state) {
    BenchDb& b = books();
    const QByteArray from = dayText(kFirstDay.addMonths(kMonths - 12)).toUtf8(), to = lastMonthEnd().toUtf8();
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
        QElapsedTimer t;
        t.start();
        const double c0 = cpuMs();
        w.DeleteSelected();
        state.SetIterationTime((cpuMs() - c0) / 1000.0);
        wall += double(t.elapsed());
    }
    state.counters["wall_ms"] = wall / double(state.iterations());
    setPresenter(nullptr);
}

}  // namespace

BENCHMARK(BM_ReportNoClosing)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerOneProductWholeHistory)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustmentListOfAYear)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustmentListRawTwin)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete100Adjustments)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseAllButLast)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportMonthBeforeClosed)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerMonthDateOrder)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerMonthInOutOrder)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    appState().loginUserCode = QStringLiteral("00");
    appState().options.officeCount.set(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
