#pragma once
// Sending a grid print to the printer: the print run's printer, or a PDF file
// in the program folder's "PDF" folder when no printer is installed.
#include <QString>

class QPrinter;
class SpreadGrid;

// A new PDF file name in the program folder's "PDF" folder: stem, "_", the time, ".pdf".
QString newPrintPdfPath(const QString& stem);

// The printer of the current print run, made on first use.
QPrinter& spreadPrinter();
// True when the run's printer writes a PDF file (no printer installed).
bool spreadPrinterIsPdf();

// Prints the pages the grid's print settings choose (all, a cell range, the
// current page or a page range). True only when the job went through: the
// printer started, every page was begun and the job was finished.
bool printSpread(SpreadGrid* grid);
bool printSpreadTo(SpreadGrid* grid, QPrinter& printer);
