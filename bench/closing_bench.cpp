// Month closing and stock at a date over a generated database: 2,000 customers, 10,000 products
// and 1,000,000 slip lines over 24 months (ZORIM_BENCH_LINES sets another number of lines).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <random>

#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "services/MonthClosing.h"
#include "services/StockAtDate.h"

namespace {

constexpr int kCustomers = 2000, kProducts = 10000, kMonths = 24;

QString code(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

struct BenchDb {
    QTemporaryDir dir;
    Connection db;
    int months = 0;  // months closed so far

    BenchDb() {
        db.open(dir.filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(db);
        const qint64 lines = qEnvironmentVariableIsSet("ZORIM_BENCH_LINES")
                                 ? qEnvironmentVariable("ZORIM_BENCH_LINES").toLongLong()
                                 : 1000000;
        std::mt19937 rnd(7);
        Transaction tr(db);
        PreparedStatement cust = db.prepare(QStringLiteral(
            "INSERT INTO customer (code, compname, compalias, ocode, part, charge, hidden) VALUES (?, ?, '', 1, 2, '', 0)"));
        PreparedStatement base = db.prepare(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', ?, 0, 0)"));
        for (int c = 1; c <= kCustomers; ++c) {
            cust.bindAll({code(c), code(c)}).exec();
            base.bindAll({code(c)}).exec();
        }
        PreparedStatement prod = db.prepare(QStringLiteral(
            "INSERT INTO product_m (code, name, norm, classcode, bmanage, hidden) VALUES (?, ?, '', '0001', 1, 0)"));
        PreparedStatement pd = db.prepare(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, 1, ?, ?)"));
        PreparedStatement lot = db.prepare(QStringLiteral(
            "INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) VALUES ('000000', 1, 1, ?, ?, "
            "'0000-00-00', ?)"));
        for (int p = 1; p <= kProducts; ++p) {
            const double price = 100 + p % 900;
            prod.bindAll({code(p), code(p)}).exec();
            pd.bindAll({code(p), price, price * 1.3}).exec();
            lot.bindAll({code(p), price, double(p % 50)}).exec();
        }
        const QString insLine = QStringLiteral(
            "INSERT INTO %1 (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, total, dealdate, gatype,"
            " deallistno) VALUES (?, 1, ?, 1, ?, ?, ?, ?, 0, 0, ?, ?, ?, '')");
        PreparedStatement buy = db.prepare(insLine.arg(QStringLiteral("buy")));
        PreparedStatement sale = db.prepare(insLine.arg(QStringLiteral("sale")));
        PreparedStatement money[2] = {
            db.prepare(QStringLiteral("INSERT INTO payment (ocode, dealdate, ccode, amount, dc, usepoint) VALUES (1, ?, ?, ?, 0, 0)")),
            db.prepare(QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, usepoint) VALUES (1, ?, ?, ?, 0, 0)"))};
        PreparedStatement edit = db.prepare(QStringLiteral(
            "INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES (?, 1, 1, ?, ?, 0)"));
        const QDate first(2009, 1, 1);
        const int days = first.daysTo(first.addMonths(kMonths));
        for (qint64 i = 0; i < lines; ++i) {
            const QString date = first.addDays(qint64(i * days / lines)).toString(QStringLiteral("yyyy-MM-dd"));
            const int p = int(rnd() % kProducts) + 1, c = int(rnd() % kCustomers) + 1;
            const double qnt = 1 + rnd() % 10, price = 100 + p % 900;
            const bool isBuy = rnd() % 100 < 45;
            PreparedStatement& st = isBuy ? buy : sale;
            st.bindAll({QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')), code(c), code(p), qnt, price,
                        qnt * price, qnt * price, date, int(rnd() % 20 == 0 ? 1 + rnd() % 2 : 0)})
                .exec();
            if (i % 25 == 0) money[rnd() % 2].bindAll({date, code(c), double(rnd() % 100000)}).exec();
            if (i % 100 == 0) edit.bindAll({date, code(p), double(int(rnd() % 7) - 3)}).exec();
        }
        tr.commit();
        db.exec(QStringLiteral("ANALYZE"));
    }
};

BenchDb& bench() {
    static BenchDb b;
    return b;
}

// One iteration closes the next month.
void BM_CloseOneMonth(benchmark::State& state) {
    BenchDb& b = bench();
    MonthClosing closing(b.db);
    for (auto _ : state) {
        const QString m = QDate(2009, 1, 1).addMonths(b.months++).toString(QStringLiteral("yyyy-MM"));
        closing.closeMonths(m, m);
    }
    state.counters["lots"] =
        double(b.db.scalar(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE yyyymm = (SELECT MAX(yyyymm) FROM "
                                          "invn_base)"))
                   .toLongLong());
}
BENCHMARK(BM_CloseOneMonth)->Iterations(kMonths)->Unit(benchmark::kMillisecond);

// Every product's stock in office 1, storehouse 1 at a date in the last month (after the closing).
void BM_StockListAtDate(benchmark::State& state) {
    BenchDb& b = bench();
    size_t rows = 0;
    for (auto _ : state) rows = stockAtDate(b.db, QStringLiteral("2010-12-20"), 1, 1, QString(), 1).size();
    state.counters["products"] = double(rows);
}
BENCHMARK(BM_StockListAtDate)->Unit(benchmark::kMillisecond);

// The same with no closing at all: every movement from the opening stock on.
void BM_StockListAtDateUnclosed(benchmark::State& state) {
    BenchDb& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.db.exec(QStringLiteral("SAVEPOINT unclosed"));
        b.db.exec(QStringLiteral("DELETE FROM invn_base WHERE yyyymm <> '000000'"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(stockAtDate(b.db, QStringLiteral("2010-12-20"), 1, 1, QString(), 1).size());
        state.PauseTiming();
        b.db.exec(QStringLiteral("ROLLBACK TO unclosed"));
        b.db.exec(QStringLiteral("RELEASE unclosed"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StockListAtDateUnclosed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
