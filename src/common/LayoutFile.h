#pragma once
// Window layout files: FormIni/<form><suffix>.ini in the program folder, holding the window's
// place (twips), size and state and each grid's column widths, font size, row height and
// the columns left out of printed lists.
#include <QMap>
#include <QRectF>
#include <QSet>
#include <QString>
#include <optional>

QString formIniFolder();
// Full path of the layout file of a window name with its suffix.
QString layoutFilePath(const QString& formName, const QString& suffix = QString());
// The grid's key: its name, or name + "_" + index for a member of an indexed group (index >= 0).
QString gridKey(const QString& gridName, int index = -1);

// A stored value as read: only its first 9 characters count, trimmed.
QString readLayoutValue(const QString& path, const QString& section, const QString& key,
                        const QString& def = QString());
// The value of a stored number text, when the whole trimmed text is numeric.
std::optional<double> layoutNumber(const QString& text);

struct FormPosition {
    std::optional<double> left, top, width, height;  // twips
    std::optional<int> windowState;                  // 0 normal, 1 minimised, 2 maximised
};
// The FormPosition section; nullopt when the file does not exist.
std::optional<FormPosition> readFormPosition(const QString& path);
// Writes WindowState and, when given (not maximised), Left, Top, Width and Height.
bool writeFormPosition(const QString& path, int windowState, const std::optional<QRectF>& twipsRect);

struct GridLayout {
    QMap<int, double> columnWidths;  // column (from 1) -> width in the grid's unit
    double fontSize = 0;             // 0 = the grid's default
    double rowHeight = 0;            // 0 = the grid's default; the header row takes it + 2
};
// The grid's sections for columns 1..columnCount (column 0 is never restored).
GridLayout readGridLayout(const QString& path, const QString& gridKey, int columnCount);
// Writes one column's width (the form name and suffix name the file).
bool saveSpreadColWidth(const QString& formName, const QString& gridKey, int col, double width,
                        const QString& suffix = QString());
// Writes FontSize or RowHeight of a grid; a failure shows the standard error box.
bool saveSpreadIni_Gn(const QString& formName, const QString& gridKey, const QString& keyName,
                      const QString& value, const QString& suffix = QString());
// Deletes FormIni/<fileName>.ini when it exists; a failure shows the standard error box.
bool delFormIni(const QString& fileName);
// Columns 0..columnCount marked "0" (left out of printed lists) in <grid>_RPTCOL; empty when no file.
QSet<int> reportHiddenColumns(const QString& formName, const QString& gridName, int columnCount,
                              const QString& suffix = QString());
// Writes one column's printed flag into <grid>_RPTCOL of the file without suffix.
bool saveReportColumn(const QString& formName, const QString& gridName, int col, bool printed);
