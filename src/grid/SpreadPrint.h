#pragma once
// The state of the current grid print run and the routines shared by the print
// windows: the stored print set-up of a grid key, applying it to the grid, and
// the preview zoom.
#include <QPointer>
#include <QString>
#include <memory>

class SpreadGrid;
class QPrinter;

struct SpreadPrintRun {
    QString appName;                    // settings application name given by SetAppName
    QPointer<SpreadGrid> grid;          // the grid printed in this run
    QString regKey;                     // grid key: the settings section
    int scaling = 0;                    // 0 = fitting to the page is not offered
    int zoomType = 8;                   // preview zoom type 0..13
    QString footer;                     // footer as built for this run
    std::unique_ptr<QPrinter> printer;  // printer of this run, made on first use
    QString lastPdfFile;                // the file written when no printer is installed
};

SpreadPrintRun& printRun();
void resetPrintRun();

// The settings application name of the stored print set-ups.
QString printSetupAppName();
// A value of the current grid key's stored set-up.
QString storedPrintValue(const QString& name, const QString& def);
void storePrintValue(const QString& name, const QString& value);

// Option captions, index 0..8, as the print dialog shows them.
QStringList printOptionCaptions();
// The stored value of print option index (default "1", option 7 "0").
bool storedPrintOption(int index);

// Applies the stored set-up of the current grid key (defaults: the arguments),
// the header and the footer to the grid.
void applyPrintSetup(SpreadGrid* grid, const QString& title, const QString& headLeft,
                     const QString& headCenter, int orientation, double left, double right, double top,
                     double bottom, bool printFoot, const QString& footText);

// Sets the preview window's view to a zoom type; outside 0..13 nothing changes.
void applyPreviewZoom(int zoomType);

// A decimal number as stored: 0.50 -> "0.5", 1.00 -> "1".
QString storedDecimal(double v);
