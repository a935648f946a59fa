#pragma once
// Document kinds that keep, for this PC, their printer and margins (settings section "Config",
// keys name + "_Printer", "_Margin_T", "_Margin_L"; margins in centimetres), and the report
// set-up of documents printed from a report layout (section "Config_CRPTMargin").
#include <QString>

class PrnOutput;

enum PrnKind : int {
    PrnKindTaxInvoice = 0,
    PrnKindStatement = 1,
    PrnKindDM = 2,
    PrnKindA4 = 3,
    PrnKindReceipt = 4,
    PrnKindNamed = 10,  // the caller names it
};

// "세금계산서", "거래명세표", "DM", "A4일반", "영수증", ectName for kind 10, "" for any other.
QString prnKindName(int kind, const QString& ectName = QString());
// The kinds the margin dialog serves (0 to 3) and those whose margin dialog shows the printer (2, 3).
bool prnKindHasMargins(int kind);
bool prnKindShowsPrinter(int kind);
// The margin dialog's defaults: "0", and for "A4일반" "3" at the top and "1.5" at the left.
QString prnKindDefaultTop(int kind);
QString prnKindDefaultLeft(int kind);

inline const QString kPrnConfigSection = QStringLiteral("Config");
inline const QString kCrptSection = QStringLiteral("Config_CRPTMargin");

// The stored printer of the kind, without outer blanks; "" means the current printer.
QString prnKindPrinter(int kind, const QString& ectName = QString());
void savePrnKindPrinter(int kind, const QString& deviceName, const QString& ectName = QString());
// The stored margins in centimetres; def when missing or no number.
double prnKindMarginTop(int kind, double def = 0);
double prnKindMarginLeft(int kind, double def = 0);

// A margin as typed: optional blanks and sign, digits with at most one point. ok tells.
double parseMargin(const QString& text, bool* ok);
// The plain number format of a margin: "1.5", "-0.3", "0.5", "3".
QString marginText(double value);

// Starts a job of the kind (Calling order of the engine): with no surface on the kind's printer;
// the margins in centimetres (defaults when not stored) reach the job in its units.
void prnInitForKind(int kind, PrnOutput* surface, int copies, int scaleMode, double defTopCm = 0,
                    double defLeftCm = 0, const QString& ectName = QString());

// The report set-up of a report key: four margins in centimetres (top, left, right, bottom; 0 =
// the layout's own) and whether the preview is skipped.
struct CrptSetting {
    double margins[4] = {0, 0, 0, 0};
    bool skipPreview = false;
};
CrptSetting crptSetting(const QString& key);
