// What the import writes from the values of a sheet: formula cells that programs without a
// calculator wrote (openpyxl: no result, xlwt: the empty text as it), numbers under digit places
// in text and number fields, and commas that separate thousands and those that do not.
#include "ImportFixture.h"
#include "tools/import/ImportFields.h"

using namespace dataimport;

namespace {

using Writer = bool (*)(const QString&, const std::vector<SheetSpec>&);

struct WriterCase {
    const char* name;
    const char* file;
    Writer write;
    bool emptyText;  // the writer stores the empty text as a formula's result
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

const QString kHint = QStringLiteral(
    "수식의 계산된 값이 저장되지 않은 파일입니다. 엑셀 등 스프레드시트 프로그램에서 파일을 열어 저장한 후"
    " 다시 가져오세요.");

QString gapLine(int row, const char* cell, const QString& tail) {
    return QStringLiteral("%1행의 %2 셀: 계산된 값이 저장되어 있지 않습니다. %3")
        .arg(row)
        .arg(QLatin1String(cell), tail);
}
QString fieldGap(int row, const char* cell, const char* word) {
    return gapLine(row, cell, QStringLiteral("%1 값은 가져오지 않습니다.").arg(QString::fromUtf8(word)));
}
QString rowGap(int row, const char* cell) {
    return gapLine(row, cell, QStringLiteral("이 행은 가져오지 않습니다."));
}

struct FormulaImport : ImportTest, ::testing::WithParamInterface<WriterCase> {
    void importBook(int dataType, const Rows& rows, bool overwrite = false) {
        const QString path = folder.path(QString::fromLatin1(GetParam().file));
        ASSERT_TRUE(GetParam().write(path, {{QStringLiteral("자료"), rows}}));
        open(dataType);
        w->txtPathExcel->setText(path);
        QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
        ASSERT_GT(w->spList->maxRows(), 0) << rec.lastText().toStdString();
        if (overwrite) w->cmbEditMode->setCurrentIndex(1);
        if (dataType == 1) w->cmbVATType->setCurrentIndex(1);
        run({MsgYes, MsgYes});  // problems found by the check; products exist
    }
    QStringList logLines() const { return log().split(QLatin1Char('\n')); }
    static QString productRow(const QString& code, const char* columns) {
        return scalar(QStringLiteral("SELECT %1 FROM product_m m JOIN product_d d ON d.pcode = m.code AND"
                                     " d.ocode = 2 WHERE m.code = ?")
                          .arg(QLatin1String(columns)),
                      {code})
            .toString();
    }
};

// The formula cells of products: a name or code without a value keeps the row out; a text or
// number field without one is not written, over an existing product as well.
TEST_P(FormulaImport, ProductFieldsWithoutAComputedValueAreNotWritten) {
    product(QStringLiteral("100003"), QStringLiteral("옛상품"), QString(), 0);
    const Rows rows = {
        {"상품코드", "상품명", "규격", "매입가", "매출가", "비고"},
        {"100001", SheetCell::formula("\"콜\"&\"라\""), "500ml", 1000, 1500, "가"},
        {"100002", "사이다", SheetCell::formula("\"1\"&\"L\""), SheetCell::formula("500*2"), 1400,
         SheetCell::formula("\"메\"&\"모\"")},
        {"100003", "새상품", SheetCell::formula("\"2\"&\"L\""), SheetCell::formula("50*2"), 2500, "나"},
        {SheetCell::formula("\"1000\"&\"04\""), "환타", "", 900, 1300, ""},
    };
    importBook(0, rows, true);
    const QStringList lines = logLines();
    // once by the check and once by the import
    EXPECT_EQ(lines.count(rowGap(1, "B2")), 2) << log().toStdString();
    EXPECT_EQ(lines.count(rowGap(4, "A5")), 2) << log().toStdString();
    EXPECT_EQ(lines.count(fieldGap(2, "D3", "매입가")), 2) << log().toStdString();
    EXPECT_EQ(lines.count(fieldGap(3, "D4", "매입가")), 2) << log().toStdString();
    EXPECT_EQ(lines.count(kHint), 2) << log().toStdString();
    // the empty text of xlwt's formulas is an empty text in a text field, no value in openpyxl's
    const bool emptyText = GetParam().emptyText;
    EXPECT_EQ(lines.count(fieldGap(2, "C3", "규격")), emptyText ? 0 : 2) << log().toStdString();
    EXPECT_EQ(lines.count(fieldGap(2, "F3", "비고")), emptyText ? 0 : 2) << log().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code <> '000000' AND (code IN"
                                   " ('100001', '100004') OR name IN ('', '환타'))")),
              0);
    EXPECT_EQ(productRow(QStringLiteral("100002"),
                         "name || '|' || norm || '|' || bigo || '|' || buyprice || '|' ||"
                         " saleprice"),
              QStringLiteral("사이다|||0.0|1400.0"));
    EXPECT_EQ(
        productRow(QStringLiteral("100003"), "name || '|' || norm || '|' || buyprice || '|' || saleprice"),
        emptyText ? QStringLiteral("새상품||100.0|2500.0") : QStringLiteral("새상품|옛규격|100.0|2500.0"));
    EXPECT_TRUE(log().contains(QStringLiteral("2건의 자료를 가져오기 하였습니다."))) << log().toStdString();
}

// The formula cells of customers: a name without a value keeps the row out, a phone without one
// is not written.
TEST_P(FormulaImport, CustomerRowsWithoutAComputedNameAreNotImported) {
    const Rows rows = {
        {"코드", "상호", "전화", "기초잔액"},
        {"C1", SheetCell::formula("\"가나\"&\"상사\""), "02-1", 100},
        {"C2", "다라상사", SheetCell::formula("\"02-\"&\"2\""), SheetCell::formula("100*2")},
        {"C3", "마바상사", "02-3", 300},
    };
    importBook(1, rows);
    const QStringList lines = logLines();
    EXPECT_EQ(lines.count(rowGap(1, "B2")), 2) << log().toStdString();
    EXPECT_EQ(lines.count(fieldGap(2, "D3", "기초잔액")), 2) << log().toStdString();
    EXPECT_EQ(lines.count(fieldGap(2, "C3", "전화")), GetParam().emptyText ? 0 : 2) << log().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = 'C1' OR compname = ''")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT compname || '|' || telno1 || '|' || cust_base_sale FROM customer"
                                    " WHERE code = 'C2'"))
                  .toString(),
              QStringLiteral("다라상사||0.0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT telno1 || '|' || cust_base_sale FROM customer WHERE code = 'C3'"))
                  .toString(),
              QStringLiteral("02-3|300.0"));
}

INSTANTIATE_TEST_SUITE_P(Writers, FormulaImport,
                         ::testing::Values(WriterCase{"openpyxl", "formulas.xlsx", writeOpenpyxlWorkbook,
                                                      false},
                                           WriterCase{"xlwt", "formulas.xls", writeXlsWorkbook, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using ShownImport = FormulaImport;

// A code, barcode, zip or phone field takes the text the sheet shows; a price takes the value.
TEST_P(ShownImport, TextFieldsTakeTheShownDigitsAndNumberFieldsTheValue) {
    importBook(0, {{"상품코드", "상품명", "바코드", "매입가"},
                   {SheetCell(3000, QStringLiteral("000000")), "콜라",
                    SheetCell(8801234, QStringLiteral("0000000000000")),
                    SheetCell(3000.4, QStringLiteral("00000"))}});
    EXPECT_EQ(productRow(QStringLiteral("003000"), "name || '|' || bcode || '|' || buyprice"),
              QStringLiteral("콜라|0000008801234|3000.4"))
        << log().toStdString();
    w.reset();
    importBook(1, {{"코드", "상호", "우편번호", "핸드폰"},
                   {"C9", "가나상사", SheetCell(3000, QStringLiteral("00000")),
                    SheetCell(1012345678, QStringLiteral("000-0000-0000"))}});
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT zipcode || '|' || hpno FROM customer WHERE code = 'C9'")).toString(),
        QStringLiteral("03000|010-1234-5678"))
        << log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writers, ShownImport,
                         ::testing::Values(WriterCase{"libxlsxwriter", "shown.xlsx", writeXlsxWorkbook,
                                                      false},
                                           WriterCase{"xlwt", "shown.xls", writeXlsWorkbook, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using ThousandsImport = ImportTest;

// Each text over an existing product whose buying price is 100: a number is written, any other
// text (a tab or line feed inside a number as well) is logged and the price stays.
TEST_F(ThousandsImport, CommasAreReadOnlyBetweenGroupsOfThreeDigits) {
    const struct {
        const char* text;
        double want;  // 100: not written
        bool number;
        const char* shown = nullptr;  // the text as the log shows it, when not the cell's own
    } cases[] = {
        {"1,000", 1000, true},
        {"12,345,678.5", 12345678.5, true},
        {"-1,234", -1234, true},
        {" 9,999 ", 9999, true},
        {"1.000,5", 100, false},
        {"1,2,3", 100, false},
        {"1,0000", 100, false},
        {",100", 100, false},
        {"1,000,00", 100, false},
        {"1000,5", 100, false},
        {"1,000.5,0", 100, false},
        {"1,,000", 100, false},
        {"1234,567", 100, false},
        {"10\n20", 100, false, "10<U+000A>20"},
        {"1\t2", 100, false, "1<U+0009>2"},
        {"1\u2028"
         "00",
         100, false, "1<U+2028>00"},
        {" 1 500 ", 1500, true},
    };
    Rows rows = {{"상품코드", "상품명", "매입가"}};
    int n = 0;
    for (const auto& c : cases) {
        const QString code = QStringLiteral("2000%1").arg(++n, 2, 10, QLatin1Char('0'));
        product(code, QStringLiteral("옛"), QString(), 0);
        rows.push_back({code, "새", c.text});
    }
    load(0, rows);
    w->cmbEditMode->setCurrentIndex(1);
    run({MsgYes, MsgYes});
    n = 0;
    for (const auto& c : cases) {
        ++n;
        const QString code = QStringLiteral("2000%1").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = ? AND ocode = 2"), {code})
                .toDouble(),
            c.want)
            << c.text;
        const QString line = QStringLiteral("%1행의 매입가 값이 숫자가 아닙니다. -> %2")
                                 .arg(n)
                                 .arg(QString::fromUtf8(c.shown ? c.shown : c.text));
        // the text as the cell holds it, a character that shows as nothing or as a break by its code
        EXPECT_EQ((QLatin1Char('\n') + log() + QLatin1Char('\n'))
                      .contains(QLatin1Char('\n') + line + QLatin1Char('\n')),
                  !c.number)
            << c.text;
    }
}

}  // namespace
