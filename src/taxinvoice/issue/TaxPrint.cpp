// The tax invoice print settings and the print driver.
#include "taxinvoice/issue/TaxPrint.h"

#include "common/AppState.h"
#include "common/Rounding.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnOutput.h"
#include "print/engine/setup/PrnKinds.h"
#include "taxinvoice/TaxSettings.h"

TaxPrintSettings loadTaxPrintSettings() {
    TaxPrintSettings t;
    t.layout = taxSettingNumber(taxset::layout);
    t.upperOnly = taxSettingNumber(taxset::upperOnly) != 0;
    t.issueDateMode = taxSettingNumber(taxset::printIssueDate);
    t.dealDateMode = taxSettingNumber(taxset::printDealDate);
    t.seal = taxSettingNumber(taxset::printSeal) == 1;
    t.phones = taxSettingNumber(taxset::printPhones) == 1;
    t.serial = taxSettingNumber(taxset::printSerial) == 1;
    t.bookNo = taxSettingNumber(taxset::printBookNo) == 1;
    // The exempt form exists only for layout 1, so the setting is dropped for the others.
    t.exempt = t.layout == 1 && taxSettingNumber(taxset::exemptForm) != 0;
    t.supplier = taxSettingNumber(taxset::printSupplier) == 1;
    t.charge = taxSettingText(taxset::printCharge) == QLatin1String("1");
    t.itemFontSize = taxSettingNumber(taxset::itemFontSize);
    // A size outside 1 to 72 falls back to 10, so the layouts get a usable font size.
    if (t.itemFontSize <= 0 || t.itemFontSize > 72) t.itemFontSize = 10;
    t.receiptWord = taxSettingText(taxset::receiptOrClaim);
    // The margins are turned from centimetres into inches: 1.27 becomes 0.5.
    t.leftInch = prnKindMarginLeft(0) / 2.54;
    t.topInch = prnKindMarginTop(0) / 2.54;
    t.printer = taxSettingText(taxset::printer);
    t.skipPreview = taxSettingText(taxset::skipPreview) != QLatin1String("0");
    t.vatKind = vatRecalcKindOf(taxSettingNumber(taxset::vatRecalc));
    const ProgramOptions& o = appState().options;
    t.vatRounding = o.vatRoundingSetting();
    t.qtyDecimals = o.qtyDecimals();
    t.priceDecimals = o.priceDecimals();
    t.amountDecimals = o.amountDecimals();
    return t;
}

namespace {
// Sum rows can sit among the lines; only rows of kind Line count as ticked.
bool ticked(const TaxIssueRow& r) { return r.kind == TaxIssueRow::Kind::Line && r.ticked; }

// The map is empty both without a connection and for an unknown code, and openInvoice tests for
// just that. Keys are lower-cased so the layouts find a field whatever the case of the column
// name.
QVariantMap customerRow(TaxPrintState& s, const QString& code) {
    QVariantMap m;
    if (!s.db) return m;
    const Recordset rs = s.db->query(QStringLiteral("SELECT * FROM customer WHERE code = ?"), {code});
    if (rs.rowCount() == 0) return m;
    for (int c = 0; c < rs.columnCount(); ++c) m.insert(rs.columns().at(c).toLower(), rs.value(0, c));
    return m;
}

// The next ticked row after i, rows.size() when none.
size_t nextTicked(const std::vector<TaxIssueRow>& rows, size_t i) {
    // The step comes before the test, so row i itself is never returned.
    for (++i; i < rows.size(); ++i)
        if (ticked(rows[i])) return i;
    return rows.size();
}

void recalc(const TaxPrintState& s, double& supply, double& vat, double& total) {
    // a reprint keeps the amounts stored on the invoice
    if (!s.issuedView) ::vatRecalc(s.set.vatKind, s.set.vatRounding, supply, vat, total);
}

// Sets everything the header and footer need before the first line is drawn: recipient, person in
// charge and the sums. Row i must be ticked and the first of its invoice.
void openInvoice(TaxPrintState& s, const std::vector<TaxIssueRow>& rows, size_t i, TaxPrintOutcome& out) {
    const TaxIssueRow& r = rows[i];
    s.recipient = customerRow(s, r.custCode);
    // A missing customer is only reported; the invoice still prints, with the recipient's fields
    // blank.
    if (s.recipient.isEmpty()) out.noRecipient << r.custName;
    s.chargeName.clear();
    if (s.set.charge && s.db && !s.recipient.isEmpty())
        s.chargeName = s.db->scalar(QStringLiteral("SELECT name FROM local_user WHERE code = ?"),
                                    {s.recipient.value(QStringLiteral("charge")).toString()})
                           .toString();
    double supply = 0, vat = 0;
    // Each line is recalculated on its own and then added. The walk ends at the first ticked row
    // with another invoice code, so the rows of an invoice must stand together.
    for (size_t k = i; k < rows.size() && rows[k].invoiceCode == r.invoiceCode; k = nextTicked(rows, k)) {
        double a = rows[k].supply, t = rows[k].vat, tot = rows[k].total;
        recalc(s, a, t, tot);
        supply += a;
        vat += t;
    }
    s.supply = roundHalfUp(supply);
    s.vat = roundHalfUp(vat);
    // Taken from the rounded parts, so the printed total equals supply plus tax.
    s.total = s.supply + s.vat;
}
}  // namespace

// Control per invoice runs openInvoice, prnTaxHeader, prnTaxDetails for each place, then the two
// footers. s.line carries the place on the form between these calls: 0 asks for a header, and
// prnTaxPgFooter sets it back to 0.
TaxPrintOutcome printTaxBills(TaxPrintState& s, const std::vector<TaxIssueRow>& rows, PrnOutput* target) {
    TaxPrintOutcome out;
    s.toPrinter = target == nullptr || target->isPrinter() ? 1 : 0;
    s.linesPerPage = s.set.layout == 2 ? 4 : 5;
    s.lowerHalf = s.set.upperOnly || s.copyKind == 1 ? 0 : 1;
    // The margins shift output on real paper only; the preview is drawn from the corner.
    const double left = s.toPrinter ? s.set.leftInch : 0, top = s.toPrinter ? s.set.topInch : 0;
    // every invoice is a printer job of its own
    auto startJob = [&] {
        // the half-page preprinted paper takes only the values; the supplier's copy prints its form
        if (target == nullptr && s.set.layout == 0 && !s.supplierCopy)
            prnSetJobPreprinted(taxPaperCaption(0), taxPaperCaption(1));
        prnInit(target, s.set.printer, left, top, 1, 5);
    };
    startJob();
    s.line = 0;
    const TaxIssueRow* last = nullptr;  // the last row printed of the invoice in hand
    QString inHand;
    bool stop = false;
    // The report footer goes first because it still needs s.line, which the page footer resets.
    auto close = [&](const TaxIssueRow& row) {
        prnTaxRptFooter(s);
        prnTaxPgFooter(s, row);
        ++out.documents;
        if (s.toPrinter) prnEndDoc();
    };
    for (size_t i = 0; i < rows.size() && !stop; ++i) {
        if (!ticked(rows[i])) continue;
        // The null test opens the first invoice even when its code is empty and so equals the
        // initial inHand.
        if (last == nullptr || rows[i].invoiceCode != inHand) {
            if (last) {
                close(*last);
                if (!s.toPrinter) break;  // the preview shows the first invoice
                prnEnd();
                startJob();
            }
            inHand = rows[i].invoiceCode;
            openInvoice(s, rows, i, out);
        }
        if (s.line == 0) prnTaxHeader(s, rows[i]);
        ++s.line;
        last = &rows[i];
        if (s.line == s.linesPerPage) {
            // the last place of the form stands for the rest of the invoice
            int n = 0;
            double qty = rows[i].qnt.value_or(0), supply = rows[i].supply, vat = rows[i].vat,
                   total = rows[i].total;
            size_t k = i;
            for (size_t j = nextTicked(rows, i); j < rows.size() && rows[j].invoiceCode == inHand;
                 j = nextTicked(rows, j)) {
                ++n;
                qty += rows[j].qnt.value_or(0);
                supply += rows[j].supply;
                vat += rows[j].vat;
                total += rows[j].total;
                k = j;
            }
            if (n > 0) {
                prnTaxDetails(s, rows[i], n, qty, supply, vat, total);
                // Jumps to the last folded row, so the loop goes on with the next invoice and
                // prints none of them twice.
                i = k;
                continue;
            }
        }
        prnTaxDetails(s, rows[i], 0, 0, 0, 0, 0);
    }
    // The last invoice has no successor to close it. A preview that stopped at a second invoice
    // has already closed the first, which documents == 0 tells apart.
    if (last && (s.toPrinter || out.documents == 0)) close(*last);
    prnEnd();
    return out;
}
