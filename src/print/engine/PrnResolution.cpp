#include "print/engine/PrnResolution.h"

#include <QRegularExpression>
#include <QStringList>

#ifdef _WIN32
#include <QPrinter>
#endif

#include "platform/OutsideProgram.h"
#include "print/engine/CupsPpd.h"
#include "print/engine/PrnPrinters.h"

QString prnJobDevice(const QString& printerSetting) {
    const QString name = printerSetting.trimmed();
    if (prnPlatformPrinters().isEmpty()) return kPdfPrinterName;
    if (!name.isEmpty() && prnInstalledPrinters().contains(name)) return name;
    return prnCurrentPrinter();
}

int prnDefaultResolution(const QString& lpoptionsOutput) {
    static const QRegularExpression chosen(QStringLiteral("\\*(\\S+)"));
    for (const QString& line : lpoptionsOutput.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("Resolution/")) && !line.startsWith(QLatin1String("Resolution:")))
            continue;
        const auto m = chosen.match(line.section(QLatin1Char(':'), 1));
        if (m.hasMatch()) return ppdResolutionDpi(m.captured(1));
    }
    return 0;
}

int prnPrinterDpi(const QString& deviceName) {
    if (deviceName.isEmpty() || prnIsPdfName(deviceName)) return 0;
#ifdef _WIN32
    // the driver's resolution: a printer of high resolution mode reports its own
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(deviceName);
    return printer.isValid() ? printer.resolution() : 0;
#else
    // the queue's options as this user has them; else the PPD from the server (lpoptions cannot
    // read it from a server reached only through its socket)
    const ProgramRun p = runProgram(
        {QStringLiteral("lpoptions"), {QStringLiteral("-p"), deviceName, QStringLiteral("-l")}}, 10000);
    if (p.succeeded())
        if (const int dpi = prnDefaultResolution(QString::fromLocal8Bit(p.output)); dpi > 0) return dpi;
    return ppdDefaultResolution(cupsQueuePpd(deviceName));
#endif
}
