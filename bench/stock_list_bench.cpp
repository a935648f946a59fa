// The three direct stock lists as windows on the closing benchmark's books (10,000 products,
// 1,000,000 lines over 24 months) with the running stock of 3 offices and 2 storehouses (60,000
// rows), safety quantities and open orders: F5 to a filled grid of the current stock fast view
// (stock 0 rows and subtotals included), of the shipped-products report of the last month and of
// the safety-stock list of every product. Timed in CPU time of this process (the machine may be
// shared); the wall time is a counter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>

#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "SilentPresenter.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "reports/stock/FrmRPT_InvnFast.h"
#include "reports/stock/FrmRPT_safeInvn.h"
#include "reports/stock/FrmRPT_todayInvn.h"

namespace {

using namespace closingbooks;

// With 10,000 products these give the 10,000 * 3 * 2 = 60,000 stock rows. Offices are inserted by
// a loop up to kOffices, but storehouse 2 by a single fixed statement, so a higher kStorehouses
// needs further inserts in addStockRows.
constexpr int kOffices = 3, kStorehouses = 2;

// The stock rows, offices, storehouses, per-office product data and orders, added once.
void addStockRows(BenchDb& b) {
    Connection& db = b.db;
    // One transaction around more than 70,000 inserts, so that SQLite doesn't commit each row on
    // its own.
    Transaction tr(db);
    db.exec(
        QStringLiteral("INSERT OR IGNORE INTO pclass (code, name, listview, plevel, fullpath) VALUES "
                       "('0001', '일반', 0, 2, '00010000')"));
    // Starts at 2 because office 1 belongs to the books already; its product_d rows are the source
    // of the copies below.
    for (int o = 2; o <= kOffices; ++o)
        db.exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (?, ?)"),
                {o, QStringLiteral("사업장%1").arg(o)});
    db.exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, '제2창고', 0)"));
    // Must run before the copies: it has no WHERE, so afterwards it would also overwrite the 10
    // and 0 given to the other offices.
    db.exec(QStringLiteral("UPDATE product_d SET safeqnt = 20, safeqntmax = 40"));
    for (int o = 2; o <= kOffices; ++o)
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt, safeqntmax) "
                           "SELECT pcode, ?, buyprice, saleprice, 10, 0 FROM product_d WHERE ocode = 1"),
            {o});
    PreparedStatement stock =
        db.prepare(QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (?, ?, ?, ?)"));
    // Quantities run from -10 to 49, and about a quarter of the rows are multiplied to 0, so the
    // lists meet negative, zero and positive stock. A remainder of 5, for example, gives -5. The
    // cast to int comes before the subtraction to keep such values negative.
    for (int p = 1; p <= kProducts; ++p)
        for (int o = 1; o <= kOffices; ++o)
            for (int s = 1; s <= kStorehouses; ++s)
                stock.bindAll({o, s, code(p), double(int(b.rnd() % 60) - 10) * (b.rnd() % 4 == 0 ? 0 : 1)})
                    .exec();
    PreparedStatement head = db.prepare(
        QStringLiteral("INSERT INTO ordbook_m (part, ocode, ccode, orddate) VALUES (?, ?, ?, '2016-12-01')"));
    PreparedStatement line =
        db.prepare(QStringLiteral("INSERT INTO ordbook_d (ordno, seq, parentseq, pcode, ordqnt, delqnt, "
                                  "deltype) VALUES (?, ?, 0, ?, ?, ?, ?)"));
    // 2,000 orders of 5 lines, spread in turn over both parts, the offices and the customers: n =
    // 4 gives part 0 and office 2. Each line orders 10 and has 0 to 4 delivered, so a quantity is
    // still open on all of them; about one line in three gets deltype 1.
    for (int n = 0; n < 2000; ++n) {
        head.bindAll({n % 2, 1 + n % kOffices, code(1 + n % kCustomers)}).exec();
        // Read before the lines are inserted, since a later insert on this connection can replace
        // the last id.
        const qint64 ordno = db.lastInsertId();
        for (int s = 1; s <= 5; ++s)
            line.bindAll({ordno, s, code(int(b.rnd() % kProducts) + 1), 10.0, double(b.rnd() % 5),
                          int(b.rnd() % 3 == 0)})
                .exec();
    }
    tr.commit();
}

// Each benchmark calls this first, so any of them can run alone. The flag keeps the stock rows
// from being inserted a second time into the same books.
BenchDb& books() {
    BenchDb& b = bench(1000000, kReportMonths);
    static bool opened = false;
    if (!opened) {
        addStockRows(b);
        // The windows read through mainDb, a second connection to the same file; it is opened
        // after addStockRows has committed, so it sees the new rows.
        mainDb().open(b.db.path(), Connection::Mode::ReadWrite);
        opened = true;
    }
    return b;
}

void BM_FastViewAllWithZeroAndSubtotals(benchmark::State& state) {
    books();
    appState().options.orderQtyInStock0.set(1);
    appState().options.orderQtyInStock1.set(1);
    // The window is built and set up once, outside the timing; only query is timed, and later
    // iterations refill the same grid.
    FrmRPT_InvnFast w;
    w.hcmbBPlace->setListIndex(0);
    w.hcmbSHouse->setListIndex(0);
    w.chkViewZero->setChecked(true);
    w.chkSubTotal->setChecked(false);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    benchspread::failWhenEmpty(state, w.spList->maxRows());
}

void BM_ShippedReportOfAMonth(benchmark::State& state) {
    books();
    FrmRPT_todayInvn w;
    // From the first day of the last month to the day before the following month, which fits
    // months of any length. With 24 months that is kFirstDay plus 23 months up to kFirstDay plus
    // 24 months less one day.
    w.hmDate->setText1(dayText(kFirstDay.addMonths(kReportMonths - 1)));
    w.hmDate->setText2(dayText(kFirstDay.addMonths(kReportMonths).addDays(-1)));
    w.hcmbBPlace->setListIndex(0);
    w.hcmbSHouse->setListIndex(0);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    benchspread::failWhenEmpty(state, w.spList->maxRows());
}

void BM_SafetyStockListAllProducts(benchmark::State& state) {
    books();
    FrmRPT_safeInvn w;
    // Takes the first entry of the mode list, and below it the first office and storehouse
    // entries.
    w.cboMode->setCurrentIndex(0);
    w.hcmbBPlace->setListIndex(0);
    w.hcmbSHouse->setListIndex(0);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = double(w.spList->maxRows());
    benchspread::failWhenEmpty(state, w.spList->maxRows());
}

}  // namespace

// Manual time makes the library report the time handed to it for each iteration instead of its own
// clock. The fixed count stops it from repeating these long queries until its minimum time is
// reached.
BENCHMARK(BM_FastViewAllWithZeroAndSubtotals)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK(BM_ShippedReportOfAMonth)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK(BM_SafetyStockListAllProducts)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);

int main(int argc, char** argv) {
    // The application object must exist before the first window is made, and the login and options
    // are set before any benchmark runs.
    QApplication app(argc, argv);
    SilentPresenter silent;
    setPresenter(&silent);
    appState().loginUserCode = QStringLiteral("00");
    appState().loginOffice = 1;
    appState().options.officeCount.set(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Takes the presenter away before silent is destroyed at the end of main, so no pointer to a
    // dead object stays behind.
    setPresenter(nullptr);
    // An empty grid makes the program exit with 1, so a script notices a list that was timed
    // without rows.
    return benchspread::anyEmpty() ? 1 : 0;
}
