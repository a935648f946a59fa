#pragma once
// The stored results of a sheet's formula cells, read from the workbook's own BIFF records
// (FreeXL gives formula cells no value). For the reading helper only.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace xlsformulas {

struct Result {
    enum class Kind { Number, Text, Boolean, Unread };
    int row = 0, col = 0;
    Kind kind = Kind::Unread;
    double number = 0;
    QString text;  // the text of a Text result; for Unread, what the cell held ("#DIV/0!")
};

// The workbook stream of a compound file ("Workbook", or "Book" of older files); nothing when
// the file holds none or it is larger than the reader takes.
std::optional<QByteArray> workbookStream(const QString& path);

// The formula results of the sheet: the sheet named name, else the index-th sheet of the stream.
// Malformed records end the reading; what was read before stays.
std::vector<Result> sheetFormulas(const QByteArray& stream, const QString& name, int index);

}  // namespace xlsformulas
