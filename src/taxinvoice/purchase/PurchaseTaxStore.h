#pragma once
// Purchase tax invoices made from marked purchase lines, one per customer, and their deletion.
// Each invoice is one write transaction (BEGIN IMMEDIATE): its code, the head, then per line the
// stamp of buy.taxlistno on a line still free and, only when that line was stamped, its invoice
// line. A line invoiced meanwhile on another PC is left out; an invoice none of whose lines could
// be stamped is rolled back whole and its serial goes to the next one.
#include <QString>
#include <QStringList>
#include <vector>

#include "taxinvoice/purchase/PurchaseTaxList.h"

class Connection;

struct PurchaseMakeContext {
    QString issueDate;  // "YYYY-MM-DD"
    int firstSerial = 1;
    int office = 1;
    QString userCode = QStringLiteral("00");
    bool announce = true;
};

struct PurchaseMakeOutcome {
    QStringList codes;   // invoices made, in order
    int lastSerial = 0;  // the serial of the last invoice made (0: none)
    int unstamped = 0;   // marked lines another invoice covered meanwhile
    QString why;         // a write that failed, or a refused number
};

class PurchaseTaxStore {
public:
    explicit PurchaseTaxStore(Connection& db) : m_db(db) {}

    // Makes the invoices of the lines (all marked, in list order; grouped by customer code) and
    // writes the invoice code, issue date and serial into each line stamped.
    PurchaseMakeOutcome make(std::vector<PurchaseTaxLine>& lines, const PurchaseMakeContext& ctx);
    // Frees the invoice's purchase lines and deletes head and lines in one transaction; false
    // (nothing changed) when it is no purchase invoice made from purchase lines or the write failed.
    bool remove(const QString& code, bool announce = true);

private:
    Connection& m_db;
};
