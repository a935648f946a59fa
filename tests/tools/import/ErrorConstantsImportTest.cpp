// Error constants typed into a sheet's cells (xlwt's BOOLERR records in .xls, cells of type "e"
// in .xlsx): each is named in the log, by the check and by the import, and its field is not
// written: no price, opening stock, phone or balance of 1 or 0.
#include "WriterImport.h"

namespace {

QString unreadLine(int row, const char* cell, const char* error) {
    return QStringLiteral("%1행의 %2 셀 값을 읽을 수 없습니다. -> %3")
        .arg(row)
        .arg(QLatin1String(cell), QLatin1String(error));
}

struct ErrorConstantsImport : WriterImport {};

TEST_P(ErrorConstantsImport, AProductsErrorCellsWriteNoPriceAndNoOpeningStock) {
    product(QStringLiteral("100003"), QStringLiteral("옛상품"), QString(), 5);
    const Rows rows = {
        {"상품코드", "상품명", "매입가", "매출가", "기초재고"},
        {"100001", "콜라", SheetCell::error("#N/A"), 1500, SheetCell::error("#N/A")},
        {"100003", "새상품", SheetCell::error("#DIV/0!"), SheetCell::error("#NULL!"),
         SheetCell::error("#VALUE!")},
    };
    importBook(0, rows);
    for (const QString& line :
         {unreadLine(1, "C2", "#N/A"), unreadLine(1, "E2", "#N/A"), unreadLine(2, "C3", "#DIV/0!"),
          unreadLine(2, "D3", "#NULL!"), unreadLine(2, "E3", "#VALUE!")})
        EXPECT_EQ(logged(line), 2) << line.toStdString() << "\n" << log().toStdString();
    // the new product without a buying price or stock, the one in the books as it was
    EXPECT_EQ(productRow(QStringLiteral("100001")), QStringLiteral("콜라|0.0|1500.0|0.0"));
    EXPECT_EQ(productRow(QStringLiteral("100003")), QStringLiteral("새상품|100.0|200.0|5.0"));
}

TEST_P(ErrorConstantsImport, ACustomersErrorCellsWriteNoPhoneAndNoBalance) {
    const Rows rows = {
        {"코드", "상호", "전화", "기초잔액"},
        {"C1", "가나상사", SheetCell::error("#N/A"), SheetCell::error("#REF!")},
        {"C2", "다라상사", "02-2", 200},
    };
    importBook(1, rows);
    for (const QString& line : {unreadLine(1, "C2", "#N/A"), unreadLine(1, "D2", "#REF!")})
        EXPECT_EQ(logged(line), 2) << line.toStdString() << "\n" << log().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT compname || '|' || telno1 || '|' || cust_base_sale FROM customer"
                                    " WHERE code = 'C1'"))
                  .toString(),
              QStringLiteral("가나상사||0.0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT telno1 || '|' || cust_base_sale FROM customer WHERE code = 'C2'"))
                  .toString(),
              QStringLiteral("02-2|200.0"));
}

INSTANTIATE_TEST_SUITE_P(Writers, ErrorConstantsImport,
                         ::testing::Values(SheetWriter{"xlwt", "errors.xls", writeXlsWorkbook},
                                           SheetWriter{"openpyxl", "errors.xlsx", writeOpenpyxlWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
