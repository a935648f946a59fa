// Booleans in a sheet's number fields (xlwt's BOOLERR records in .xls, cells of type "b" in
// .xlsx): each is logged as not a number and its field is not written: no price, opening stock
// or balance of 1 or 0.
#include "ImportFixture.h"

namespace {

using Writer = bool (*)(const QString&, const std::vector<SheetSpec>&);

struct BooleanWriter {
    const char* name;
    const char* file;
    Writer write;
};

void PrintTo(const BooleanWriter& c, std::ostream* os) { *os << c.name; }

QString notNumber(int row, const char* word, const char* text) {
    return QStringLiteral("%1행의 %2 값이 숫자가 아닙니다. -> %3")
        .arg(row)
        .arg(QString::fromUtf8(word), QLatin1String(text));
}

struct BooleanCellsImport : ImportTest, ::testing::WithParamInterface<BooleanWriter> {
    void importBook(int dataType, const Rows& rows) {
        const QString path = folder.path(QString::fromLatin1(GetParam().file));
        ASSERT_TRUE(GetParam().write(path, {{QStringLiteral("자료"), rows}}));
        open(dataType);
        w->txtPathExcel->setText(path);
        QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
        ASSERT_EQ(w->spList->maxRows(), int(rows.size()) - 1) << rec.lastText().toStdString();
        w->cmbEditMode->setCurrentIndex(1);  // over what the books hold
        if (dataType == 1) w->cmbVATType->setCurrentIndex(1);
        run({MsgYes, MsgYes});  // problems found by the check; products exist
    }
    bool logged(const QString& line) const { return log().split(QLatin1Char('\n')).contains(line); }
};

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
        EXPECT_TRUE(logged(line)) << line.toStdString() << "\n" << log().toStdString();
    const auto productRow = [](const char* code) {
        return scalar(QStringLiteral("SELECT m.name || '|' || d.buyprice || '|' || d.saleprice || '|' ||"
                                     " (SELECT TOTAL(qnt) FROM invn_base b WHERE b.pcode = m.code)"
                                     " FROM product_m m JOIN product_d d ON d.pcode = m.code AND d.ocode = 2"
                                     " WHERE m.code = ?"),
                      {QLatin1String(code)})
            .toString();
    };
    // the new product without a buying price or stock, the one in the books with its own
    EXPECT_EQ(productRow("100001"), QStringLiteral("콜라|0.0|1500.0|0.0"));
    EXPECT_EQ(productRow("100003"), QStringLiteral("새상품|100.0|200.0|5.0"));
}

TEST_P(BooleanCellsImport, ABooleanIsNoBalance) {
    const Rows rows = {
        {"코드", "상호", "기초잔액"},
        {"C1", "가나상사", SheetCell::boolean(true)},
        {"C2", "다라상사", 200},
    };
    importBook(1, rows);
    EXPECT_TRUE(logged(notNumber(1, "기초잔액", "TRUE"))) << log().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(code || ':' || cust_base_sale, ' ') FROM"
                                    " (SELECT code, cust_base_sale FROM customer WHERE code IN ('C1', 'C2')"
                                    " ORDER BY code)"))
                  .toString(),
              QStringLiteral("C1:0.0 C2:200.0"));
}

INSTANTIATE_TEST_SUITE_P(Writers, BooleanCellsImport,
                         ::testing::Values(BooleanWriter{"xlwt", "booleans.xls", writeXlsWorkbook},
                                           BooleanWriter{"openpyxl", "booleans.xlsx", writeOpenpyxlWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
