// Cells whose stored value is an error (or no number in a number cell) arrive empty and are
// listed as unread with what they held, so that a reader of the sheet can name them; the data
// rows keep them when the title row goes.
#include <gtest/gtest.h>
#include <zip.h>

#include <QFile>

#include "grid/Workbook.h"
#include "support/TempDir.h"

namespace {

// A workbook of one sheet, its parts written as given.
bool writeParts(const QString& path, const std::vector<std::pair<const char*, QByteArray>>& parts) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    for (const auto& [name, bytes] : parts) {
        zip_source_t* s = zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!s || zip_file_add(z, name, s, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(s);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

TEST(WorkbookUnread, AnErrorCellIsEmptyAndListedWithItsError) {
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("errors.xlsx"));
    const QByteArray workbook =
        R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheets><sheet name="자료" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const QByteArray rels =
        R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)";
    const QByteArray sheet =
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>매출가</t></is></c></row>)"
        R"(<row r="2"><c r="A2"><f>1/0</f><v>#DIV/0!</v></c></row>)"
        R"(<row r="3"><c r="A3"><v>3000</v></c><c r="C3" t="e"><f>NA()</f><v>#N/A</v></c></row>)"
        R"(<row r="4"><c r="A4" t="e"><f>1/0</f><v>#DIV/0!</v></c></row></sheetData></worksheet>)";
    ASSERT_TRUE(writeParts(path, {{"xl/workbook.xml", workbook},
                                  {"xl/_rels/workbook.xml.rels", rels},
                                  {"xl/worksheets/sheet1.xml", sheet}}));
    auto book = workbook::open(path);
    ASSERT_TRUE(book);
    const auto cells = book->readSheet(0);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->text(2, 0), QStringLiteral("3000"));
    EXPECT_EQ(cells->text(2, 2), QString());
    EXPECT_EQ(cells->text(3, 0), QString());
    // a number cell whose value is no number is unread as well
    ASSERT_EQ(cells->unread.size(), 3u);
    ASSERT_TRUE(cells->unreadAt(1, 0));
    EXPECT_EQ(cells->unreadAt(1, 0)->why, QStringLiteral("#DIV/0!"));
    ASSERT_TRUE(cells->unreadAt(2, 2));
    EXPECT_EQ(cells->unreadAt(2, 2)->why, QStringLiteral("#N/A"));
    EXPECT_EQ(workbook::cellName(2, 2), QStringLiteral("C3"));
    const workbook::SheetCells data = cells->rowsFrom(1);
    EXPECT_EQ(data.usedRows(), 3) << "the used range reaches the last error cell";
    ASSERT_TRUE(data.unreadAt(2, 0));
    EXPECT_EQ(data.unreadAt(2, 0)->why, QStringLiteral("#DIV/0!"));
    EXPECT_FALSE(data.unreadAt(3, 0));
    EXPECT_EQ(workbook::cellName(0, 27), QStringLiteral("AB1"));
}

}  // namespace
