// The SMS target window's lists on the slip benchmark's database (400 customers, 1,000,000
// sales lines): the customers without a deal after a day and those with deals in a period, as
// the list query reads them and as the window fills its grid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "SlipBenchDb.h"
#include "controls/DateControls.h"
#include "controls/HCTerm.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "messaging/FrmTool_SMS.h"
#include "messaging/SmsTargetList.h"

namespace {

SmsTargetFilter filterOf(SmsTargetFilter::Kind kind) {
    SmsTargetFilter f;
    f.kind = kind;
    f.noDealsAfter = QStringLiteral("2024-12-31");
    f.from = QStringLiteral("2024-01-01");
    f.to = QStringLiteral("2024-12-31");
    return f;
}

void BM_SmsList(benchmark::State& state) {
    slipbench::database();
    const auto kind = SmsTargetFilter::Kind(state.range(0));
    size_t rows = 0;
    for (auto _ : state) rows = loadSmsTargets(mainDb(), filterOf(kind)).size();
    state.counters["rows"] = double(rows);
    if (rows != size_t(slipbench::kCustomers)) state.SkipWithError("wrong row count");
}

void BM_SmsWindowList(benchmark::State& state) {
    slipbench::database();
    FrmTool_SMS w;
    w.show();
    const int kind = int(state.range(0));
    w.optFilter[kind]->setChecked(true);
    w.hdDate->setText(QStringLiteral("2024-12-31"));
    w.htTerm->setText1(QStringLiteral("2024-01-01"));
    w.htTerm->setText2(QStringLiteral("2024-12-31"));
    QApplication::processEvents();
    for (auto _ : state) {
        w.Refresh_Sheet();
        QApplication::processEvents();
    }
    state.counters["rows"] = w.spList->maxRows();
    if (w.spList->maxRows() != slipbench::kCustomers) state.SkipWithError("wrong row count");
}

}  // namespace

// 3: "이후 무거래", 4: "거래일"
BENCHMARK(BM_SmsList)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_SmsWindowList)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
