#pragma once
// The two workbook formats behind workbook::open, and the helpers they share.
#include <map>
#include <utility>

#include "grid/Workbook.h"

namespace workbook {

// A legacy workbook, through the reading helper.
Probe xlsProbe(const QString& path);
bool xlsxReadable(const QString& path);
std::unique_ptr<Reader> openXls(const QString& path, QString* error);
std::unique_ptr<Reader> openXlsxFile(const QString& path, QString* error);

// "hh:mm:ss" of the day fraction of a serial.
QString timeText(double serial);
// The sparse cells (row, column from 0) as a table cut to the cells that hold something: a text,
// an error or a formula without its value (notes: the unread, uncomputed and shown cells, which
// the table keeps).
std::optional<SheetCells> denseSheet(const std::map<std::pair<int, int>, QString>& sparse, SheetCells notes,
                                     QString* error);

}  // namespace workbook
