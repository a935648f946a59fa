#pragma once
// Export of a grid to a spreadsheet file (.xlsx) in the program's ExpExcel folder.
#include <QDateTime>
#include <QString>
#include <functional>

class SpreadGrid;

// Checks the export right and the data, asks unless withoutConfirm, writes the
// grid (with its column header rows first when withHeaderRows) into a new file
// "Exp" + YYMMDD_HHMMSS + ".xlsx" beside its log "...LOG.TXT", opens it when
// openAfter, and gives its path; "" when refused, cancelled or failed. The grid
// itself is left as it was; unlockCells writes every cell unlocked.
QString exportToExcelFile(SpreadGrid& grid, const QString& sheetName, bool unlockCells, bool withoutConfirm,
                          bool wholeBook, bool openAfter, bool withHeaderRows);

// The export folder: the program folder + "ExpExcel".
QString excelExportFolder();

struct XlsxExportResult {
    bool ok = false;
    QString error;
    int headerRows = 0;
    int dataRows = 0;
    int cols = 0;
};

// Writes the grid as one protected sheet: texts, numbers as numbers, column widths,
// hidden columns and rows, bold cells, alignment, and each cell's lock.
XlsxExportResult writeGridXlsx(const SpreadGrid& grid, const QString& path, const QString& sheetName,
                               bool unlockCells, bool withHeaderRows);

// Test hooks: the clock that names the files and what opens a written file
// (nullptr restores the system clock and the desktop's opener).
void setExcelExportClock(std::function<QDateTime()> clock);
void setExcelExportOpener(std::function<void(const QString&)> opener);
