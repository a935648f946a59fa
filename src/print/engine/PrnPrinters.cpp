#include "print/engine/PrnPrinters.h"

#include <QPrinterInfo>
#include <optional>

namespace {
std::optional<QString>& current() {
    static std::optional<QString> name;
    return name;
}
}  // namespace

QStringList prnPlatformPrinters() { return QPrinterInfo::availablePrinterNames(); }

QStringList prnInstalledPrinters() {
    QStringList names = prnPlatformPrinters();
    if (!names.contains(kPdfPrinterName)) names << kPdfPrinterName;
    return names;
}

bool prnIsPdfName(const QString& deviceName) {
    return deviceName == kPdfPrinterName && !prnPlatformPrinters().contains(kPdfPrinterName);
}

QString prnCurrentPrinter() {
    if (!current()) {
        const QStringList names = prnPlatformPrinters();
        const QString def = QPrinterInfo::defaultPrinterName();
        current() = !def.isEmpty() && names.contains(def) ? def
                    : names.isEmpty()                     ? kPdfPrinterName
                                                          : names.first();
    }
    return *current();
}

void prnSetCurrentPrinter(const QString& deviceName) { current() = deviceName; }

void prnResetCurrentPrinter() { current().reset(); }
