// Rows at the end of a sheet that hold only formulas without a stored value, or only error cells,
// are rows holding data: shown in the grid, counted in "자료수", and run and logged by both passes
// as such rows in the middle of the sheet are.
#include "ImportFixture.h"

namespace {

struct LastRowsCase {
    const char* name;
    int dataType;  // 0 products, 1 customers
    const char* file;
    // Writes the sheet; its data rows from dataRows + 1 on are the odd rows at its end.
    bool (*write)(const QString& path);
    int dataRows;
    int allRows;
    // The lines of each odd row, by its data row: once by the check and once by the import.
    QStringList (*lines)(int row);
};

void PrintTo(const LastRowsCase& c, std::ostream* os) { *os << c.name; }

QString sheetRow(int row) { return QString::number(row + 1); }

QString gapLine(int row, const char* column) {
    return QStringLiteral("%1행의 %2%3 셀: 계산된 값이 저장되어 있지 않습니다. 이 행은 가져오지 않습니다.")
        .arg(row)
        .arg(QLatin1String(column), sheetRow(row));
}

QStringList keyGaps(int row) { return {gapLine(row, "B"), gapLine(row, "A")}; }

QStringList errorLines(int row) {
    return {QStringLiteral("%1행의 C%2 셀 값을 읽을 수 없습니다. -> #DIV/0!").arg(row).arg(sheetRow(row)),
            QStringLiteral("%1행의 D%2 셀 값을 읽을 수 없습니다. -> #N/A").arg(row).arg(sheetRow(row))};
}

// Two rows of values, then four rows of nothing but formulas.
Rows formulaRows(bool products) {
    Rows rows;
    if (products)
        rows = {{"상품코드", "상품명", "매출가"}, {"100001", "콜라", 1500}, {"100002", "사이다", 1400}};
    else
        rows = {{"코드", "상호", "전화"}, {"C1", "가상사", "02-1"}, {"C2", "나상사", "02-2"}};
    for (int r = 0; r < 4; ++r)
        rows.push_back({SheetCell::formula("\"1\"&ROW()"), SheetCell::formula("\"상\"&ROW()"),
                        SheetCell::formula("ROW()*100")});
    return rows;
}

template <bool products>
bool openpyxlRows(const QString& path) {
    return writeOpenpyxlWorkbook(path, {{QStringLiteral("자료"), formulaRows(products)}});
}
template <bool products>
bool xlwtRows(const QString& path) {
    return writeXlsWorkbook(path, {{QStringLiteral("자료"), formulaRows(products)}});
}

// A product row, then two rows of =1/0 and =NA() alone, as a spreadsheet program stores them.
bool calcErrorRows(const QString& path) {
    return writeXlsxSheetXml(
        path,
        QStringLiteral(
            R"(<row r="1"><c r="A1" t="inlineStr"><is><t>상품코드</t></is></c>)"
            R"(<c r="B1" t="inlineStr"><is><t>상품명</t></is></c><c r="C1" t="inlineStr"><is><t>매입가</t></is></c>)"
            R"(<c r="D1" t="inlineStr"><is><t>매출가</t></is></c></row>)"
            R"(<row r="2"><c r="A2" t="inlineStr"><is><t>100001</t></is></c>)"
            R"(<c r="B2" t="inlineStr"><is><t>콜라</t></is></c><c r="C2"><v>1000</v></c><c r="D2"><v>1500</v></c></row>)"
            R"(<row r="3"><c r="C3" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="D3" t="e"><f>NA()</f><v>#N/A</v></c></row>)"
            R"(<row r="4"><c r="C4" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="D4" t="e"><f>NA()</f><v>#N/A</v></c></row>)"));
}

bool xlsErrorRows(const QString& path) {
    const Rows rows = {{"상품코드", "상품명", "매입가", "매출가"},
                       {"100001", "콜라", 1000, 1500},
                       {SheetCell(), SheetCell(), SheetCell::formula("1/0"), SheetCell::formula("NA()")},
                       {SheetCell(), SheetCell(), SheetCell::formula("1/0"), SheetCell::formula("NA()")}};
    if (!writeXlsWorkbook(path, {{QStringLiteral("자료"), rows}})) return false;
    for (int r : {2, 3})
        if (!storeXlsFormulaError(path, r, 2, 0x07) || !storeXlsFormulaError(path, r, 3, 0x2A)) return false;
    return true;
}

struct LastRowsImport : ImportTest, ::testing::WithParamInterface<LastRowsCase> {};

TEST_P(LastRowsImport, OddRowsAtTheEndAreShownCountedRunAndLogged) {
    const LastRowsCase& c = GetParam();
    const QString path = folder.path(QString::fromLatin1(c.file));
    ASSERT_TRUE(c.write(path));
    open(c.dataType);
    w->txtPathExcel->setText(path);
    QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
    EXPECT_EQ(w->lblDataCnt->text(), QString::number(c.allRows));
    EXPECT_EQ(w->spList->maxRows(), c.allRows);
    if (c.dataType == 1) w->cmbVATType->setCurrentIndex(1);
    const qint64 before = count(c.dataType == 0 ? QStringLiteral("SELECT COUNT(*) FROM product_m")
                                                : QStringLiteral("SELECT COUNT(*) FROM customer"));
    run({MsgYes, MsgYes});  // problems found by the check; products exist
    const QStringList lines = log().split(QLatin1Char('\n'));
    for (int row = c.dataRows + 1; row <= c.allRows; ++row)
        for (const QString& line : c.lines(row))
            EXPECT_EQ(lines.count(line), 2) << line.toStdString() << "\n" << log().toStdString();
    const qint64 added = count(c.dataType == 0 ? QStringLiteral("SELECT COUNT(*) FROM product_m")
                                               : QStringLiteral("SELECT COUNT(*) FROM customer")) -
                         before;
    EXPECT_GE(added, c.dataRows);
    EXPECT_TRUE(lines.contains(QStringLiteral("%1건의 자료를 가져오기 하였습니다.").arg(added)))
        << log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, LastRowsImport,
    ::testing::Values(LastRowsCase{"customers_openpyxl", 1, "c.xlsx", openpyxlRows<false>, 2, 6, keyGaps},
                      LastRowsCase{"customers_xlwt", 1, "c.xls", xlwtRows<false>, 2, 6, keyGaps},
                      LastRowsCase{"products_openpyxl", 0, "p.xlsx", openpyxlRows<true>, 2, 6, keyGaps},
                      LastRowsCase{"products_xlwt", 0, "p.xls", xlwtRows<true>, 2, 6, keyGaps},
                      LastRowsCase{"products_calc_errors", 0, "e.xlsx", calcErrorRows, 1, 3, errorLines},
                      LastRowsCase{"products_xls_errors", 0, "e.xls", xlsErrorRows, 1, 3, errorLines}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
