#pragma once
// A CUPS queue's PPD as the CUPS server itself hands it out ("GET /printers/<queue>.ppd"), on the
// server that CUPS_SERVER names (a socket path or host[:port]), else on the local server's
// socket or port 631. Used where `lpoptions` cannot read the PPD (a server reached only through
// its socket).
#include <QString>

// The PPD text; "" when the server cannot be reached or has no PPD for the queue.
QString cupsQueuePpd(const QString& queue);
// The resolution of the PPD's "*DefaultResolution: 300dpi" ("203x203dpi" counts its first
// number); 0 when there is none.
int ppdDefaultResolution(const QString& ppd);
// Dots per inch of a PPD resolution choice: "300dpi", "203x203dpi" (its first number), or in dots
// per millimetre "12dpmm", "8x8dpmm" (12 x 25.4 = 304.8, rounded to 305); 0 for anything else.
int ppdResolutionDpi(const QString& choice);
