/*
 * Fills the program options from the shared option table and this PC's settings, and reads the
 * print settings of a report. readOptions() does the general load and pushes the decimal-zero
 * choice to the number formatter; loadOptionFlags() runs it first and then derives further values
 * from what it loaded. loadCRPTSetting() stands apart and reads the Config sections alone.
 */
#include "settings/SettingsLoaders.h"

#include <QDir>
#include <QPrinterInfo>
#include <cmath>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/ProgramOptions.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "services/Options.h"

namespace {

// The loaders read table options and this PC's Config section.
class SettingsReader : public OptionReader {
public:
    QString tableText(const QString& optName, const QString& def) override { return getOption(optName, def); }
    QString configText(const QString& key, const QString& def) override {
        return getSetting(kConfigSection, key, def);
    }
};

qint64 optNumber(const QString& name, const char* def) {
    return valInt(getOption(name, QString::fromUtf8(def)));
}

}  // namespace

bool readOptions() {
    OptionDefaults defaults;  // the missing defaults are inserted together at the end
    ProgramOptions& o = appState().options;
    try {
        SettingsReader reader;
        o.load(reader);
        // Shared box barcodes force one line per product, so this PC's own setting is overwritten
        // with "1" on each load.
        if (o.useBoxBarcode() == 1)
            saveSetting(kConfigSection, QStringLiteral("동일상품한건처리"), QStringLiteral("1"));
        setShowDecimalZeros(o.showTrailingZeros());
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("ReadOptions"), QStringLiteral("Module modMain"));
        return false;
    }
    return true;
}

bool loadOptionFlags() {
    OptionDefaults defaults;  // the missing defaults are inserted together at the end
    // The steps below use options that readOptions() fills, so a failure ends here.
    if (!readOptions()) return false;
    AppState& s = appState();
    ProgramOptions& o = s.options;
    const qint64 head = optNumber(QStringLiteral("spreadheadcolor"), "0");
    // Zero counts as "no colour given" and leaves the option as it was.
    if (head != 0) o.spreadHeadColor.set(head);
    s.closingMonth = getOption(QStringLiteral("마감년월"), QStringLiteral("000000"));
    o.officeCount.set(int(mainDb().scalar(QStringLiteral("SELECT count(*) FROM office")).toLongLong()));

    QString folder;
    if (o.shareProductPhotos() != 0) {
        // The closing slash lets a file name be appended directly. With photo sharing off the
        // folder stays empty.
        folder = QDir(s.programFolder).filePath(QStringLiteral("DBS/상품이미지")) + QLatin1Char('/');
        QDir().mkpath(folder);
    }
    o.productImageFolder.set(folder);
    double r1 = 0, r2 = 0;
    if (o.usePoints()) {
        const QString rate1 = getOption(QStringLiteral("포인트율1"), QStringLiteral("5"));
        r1 = val(rate1) / 100.0;
        // Rates are stored in percent, and the second defaults to the first: with "3" stored for
        // the first and no second, both become 0.03.
        r2 = val(getOption(QStringLiteral("포인트율2"), QString::number(val(rate1)))) / 100.0;
    }
    o.pointRate1.set(r1);
    o.pointRate2.set(r2);
    return true;
}

ReportPrintSetting loadCRPTSetting(const QString& reportKey) {
    ReportPrintSetting out;
    const QString printer = getSetting(kConfigSection, QStringLiteral("A4일반_Printer"));
    if (!printer.trimmed().isEmpty()) {
        // The stored printer is used only while a printer of exactly that name is installed;
        // otherwise printerName stays empty.
        for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
            if (p.printerName() == printer) out.printerName = printer;
    }
    const QString text =
        getSetting(QStringLiteral("Config_CRPTMargin"), reportKey + QStringLiteral("_Margin"));
    if (!text.isEmpty()) {
        const QStringList parts = text.split(QLatin1Char(','));
        for (int i = 0; i < parts.size() && i < 4; ++i) {
            // Converts centimetres to twips, 1440 to the inch: "1" gives 566.93, rounded to 567.
            // The comma separates the margins, so decimals need a point.
            const double twips = std::round(val(parts[i]) / 2.54 * 1440.0);
            // The limits are those of a 16-bit integer: 60 cm would be 34016 twips, so it is
            // reported and skipped while the other margins are still read.
            if (twips > 32767 || twips < -32768) {
                showTrappedError(6, QStringLiteral("Overflow"), QStringLiteral("LoadCRPTSetting"),
                                 QStringLiteral("Module modMain"));
                continue;
            }
            // Zero or less leaves the margin unset. For "1,0,1.5" the first becomes 567, the third
            // 850, and the second and fourth keep the report's own.
            if (twips > 0) {
                out.margins[size_t(i)] = int(twips);
                out.marginSet[size_t(i)] = true;
            }
        }
    }
    out.destination =
        getSetting(QStringLiteral("Config_CRPTMargin"), reportKey + QStringLiteral("_SkipPreview"),
                   QStringLiteral("0")) == QLatin1String("1")
            ? 1
            : 0;
    return out;
}
