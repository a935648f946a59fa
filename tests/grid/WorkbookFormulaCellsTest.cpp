// What the readers give for formula cells and formatted numbers of workbooks that openpyxl,
// xlwt and libxlsxwriter write: formulas without a computed result, formula results under date
// and time formats, and the text digit places show beside the value.
#include <gtest/gtest.h>

#include "grid/CellFormats.h"
#include "grid/Workbook.h"
#include "support/TempDir.h"
#include "support/WorkbookFiles.h"

namespace {

using Writer = bool (*)(const QString&, const std::vector<SheetSpec>&);
using workbook::Uncomputed;

// Opens the file anew and gives its first sheet, or nullopt after a recorded failure. It uses
// EXPECT because the ASSERT macros return without a value and cannot stand in a function that
// returns one; callers therefore assert on the result before they use it.
std::optional<workbook::SheetCells> readBack(const QString& path) {
    QString error;
    auto book = workbook::open(path, &error);
    EXPECT_TRUE(book) << error.toStdString();
    // EXPECT_TRUE does not stop the function, so without this return the next line would go
    // through a null reader.
    if (!book) return std::nullopt;
    auto sheet = book->readSheet(0);
    EXPECT_TRUE(sheet) << book->error().toStdString();
    return sheet;
}

// A text is expected only where it differs from the plain number: "0" gives nothing for 3000 but
// "3000" for 3000.4. Places fill from the right, so the ten digits of 1012345678 under eleven
// places get one leading zero, 010-1234-5678. A half rounds up, 3000.5 to 03001. Negative numbers,
// dates and codes without extra leading places give nothing.
TEST(CellFormats, DigitPlacesShowTheirDigits) {
    const struct {
        const char* code;
        double value;
        const char* shown;  // nullptr: nothing besides the plain text
    } cases[] = {
        {"00000", 3000, "03000"},
        {"00000", 3000.4, "03000"},
        {"00000", 3000.5, "03001"},
        {"00000", 123456, nullptr},  // more digits than places: the number as it is
        {"000000", 0, "000000"},
        {"000-0000-0000", 1012345678, "010-1234-5678"},
        {"#0000", 12, "0012"},
        {"\"No.\"000", 7, "No.007"},
        {"0\\-00", 5, "0-05"},
        {"00000;(00000)", 42, "00042"},
        {"0", 3000, nullptr},
        {"0", 3000.4, "3000"},
        {"#,##0", 3000, nullptr},
        {"0.00", 5, nullptr},
        {"00000", -3000, nullptr},
        {"yyyy-mm-dd", 45415, nullptr},
        {"[<=9999999]###-####", 1234567, nullptr},
        {"@", 3000, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> got = workbook::digitPlacesText(c.value, QString::fromUtf8(c.code));
        // value_or turns a missing text into a readable mismatch. In the other branch got is
        // dereferenced in the failure message, which is evaluated only when the expectation fails,
        // that is when got holds a text.
        if (c.shown)
            EXPECT_EQ(got.value_or(QStringLiteral("(none)")), QString::fromUtf8(c.shown))
                << c.code << " " << c.value;
        else
            EXPECT_FALSE(got) << c.code << " " << c.value << " gave " << got->toStdString();
    }
}

// The formulas of both writers, beside a number and a text: A1 5, B1 =A1*2, C1 ="x"&A1, D1 "글",
// E1 =A1+1 under a date format.
std::vector<SheetSpec> formulaSheet() {
    return {{QStringLiteral("자료"),
             {{5, SheetCell::formula("A1*2"), SheetCell::formula("\"x\"&A1"), "글",
               SheetCell::formula("A1+1", QStringLiteral("yyyy-mm-dd"))}}}};
}

// A formula without a result reads as an empty text, so only the uncomputed note tells it from an
// empty cell. The reason is NoValue here and EmptyText for the xlwt file in the next test.
TEST(UncomputedFormulas, OpenpyxlFormulasHaveNoValue) {
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("openpyxl.xlsx"));
    ASSERT_TRUE(writeOpenpyxlWorkbook(path, formulaSheet()));
    const auto sheet = readBack(path);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text(0, 0), QStringLiteral("5"));
    EXPECT_EQ(sheet->text(0, 3), QStringLiteral("글"));
    EXPECT_FALSE(sheet->uncomputedAt(0, 0));
    EXPECT_FALSE(sheet->uncomputedAt(0, 3));
    // Columns B, C and E hold the formulas; A and D are typed values and must carry no note.
    for (int col : {1, 2, 4}) {
        EXPECT_EQ(sheet->text(0, col), QString()) << col;
        // Has to be an ASSERT, as the next line dereferences the pointer.
        ASSERT_TRUE(sheet->uncomputedAt(0, col)) << col;
        EXPECT_EQ(*sheet->uncomputedAt(0, col), Uncomputed::NoValue) << col;
    }
    // Uncomputed formulas and unread error cells are kept in separate lists; a missing result must
    // not count as an error.
    EXPECT_TRUE(sheet->unread.empty());
}

TEST(UncomputedFormulas, XlwtFormulasHoldTheEmptyTextUntilAResultIsStored) {
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("xlwt.xls"));
    ASSERT_TRUE(writeXlsWorkbook(path, formulaSheet()));
    auto sheet = readBack(path);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text(0, 0), QStringLiteral("5"));
    EXPECT_FALSE(sheet->uncomputedAt(0, 0));
    EXPECT_FALSE(sheet->uncomputedAt(0, 3));
    for (int col : {1, 2, 4}) {
        EXPECT_EQ(sheet->text(0, col), QString()) << col;
        ASSERT_TRUE(sheet->uncomputedAt(0, col)) << col;
        EXPECT_EQ(*sheet->uncomputedAt(0, col), Uncomputed::EmptyText) << col;
    }
    // a program that computes stores the result: the cell has its value
    ASSERT_TRUE(storeXlsFormulaNumber(path, 0, 1, 10));
    // The sheet read earlier does not follow the file, so it is read again. B1 now has its result,
    // 5 * 2 = 10, while C1, for which nothing was stored, is still listed as uncomputed.
    sheet = readBack(path);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text(0, 1), QStringLiteral("10"));
    EXPECT_FALSE(sheet->uncomputedAt(0, 1));
    EXPECT_TRUE(sheet->uncomputedAt(0, 2));
}

// Formula results under date and time formats read as the plain date cell of the same format:
// custom codes of y, m, d, a built-in date format (M/D/YY is number 14), a time of day.
TEST(XlsFormulaDates, AFormulaUnderADateFormatGivesTheDateOfAPlainDateCell) {
    // Two custom codes and a built-in one. In the Korean code the unit texts are quoted, and the
    // reader still has to see it as a date format.
    const QString ymd = QStringLiteral("YYYY-MM-DD"), korean = QStringLiteral("yyyy\"년\" m\"월\" d\"일\"");
    const QString builtin = QStringLiteral("M/D/YY");
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("dates.xls"));
    const QDate day(2024, 5, 3);
    ASSERT_TRUE(writeXlsWorkbook(
        path,
        {{QStringLiteral("자료"),
          {{SheetCell(day, ymd), SheetCell::formula("DATE(2024,5,3)", ymd), SheetCell::formula("A1+1", ymd)},
           {SheetCell(day, korean), SheetCell::formula("DATE(2024,5,3)", korean)},
           {SheetCell(day, builtin), SheetCell::formula("DATE(2024,5,3)", builtin)},
           {SheetCell::formula("DATE(2024,5,3)"), SheetCell::formula("0.5", QStringLiteral("h:mm:ss")),
            SheetCell::formula("3", QStringLiteral("0.00"))}}}}));
    const double serial = 45415;  // 2024-05-03
    // Stores a result for each formula of the sheet, with rows and columns counted from 0. A
    // formula left out would read as empty and stay in the uncomputed list, which the last
    // expectation requires to be empty. The first entry names std::tuple, from which the type of
    // the whole list is deduced.
    for (auto [row, col, v] : {std::tuple{0, 1, serial},
                               {0, 2, serial + 1},
                               {1, 1, serial},
                               {2, 1, serial},
                               {3, 0, serial},
                               {3, 1, 0.5},
                               {3, 2, 3.0}})
        ASSERT_TRUE(storeXlsFormulaNumber(path, row, col, v)) << row << "," << col;
    const auto sheet = readBack(path);
    ASSERT_TRUE(sheet);
    // The first three rows begin with a plain date cell to compare with. The fourth holds formulas
    // alone and is checked by itself below.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(sheet->text(row, 0), QStringLiteral("2024-05-03")) << "plain date cell of row " << row;
        EXPECT_EQ(sheet->text(row, 1), sheet->text(row, 0)) << "formula of row " << row;
    }
    EXPECT_EQ(sheet->text(0, 2), QStringLiteral("2024-05-04"));
    EXPECT_EQ(sheet->text(3, 0), QStringLiteral("45415"));  // no date format: the number
    // A time is a fraction of a day, so 0.5 is noon.
    EXPECT_EQ(sheet->text(3, 1), QStringLiteral("12:00:00"));
    // "0.00" is no date format, and text gives the value, not "3.00" as the sheet would show it.
    EXPECT_EQ(sheet->text(3, 2), QStringLiteral("3"));
    EXPECT_TRUE(sheet->uncomputed.empty());
}

// A workbook counting its days from 1904 stores 2024-05-03 as 43953, which the 1900 system
// reads as 2020-05-02: a formula's date counts from 1904 as the plain date cell beside it does.
TEST(XlsFormulaDates, A1904WorkbookCountsFormulaDatesFrom1904) {
    TestFolder folder;
    const QString ymd = QStringLiteral("YYYY-MM-DD");
    // Both day systems are run, since a reader that always counted from the same day would still
    // pass one of them.
    for (const bool date1904 : {true, false}) {
        const QString path = folder.path(date1904 ? QStringLiteral("1904.xls") : QStringLiteral("1900.xls"));
        const QDate day(2024, 5, 3);
        ASSERT_TRUE(writeXlsWorkbookOf(
            path, {{QStringLiteral("자료"), {{SheetCell(day, ymd), SheetCell::formula("A1+0", ymd)}}}},
            date1904));
        // Day 0 is 1904-01-01 in one system and, for dates after February 1900, 1899-12-30 in the
        // other. The same day is 43953 or 45415, 1462 days apart, and both must read as
        // 2024-05-03.
        const double serial = date1904 ? QDate(1904, 1, 1).daysTo(day) : QDate(1899, 12, 30).daysTo(day);
        ASSERT_TRUE(storeXlsFormulaNumber(path, 0, 1, serial));
        const auto sheet = readBack(path);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->text(0, 0).toStdString(), "2024-05-03") << "plain date cell, 1904: " << date1904;
        EXPECT_EQ(sheet->text(0, 1).toStdString(), "2024-05-03") << "formula, 1904: " << date1904;
    }
}

// One writer and the file it writes. The ending of file has to suit the format of write, and name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ShownCase {
    const char* name;
    const char* file;
    Writer write;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShownCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownDigits : public ::testing::TestWithParam<ShownCase> {};

// Number cells under digit places keep their values and have the text the sheet shows beside.
TEST_P(ShownDigits, ANumberUnderDigitPlacesHasItsShownTextBesideItsValue) {
    TestFolder folder;
    const QString path = folder.path(QString::fromLatin1(GetParam().file));
    const QString five = QStringLiteral("00000");
    ASSERT_TRUE(GetParam().write(
        path, {{QStringLiteral("자료"),
                {{SheetCell(3000, five), SheetCell(3000.4, five), SheetCell(1234.56789012345, five),
                  SheetCell(1012345678, QStringLiteral("000-0000-0000")), 3000,
                  SheetCell(1234567.0, QStringLiteral("#,##0"))}}}}));
    const auto sheet = readBack(path);
    ASSERT_TRUE(sheet);
    // value is what text gives, with all its decimals; shown is what shownText gives, rounded to
    // whole digits: 1234.56789012345 becomes 1235 and then 01235. The last two columns have no
    // digit places to fill, so shownText falls back to the plain value, without the thousands
    // separators of "#,##0".
    const struct {
        int col;
        const char* value;
        const char* shown;
    } want[] = {{0, "3000", "03000"},
                {1, "3000.4", "03000"},
                {2, "1234.56789012345", "01235"},
                {3, "1012345678", "010-1234-5678"},
                {4, "3000", "3000"},
                {5, "1234567", "1234567"}};
    for (const auto& w : want) {
        EXPECT_EQ(sheet->text(0, w.col), QString::fromUtf8(w.value)) << w.col;
        EXPECT_EQ(sheet->shownText(0, w.col), QString::fromUtf8(w.shown)) << w.col;
    }
    // Columns 0 to 3 have an entry of their own. The other two must not be stored, even though
    // shownText answers for them.
    EXPECT_EQ(sheet->shown.size(), size_t(4));
}

// The tests run under names such as Writers/ShownDigits with the writer's name at the end. A
// filter of ShownDigits.* therefore picks the two plain tests below and not these.
INSTANTIATE_TEST_SUITE_P(Writers, ShownDigits,
                         ::testing::Values(ShownCase{"libxlsxwriter", "shown.xlsx", writeXlsxWorkbook},
                                           ShownCase{"openpyxl", "shown-openpyxl.xlsx",
                                                     writeOpenpyxlWorkbook},
                                           ShownCase{"xlwt", "shown.xls", writeXlsWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShownDigits, AnXlsFormulaResultUnderDigitPlacesHasItsShownText) {
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("formula.xls"));
    ASSERT_TRUE(writeXlsWorkbook(
        path, {{QStringLiteral("자료"), {{SheetCell::formula("1500*2", QStringLiteral("00000"))}}}}));
    // xlwt stores no computed result, so 1500 * 2 is put in by hand. Without it the cell would be
    // uncomputed and have no number to show.
    ASSERT_TRUE(storeXlsFormulaNumber(path, 0, 0, 3000));
    const auto sheet = readBack(path);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text(0, 0), QStringLiteral("3000"));
    EXPECT_EQ(sheet->shownText(0, 0), QStringLiteral("03000"));
}

// Built by hand, without a file. The notes are keyed by row and column, so when rowsFrom(1) drops
// the title row the keys have to move up with their cells: {1, 0} becomes {0, 0} and {2, 0}
// becomes {1, 0}. Keys left as they were would put the notes on the wrong rows.
TEST(ShownDigits, TheRowsFromATitleRowKeepTheirNotes) {
    workbook::SheetCells cells;
    cells.cells = {{"우편번호"}, {"3000"}, {""}};
    cells.shown[{1, 0}] = QStringLiteral("03000");
    cells.uncomputed[{2, 0}] = Uncomputed::NoValue;
    const workbook::SheetCells body = cells.rowsFrom(1);
    EXPECT_EQ(body.shownText(0, 0), QStringLiteral("03000"));
    ASSERT_TRUE(body.uncomputedAt(1, 0));
    EXPECT_FALSE(body.uncomputedAt(0, 0));
}

}  // namespace
