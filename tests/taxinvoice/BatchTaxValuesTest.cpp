// What the batch issue reads from a sheet's cells: numbers with commas only between groups of three
// digits, codes as the sheet shows them, and formula cells without a computed value.
#include <gtest/gtest.h>

#include <tuple>

#include "BatchTaxSheets.h"
#include "TaxFixture.h"

using namespace batchtax;

namespace {

// Both settings of byName leave the sheet little to supply: the product is found by its name and
// the customer is fixed, so a sheet of five columns (date, name, quantity, supply, VAT) makes a
// complete row.
struct ValuesTest : TaxTest {
    Settings byName(const Sheet& s) const {
        Settings out;
        out.columns = autoMap(s.headers);
        out.productKey = ProductKey::Name;
        out.customerCode = QStringLiteral("C00001");
        return out;
    }
};

// A number field's cell: the number written, or the line that refuses the row.
TEST_F(ValuesTest, NumberCellsTakeCommasOnlyBetweenThousands) {
    // For a refused row the 0 in want is a filler: the loop below continues before it is compared.
    const struct {
        int field;
        SheetCell cell;
        double want;
        const char* refusal;  // "" when the row is written
    } cases[] = {
        {Quantity, "1,000", 1000, ""},
        {Supply, "-12,345,678.5", -12345678.5, ""},
        {Vat, " 2,500 ", 2500, ""},
        {Supply, "1000", 1000, ""},
        {Quantity, SheetCell(2.5), 2.5, ""},
        {Vat, "", 0, ""},
        {Supply, "1.000,5", 0, "Row:1 공급가액 값이 숫자가 아닙니다.(1.000,5)"},
        {Quantity, "1,2,3", 0, "Row:1 수량 값이 숫자가 아닙니다.(1,2,3)"},
        {Vat, "10%", 0, "Row:1 부가세 값이 숫자가 아닙니다.(10%)"},
        {Quantity, "12개", 0, "Row:1 수량 값이 숫자가 아닙니다.(12개)"},
        {Supply, "#DIV/0!", 0, "Row:1 공급가액 값이 숫자가 아닙니다.(#DIV/0!)"},  // an error cell
        {Supply, "1234,567", 0, "Row:1 공급가액 값이 숫자가 아닙니다.(1234,567)"},
        // a character that shows as nothing or as a break: by its code
        {Quantity, "10\n20", 0, "Row:1 수량 값이 숫자가 아닙니다.(10<U+000A>20)"},
        {Vat, "1\t2", 0, "Row:1 부가세 값이 숫자가 아닙니다.(1<U+0009>2)"},
        {Vat,
         "1\u2029"
         "00",
         0, "Row:1 부가세 값이 숫자가 아닙니다.(1<U+2029>00)"},
        {Supply, " 1 500 ", 1500, ""},
    };
    // the workbooks of all cases written at once, then each read and imported
    std::vector<std::pair<QString, std::vector<SheetSpec>>> books;
    // Starts from a row that would import as it stands and swaps one cell, so a refusal can be
    // traced to that cell. Quantity sits at index 2, Supply at 3, Vat at 4: the case {Supply,
    // "1000"} gives date, 볼트, 3, 1000, 30.
    for (const auto& c : cases) {
        std::vector<SheetCell> row{QDate(2026, 6, 1), "볼트", 3, 300, 30};
        row[size_t(c.field == Quantity ? 2 : c.field == Supply ? 3 : 4)] = c.cell;
        books.push_back(
            {folder.path(QStringLiteral("n%1.xlsx").arg(books.size() + 1)),
             {{QStringLiteral("계산서"), {{"발행일자", "품목명", "수량", "공급가액", "부가세"}, row}}}});
    }
    ASSERT_TRUE(writeOpenpyxlWorkbooks(books));
    // Walks the books in step with the cases, so both loops have to run over them in the same
    // order; the first case reads n1.xlsx.
    size_t n = 0;
    for (const auto& c : cases) {
        const Sheet s = readSheetFile(books[n++].first);
        // Counted anew for each case, because the invoices written by earlier cases stay in the
        // books.
        const int before = directInvoices();
        // The writing pass runs even after a failed check, so a refused row leaves its line in the
        // log from both passes.
        const ImportRun r = runImport(s.data, byName(s));
        const std::string label = c.cell.text.toStdString();
        if (*c.refusal) {
            EXPECT_FALSE(r.checked) << label;
            EXPECT_FALSE(r.ok) << label;
            EXPECT_EQ(r.log.value(0), QString::fromUtf8(c.refusal)) << label;
            // The first entry comes from the check and the last from the writing pass; both have
            // to word the refusal alike.
            EXPECT_EQ(r.log.last(), QString::fromUtf8(c.refusal)) << label;
            EXPECT_EQ(directInvoices(), before) << label;
            continue;
        }
        // Has to end the test here: without a new line in the books, the query below would read
        // the line of an earlier case.
        ASSERT_TRUE(r.ok) << label << " " << r.log.join(QLatin1Char('\n')).toStdString();
        static const char* const column[] = {"qnt", "amount", "tax"};
        const int k = c.field == Quantity ? 0 : c.field == Supply ? 1 : 2;
        // The highest rowid is the line just written. For {Vat, " 2,500 "} k is 2, so column tax
        // is read and has to be 2500.
        EXPECT_DOUBLE_EQ(
            mainDb()
                .scalar(QStringLiteral("SELECT %1 FROM taxlist_d ORDER BY rowid DESC LIMIT 1").arg(column[k]))
                .toDouble(),
            c.want)
            << label;
    }
}

struct ShownCase {
    const char* name;
    const char* file;
    Writer write;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShownCase; without it a failing case would be shown as raw bytes.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
struct ShownCodes : ValuesTest, ::testing::WithParamInterface<ShownCase> {};

// Number cells under a "00000" format are codes with their leading zeros, as the sheet shows them.
TEST_P(ShownCodes, CodesArriveAsTheSheetShowsThem) {
    customer(QStringLiteral("00123"), QStringLiteral("영일상사"), QStringLiteral("01"));
    // Registration number and barcode are stored with the zeros the formats produce: 1234567 under
    // ten zeros shows as 0001234567, and 8801 under seven zeros as 0008801. A lookup by the bare
    // number would match neither.
    mainDb().exec(QStringLiteral("UPDATE customer SET compsn = '0001234567' WHERE code = 'C00002'"));
    product(QStringLiteral("00045"), QStringLiteral("앵커"), QStringLiteral("M8"));
    mainDb().exec(QStringLiteral("UPDATE product_m SET bcode = '0008801' WHERE code = 'P00001'"));
    const QString five = QStringLiteral("00000");
    // The two rows serve two runs. The first is looked up by customer and product code; the second
    // carries a registration number as its customer and "x" as product code, so its product has to
    // be found by the barcode.
    const Sheet s = roundTrip(folder.path(QString::fromLatin1(GetParam().file)), GetParam().write,
                              {{"발행일자", "거래처", "상품코드", "바코드", "수량", "공급가액", "부가세"},
                               {QDate(2026, 6, 1), SheetCell(123, five), SheetCell(45, five),
                                SheetCell(8801, QStringLiteral("0000000")), 3, 100, 10},
                               {QDate(2026, 6, 1), SheetCell(1234567, QStringLiteral("0000000000")), "x",
                                SheetCell(8801, QStringLiteral("0000000")), 1, 100, 10}});
    Settings st;
    st.columns = autoMap(s.headers);
    st.customerFromSheet = true;
    st.customerKey = CustomerKey::Code;
    // Rows count from 1 below the header. Stopping after the first keeps the second, whose
    // customer cell is no customer code, out of this run.
    st.endRow = 1;
    ImportRun r = runImport(s.data, st);
    ASSERT_TRUE(r.ok) << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT m.ccode || '|' || d.pname FROM taxlist_m m"
                                         " JOIN taxlist_d d ON d.code = m.code"))
                  .toString(),
              QStringLiteral("00123|앵커(M8)"));
    // The same settings go on with other keys, and start and end both at 2 select just the second
    // row; row 1 holds a customer code, which would not fit the registration number key.
    st.customerKey = CustomerKey::RegistrationNo;
    st.productKey = ProductKey::Barcode;
    st.startRow = st.endRow = 2;
    r = runImport(s.data, st);
    ASSERT_TRUE(r.ok) << r.log.join(QLatin1Char('\n')).toStdString();
    // The invoice of the first run is still in the books, so the newest has to be picked by rowid.
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT m.ccode || '|' || d.pname FROM taxlist_m m JOIN taxlist_d d"
                                         " ON d.code = m.code ORDER BY m.rowid DESC LIMIT 1"))
                  .toString(),
              QStringLiteral("C00002|콜라(500ml)"));
}

// The lambda turns the name into the test's suffix, which GoogleTest requires to be unique and
// free of characters such as spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Writers, ShownCodes,
                         ::testing::Values(ShownCase{"libxlsxwriter", "shown.xlsx", writeXlsxWorkbook},
                                           ShownCase{"xlwt", "shown.xls", writeXlsWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here file is just the extension, since the test writes one numbered workbook per case; in
// ShownCase it is the whole file name.
struct FormulaCase {
    const char* name;
    const char* file;
    Writer write;
    bool emptyText;  // the writer stores the empty text as a formula's result
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

struct UncomputedCells : ValuesTest, ::testing::WithParamInterface<FormulaCase> {};

// One formula cell without a computed value per case: a field the row is read from refuses the
// row in both passes; a field the row is not read from, and a free text given as the empty text,
// do not.
TEST_P(UncomputedCells, AFieldWithoutAComputedValueRefusesTheRow) {
    const std::vector<SheetCell> headers{"발행일자", "거래일자", "상품코드", "바코드", "수량",
                                         "공급가액", "부가세",   "거래처",   "비고"};
    // Every value is one the import accepts, so the formula put in place of one of them is the
    // sole possible reason for a refusal. The position in this list is also the sheet column, 0
    // being A.
    const std::vector<SheetCell> values{
        QDate(2026, 6, 1), QDate(2026, 5, 31), "P00001", "8801", 1, 100, 10, "C00002", "메모"};
    // Column 7 appears twice: it counts when the customer comes from the sheet and is ignored when
    // the customer is fixed. Column 3, the barcode, is ignored because the product is looked up by
    // its code.
    const struct {
        int column;
        bool customerFromSheet;
        const char* refusedAs;  // the field's word, "" when the row is written
        bool refusedAsEmptyText;
    } cases[] = {
        {0, false, "발행일자", true}, {1, false, "거래일자", true}, {2, false, "상품코드", true},
        {4, false, "수량", true},     {5, false, "공급가액", true}, {6, false, "부가세", true},
        {7, true, "거래처", true},    {8, false, "비고", false},    {3, false, "", false},
        {7, false, "", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::vector<SheetCell> row = values;
        row[size_t(c.column)] = SheetCell::formula("\"1\"&\"0\"");
        const Sheet s = roundTrip(folder.path(QStringLiteral("f%1.%2").arg(++n).arg(GetParam().file)),
                                  GetParam().write, {headers, row});
        Settings st;
        st.columns = autoMap(s.headers);
        st.customerFromSheet = c.customerFromSheet;
        st.customerKey = CustomerKey::Code;
        // Left empty when the sheet names the customer, so that no fixed code can stand in for the
        // cell without a value.
        st.customerCode = c.customerFromSheet ? QString() : QStringLiteral("C00001");
        // The remark (비고) is where the writers differ: with openpyxl no result is stored and the
        // row is refused, with xlwt the result is an empty text, which a free text may be, so the
        // row is written. The quantity is refused with both.
        const bool refused = *c.refusedAs && (!GetParam().emptyText || c.refusedAsEmptyText);
        const std::string label = std::to_string(c.column) + (c.customerFromSheet ? " from sheet" : "");
        const int before = directInvoices();
        const ImportRun r = runImport(s.data, st);
        EXPECT_EQ(r.checked, !refused) << label;
        EXPECT_EQ(r.ok, !refused) << label;
        // An accepted row adds one invoice although two passes ran, so the check itself must write
        // nothing.
        EXPECT_EQ(directInvoices(), before + (refused ? 0 : 1)) << label;
        if (!refused) continue;
        // The message counts rows in two ways: Row:1 is the first data row, while the cell name
        // counts the header too, hence the fixed 2. For the quantity, column 4, it is E2.
        const QString line =
            QStringLiteral(
                "Row:1 %1 수식의 계산된 값이 저장되어 있지 않습니다.(%2) 엑셀 등에서 파일을"
                " 열어 저장한 후 다시 가져오세요.")
                .arg(QString::fromUtf8(c.refusedAs), QChar(u'A' + c.column) + QLatin1Char('2'));
        EXPECT_EQ(r.log, (QStringList{line, line})) << label;  // once by each pass
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, UncomputedCells,
                         ::testing::Values(FormulaCase{"openpyxl", "xlsx", writeOpenpyxlWorkbook, false},
                                           FormulaCase{"xlwt", "xls", writeXlsWorkbook, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Error constants typed into the number fields (xlwt's BOOLERR records, cells of type "e"):
// the row is refused with the error, by both passes, in either format; nothing is written.
TEST_F(ValuesTest, AnErrorConstantInANumberFieldRefusesTheRow) {
    const std::vector<SheetCell> headers{"발행일자", "품목명", "수량", "공급가액", "부가세"};
    const struct {
        int column;
        const char* error;
        const char* word;
    } cases[] = {
        {3, "#N/A", "공급가액"}, {4, "#VALUE!", "부가세"}, {3, "#NULL!", "공급가액"}, {2, "#DIV/0!", "수량"}};
    // Runs on across both writers, so no two cases share a file name: the xls files are e1 to e4,
    // the xlsx files e5 to e8.
    int n = 0;
    // Both tuples must have the same type for the braced list to be iterable, which holds because
    // the two writers share one signature.
    for (auto [writer, file, write] : {std::tuple{"xlwt", "xls", &writeXlsWorkbook},
                                       std::tuple{"openpyxl", "xlsx", &writeOpenpyxlWorkbook}}) {
        for (const auto& c : cases) {
            const std::string label = std::string(writer) + " " + c.error;
            std::vector<SheetCell> row{QDate(2026, 6, 1), "볼트", 3, 300, 30};
            row[size_t(c.column)] = SheetCell::error(c.error);
            const Sheet s = roundTrip(folder.path(QStringLiteral("e%1.%2").arg(++n).arg(QLatin1String(file))),
                                      write, {headers, row});
            const int before = directInvoices();
            const ImportRun r = runImport(s.data, byName(s));
            // The error constant is quoted as the sheet shows it, for example Row:1 공급가액 값이 숫자가
            // 아닙니다.(#N/A).
            const QString line = QStringLiteral("Row:1 %1 값이 숫자가 아닙니다.(%2)")
                                     .arg(QString::fromUtf8(c.word), QLatin1String(c.error));
            EXPECT_FALSE(r.checked) << label;
            EXPECT_FALSE(r.ok) << label;
            EXPECT_EQ(r.log, (QStringList{line, line})) << label;
            EXPECT_EQ(directInvoices(), before) << label;
        }
    }
}

// A last row of nothing but formulas without values, or of error cells, is a row of the sheet:
// the check reads it and stops there with its line, as it does for such a row in the middle.
TEST_F(ValuesTest, OddRowsAtTheEndAreReadAndRefused) {
    const std::vector<SheetCell> headers{"발행일자", "품목명", "수량", "공급가액", "부가세"};
    // Two rows that import put the odd row third and give the writing pass something to write
    // before it stops.
    const std::vector<std::vector<SheetCell>> good{{QDate(2026, 6, 1), "볼트", 3, 300, 30},
                                                   {QDate(2026, 6, 2), "너트", 1, 100, 10}};
    const std::vector<SheetCell> formulas{SheetCell::formula("DATE(2026,6,3)"),
                                          SheetCell::formula("\"앵\"&\"커\""), SheetCell::formula("1+1"),
                                          SheetCell::formula("100*2"), SheetCell::formula("10*2")};
    // All five cells lack a value, yet a single line is expected, naming the date: data row 3 is
    // sheet row 4, hence A4.
    const QString gap = QStringLiteral(
        "Row:3 발행일자 수식의 계산된 값이 저장되어 있지 않습니다.(A4) 엑셀 등에서 파일을 열어 저장한 후 다시"
        " 가져오세요.");
    // The date cell of this case holds an error, but the message has nothing between its
    // parentheses.
    const QString noDate = QStringLiteral("Row:3 일자형식이 잘못되었습니다.()");
    struct Case {
        const char* name;
        QString path;
        QString refusal;
    };
    std::vector<Case> cases;
    for (auto [name, file, write] : {std::tuple{"openpyxl", "f.xlsx", &writeOpenpyxlWorkbook},
                                     std::tuple{"xlwt", "f.xls", &writeXlsWorkbook}}) {
        const QString path = folder.path(QString::fromLatin1(file));
        ASSERT_TRUE(write(path, {{QStringLiteral("계산서"), {headers, good[0], good[1], formulas}}}));
        cases.push_back({name, path, gap});
    }
    // This sheet's XML is put together by hand so that row 4 can hold formulas together with their
    // stored error results.
    const QString calc = folder.path(QStringLiteral("e.xlsx"));
    QString xml;
    for (int r = 0; r < 3; ++r) {
        xml += QStringLiteral(R"(<row r="%1">)").arg(r + 1);
        for (int c = 0; c < 5; ++c) {
            const QString ref = QChar(u'A' + c) + QString::number(r + 1);
            // Row 0 is the header, so data rows are shifted by one: r = 1, c = 2 takes the 3 of
            // good[0] and places it in C2. Texts go inline and dates as ISO text, so the cells
            // refer to no shared string or date style.
            const SheetCell& cell = r == 0 ? headers[size_t(c)] : good[size_t(r - 1)][size_t(c)];
            if (cell.kind == SheetCell::Text)
                xml +=
                    QStringLiteral(R"(<c r="%1" t="inlineStr"><is><t>%2</t></is></c>)").arg(ref, cell.text);
            else if (cell.kind == SheetCell::Date)
                xml += QStringLiteral(R"(<c r="%1" t="d"><v>%2</v></c>)")
                           .arg(ref, cell.date.toString(Qt::ISODate));
            else
                xml += QStringLiteral(R"(<c r="%1"><v>%2</v></c>)").arg(ref).arg(cell.number);
        }
        xml += QStringLiteral("</row>");
    }
    // Only A4 and C4 exist in this row; the reader still has to count it as used.
    xml += QStringLiteral(R"(<row r="4"><c r="A4" t="e"><f>1/0</f><v>#DIV/0!</v></c>)"
                          R"(<c r="C4" t="e"><f>NA()</f><v>#N/A</v></c></row>)");
    ASSERT_TRUE(writeXlsxSheetXml(calc, xml));
    cases.push_back({"calc_errors", calc, noDate});
    for (const Case& c : cases) {
        const Sheet s = readSheetFile(c.path);
        // Two good rows and the odd one, the header being split off already. Were the last row
        // dropped as empty, the import would succeed and the refusal go unnoticed.
        EXPECT_EQ(s.data.usedRows(), 3) << c.name;
        const int before = directInvoices();
        const ImportRun r = runImport(s.data, byName(s));
        EXPECT_FALSE(r.checked) << c.name;
        // The refusal being the first entry also shows that the check logged nothing for the two
        // good rows.
        EXPECT_EQ(r.log.value(0), c.refusal) << c.name << " " << r.log.join(QLatin1Char('\n')).toStdString();
        // the writing pass writes the rows before it and stops there as well
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.log.last(), c.refusal) << c.name;
        // Each row stands by itself: the refusal of row 3 does not take back rows 1 and 2. They
        // are listed once, so the check reports no row as imported.
        EXPECT_EQ(r.imported, (QList<int>{1, 2})) << c.name;
        EXPECT_EQ(directInvoices(), before + 2) << c.name;
    }
}

}  // namespace
