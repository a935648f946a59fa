#pragma once
// The printing of tax invoices: the run's print settings, the state the layouts draw from, the
// print driver that walks the ticked rows invoice by invoice (one document each, at most 5 item
// lines, 4 on the dot form, the rest folded into the last), and the three layouts.
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <vector>

#include "taxinvoice/TaxIssueRow.h"
#include "taxinvoice/VatRecalc.h"

class Connection;
class PrnOutput;

struct TaxPrintSettings {
    int layout = 0;  // 0 A4 half preprinted, 1 A4 half on blank paper, 2 dot-matrix
    bool upperOnly = false;
    int issueDateMode = 1;  // 0 blank, 1 full, 2 year and month
    int dealDateMode = 1;   // 0 blank, 1 as listed, 2 month only
    bool seal = true;
    bool phones = false;
    bool serial = true;
    bool bookNo = true;
    bool exempt = false;  // the exempt blank form (kind 1 only)
    bool supplier = true;
    bool charge = false;
    double itemFontSize = 10;
    QString receiptWord = QStringLiteral("영수");
    double leftInch = 0, topInch = 0;
    QString printer;
    bool skipPreview = false;
    VatRecalcKind vatKind = VatRecalcKind::AsOnSlip;
    int vatRounding = 0;
    int qtyDecimals = 0, priceDecimals = 0, amountDecimals = 0;
};

// The settings of this PC and the program's decimals.
TaxPrintSettings loadTaxPrintSettings();

struct TaxPrintState {
    TaxPrintSettings set;
    Connection* db = nullptr;
    bool issuedView = false;    // reprint: stored amounts, the stored receipt word
    bool supplierCopy = false;  // the paper copy after an electronic sending
    int copyKind = 0;           // 0 both halves, 1 supplier's copy only
    int lowerHalf = 1;          // 1 the recipient's copy in the lower half
    QVariantMap supplier;       // the office row
    QVariantMap recipient;      // the customer row of the invoice in hand
    QString chargeName;
    QImage seal;
    int toPrinter = 0;
    int line = 0;
    int linesPerPage = 5;
    double supply = 0, vat = 0, total = 0;  // the invoice in hand
};

struct TaxPrintOutcome {
    int documents = 0;        // invoices printed (each a document of its own)
    QStringList noRecipient;  // company names of invoices whose customer was not found
};

// Prints the ticked rows: on target (the preview's paper; the first invoice only), or on the
// printer when target is null.
TaxPrintOutcome printTaxBills(TaxPrintState& s, const std::vector<TaxIssueRow>& rows, PrnOutput* target);

// The layouts (the driver calls them in this order per invoice).
void prnTaxHeader(TaxPrintState& s, const TaxIssueRow& row);
void prnTaxDetails(TaxPrintState& s, const TaxIssueRow& row, int extraCount, double extraQty,
                   double extraSupply, double extraTax, double extraTotal);
void prnTaxRptFooter(TaxPrintState& s);
void prnTaxPgFooter(TaxPrintState& s, const TaxIssueRow& row);

// Pieces the layouts share, open for the tests.
// The blank-box count and the columns of each character of the plain amount text in boxes of
// `boxes` places starting at column first.
std::vector<double> taxDigitColumns(const QString& plain, int boxes, double first);
// The deal date of a detail line by the setting.
QString taxDealDateText(const QString& date, int mode);
// The two remark pieces of a typed remark (CR LF breaks; a third piece is dropped).
QStringList taxRemarkPieces(const QString& remark);
