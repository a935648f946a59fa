// The sales slip window on a database of 1,000,000 sales lines: one customer's month of 3,000
// lines listed into the grid (the customer's year holds 36,000), and the totals refresh of the
// day, month, year and balance for that customer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "SlipBenchDb.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "slips/FrmSlip_sale.h"

namespace {

using slipbench::database;
using slipbench::kOwnPerMonth;

std::unique_ptr<FrmSlip_sale> openWindow() {
    auto w = std::make_unique<FrmSlip_sale>();
    w->resize(1200, 700);
    w->InitForm(1, QStringLiteral("C00000"), QStringLiteral("거래처0"), QStringLiteral("2024-03"), QString());
    w->show();
    QApplication::processEvents();
    return w;
}

// The listing of the month into the grid (rows, formats, formulas, the entry row).
void BM_SlipMonthIntoGrid(benchmark::State& state) {
    database();
    auto w = openWindow();
    for (auto _ : state) {
        w->LoadSlipLines(true, QString());
        QApplication::processEvents();
    }
    state.counters["rows"] = w->spList->maxRows();
    if (w->spList->maxRows() != kOwnPerMonth + 1) state.SkipWithError("wrong row count");
}

// Choosing the customer: the panel, the totals and the listing together.
void BM_SlipCustomerChosen(benchmark::State& state) {
    database();
    auto w = openWindow();
    for (auto _ : state) {
        w->fbCustAfterFind();
        QApplication::processEvents();
    }
    state.counters["rows"] = w->spList->maxRows();
    if (w->spList->maxRows() != kOwnPerMonth + 1) state.SkipWithError("wrong row count");
}

// The day, month and year rows and the balance of the customer.
void BM_SlipTotalsRefresh(benchmark::State& state) {
    database();
    auto w = openWindow();
    for (auto _ : state) w->RefreshSlipSum(QStringLiteral("2024-03-15"), false);
    if (w->spSum->getNumber(2, 3) <= 0) state.SkipWithError("no year total");
}

}  // namespace

BENCHMARK(BM_SlipMonthIntoGrid)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_SlipCustomerChosen)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_SlipTotalsRefresh)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
