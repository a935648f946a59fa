#include "print/engine/PrnPrinters.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <optional>

#include "common/AppState.h"

namespace {
// Empty until a printer is chosen or first asked for, which keeps "not yet decided" apart from a
// stored empty name.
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
        // The default counts only if it is also in the list. The result stays until it is set or
        // reset, even if the printers change meanwhile.
        current() = !def.isEmpty() && names.contains(def) ? def
                    : names.isEmpty()                     ? kPdfPrinterName
                                                          : names.first();
    }
    return *current();
}

void prnSetCurrentPrinter(const QString& deviceName) { current() = deviceName; }

void prnResetCurrentPrinter() { current().reset(); }

bool prnPrinterCanTakeJob(const QString& printerSetting) {
    const QStringList platform = prnPlatformPrinters();
    const QString name = printerSetting.trimmed();
    if (!name.isEmpty() && platform.contains(name)) return true;
    if (name.isEmpty() && !platform.isEmpty()) return true;
    // the PDF printer: a file in the program folder's "PDF" folder
    const QString folder = QDir(appState().programFolder).filePath(QStringLiteral("PDF"));
    // Asking the question creates the folder if needed; an existing one also succeeds.
    if (!QDir().mkpath(folder)) return false;
    // A name that is not installed is refused while the platform has other printers, but goes to
    // the PDF folder when it has none.
    return QFileInfo(folder).isWritable() && (name.isEmpty() || prnIsPdfName(name) || platform.isEmpty());
}
