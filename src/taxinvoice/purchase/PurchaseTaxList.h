#pragma once
// The purchase lines no invoice covers yet and the lines of the purchase invoices made from them,
// of one office and period. Every value is bound.
#include <QString>
#include <optional>
#include <vector>

class Connection;

struct PurchaseTaxFilter {
    QString fromDate, toDate;  // "YYYY-MM-DD": deal dates, or issue dates in the processed list
    int office = 1;
    QString custCode;  // empty: every customer
    int vat = 1;       // 0 all, 1 taxed, 2 exempt
};

// One row of the purchase invoice window: a purchase line, or a line of a purchase invoice.
struct PurchaseTaxLine {
    QString custCode, custName;
    QString issueDate, serial;  // "미발행" until the line goes into an invoice
    QString dealDate, item, unit;
    std::optional<double> qnt, price;  // empty cells of a processed line with 0
    double supply = 0, vat = 0, total = 0;
    QString lineCode;     // buy.code; "1" on an invoice line
    QString invoiceCode;  // "미발행" until invoiced
    QString custText() const { return custCode + QLatin1Char(' ') + custName; }
};

// Supply and VAT of a purchase line: its own without a discount, else from its total (exempt:
// all supply; taxed: the total / 1.1 rounded half up, VAT the rest).
void purchaseAmounts(double amount, double tax, double dc, double total, double& supply, double& vat);

// Ordered by customer name, code, deal date and line code. Throws DbError.
std::vector<PurchaseTaxLine> listUnprocessedBuyLines(Connection& db, const PurchaseTaxFilter& f);
// The lines of the office's purchase invoices made from purchase lines, ordered by customer,
// issue date, serial, invoice and line. Throws DbError.
std::vector<PurchaseTaxLine> listProcessedBuyInvoices(Connection& db, const PurchaseTaxFilter& f);
// The next free serial of the office's purchase invoices (direct ones too) in the year of
// periodTo. Throws DbError.
int nextPurchaseSerial(Connection& db, int office, const QString& periodTo);
