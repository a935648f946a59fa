// An Excel 5.0/95 workbook (BIFF5) reads as the same book saved as Excel 97 (BIFF8) and as
// .xlsx: error constants empty and listed with their error, formulas as their stored results,
// booleans as TRUE/FALSE. The three files are one Gnumeric book (workbooks/book.gnumeric) saved
// in each format. BIFF5 keeps its texts in the code page its CODEPAGE record names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "grid/Workbook.h"
#include "support/TempDir.h"

namespace {

QString book(const char* name) { return QDir(QStringLiteral(ZORIM_WORKBOOKS)).filePath(QLatin1String(name)); }

// The cells of rows 2 to 8, one line a row, "unread #..." for a cell listed as unread.
std::string rowsOf(const workbook::SheetCells& s) {
    QStringList out;
    for (int r = 1; r <= 7; ++r) {
        QStringList row;
        for (int c = 0; c < 5; ++c) {
            const workbook::UnreadCell* u = s.unreadAt(r, c);
            row << (u ? QStringLiteral("unread ") + u->why : s.text(r, c));
        }
        out << row.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char('\n')).toStdString();
}

TEST(WorkbookBiff5, AnExcel95BookReadsAsTheSameBookInTheNewerFormats) {
    const QStringList want = {
        "F0001|unread #NULL!|300|TRUE|1200",         "F0002|unread #DIV/0!|Cider|FALSE|1100",
        "F0003|unread #VALUE!|MEMO|TRUE|5",          "F0004|unread #REF!|17|FALSE|7",
        "F0005|unread #NAME?|unread #DIV/0!|TRUE|0", "F0006|unread #NUM!|unread #NUM!|FALSE|1",
        "F0007|unread #N/A|unread #N/A|TRUE|-3",
    };
    for (const char* name : {"excel95.xls", "excel97.xls", "book.xlsx"}) {
        SCOPED_TRACE(name);
        QString error;
        auto reader = workbook::open(book(name), &error);
        ASSERT_TRUE(reader) << error.toStdString();
        const auto cells = reader->readSheet(0);
        ASSERT_TRUE(cells) << reader->error().toStdString();
        EXPECT_EQ(cells->text(0, 2), "formula");
        EXPECT_EQ(rowsOf(*cells), want.join(QLatin1Char('\n')).toStdString());
        EXPECT_TRUE(cells->uncomputed.empty());
    }
}

// The Excel 95 book with its CODEPAGE record set to 949 and the stored text of C3 ("Cider")
// replaced by CP949 bytes of the same length.
TEST(WorkbookBiff5, TheTextsOfAnExcel95BookAreReadInItsCodePage) {
    TestFolder folder;
    QFile in(book("excel95.xls"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    const QByteArray codePage("\x42\x00\x02\x00\xe4\x04", 6), text(
                                                                  "\x07\x02\x07\x00\x05\x00"
                                                                  "Cider",
                                                                  11);
    ASSERT_EQ(bytes.count(codePage), 1);
    ASSERT_EQ(bytes.count(text), 1);
    bytes.replace(codePage, QByteArray("\x42\x00\x02\x00\xb5\x03", 6));  // 949
    bytes.replace(text,
                  QByteArray("\x07\x02\x07\x00\x05\x00", 6) + QByteArray("\xc4\xdd\xb6\xf3!", 5));  // 콜라!
    const QString path = folder.path(QStringLiteral("korean95.xls"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
    out.close();
    auto reader = workbook::open(path);
    ASSERT_TRUE(reader);
    const auto cells = reader->readSheet(0);
    ASSERT_TRUE(cells) << reader->error().toStdString();
    EXPECT_EQ(cells->text(2, 2), QStringLiteral("콜라!"));
    EXPECT_EQ(cells->text(1, 2), "300");
}

}  // namespace
