// The product picker's list: the list query and the grid fill over 10,000 products in 3
// storehouses (one stock column each), no search word, all classes, no row limit; with the traded
// filter off, and on for a customer over 1,000,000 sales lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "grid/SpreadGrid.h"
#include "master/products/ProductPickerGrid.h"
#include "master/products/ProductPickerQuery.h"

namespace {

constexpr int kProducts = 10000;
constexpr int kClasses = 40;
constexpr int kCustomers = 200;
constexpr int kSaleLines = 1000000;

// The folder is a member, so it exists before the constructor body opens the database in it, and
// it is removed when the object is destroyed.
struct Database {
    QTemporaryDir dir;
    Database() {
        Connection& db = mainDb();
        db.open(dir.filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(db);
        // Over a million rows go in below; one transaction spares SQLite a commit for each.
        Transaction tr(db);
        // Adds storehouses 2 and 3 only. Together with storehouse 1 they make the three that the
        // stock loop fills.
        db.exec(QStringLiteral(
            "INSERT INTO storehouse (code, name, hidden) VALUES (2, '제2창고', 0), (3, '제3창고', 0)"));
        PreparedStatement cls = db.prepare(QStringLiteral(
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES (?, ?, 0, 2, ?)"));
        // Class 7 gets the code C007 and the path 01010007. The code format must match the one the
        // products use for classcode.
        for (int c = 0; c < kClasses; ++c)
            cls.bindAll({QStringLiteral("C%1").arg(c, 3, 10, QLatin1Char('0')),
                         QStringLiteral("분류%1").arg(c),
                         QStringLiteral("0101%1").arg(c, 4, 10, QLatin1Char('0'))})
                .exec();
        PreparedStatement cust =
            db.prepare(QStringLiteral("INSERT INTO customer (code, compname) VALUES (?, ?)"));
        for (int c = 0; c < kCustomers; ++c)
            cust.bindAll({QStringLiteral("K%1").arg(c, 5, 10, QLatin1Char('0')),
                          QStringLiteral("거래처%1").arg(c)})
                .exec();
        PreparedStatement prod = db.prepare(QStringLiteral(
            "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, classcode, unit, "
            "bmanage,"
            " ccode, hidden, bigo, pic1) VALUES (?, ?, ?, ?, ?, 1, ?, ?, 'EA', 1, '', 0, ?, '')"));
        PreparedStatement detail =
            db.prepare(QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, baseprice, "
                                      "loadplace) VALUES (?, 1, ?, ?, 0, ?)"));
        PreparedStatement stock = db.prepare(
            QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, ?, ?, ?)"));
        // 7919 shares no factor with 10,000, so every product name is different and name order is
        // unlike code order: product 1 is 상품 7919호, product 2 상품 5838호. Each of the 40 classes
        // gets 250 products, and packqnt runs from 0 to 12.
        for (int p = 0; p < kProducts; ++p) {
            const QString code = QStringLiteral("P%1").arg(p, 5, 10, QLatin1Char('0'));
            prod.bindAll({code, QStringLiteral("M%1").arg(p),
                          QStringLiteral("880%1").arg(p, 7, 10, QLatin1Char('0')),
                          QStringLiteral("상품 %1호").arg((p * 7919) % kProducts),
                          QStringLiteral("규격%1").arg(p % 97), double(p % 13),
                          QStringLiteral("C%1").arg(p % kClasses, 3, 10, QLatin1Char('0')),
                          QStringLiteral("메모 %1").arg(p)})
                .exec();
            detail.bindAll({code, 100.0 + p % 500, 150.0 + p % 700, QStringLiteral("A-%1").arg(p % 30)})
                .exec();
            // A stock row for each storehouse, 30,000 in all. Product 150 has 150, 100 and 50 in
            // storehouses 1 to 3; a multiple of 200 gives a stock of 0.
            for (int s = 1; s <= 3; ++s) stock.bindAll({s, code, double((p * s) % 200)}).exec();
        }
        PreparedStatement sale =
            db.prepare(QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, qnt, "
                                      "price, dealdate) VALUES (?, 1, ?, 1, ?, '', 1, 100, ?)"));
        for (int i = 0; i < kSaleLines; ++i) {
            // Each customer buys about half of the products.
            const int p = int((qint64(i / kCustomers) * 7 + qint64(i % kCustomers) * 131) % kProducts);
            sale.bindAll({QStringLiteral("S%1").arg(i, 10, 10, QLatin1Char('0')),
                          QStringLiteral("K%1").arg(i % kCustomers, 5, 10, QLatin1Char('0')),
                          QStringLiteral("P%1").arg(p, 5, 10, QLatin1Char('0')),
                          QStringLiteral("2025-%1-%2")
                              .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                              .arg(1 + i % 28, 2, 10, QLatin1Char('0'))})
                .exec();
        }
        tr.commit();
        appState().loginOffice = 1;
        appState().loginUserCode = QStringLiteral("01");
        // Set while the database is built, so it is in force before any benchmark calls
        // ProductPickerOptions::current().
        appState().options.searchTradedProducts.set(true);
    }
};

Database& database() {
    // Built on the first call and shared by all the benchmarks. Each of them calls database()
    // before it touches mainDb(), which has no tables to query until then.
    static Database d;
    return d;
}

ProductPickerFilter listFilter(bool traded) {
    ProductPickerFilter f;
    f.allClasses = true;
    f.stockPerStorehouse = true;
    // Reads the storehouses from the database on every call. Both loops below build the filter
    // inside the timed part, so this small query is included in their times.
    f.storehouses = ProductPickerQuery::readStorehouses(mainDb());
    if (traded) {
        // One of the generated customers, with 5,000 sales lines on as many products. The customer
        // and side are set only when the traded filter is on.
        f.customer = QStringLiteral("K00007");
        f.side = 1;
        f.traded = true;
    }
    return f;
}

void listAndFill(benchmark::State& state, bool traded) {
    database();
    SpreadGrid grid;
    setUpProductGrid(grid, false);
    // The columns come from the same storehouse list that the filter carries, so the grid has a
    // place for each stock figure of the query.
    addStorehouseColumns(grid, ProductPickerQuery::readStorehouses(mainDb()));
    grid.resize(1000, 600);
    grid.show();
    const ProductPickerOptions options = ProductPickerOptions::current();
    int rows = 0;
    for (auto _ : state) {
        grid.setRedraw(false);
        // Empties the grid first, so each run fills it from nothing and does not write over the
        // rows of the run before.
        grid.setMaxRows(0);
        const Recordset rs = ProductPickerQuery(listFilter(traded), options).run(mainDb());
        fillProductRows(grid, rs);
        grid.setRedraw(true);
        // Handles the pending repaint inside the loop, so the time covers drawing the visible rows
        // and not just storing them.
        QApplication::processEvents();
        rows = grid.maxRows();
    }
    state.counters["rows"] = rows;
    if (rows == 0) state.SkipWithError("empty list");
}

void BM_PickerListTradedOff(benchmark::State& state) { listAndFill(state, false); }
void BM_PickerListTradedOn(benchmark::State& state) { listAndFill(state, true); }

// The query alone, for comparison.
void BM_PickerQueryOnly(benchmark::State& state) {
    database();
    const ProductPickerOptions options = ProductPickerOptions::current();
    int rows = 0;
    // The argument picks the filter: 0 is traded off, 1 traded on. Setting these times against the
    // two list benchmarks shows what the grid fill and drawing add.
    for (auto _ : state) {
        const Recordset rs = ProductPickerQuery(listFilter(state.range(0) != 0), options).run(mainDb());
        rows = rs.rowCount();
    }
    state.counters["rows"] = rows;
    if (rows == 0) state.SkipWithError("empty list");
}

}  // namespace

BENCHMARK(BM_PickerListTradedOff)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_PickerListTradedOn)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_PickerQueryOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
