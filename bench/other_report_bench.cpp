// The dormant-customer list, the last-price list and the special price list on the closing
// benchmark's books (2,000 customers, 10,000 products, 1,000,000 lines over 96 months) with
// 10,000 special prices added: F5 to a filled grid.
#include <benchmark/benchmark.h>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "reports/other/FrmRPT_NoSaleList.h"
#include "reports/other/FrmRPT_lastprice.h"
#include "reports/other/FrmRPT_spec_price.h"

namespace {

using closingbooks::code;
constexpr int kSpecialPrices = 10000;

// The books, then the program's own connection on them as a user of office 1 sees them.
void books() {
    // Held by a pointer that is not deleted, so the books and their folder stay in place for as
    // long as the process runs. The static also limits the building to the first benchmark that
    // asks.
    static closingbooks::BenchDb* d = [] {
        auto* b = new closingbooks::BenchDb(1000000);
        Transaction tr(b->db);
        PreparedStatement special =
            b->db.prepare(QStringLiteral("INSERT INTO special_price (pcode, ccode, part, amount, sdate, "
                                         "edate) VALUES (?, ?, 1, ?, ?, '')"));
        // With 10,000 products and 2,000 customers each product gets one price and each customer
        // five. For i = 2500 that is product 2501, customer 501, a price of 900 and the date
        // 2016-05-01.
        for (int i = 0; i < kSpecialPrices; ++i)
            special
                .bindAll({code(1 + i % closingbooks::kProducts), code(1 + i % closingbooks::kCustomers),
                          double(500 + i % 700),
                          QStringLiteral("2016-%1-01").arg(1 + i % 12, 2, 10, QLatin1Char('0'))})
                .exec();
        // Committed before mainDb() opens the same file below, because a second connection sees
        // only committed rows.
        tr.commit();
        // The reset comes first, since the folder, office and user code set after it would
        // otherwise be lost.
        resetAppState();
        appState().programFolder = b->dir.path();
        // Settings are kept under the books' own folder, so a run does not depend on the settings
        // of the machine's user.
        setSettingsFolderForTests(b->dir.filePath(QStringLiteral("settings")));
        mainDb().open(b->db.path());
        appState().loginOffice = 1;
        appState().loginUserCode = QStringLiteral("00");
        return b;
    }();
    (void)d;
}

void period(HCTerm* t, const char* from, const char* to) {
    t->setText1(QString::fromLatin1(from));
    t->setText2(QString::fromLatin1(to));
}

// Works for any window with show(), query() and a spList grid. The caller sets the filters
// beforehand; showing the window is outside the timed loop. atLeast is the smallest row count that
// makes the timing count, so an empty or broken list fails instead of looking fast.
template <class W>
void run(benchmark::State& state, W& w, int atLeast) {
    w.show();
    for (auto _ : state) w.query();
    state.counters["rows"] = w.spList->maxRows();
    if (w.spList->maxRows() < atLeast) state.SkipWithError("too few rows");
}

void BM_DormantCustomersOfAMonth(benchmark::State& state) {
    books();
    FrmRPT_NoSaleList w;
    period(w.hmDate, "2016-12-01", "2016-12-31");
    // One row is enough here, as how many customers are dormant depends on the generated lines.
    run(state, w, 1);
}

void BM_LastPricesOfAYearForTheOffice(benchmark::State& state) {
    books();
    FrmRPT_lastprice w;
    period(w.hmDate, "2016-01-01", "2016-12-31");
    run(state, w, 10000);
}

void BM_LastPricesOfAYearForOneCustomer(benchmark::State& state) {
    books();
    FrmRPT_lastprice w;
    period(w.hmDate, "2016-01-01", "2016-12-31");
    // The find box gets the same code as both its text and its code, so no customer name has to be
    // looked up.
    w.fbCust->setText(code(77));
    w.fbCust->setCode(code(77));
    run(state, w, 10);
}

void BM_SpecialPrices(benchmark::State& state) {
    books();
    FrmRPT_spec_price w;
    w.InitForm(1, 0);
    // The special prices are dated from 2016-01-01 to 2016-12-01, so all of them fall in this
    // period and the floor can be their full number.
    period(w.hmDate, "2016-01-01", "2016-12-31");
    run(state, w, kSpecialPrices);
}

BENCHMARK(BM_DormantCustomersOfAMonth)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastPricesOfAYearForTheOffice)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastPricesOfAYearForOneCustomer)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecialPrices)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
