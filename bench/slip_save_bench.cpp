// The slip line store on a database of 1,000,000 lines: a new line saved and committed (code,
// line, edit log, balance, stock), a changed quantity, and a delete. Each under 10 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "slips/store/SlipLineStore.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kCustomers = 200;
constexpr int kProducts = 500;
constexpr int kDays = 730;  // two years of about 1,370 lines a day

class SilentPresenter : public Presenter {
public:
    void box(Icon, const QString&, const QString&) override { ++boxes; }
    int ask(const QString&, const QString&, bool, int def) override { return def; }
    void floatNotice(const QString&, int) override {}
    int boxes = 0;
};

QString custCode(int i) { return QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')); }
QString prodCode(int i) { return QStringLiteral("%1").arg(i + 100, 6, 10, QLatin1Char('0')); }
QString dayOf(int i) { return QDate(2023, 1, 1).addDays(i % kDays).toString(Qt::ISODate); }

struct BigDb {
    QTemporaryDir dir;
    SilentPresenter presenter;
    std::vector<QString> oldCodes;  // stored lines for the delete benchmark
    BigDb() {
        setPresenter(&presenter);
        resetAppState();
        appState().loginUserCode = QStringLiteral("01");
        appState().loginOffice = 1;
        appState().options.safetyStockAlert.set(0);
        mainDb().open(dir.filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        Connection& db = mainDb();
        createMainSchema(db);
        Transaction t(db);
        PreparedStatement cust =
            db.prepare(QStringLiteral("INSERT INTO customer (code, compname, compalias, taxmode, sale_dc, "
                                      "limitbaln, salestop, curn_baln_sale,"
                                      " curn_baln_buy) VALUES (?, ?, '', 2, 0, 0, 0, 0, 0)"));
        for (int i = 0; i < kCustomers; ++i)
            cust.bindAll({custCode(i), QStringLiteral("거래처") + custCode(i)}).exec();
        PreparedStatement prod =
            db.prepare(QStringLiteral("INSERT INTO product_m (code, name, norm, taxmode, bmanage, unit) "
                                      "VALUES (?, ?, 'M8', 1, 1, 'EA')"));
        PreparedStatement price = db.prepare(QStringLiteral(
            "INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, 1, 600, 1000)"));
        PreparedStatement stock = db.prepare(
            QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, ?, 0)"));
        for (int i = 0; i < kProducts; ++i) {
            prod.bindAll({prodCode(i), QStringLiteral("상품") + prodCode(i)}).exec();
            price.bindAll({prodCode(i)}).exec();
            stock.bindAll({prodCode(i)}).exec();
        }
        PreparedStatement line =
            db.prepare(QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, "
                                      "qnt, weight, price, amount, tax, dc, total,"
                                      " dealdate, charge, regucode, boxqnt, piceqnt, delcarcode, cartage, "
                                      "tcode, gcode, gatype, dealtime, prnbigo,"
                                      " cost, input_type) VALUES (?, 1, ?, 1, ?, '상품', 'M8', 3, 0, 1000, "
                                      "3000, 300, 0, 3300, ?, '01', '01',"
                                      " 0, 0, 0, 0, 1, 0, 0, '1200', '', 0, 1)"));
        for (int i = 0; i < kLines; ++i) {
            const QString day = dayOf(i);
            const QString code = QDate::fromString(day, Qt::ISODate).toString(QStringLiteral("yyMMdd")) +
                                 QStringLiteral("%1").arg(i / kDays + 1, 4, 10, QLatin1Char('0')) +
                                 QStringLiteral("01");
            line.bindAll({code, custCode(i % kCustomers), prodCode(i % kProducts), day}).exec();
            if (i % 7 == 0 && oldCodes.size() < 200000) oldCodes.push_back(code);
        }
        t.commit();
    }
    ~BigDb() {
        mainDb().close();
        setPresenter(nullptr);
    }
};

BigDb& big() {
    static BigDb d;
    return d;
}

SlipContext context(int i) {
    SlipContext c;
    c.side = 1;
    c.customerCode = custCode(i % kCustomers);
    c.customerText = c.customerCode;
    c.userCode = QStringLiteral("01");
    c.editLog = 1;
    c.firstProdMsg = 1;
    return c;
}

void BM_NewLine(benchmark::State& state) {
    big();
    SlipLineStore store(mainDb());
    int i = 0;
    for (auto _ : state) {
        SlipRow row;
        row.productCode = prodCode(i % kProducts);
        row.productName = QStringLiteral("상품");
        row.quantity = 3;
        row.dealDate = dayOf(i * 37);  // a day that already holds many lines
        if (!store.saveNew(context(i), row).ok) state.SkipWithError("not saved");
        ++i;
    }
}
BENCHMARK(BM_NewLine)->Iterations(500)->Unit(benchmark::kMillisecond);

void BM_ChangedQuantity(benchmark::State& state) {
    BigDb& d = big();
    SlipLineStore store(mainDb());
    int i = 0;
    for (auto _ : state) {
        const QString& code = d.oldCodes[d.oldCodes.size() - 1 - size_t(i % 1000)];
        const std::optional<SlipLine> line = loadSlipLine(mainDb(), 1, code);
        SlipRow row = SlipLineStore::rowFromLine(*line, SlipRow());
        const QString old = QString::number(row.quantity);
        row.quantity += 1;
        if (!store.saveChange(context(0), row, SlipField::Quantity, old, QString::number(row.quantity)).ok)
            state.SkipWithError("not saved");
        ++i;
    }
}
BENCHMARK(BM_ChangedQuantity)->Iterations(500)->Unit(benchmark::kMillisecond);

void BM_DeleteLine(benchmark::State& state) {
    BigDb& d = big();
    SlipLineStore store(mainDb());
    size_t i = 0;
    for (auto _ : state) {
        if (!store.remove(context(0), d.oldCodes[i++]).ok) state.SkipWithError("not deleted");
    }
}
BENCHMARK(BM_DeleteLine)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
