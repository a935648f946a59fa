#pragma once
// The installed printers and the program's current printer. "PDF" stands for a PDF file in place
// of a printer: it is offered after the platform's printers unless a printer bears that name,
// and it is the current printer of a PC without printers.
#include <QString>
#include <QStringList>

inline const QString kPdfPrinterName = QStringLiteral("PDF");

// Device names of the platform's printers, in the platform's order.
QStringList prnPlatformPrinters();
// The platform's printers, then "PDF" unless one of them bears that name.
QStringList prnInstalledPrinters();
// True when the name means a PDF file: "PDF" and no platform printer of that name.
bool prnIsPdfName(const QString& deviceName);

// The current printer: at first the platform's default printer, else its first printer, else "PDF".
QString prnCurrentPrinter();
void prnSetCurrentPrinter(const QString& deviceName);
// Forgets the current printer, so that the next question asks the platform again (tests).
void prnResetCurrentPrinter();

// True when a job for the printer setting can go out: the named platform printer, the default
// one for an empty setting, or a PDF file in the program folder's "PDF" folder.
bool prnPrinterCanTakeJob(const QString& printerSetting);
