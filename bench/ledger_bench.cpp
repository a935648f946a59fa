// The customer ledger on the slip benchmark's database (1,000,000 lines, 400 customers): one
// customer's month of 3,000 lines in "상세", every customer's month, and the carried balances of
// all customers with no month closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "SlipBenchDb.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "reports/ledger/FrmRPT_ledger.h"

namespace {

using slipbench::database;

void openingBases() {
    static const bool done = [] {
        database();
        mainDb().exec(
            QStringLiteral("INSERT OR IGNORE INTO cust_base (yyyymm, ccode, baln_sale, baln_buy)"
                           " SELECT '000000', code, 0, 0 FROM customer"));
        return true;
    }();
    (void)done;
}

std::unique_ptr<FrmRPT_ledger> openLedger(const QString& code) {
    openingBases();
    auto w = std::make_unique<FrmRPT_ledger>();
    w->InitForm(1);
    w->show();
    w->hmDate->setText1(QStringLiteral("2024-03-01"));
    w->hmDate->setText2(QStringLiteral("2024-03-31"));
    w->cboSUMType->setCurrentIndex(0);
    w->fbCust->setText(code.isEmpty() ? QString() : QStringLiteral("거래처0"));
    w->fbCust->setCode(code);
    QApplication::processEvents();
    return w;
}

void BM_LedgerOneCustomerMonth(benchmark::State& state) {
    auto w = openLedger(QStringLiteral("C00000"));
    for (auto _ : state) w->Refresh_Sheet();
    state.counters["rows"] = w->spList->maxRows();
    if (w->spList->maxRows() < slipbench::kOwnPerMonth) state.SkipWithError("too few rows");
}

void BM_LedgerEveryCustomerMonth(benchmark::State& state) {
    auto w = openLedger(QString());
    for (auto _ : state) w->Refresh_Sheet();
    state.counters["rows"] = w->spList->maxRows();
    if (w->spList->maxRows() < slipbench::kOwnPerMonth) state.SkipWithError("too few rows");
}

void BM_LedgerCarriedBalancesOfAll(benchmark::State& state) {
    openingBases();
    LedgerFilter f;
    f.dateFrom = QStringLiteral("2024-12-01");
    f.dateTo = QStringLiteral("2024-12-31");
    f.office = 1;
    size_t n = 0;
    for (auto _ : state) n = ledgerCarriedBalances(mainDb(), f).size();
    state.counters["customers"] = double(n);
    if (n < size_t(slipbench::kCustomers)) state.SkipWithError("customers missing");
}

}  // namespace

BENCHMARK(BM_LedgerOneCustomerMonth)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_LedgerEveryCustomerMonth)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_LedgerCarriedBalancesOfAll)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
