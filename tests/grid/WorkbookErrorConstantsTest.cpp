// Error constants typed into cells (not formula results): in .xls a BOOLERR record with its
// error flag, as Gnumeric and xlwt write them; in .xlsx a cell of type "e". Each arrives empty and
// listed as unread with its error, as an error a formula gives does; the numbers beside them and
// the booleans (BOOLERR without the flag) stay as the format gives them.
#include <gtest/gtest.h>

#include <QDir>

#include "grid/Workbook.h"
#include "support/TempDir.h"
#include "support/WorkbookFiles.h"

namespace {

const char* const kErrors[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"};

// The sheet of every file: a title row, then rows 2 to 8 with a code, a name, an error in C and E,
// the number 1000 + the row's number in D and a boolean in F (true in the even rows).
std::vector<std::vector<SheetCell>> errorRows() {
    std::vector<std::vector<SheetCell>> rows{{"코드", "품명", "매입가", "매출가", "비고", "수량"}};
    for (int r = 1; r <= 7; ++r)
        rows.push_back({QStringLiteral("X%1").arg(r, 4, 10, QLatin1Char('0')),
                        QStringLiteral("err %1").arg(QLatin1String(kErrors[r - 1])),
                        SheetCell::error(kErrors[r - 1]), 1000 + r, SheetCell::error(kErrors[r - 1]),
                        SheetCell::boolean(r % 2 == 1)});
    return rows;
}

QString corpus(const char* folder, const char* name) {
    return QDir(QStringLiteral(ZORIM_XLS_CORPUS "/../%1").arg(QLatin1String(folder)))
        .filePath(QLatin1String(name));
}

TEST(WorkbookErrorConstants, AnErrorConstantIsEmptyAndListedWithItsErrorInEveryFormat) {
    TestFolder folder;
    const QString xlwt = folder.path(QStringLiteral("xlwt.xls"));
    ASSERT_TRUE(writeXlsWorkbook(xlwt, {{QStringLiteral("자료"), errorRows()}}));
    const QString openpyxl = folder.path(QStringLiteral("openpyxl.xlsx"));
    ASSERT_TRUE(writeOpenpyxlWorkbook(openpyxl, {{QStringLiteral("자료"), errorRows()}}));
    const struct {
        const char* writer;
        QString path;
        bool booleans;  // the file holds the booleans of column F
    } cases[] = {
        {"gnumeric", corpus("xls", "gnumeric-errors.xls"), false},
        {"xlwt", xlwt, true},
        {"spreadsheet", corpus("xlsx", "errors.xlsx"), true},
        {"openpyxl", openpyxl, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        auto book = workbook::open(c.path);
        ASSERT_TRUE(book);
        const auto cells = book->readSheet(0);
        ASSERT_TRUE(cells) << c.path.toStdString();
        QStringList bools;
        for (int r = 1; r <= 7; ++r) {
            SCOPED_TRACE(r + 1);
            for (int col : {2, 4}) {
                EXPECT_EQ(cells->text(r, col), QString());
                const workbook::UnreadCell* u = cells->unreadAt(r, col);
                ASSERT_TRUE(u);
                EXPECT_EQ(u->why, QLatin1String(kErrors[r - 1]));
            }
            EXPECT_EQ(cells->text(r, 3), QString::number(1000 + r));
            EXPECT_EQ(cells->text(r, 0), QStringLiteral("X%1").arg(r, 4, 10, QLatin1Char('0')));
            EXPECT_FALSE(cells->unreadAt(r, 5));
            bools << cells->text(r, 5);
        }
        EXPECT_EQ(cells->unread.size(), 14u);
        if (!c.booleans) continue;
        // the booleans as the format gives them: true and false in turn, none taken for an error
        EXPECT_FALSE(bools[0].isEmpty());
        EXPECT_NE(bools[0], bools[1]);
        for (int r = 2; r < 7; ++r) EXPECT_EQ(bools[r], bools[r % 2]) << r;
    }
}

}  // namespace
