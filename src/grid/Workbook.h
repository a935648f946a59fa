#pragma once
// Reads spreadsheet workbooks: legacy .xls (BIFF, through FreeXL) and .xlsx (zip of XML).
// Every cell arrives as text: text cells as written, number cells as plain decimal text
// ("1234.5", "-3", no grouping, no exponent), date cells as "yyyy-MM-dd" whatever the cell's
// format (a time of day is dropped), time-only cells as "hh:mm:ss", booleans as "TRUE"/"FALSE",
// error cells empty (and listed as unread). A formula cell gives the result the file stores,
// under its cell's format as any cell; one whose file stores none, or the empty text, is listed
// as uncomputed.
// A number cell whose format shows other digits than its value ("00000": 3000 as "03000") has
// that text beside its value (shown).
// Qt Core only: the grid and the data import both use it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace workbook {

// Damaged: a legacy workbook whose reading crashed, failed or ran past its time limit.
enum class Probe { NotWorkbook, Workbook, CannotOpen, Damaged };
enum class Format { None, Xls, Xlsx };

// Whether the file is a workbook this reader can open, by its content, not its name.
Probe probe(const QString& path, Format* format = nullptr);

// A cell whose stored value could not be read (an error value, a formula result the reader
// cannot take): it stands empty in the table, and why says what it held ("#DIV/0!").
struct UnreadCell {
    int row = 0, col = 0;
    QString why;
};

// A formula cell without a computed result: programs that do not compute (openpyxl, xlwt,
// report generators) write formulas without one, and it stands empty in the table. EmptyText:
// the file stores the empty text, as xlwt does for every formula (and a spreadsheet program
// for a formula that gives ""); NoValue: it stores nothing.
enum class Uncomputed { NoValue, EmptyText };

// One sheet as a dense table: cells[r][c], r and c from 0, cut to the used range: it reaches the
// last cell that holds anything, a text, an error or a formula with or without its value.
struct SheetCells {
    std::vector<QStringList> cells;
    std::vector<UnreadCell> unread;
    std::map<std::pair<int, int>, Uncomputed> uncomputed;  // (row, column)
    std::map<std::pair<int, int>, QString> shown;          // (row, column): the text the format shows
    int usedRows() const { return int(cells.size()); }
    int usedCols() const;
    QString text(int row, int col) const;  // "" outside the used range
    const UnreadCell* unreadAt(int row, int col) const;
    const Uncomputed* uncomputedAt(int row, int col) const;
    // The text the cell shows: its shown text, else its text.
    QString shownText(int row, int col) const;
    // The rows from firstRow on, their unread, uncomputed and shown cells with them.
    SheetCells rowsFrom(int firstRow) const;
};

// A cell's name as spreadsheets write it: "A1" for row 0, column 0.
QString cellName(int row, int col);

// Limits that keep a damaged or hostile file from taking all memory.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxCols = 16384;
inline constexpr qint64 kMaxCells = 4'000'000;
inline constexpr qint64 kMaxPartBytes = 64LL * 1024 * 1024;

class Reader {
public:
    virtual ~Reader() = default;
    virtual QStringList sheetNames() const = 0;
    // Empty when the sheet cannot be read; error() tells why.
    virtual std::optional<SheetCells> readSheet(int index) = 0;
    QString error() const { return m_error; }

protected:
    QString m_error;
};

// Opens the workbook; null when it is none or cannot be read (why in *error).
std::unique_ptr<Reader> open(const QString& path, QString* error = nullptr);

// From memory, for the fuzz targets and tests: the bytes of an .xlsx file.
std::unique_ptr<Reader> openXlsxBytes(const QByteArray& bytes, QString* error = nullptr);

// "엑셀파일이 손상되어 읽을 수 없습니다.": the error of a workbook whose reading crashed, failed
// or ran past its time limit, shown as it stands.
QString damagedWorkbookText();
// The time the .xls reading helper has for one answer (60 s; tests shorten it).
void setXlsTimeLimit(int ms);

// Plain decimal text of a number cell.
QString numberText(double v);
// The date of a serial day number (1900 or 1904 system) as "yyyy-MM-dd"; empty when out of range.
QString serialDateText(double serial, bool date1904);

}  // namespace workbook
