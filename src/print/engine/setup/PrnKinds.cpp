/*
 * Maps a document kind to a name and uses that name as the prefix of its settings keys for the
 * printer and the margins. Margins are stored as text in centimetres, pass through parseMargin,
 * and are converted to the job's units only in prnInitForKind, which then starts the job. The
 * report set-up is read separately, from one comma-separated value and a flag.
 */
#include "print/engine/setup/PrnKinds.h"

#include "common/Settings.h"
#include "print/engine/PrintEngine.h"
#include "services/ServiceSql.h"

// These texts are also key prefixes, as in "DM_Printer"; changing one cuts the kind off from what
// is already stored.
QString prnKindName(int kind, const QString& ectName) {
    switch (kind) {
        case PrnKindTaxInvoice:
            return QStringLiteral("세금계산서");
        case PrnKindStatement:
            return QStringLiteral("거래명세표");
        case PrnKindDM:
            return QStringLiteral("DM");
        case PrnKindA4:
            return QStringLiteral("A4일반");
        case PrnKindReceipt:
            return QStringLiteral("영수증");
        case PrnKindNamed:
            return ectName;
        default:
            return {};
    }
}

// Relies on the enum values 0 to 3 staying contiguous; the receipt and the named kind have no
// margin dialog.
bool prnKindHasMargins(int kind) { return kind >= PrnKindTaxInvoice && kind <= PrnKindA4; }
bool prnKindShowsPrinter(int kind) { return kind == PrnKindDM || kind == PrnKindA4; }
QString prnKindDefaultTop(int kind) { return kind == PrnKindA4 ? QStringLiteral("3") : QStringLiteral("0"); }
QString prnKindDefaultLeft(int kind) {
    return kind == PrnKindA4 ? QStringLiteral("1.5") : QStringLiteral("0");
}

QString prnKindPrinter(int kind, const QString& ectName) {
    return getSetting(kPrnConfigSection, prnKindName(kind, ectName) + QStringLiteral("_Printer")).trimmed();
}

void savePrnKindPrinter(int kind, const QString& deviceName, const QString& ectName) {
    saveSetting(kPrnConfigSection, prnKindName(kind, ectName) + QStringLiteral("_Printer"), deviceName);
}

// Checks the whole trimmed text by hand, so forms such as "1e3" or "1,5" are refused. "-0.3"
// counts two digits and reaches the end, so it is good; "1.2.3" stops at the second point and
// fails; a lone "-" fails for want of a digit. A refused text returns 0, which only ok tells apart
// from a typed 0.
double parseMargin(const QString& text, bool* ok) {
    const QString t = text.trimmed();
    int i = 0, digits = 0;
    const int n = int(t.size());
    if (i < n && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) ++i;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c.unicode() >= '0' && c.unicode() <= '9')
            ++digits;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    const bool good = digits > 0 && i == n;
    if (ok) *ok = good;
    return good ? t.toDouble() : 0;
}

QString marginText(double value) { return svc::plainNumber(value); }

namespace {
// The name is built without ectName, so for the named kind the prefix would be empty;
// prnInitForKind uses the caller's defaults there instead.
double storedMargin(int kind, const char* suffix, double def) {
    const QString v = getSetting(kPrnConfigSection, prnKindName(kind) + QString::fromLatin1(suffix));
    bool ok = false;
    const double m = parseMargin(v, &ok);
    return ok ? m : def;
}
}  // namespace

double prnKindMarginTop(int kind, double def) { return storedMargin(kind, "_Margin_T", def); }
double prnKindMarginLeft(int kind, double def) { return storedMargin(kind, "_Margin_L", def); }

void prnInitForKind(int kind, PrnOutput* surface, int copies, int scaleMode, double defTopCm,
                    double defLeftCm, const QString& ectName) {
    // Units per centimetre: a margin of 2.54 cm becomes 1 in inches, 25.4 in millimetres and stays
    // 2.54 otherwise.
    const double perCm = scaleMode == kScaleInches ? 1 / 2.54 : scaleMode == kScaleMillimetres ? 10 : 1;
    const double top = (kind == PrnKindNamed ? defTopCm : prnKindMarginTop(kind, defTopCm)) * perCm;
    const double left = (kind == PrnKindNamed ? defLeftCm : prnKindMarginLeft(kind, defLeftCm)) * perCm;
    prnInit(surface, prnKindPrinter(kind, ectName), left, top, copies, scaleMode);
}

CrptSetting crptSetting(const QString& key) {
    CrptSetting s;
    const QStringList parts =
        getSetting(kCrptSection, key + QStringLiteral("_Margin")).split(QLatin1Char(','));
    // A shorter list leaves the remaining margins at 0, and parts after the fourth are ignored.
    for (int i = 0; i < 4 && i < parts.size(); ++i) s.margins[i] = svc::textValue(parts.at(i));
    s.skipPreview = getSetting(kCrptSection, key + QStringLiteral("_SkipPreview"), QStringLiteral("0")) ==
                    QLatin1String("1");
    return s;
}
