/*
 * Reads and writes settings through their declared keys and fills the context of a making run from
 * them. Blank or unusable values of the run fall back to the login office, to today or to a key's
 * default.
 */
#include "taxinvoice/TaxSettings.h"

#include <QDate>
#include <cmath>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "taxinvoice/TaxInvoiceStore.h"

QString taxSettingText(const TaxSettingKey& k) {
    return getSetting(QString::fromLatin1(k.section), QString::fromUtf8(k.key), QString::fromUtf8(k.def));
}

int taxSettingNumber(const TaxSettingKey& k) {
    const double v = val(taxSettingText(k));
    // The range check comes before the cast, because converting a double that int cannot hold is
    // undefined.
    if (!std::isfinite(v) || std::abs(v) > 1e9) return val(QString::fromUtf8(k.def));
    return int(v);
}

void saveTaxSetting(const TaxSettingKey& k, const QString& value) {
    saveSetting(QString::fromLatin1(k.section), QString::fromUtf8(k.key), value);
}

// Sets office, date, receipt, card and the two VAT fields; way, grouping, numbers and user code
// stay as the caller left them.
void loadTaxRunSettings(TaxMakeContext& ctx) {
    const QString office = taxSettingText(taxset::office).trimmed();
    const int code = office.isEmpty() ? 0 : taxSettingNumber(taxset::office);
    // Zero and negative codes also fall back to the login office.
    ctx.office = code > 0 ? code : appState().loginOffice;
    const QString date = taxSettingText(taxset::issueDate).trimmed();
    ctx.issueDate = date.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : date;
    // Any text other than exactly "영수" makes the run issue claims.
    ctx.receipt = taxSettingText(taxset::receiptOrClaim) == QStringLiteral("영수");
    ctx.card = taxSettingNumber(taxset::card) == 1;
    ctx.vatKind = vatRecalcKindOf(taxSettingNumber(taxset::vatRecalc));
    ctx.vatRounding = appState().options.vatRoundingSetting();
}

// An unknown layout number gets the continuous paper caption.
QString taxPaperCaption(int layout) {
    switch (layout) {
        case 0:
            return QStringLiteral("『 A4 반장 』양식지");
        case 1:
            return QStringLiteral("『 A4 반장 』백지(양식인쇄)");
        default:
            return QStringLiteral("『 연속용지(DOT) 』");
    }
}
