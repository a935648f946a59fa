#pragma once
// The resolution a printer prints at, as far as the platform tells it: the default of a CUPS
// queue's "Resolution" option (lpoptions, else the queue's PPD from the server), the driver's on
// Windows.
#include <QString>

// The device a job for the printer setting goes to: the setting's printer when it is installed,
// else the current printer; "PDF" for a PDF file.
QString prnJobDevice(const QString& printerSetting);
// Dots per inch across the paper of the printer, 0 when it reports none (a PDF file reports none).
int prnPrinterDpi(const QString& deviceName);
// The default resolution in the output of `lpoptions -l`, its line
// "Resolution/Output Resolution: 150dpi *300dpi 600dpi" ("203x203dpi" counts its first number,
// "12dpmm" is 305 dpi); 0 when there is none.
int prnDefaultResolution(const QString& lpoptionsOutput);
