#pragma once
// The stored results of a sheet's formula cells, its error constants and booleans, read from the
// workbook's own BIFF8 or BIFF5 records (FreeXL gives formula cells no value, and error constants
// and booleans as integers), the cells' number formats and the number cells whose format shows
// digit places. BIFF5 (Excel 5.0 and 95) keeps its texts in the code page of its CODEPAGE record.
// For the reading helper only.
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "grid/CellFormats.h"

namespace xlsformulas {

struct Result {
    enum class Kind { Number, Text, Boolean, Unread };
    int row = 0, col = 0;
    int xf = 0;  // the cell's format record
    Kind kind = Kind::Unread;
    double number = 0;
    QString text;  // the text of a Text result; for Unread, what the cell held ("#DIV/0!")
};

// The workbook stream of a compound file ("Workbook", or "Book" of older files); nothing when
// the file holds none or it is larger than the reader takes.
std::optional<QByteArray> workbookStream(const QString& path);

// The formula results of the sheet, its error constants as Unread results and its booleans as
// Boolean results: the sheet named name, else the index-th sheet of the stream. Malformed records end the
// reading; what was read before stays.
std::vector<Result> sheetFormulas(const QByteArray& stream, const QString& name, int index);

// The number formats of the workbook's cell formats (XF records, in their order), and its
// date system.
struct Formats {
    std::vector<int> xfFormat;     // the format number of each XF
    std::map<int, QString> codes;  // the codes the workbook defines (FORMAT records)
    bool date1904 = false;
    workbook::NumKind kind(int xf) const;
    QString code(int xf) const;  // "" for a built-in format the workbook does not define
};
Formats bookFormats(const QByteArray& stream);

// A number cell (NUMBER, RK or MULRK record).
struct NumberCell {
    int row = 0, col = 0, xf = 0;
    double value = 0;
};
// The sheet's number cells whose XF is one of xfs (a flag by XF number).
std::vector<NumberCell> sheetNumbers(const QByteArray& stream, const QString& name, int index,
                                     const std::vector<bool>& xfs);

}  // namespace xlsformulas
