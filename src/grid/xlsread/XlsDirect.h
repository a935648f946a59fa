#pragma once
// FreeXL itself, for the reading helper only: the program never runs it in its own process.
#include <QString>
#include <QStringList>
#include <optional>

#include "grid/Workbook.h"

namespace xlsdirect {

// Whether FreeXL takes the file for a workbook with a sheet count.
bool readable(const QString& path);
// The sheet names; nothing when the file cannot be opened (why in *error).
std::optional<QStringList> sheetNames(const QString& path, QString* error);
// The cells of one sheet within the limits; nothing when it cannot be read (why in *error).
std::optional<workbook::SheetCells> readSheet(const QString& path, int index, QString* error);

}  // namespace xlsdirect
