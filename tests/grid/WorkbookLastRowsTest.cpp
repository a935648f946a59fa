// The used range of a sheet reaches its last cell that holds anything: rows at the end that hold
// only formulas without a stored value (openpyxl, xlwt) or only error cells (a spreadsheet
// program's =1/0 and =NA()) are rows of the sheet, in both readers.
#include <gtest/gtest.h>

#include "grid/Workbook.h"
#include "support/TempDir.h"
#include "support/WorkbookFiles.h"

namespace {

enum class Last { Uncomputed, Unread };

struct LastRowsCase {
    const char* name;
    const char* file;
    // Writes the sheet: a title row A1:C1, two rows of texts and numbers, then three rows whose
    // cells are all of the kind; the last of them also holds a cell in column E.
    bool (*write)(const QString& path);
    Last kind;
};

void PrintTo(const LastRowsCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::vector<SheetCell>> formulaRows() {
    std::vector<std::vector<SheetCell>> rows = {
        {"코드", "상호", "금액"}, {"C1", "가상사", 100}, {"C2", "나상사", 200}};
    for (int r = 0; r < 3; ++r)
        rows.push_back({SheetCell::formula("\"C\"&ROW()"), SheetCell::formula("\"상\"&\"사\""),
                        SheetCell::formula("ROW()*100")});
    rows.back().resize(5);
    rows.back()[4] = SheetCell::formula("1+1");
    return rows;
}

bool openpyxlFormulas(const QString& path) {
    return writeOpenpyxlWorkbook(path, {{QStringLiteral("자료"), formulaRows()}});
}
bool xlwtFormulas(const QString& path) {
    return writeXlsWorkbook(path, {{QStringLiteral("자료"), formulaRows()}});
}

// As a spreadsheet program writes an error result: typed "e", the formula and the error.
bool calcErrors(const QString& path) {
    QString xml = QStringLiteral(
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>코드</t></is></c><c r="B1" t="inlineStr"><is><t>상호</t></is></c>)"
        R"(<c r="C1" t="inlineStr"><is><t>금액</t></is></c></row>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><t>C1</t></is></c><c r="C2"><v>100</v></c></row>)"
        R"(<row r="3"><c r="A3" t="inlineStr"><is><t>C2</t></is></c><c r="C3"><v>200</v></c></row>)");
    for (int r = 4; r <= 6; ++r) {
        xml += QStringLiteral(R"(<row r="%1"><c r="A%1" t="e"><f>1/0</f><v>#DIV/0!</v></c>)"
                              R"(<c r="C%1" t="e"><f>NA()</f><v>#N/A</v></c>)")
                   .arg(r);
        if (r == 6) xml += QStringLiteral(R"(<c r="E6" t="e"><f>1/0</f><v>#DIV/0!</v></c>)");
        xml += QStringLiteral("</row>");
    }
    return writeXlsxSheetXml(path, xml);
}

// xlwt's formulas with the errors a computing program stores as their results.
bool xlsErrors(const QString& path) {
    std::vector<std::vector<SheetCell>> rows = {{"코드", "상호", "금액"}, {"C1", "", 100}, {"C2", "", 200}};
    for (int r = 0; r < 3; ++r) rows.push_back({SheetCell::formula("1/0"), "", SheetCell::formula("NA()")});
    rows.back().resize(5);
    rows.back()[4] = SheetCell::formula("1/0");
    if (!writeXlsWorkbook(path, {{QStringLiteral("자료"), rows}})) return false;
    for (int r = 3; r <= 5; ++r)
        if (!storeXlsFormulaError(path, r, 0, 0x07) || !storeXlsFormulaError(path, r, 2, 0x2A)) return false;
    return storeXlsFormulaError(path, 5, 4, 0x07);
}

struct LastRows : ::testing::TestWithParam<LastRowsCase> {};

TEST_P(LastRows, RowsOfFormulasWithoutValuesOrOfErrorsAtTheEndAreRowsOfTheSheet) {
    TestFolder folder;
    const QString path = folder.path(QString::fromLatin1(GetParam().file));
    ASSERT_TRUE(GetParam().write(path));
    QString error;
    auto book = workbook::open(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const auto sheet = book->readSheet(0);
    ASSERT_TRUE(sheet) << book->error().toStdString();
    EXPECT_EQ(sheet->usedRows(), 6);
    EXPECT_EQ(sheet->usedCols(), 5);
    for (int row = 3; row <= 5; ++row)
        for (int col : {0, 2}) {
            EXPECT_EQ(sheet->text(row, col), QString()) << row << "," << col;
            if (GetParam().kind == Last::Uncomputed)
                EXPECT_TRUE(sheet->uncomputedAt(row, col)) << row << "," << col;
            else
                EXPECT_TRUE(sheet->unreadAt(row, col)) << row << "," << col;
        }
    // the data rows below the title keep them
    const workbook::SheetCells data = sheet->rowsFrom(1);
    EXPECT_EQ(data.usedRows(), 5);
    EXPECT_TRUE(GetParam().kind == Last::Uncomputed ? data.uncomputedAt(4, 4) != nullptr
                                                    : data.unreadAt(4, 4) != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Writers, LastRows,
                         ::testing::Values(LastRowsCase{"openpyxl", "f.xlsx", openpyxlFormulas,
                                                        Last::Uncomputed},
                                           LastRowsCase{"xlwt", "f.xls", xlwtFormulas, Last::Uncomputed},
                                           LastRowsCase{"calc_errors", "e.xlsx", calcErrors, Last::Unread},
                                           LastRowsCase{"xls_errors", "e.xls", xlsErrors, Last::Unread}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
