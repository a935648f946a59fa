// The statements of one sales slip line: the line, the customer's balance and points, the stock
// and its alert. Inside one open transaction, and one committed save per line.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchSpread.h"
#include "SilentPresenter.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "services/RunningValues.h"

namespace {

// One fresh database per benchmark call, holding the single customer, product and stock row that
// every line() uses. The destructor body runs before the members go, so the database is closed and
// the presenter unset while dir and presenter are still alive.
struct SlipDb {
    QTemporaryDir dir;
    SilentPresenter presenter;
    int serial = 0;
    SlipDb() {
        // Installed before the first statement, so a box raised during the setup counts in the
        // final check too.
        setPresenter(&presenter);
        resetAppState();
        appState().loginUserCode = QStringLiteral("00");
        appState().options.safetyStockAlert.set(3);
        mainDb().open(dir.filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        Connection& db = mainDb();
        createMainSchema(db);
        db.exec(
            QStringLiteral("INSERT INTO customer (code, compname, compalias, taxmode) VALUES ('000001', "
                           "'가나상사', '가나', 2)"));
        db.exec(
            QStringLiteral("INSERT INTO product_m (code, name, norm, taxmode, bmanage) VALUES ('000010', "
                           "'볼트', 'M8', 1, 1)"));
        db.exec(QStringLiteral(
            "INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES ('000010', 1, 800, 1000)"));
        // Each line takes 3 from this stock; 10,000 lines leave 999,970,000, so the quantity never
        // runs low during a run.
        db.exec(QStringLiteral(
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, '000010', 1000000000)"));
    }
    ~SlipDb() {
        mainDb().close();
        setPresenter(nullptr);
    }
    qint64 count() { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toLongLong(); }
    // Saves one line of 3 at 1000: amount 3000 plus tax 300 gives the 3300 added to the balance,
    // with 33 points and 3 off the stock. The caller decides the transaction around these
    // statements.
    void line() {
        const QString code = QStringLiteral("250101%1").arg(++serial, 4, 16, QLatin1Char('0')).toUpper() +
                             QStringLiteral("00");
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount,"
                " tax, dc, total, dealdate, charge, regucode) VALUES"
                " (?, 1, '000001', 1, '000010', '볼트', 'M8', 3, 1000, 3000, 300, 0, 3300,"
                " '2025-01-01', '00', '00')"),
            {code});
        addCustBalance(QStringLiteral("000001"), 3300, 1);
        addCustPoint(QStringLiteral("000001"), 33);
        addStock(QStringLiteral("000010"), -3, 1);
    }
};

void BM_SlipLineInOpenTransaction(benchmark::State& state) {
    SlipDb s;
    // Begin and commit stand outside the loop, so the time per line holds the statements without
    // the commit.
    mainDb().begin();
    for (auto _ : state) s.line();
    mainDb().commit();
    if (s.count() != s.serial) state.SkipWithError("lines missing");
    if (s.presenter.boxes != 0) state.SkipWithError("a statement failed or an alert was shown");
}
BENCHMARK(BM_SlipLineInOpenTransaction)
    ->Iterations(10000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread);

// Here each pass opens and commits its own transaction, so the commit is part of the time per
// line.
void BM_SlipLineCommittedSave(benchmark::State& state) {
    SlipDb s;
    for (auto _ : state) {
        Transaction t(mainDb());
        s.line();
        t.commit();
    }
    if (s.count() != s.serial) state.SkipWithError("lines missing");
    if (s.presenter.boxes != 0) state.SkipWithError("a statement failed or an alert was shown");
}
BENCHMARK(BM_SlipLineCommittedSave)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread);

}  // namespace

BENCHMARK_MAIN();
