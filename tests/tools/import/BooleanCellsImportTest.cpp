// Booleans in a sheet's number fields (xlwt's BOOLERR records in .xls, cells of type "b" in
// .xlsx): each is logged as not a number and its field is not written: no price, opening stock
// or balance of 1 or 0.
#include "WriterImport.h"

namespace {

QString notNumber(int row, const char* word, const char* text) {
    return QStringLiteral("%1행의 %2 값이 숫자가 아닙니다. -> %3")
        .arg(row)
        .arg(QString::fromUtf8(word), QLatin1String(text));
}

struct BooleanCellsImport : WriterImport {};

TEST_P(BooleanCellsImport, ABooleanIsNoPriceAndNoOpeningStock) {
    product(QStringLiteral("100003"), QStringLiteral("옛상품"), QString(), 5);
    const Rows rows = {
        {"상품코드", "상품명", "매입가", "매출가", "기초재고"},
        {"100001", "콜라", SheetCell::boolean(true), 1500, SheetCell::boolean(true)},
        {"100003", "새상품", SheetCell::boolean(false), SheetCell::boolean(true), SheetCell::boolean(false)},
    };
    importBook(0, rows);
    for (const QString& line :
         {notNumber(1, "매입가", "TRUE"), notNumber(1, "기초재고", "TRUE"), notNumber(2, "매입가", "FALSE"),
          notNumber(2, "매출가", "TRUE"), notNumber(2, "기초재고", "FALSE")})
        EXPECT_GT(logged(line), 0) << line.toStdString() << "\n" << log().toStdString();
    // the new product without a buying price or stock, the one in the books with its own
    EXPECT_EQ(productRow(QStringLiteral("100001")), QStringLiteral("콜라|0.0|1500.0|0.0"));
    EXPECT_EQ(productRow(QStringLiteral("100003")), QStringLiteral("새상품|100.0|200.0|5.0"));
}

TEST_P(BooleanCellsImport, ABooleanIsNoBalance) {
    const Rows rows = {
        {"코드", "상호", "기초잔액"},
        {"C1", "가나상사", SheetCell::boolean(true)},
        {"C2", "다라상사", 200},
    };
    importBook(1, rows);
    EXPECT_GT(logged(notNumber(1, "기초잔액", "TRUE")), 0) << log().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(code || ':' || cust_base_sale, ' ') FROM"
                                    " (SELECT code, cust_base_sale FROM customer WHERE code IN ('C1', 'C2')"
                                    " ORDER BY code)"))
                  .toString(),
              QStringLiteral("C1:0.0 C2:200.0"));
}

INSTANTIATE_TEST_SUITE_P(Writers, BooleanCellsImport,
                         ::testing::Values(SheetWriter{"xlwt", "booleans.xls", writeXlsWorkbook},
                                           SheetWriter{"openpyxl", "booleans.xlsx", writeOpenpyxlWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
