#pragma once
// A grid's part of the window layout file (common/LayoutFile.h holds the file):
// applying the stored column widths, font size and row height to a SpreadGrid,
// writing them from it, and hiding the columns left out of printed lists.
#include <QString>

class QWidget;
class SpreadGrid;

// The grid key: the grid's object name, with "_" and the index for a member of a group.
QString spreadGridKey(const SpreadGrid& g, int index = -1);
// Restores the column widths, font size and row height stored in the file at path.
void loadSpreadIni(SpreadGrid& g, const QString& path, int index = -1);
// loadSpreadIni for every grid of the window, when its layout file exists.
void loadFormSpreadsIni(QWidget* form, const QString& fileSuffix = QString());
// Makes loadFormIni restore the SpreadGrids of each window (called once at start-up).
void installSpreadLayoutLoader();
// Writes one column's current width (nothing while the grid is not visible).
void saveSpreadColWidth(QWidget* form, SpreadGrid& g, int col, const QString& fileSuffix = QString(),
                        int index = -1);
// Writes "FontSize" or "RowHeight" of the grid's "_General" section.
void saveSpreadIniGn(QWidget* form, SpreadGrid& g, const QString& keyName, const QString& value,
                     const QString& fileSuffix = QString());
// Hides (or shows again) the columns the file marks "0" in section <grid>_RPTCOL.
void hideReportColumns(QWidget* form, SpreadGrid& g, bool hidden, const QString& fileSuffix = QString());
