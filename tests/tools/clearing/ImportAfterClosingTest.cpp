// Products imported with opening stock while months are closed: current stock, the stock at a
// date, the stock recount and a later clearing all tell the same quantity.
#include "ClearPartFixture.h"
#include "tools/import/ImportFields.h"
#include "tools/import/ProductImport.h"

namespace {

using namespace dataimport;

struct ImportAfterClosing : ClearPartFixture {
    QStringList log;
    // Imports one product per row (code, name, buy price, opening stock) into office 1.
    void importProducts(const std::vector<QStringList>& rows) {
        workbook::SheetCells cells;
        cells.cells = rows;
        ProductSettings s;
        s.columns.assign(prod::FieldCount, -1);
        s.columns[prod::Code] = 0;
        s.columns[prod::Name] = 1;
        s.columns[prod::BuyPrice] = 2;
        s.columns[prod::OpeningStock] = 3;
        s.startRow = 1;
        s.endRow = int(rows.size());
        s.progressTotal = s.endRow;
        s.office = 1;
        readDefaultClass(mainDb(), &s.defaultClassCode, &s.defaultClassPath);
        ProductImport pass(mainDb(), cells, s);
        pass.log = [this](const QString& line) { log << line; };
        pass.run(false);
        rec.answer(MsgYes);  // products exist already: import anyway
        pass.run(true);
        EXPECT_EQ(pass.written(), int(rows.size())) << log.join(u'\n').toStdString();
    }
    static double current(const QString& p) {
        return mainDb()
            .scalar(QStringLiteral(
                        "SELECT TOTAL(qnt) FROM invn_real WHERE pcode = ? AND ocode = 1 AND scode = 1"),
                    {p})
            .toDouble();
    }
    static double atDate(const QString& date, const QString& p) {
        double q = 0;
        for (const auto& r : stockAtDate(mainDb(), date, 1, 1, QString(), 1, true))
            if (r.pcode == p) q += r.qnt;
        return q;
    }
};

TEST_F(ImportAfterClosing, CurrentStockStockAtADateTheRecountAndAClearingAgree) {
    books();  // February to April 2024 closed
    importProducts({{"N00001", "새상품", "100", "40"}, {"N00002", "둘째상품", "50", ""}});
    const QString p = QStringLiteral("N00001");
    EXPECT_TRUE(
        log.contains(QStringLiteral("1행의 기초재고는 마감된 월이 있어 가져오지 않습니다.(기초재고는 "
                                    "모든 마감을 해제한 후 입력할 수 있습니다.)")))
        << log.join(u'\n').toStdString();
    EXPECT_EQ(log.filter(QStringLiteral("기초재고")).size(), 2) << "one line a pass for the row that had one";
    EXPECT_EQ(
        mainDb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = ? AND name = '새상품'"), {p})
            .toInt(),
        1)
        << "the rest of the row is imported";
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = ? AND ocode = 1"), {p})
                  .toDouble(),
              100);
    const double stock = current(p);
    for (const char* d : {"2024-01-15", "2024-03-20", "2024-05-31", "2099-12-31"})
        EXPECT_EQ(atDate(QLatin1String(d), p), stock) << d;
    sink.lines.clear();
    ASSERT_TRUE(repair::runItem(sink, repair::CVorn));
    EXPECT_EQ(sink.lines, QStringList{QStringLiteral("[○정상] 모든 상품의 현재고가 정상입니다.")});
    EXPECT_EQ(current(p), stock);
    const clearpart::RunResult res = run(request(QStringLiteral("2024-03-15"), {clearpart::Slips}));
    EXPECT_TRUE(res.failed.isEmpty());
    EXPECT_EQ(current(p), stock);
    for (const char* d : {"2024-03-20", "2024-05-31", "2099-12-31"})
        EXPECT_EQ(atDate(QLatin1String(d), p), stock) << d;
    sink.lines.clear();
    ASSERT_TRUE(repair::runItem(sink, repair::CVorn));
    EXPECT_EQ(sink.lines, QStringList{QStringLiteral("[○정상] 모든 상품의 현재고가 정상입니다.")});
}

}  // namespace
