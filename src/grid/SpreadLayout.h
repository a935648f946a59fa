#pragma once
// A grid's part of the window layout file (FormIni/<window><suffix>.ini): column
// widths, font size and row height, and the report columns.
#include <QString>

class QWidget;
class SpreadGrid;

// programFolder/FormIni/<fileName>.ini
QString formIniPath(const QString& fileName);
// The grid key: the grid's object name, with "_" and the index for a member of a group.
QString spreadGridKey(const SpreadGrid& g, int index);

// Restores the column widths, font size and row height stored in the file.
void loadSpreadIni(SpreadGrid& g, const QString& path, int index = -1);
// loadSpreadIni for every grid of the window, when its layout file exists.
void loadFormSpreadsIni(QWidget* form, const QString& fileSuffix = QString());
// Writes one column's current width (nothing while the grid is not visible).
void saveSpreadColWidth(QWidget* form, SpreadGrid& g, int col, const QString& fileSuffix = QString(), int index = -1);
// Writes "FontSize" or "RowHeight" of the grid's "_General" section.
void saveSpreadIniGn(QWidget* form, SpreadGrid& g, const QString& keyName, const QString& value,
                     const QString& fileSuffix = QString());
// Deletes FormIni/<fileName>.ini when it exists.
void delFormIni(const QString& fileName);
// Hides (or shows again) the columns the file marks "0" in section <grid>_RPTCOL.
void hideReportColumns(QWidget* form, SpreadGrid& g, bool hidden, const QString& fileSuffix = QString());
