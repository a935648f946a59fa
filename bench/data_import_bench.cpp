// The spreadsheet import: 5,000 product rows (two offices, three storehouses, five price levels,
// 50 classes) and 5,000 customer rows (20 groups, two closed months), each checked and imported;
// the rows written are taken back outside the timing.
#include "BenchDb.h"
#include "tools/import/CustomerImport.h"
#include "tools/import/ImportFields.h"
#include "tools/import/ProductImport.h"

using namespace dataimport;

namespace {

constexpr int kRows = 5000;

struct ImportDb {
    QTemporaryDir dir;
    workbook::SheetCells products, customers;
    std::vector<int> productColumns, customerColumns;
    ImportDb() {
        Connection& db = benchdb::openNew(dir);
        db.exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점')"));
        db.exec(QStringLiteral(
            "INSERT INTO storehouse (code, name, hidden) VALUES (2, '둘째', 0), (3, '셋째', 0)"));
        db.exec(QStringLiteral(
            "INSERT INTO pclass (code, name, plevel, fullpath) VALUES ('0003', '소분류', 2, '01010003')"));
        db.exec(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES"
                           " ('202601', 'X', 0, 0), ('202602', 'X', 0, 0)"));
        benchdb::finish(QStringLiteral("00"));
        const QStringList pTitles = {"상품명",    "규격",      "바코드",   "분류명",    "매입가",
                                     "매출가",    "기초재고",  "단위",     "다중단가1", "다중단가2",
                                     "다중단가3", "다중단가4", "다중단가5"};
        productColumns = autoMatch(DataType::Products, pTitles);
        for (int r = 1; r <= kRows; ++r)
            products.cells.push_back({QStringLiteral("상품%1").arg(r), QStringLiteral("1kg"),
                                      QStringLiteral("880%1").arg(r, 7, 10, QLatin1Char('0')),
                                      QStringLiteral("분류%1").arg(r / 100), QString::number(1000 + r),
                                      QString::number(1500 + r), QString::number(r % 10),
                                      QStringLiteral("EA"), QStringLiteral("1400"), QStringLiteral("1300"),
                                      QStringLiteral("1200"), QStringLiteral("1100"),
                                      QStringLiteral("1000")});
        const QStringList cTitles = {"상호", "대표자",   "사업자번호", "전화",
                                     "주소", "거래구분", "기초잔액",   "그룹"};
        customerColumns = autoMatch(DataType::Customers, cTitles);
        for (int r = 1; r <= kRows; ++r)
            customers.cells.push_back({QStringLiteral("(주)거래처%1").arg(r), QStringLiteral("홍길동"),
                                       QStringLiteral("123-45-67890"), QStringLiteral("02-123-4567"),
                                       QStringLiteral("서울시 중구 세종대로 %1").arg(r),
                                       QString::number(r % 3), QString::number((r % 7 - 3) * 10000),
                                       QStringLiteral("그룹%1").arg(r / 250)});
    }
};

template <class S>
S passSettings(const std::vector<int>& columns) {
    S s;
    s.columns = columns;
    s.startRow = 1;
    s.endRow = kRows;
    s.progressTotal = kRows;
    s.office = 1;
    return s;
}

void BM_FiveThousandProductsCheckedAndImported(benchmark::State& state) {
    ImportDb& d = benchdb::once<ImportDb>();
    for (auto _ : state) {
        ProductSettings s = passSettings<ProductSettings>(d.productColumns);
        readDefaultClass(mainDb(), &s.defaultClassCode, &s.defaultClassPath);
        ProductImport imp(mainDb(), d.products, s);
        imp.run(false);
        imp.run(true);
        state.PauseTiming();
        if (imp.written() != kRows) state.SkipWithError("not every product was written");
        for (const char* t : {"product_d", "invn_base", "invn_real", "multy_price"})
            mainDb().exec(QStringLiteral("DELETE FROM %1 WHERE pcode <> '000000'").arg(QLatin1String(t)));
        mainDb().exec(QStringLiteral("DELETE FROM product_m WHERE code <> '000000'"));
        mainDb().exec(QStringLiteral("DELETE FROM pclass WHERE name LIKE '분류%'"));
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FiveThousandProductsCheckedAndImported)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FiveThousandCustomersCheckedAndImported(benchmark::State& state) {
    ImportDb& d = benchdb::once<ImportDb>();
    for (auto _ : state) {
        CustomerSettings s = passSettings<CustomerSettings>(d.customerColumns);
        CustomerImport imp(mainDb(), d.customers, s);
        imp.run(false);
        imp.run(true);
        state.PauseTiming();
        if (imp.written() != kRows) state.SkipWithError("not every customer was written");
        mainDb().exec(QStringLiteral("DELETE FROM cust_base WHERE ccode <> 'X'"));
        mainDb().exec(QStringLiteral("DELETE FROM customer"));
        mainDb().exec(QStringLiteral("DELETE FROM custgroup WHERE code <> 1"));
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FiveThousandCustomersCheckedAndImported)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
