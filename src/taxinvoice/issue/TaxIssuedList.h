#pragma once
// The issued sales tax invoices of one office and period, one row per invoice line, or the
// lines of one invoice. Every value is bound.
#include <QString>
#include <vector>

#include "taxinvoice/TaxIssueRow.h"

class Connection;

struct TaxIssuedFilter {
    QString invoiceCode;       // that invoice alone; then the rest does not apply
    QString fromDate, toDate;  // issue dates "YYYY-MM-DD"
    int office = 1;
    int immd = 0;        // 1 directly entered invoices
    QString custCode;    // one customer, else
    QString chargeCode;  // the customers of a person in charge
    int vat = 0;         // 0 all, 1 taxed, 2 exempt
};

// "메일발행", "전자신고", "종이발행" or "" by the invoice's electronic state.
QString taxStateWord(qint64 etax, const QString& pubCode);

// The rows in list order (customer name, customer, issue date, serial, code, line); each row's
// key is "1", its invoice code in InvoiceCode. Throws DbError.
std::vector<TaxIssueRow> listIssuedTaxLines(Connection& db, const TaxIssuedFilter& f);
// The office of an invoice; 0 when there is none.
int taxInvoiceOffice(Connection& db, const QString& code);
