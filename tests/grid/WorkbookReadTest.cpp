// Reading real .xls and .xlsx workbooks: sheets, cell texts by cell kind, used range, probing.
#include <gtest/gtest.h>

#include <QDir>

#include "grid/SpreadGrid.h"
#include "grid/Workbook.h"
#include "grid/WorkbookGrid.h"
#include "support/TempDir.h"
#include "support/WorkbookFiles.h"

namespace {

using Writer = bool (*)(const QString&, const std::vector<SheetSpec>&);

// One row of the parameterised suite. The file's extension goes with the writer, and name ends up
// in the generated test names, so it has to be unique and made of letters, digits or underscores.
struct FormatCase {
    const char* name;
    const char* file;
    Writer write;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest builds a new fixture for each test and parameter, so the xlsx run and the xls run of
// one test don't share a folder object.
class WorkbookFormats : public ::testing::TestWithParam<FormatCase> {
protected:
    TestFolder folder;
    // Writes the sheets in the format under test and returns the path. The check is an EXPECT
    // because ASSERT macros need a function returning void; after a failed write the test goes on
    // and fails again where it opens the file.
    QString make(const std::vector<SheetSpec>& sheets) {
        const QString path = folder.path(QString::fromLatin1(GetParam().file));
        EXPECT_TRUE(GetParam().write(path, sheets)) << "writing " << GetParam().file;
        return path;
    }
};

// The cells pair a stored value with a display format that would show it differently, so a reader
// that returned the formatted text would be caught. The three dates use three formats, 1234567 has
// a grouping format and 0.5 a percent format.
std::vector<SheetSpec> sample() {
    SheetSpec deals{QStringLiteral("거래 목록"), {}};
    deals.rows = {
        {"발행일자", "품목명", "수량", "공급가액", "비고"},
        {SheetCell(QDate(2024, 5, 3)), "볼트 M8", 3, SheetCell(1234567.0, "#,##0"), " 앞뒤 공백 "},
        {SheetCell(QDate(2023, 12, 31), "yyyy\"년\" m\"월\" d\"일\""), "너트", -2.25, 0.1, {}},
        {SheetCell(QDate(2024, 2, 29), "mm/dd/yy"), {}, 12345678901.0, SheetCell(0.5, "0.00%"), {}},
        {},
        {{}, "마지막", {}, {}, {}},
    };
    // A second sheet of one cell, different from the first, shows that the index given to
    // readSheet selects the sheet.
    SheetSpec second{QStringLiteral("Sheet2"), {{"A"}}};
    return {deals, second};
}

TEST_P(WorkbookFormats, EveryCellArrivesAsItsPlainText) {
    const QString path = make(sample());
    workbook::Format fmt = workbook::Format::None;
    ASSERT_EQ(workbook::probe(path, &fmt), workbook::Probe::Workbook);
    QString error;
    auto book = workbook::open(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ(book->sheetNames(), (QStringList{QStringLiteral("거래 목록"), QStringLiteral("Sheet2")}));
    const auto sheet = book->readSheet(0);
    ASSERT_TRUE(sheet) << book->error().toStdString();
    // The empty fifth column of the data rows and the empty sixth row still count: the range
    // reaches the last cell that holds text.
    EXPECT_EQ(sheet->usedRows(), 6);
    EXPECT_EQ(sheet->usedCols(), 5);
    // Row and column count from 0 here. Dates are expected in ISO form whatever their cell format,
    // and numbers without grouping or percent: 0.5 under "0.00%" stays "0.5". The spaces around
    // the padded text must survive. Cell 9,9 lies outside the 6 by 5 range and must read as empty
    // text.
    const struct {
        int row, col;
        const char* text;
    } cells[] = {
        {0, 0, "발행일자"}, {1, 0, "2024-05-03"}, {2, 0, "2023-12-31"},  {3, 0, "2024-02-29"},
        {1, 1, "볼트 M8"},  {1, 2, "3"},          {1, 3, "1234567"},     {1, 4, " 앞뒤 공백 "},
        {2, 2, "-2.25"},    {2, 3, "0.1"},        {3, 2, "12345678901"}, {3, 3, "0.5"},
        {3, 1, ""},         {4, 0, ""},           {5, 1, "마지막"},      {9, 9, ""},
    };
    for (const auto& c : cells)
        EXPECT_EQ(sheet->text(c.row, c.col).toStdString(), c.text) << "row " << c.row << " col " << c.col;
    const auto other = book->readSheet(1);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->usedRows(), 1);
    EXPECT_EQ(other->text(0, 0), QStringLiteral("A"));
    // The book has sheets 0 and 1, so index 2 is the first one past the end and must give no
    // sheet.
    EXPECT_FALSE(book->readSheet(2));
}

// The grid takes the column first and counts the sheet's cells from 1, so sheet cell (row r,
// column c) is read back with getText(c + 1, r + 1). The last text, at row 5 and column 1 of the
// sheet, is therefore getText(2, 6).
TEST_P(WorkbookFormats, TheSheetGoesIntoTheGridOneRowAndColumnOn) {
    const QString path = make(sample());
    auto book = workbook::open(path);
    ASSERT_TRUE(book);
    SpreadGrid grid;
    // The grid starts with more rows than the sheet and an old text at column 7, row 40. Loading
    // must cut it down to 6 rows and 5 columns, not just write over the cells the sheet has.
    grid.setMaxRows(50);
    grid.setText(7, 40, QStringLiteral("old"));
    workbook::sheetIntoGrid(grid, *book->readSheet(0));
    EXPECT_EQ(grid.maxRows(), 6);
    EXPECT_EQ(grid.maxCols(), 5);
    EXPECT_EQ(grid.getText(1, 1), QStringLiteral("발행일자"));
    EXPECT_EQ(grid.getText(1, 2), QStringLiteral("2024-05-03"));
    EXPECT_EQ(grid.getText(2, 6), QStringLiteral("마지막"));
    EXPECT_EQ(grid.getText(4, 2), QStringLiteral("1234567"));
}

// An empty sheet is a successful read with a range of 0 by 0, which differs from the null result
// for a sheet that isn't there. The second sheet has a cell, so the book as a whole isn't empty.
TEST_P(WorkbookFormats, AnEmptySheetHasNoUsedRange) {
    const QString path = make({{QStringLiteral("빈"), {}}, {QStringLiteral("B"), {{"x"}}}});
    auto book = workbook::open(path);
    ASSERT_TRUE(book);
    const auto sheet = book->readSheet(0);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->usedRows(), 0);
    EXPECT_EQ(sheet->usedCols(), 0);
}

TEST_P(WorkbookFormats, EverySheetIsListedPastTwentyOne) {
    std::vector<SheetSpec> sheets;
    // Each sheet holds its own number, which ties content to position: index 22 must carry the
    // name ending in 23 and the text "23", the double 23.0 without a decimal part.
    for (int i = 1; i <= 23; ++i)
        sheets.push_back({QStringLiteral("시트%1").arg(i), {{SheetCell(double(i))}}});
    auto book = workbook::open(make(sheets));
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sheetNames().size(), 23);
    EXPECT_EQ(book->sheetNames().last(), QStringLiteral("시트23"));
    EXPECT_EQ(book->readSheet(22)->text(0, 0), QStringLiteral("23"));
}

// Runs each TEST_P above once per format. The lambda puts the case name in place of the default
// index, so a failure names xlsx or xls.
INSTANTIATE_TEST_SUITE_P(Both, WorkbookFormats,
                         ::testing::Values(FormatCase{"xlsx", "book.xlsx", writeXlsxWorkbook},
                                           FormatCase{"xls", "book.xls", writeXlsWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkbookProbe, OtherFilesAreNoWorkbooks) {
    TestFolder folder;
    // Returns the path so that the table below can create its files in place. The file is closed
    // when f goes out of scope, which puts the bytes on disk before the probing starts.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(folder.path(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    ASSERT_TRUE(writeXlsxWorkbook(folder.path(QStringLiteral("good.xlsx")), sample()));
    QFile good(folder.path(QStringLiteral("good.xlsx")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray xlsx = good.readAll();
    // A matching extension or signature isn't enough: ole-head.xls has its eight leading bytes
    // followed by zeros alone. cut.xlsx is half of a good file and so lacks the zip directory,
    // which stands at the end. The good file itself is the counter-check that probe doesn't refuse
    // everything.
    const struct {
        QString path;
        workbook::Probe want;
    } cases[] = {
        {write("text.xls", "발행일자,수량\n2024-01-01,3\n"), workbook::Probe::NotWorkbook},
        {write("empty.xlsx", ""), workbook::Probe::NotWorkbook},
        {write("ole-head.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')),
         workbook::Probe::NotWorkbook},
        {write("cut.xlsx", xlsx.left(xlsx.size() / 2)), workbook::Probe::NotWorkbook},
        {folder.path(QStringLiteral("missing.xls")), workbook::Probe::NotWorkbook},
        {folder.path(QStringLiteral("good.xlsx")), workbook::Probe::Workbook},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(workbook::probe(c.path), c.want) << c.path.toStdString();
        // open must refuse by itself what probe rejects, since a caller may not have probed first.
        if (c.want != workbook::Probe::Workbook) EXPECT_FALSE(workbook::open(c.path)) << c.path.toStdString();
    }
    // A name that cannot be read as a file (here a folder).
    QDir(folder.path()).mkdir(QStringLiteral("folder.xls"));
    // Something that exists but can't be read is told apart from a missing path, which the table
    // expects as NotWorkbook.
    EXPECT_EQ(workbook::probe(folder.path(QStringLiteral("folder.xls"))), workbook::Probe::CannotOpen);
}

TEST(WorkbookText, NumbersAndSerialDays) {
    // Negative zero loses its sign, and very large and very small values are written out in full
    // rather than with an exponent.
    const struct {
        double v;
        const char* text;
    } numbers[] = {{0, "0"},
                   {-0.0, "0"},
                   {3, "3"},
                   {-2.25, "-2.25"},
                   {0.1, "0.1"},
                   {1e16, "10000000000000000"},
                   {1.5e-7, "0.00000015"}};
    for (const auto& n : numbers) EXPECT_EQ(workbook::numberText(n.v).toStdString(), n.text) << n.v;
    // In the 1900 system serial 60 is the 29 February 1900 that never existed, so 59 is 28
    // February and 61 is 1 March. The 1904 system starts at 0 and runs 1462 days behind: 45415 -
    // 1462 = 43953, the same day. A fraction is the time of day and is dropped. Serials below the
    // first day or after 9999-12-31 (2958465) give empty text.
    const struct {
        double serial;
        bool date1904;
        const char* text;
    } days[] = {{1, false, "1900-01-01"},
                {59, false, "1900-02-28"},
                {61, false, "1900-03-01"},
                {45415, false, "2024-05-03"},
                {45415.75, false, "2024-05-03"},
                {0, true, "1904-01-01"},
                {43953, true, "2024-05-03"},
                {-1, false, ""},
                {0, false, ""},
                {2958466, false, ""}};
    for (const auto& d : days)
        EXPECT_EQ(workbook::serialDateText(d.serial, d.date1904).toStdString(), d.text) << d.serial;
}

}  // namespace
