#pragma once
// Invoice codes and the printed numbers of tax invoices. Numbers start again every calendar year,
// apart per office and side: the serial runs on, the book holds issues 1 to 999. Callers that
// write an invoice read them inside its write transaction.
#include <QString>

class Connection;

struct TaxNumbers {
    int serial = 0, book = 0, issue = 0;
    QString serialText() const;  // "000000"
    QString bookText() const;    // "000"
    QString issueText() const;   // "000"
};

// The next numbers of invoices of the office and side (1 sales, 0 purchases) in the year of
// baseDate ("YYYY-MM-DD"): the highest serial + 1, the highest book (1 when none) and its
// highest issue + 1; after issue 999 the next book, issue 1.
TaxNumbers nextTaxNumbers(Connection& db, int office, const QString& baseDate, int part);
// The same over the invoices whose issue date begins with issuePrefix ("YYYY" a year,
// "YYYY-MM-DD" one issue day).
TaxNumbers nextTaxNumbersOf(Connection& db, int office, const QString& issuePrefix, int part);

// The code of a new invoice: "yymmdd" of the date (a month "YYYY-MM" counts as its first day),
// the next four-character serial of that day in taxlist_m and the user code; empty when the
// day's serials are used up.
QString newTaxInvoiceCode(Connection& db, const QString& date, const QString& userCode);
