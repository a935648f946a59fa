#pragma once
// The invoices an office sent through the maker's e-tax service (bill_publish): the list's
// statement from its filter, its records, and the delete of one record with the local mark.
#include <QString>
#include <vector>

class Connection;
class ETaxDB;

struct SentInvoiceFilter {
    QString fromDate, toDate;  // "YYYY-MM-DD", both ends included
    int admission = 0;         // 0 every state, else 1 비승인, 2 승인, 3 반송
    QString buyerNo;           // the buyer's registration number as typed; empty every buyer
    QString supplierNo;        // the sending office's registration number
};

struct SentInvoice {
    QString date;  // year-month-day as stored
    QString companyName, companyNum;
    QString items;  // item(standard), item(standard), ...
    double qty = 0;
    double offer = 0, vat = 0, total = 0;
    QString admission;  // as stored
    QString irecved;    // as stored
    qint64 idx = 0;
};

// The remote SELECT of the list, every value escaped and quoted.
QString sentInvoiceStatement(const SentInvoiceFilter& f);
// The items column: item_1 with its standard in brackets, then ", " and each further item
// that is not empty with its standard.
QString sentInvoiceItems(const QString (&items)[3], const QString (&standards)[3]);
// The records of the filter in the statement's order; empty when nothing came back.
std::vector<SentInvoice> readSentInvoices(ETaxDB& db, const SentInvoiceFilter& f);

// The approval state's name: 1 "비승인", 2 "승인", 3 "반송", any other value "?".
QString admissionName(const QString& stored);
// The receipt kind's name: 0 "청구", 1 "영수", any other value "?".
QString receiptKindName(const QString& stored);

// The local invoice holding the remote record's number loses its sent mark; rows changed.
int clearSentMark(Connection& db, qint64 idx);
