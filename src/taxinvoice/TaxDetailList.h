#pragma once
// The invoice lines of the detail list and the directly entered invoices of the search, from
// filter structs. Every value is bound; a multi-selection of customers is a list of codes.
#include <QString>
#include <QStringList>
#include <vector>

class Connection;

struct TaxDetailFilter {
    QString fromDate, toDate;  // issue dates "YYYY-MM-DD"
    int office = 0;            // 0: every office
    int immd = -1;             // -1 both, 0 made from slip lines, 1 entered directly
    int card = -1;             // -1 both, else iscard
    int taxType = -1;          // -1 both, 0 exempt, 1 taxed
    int recved = -1;           // -1 both, 0 claim, 1 receipt
    int part = 1;              // 0 purchases, 1 sales
    QString chargeCode;        // the customers' person in charge
    QStringList custCodes;     // one customer or several
};

struct TaxDetailLine {
    QString custCode, compsn, custName, ceoName, issueDate, dealDate, item, unit, remark, code;
    int serial = 0, seq = 0, blank = 0, etax = 0, recved = 1, immd = 0, card = 0;
    double qnt = 0, price = 0, amount = 0, vat = 0;
};

// Ordered by customer alias, name, code, issue date, serial, invoice and line. Throws DbError.
std::vector<TaxDetailLine> listTaxDetailLines(Connection& db, const TaxDetailFilter& f);

struct DirectTaxFilter {
    int part = 1;
    int office = 1;
    QString fromDate, toDate;
    QString custCode;
};

struct DirectTaxInvoice {
    QString issueDate, custCode, custName, firstItem, code;
    double supply = 0, vat = 0;
    int lines = 0;
    // "내역": the smallest item name, with " 외" n "건" when there are more lines
    QString summary() const;
};

// One row per directly entered invoice, ordered by issue date and code. Throws DbError.
std::vector<DirectTaxInvoice> listDirectTaxInvoices(Connection& db, const DirectTaxFilter& f);

// Flips the card flag of an invoice to card (1) or ordinary (0); false when no row changed.
bool setTaxInvoiceCard(Connection& db, const QString& code, bool card);
