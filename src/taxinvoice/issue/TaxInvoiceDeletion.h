#pragma once
// Deleting the invoices ticked in the issued list: the questions first, then per invoice (at its
// first ticked row) the local deletion, the remote record of the maker's service, or the warning
// about an invoice the relay service filed with the tax office. The questions go through an
// interface, so the walk runs without windows.
#include <QString>
#include <vector>

#include "taxinvoice/TaxIssueRow.h"

class Connection;

class TaxDeleteQuestions {
public:
    virtual ~TaxDeleteQuestions() = default;
    virtual bool ask(const QString& text, bool defaultYes) = 0;
    virtual void info(const QString& text) = 0;
    // Opens the relay service's site (an https address) in the browser.
    virtual void openSite(const QString& address) = 0;
};

struct TaxDeletionContext {
    bool issuedView = false;  // 발행내역: deletion works only there
    bool direct = false;      // directly entered invoices
    QString relaySite;        // the relay service's site, opened only when https
};

struct TaxDeletionOutcome {
    QStringList deleted;  // invoice codes
    bool asked = false;   // the user confirmed a deletion
};

// True when a ticked row is an invoice filed with the tax office (state "전자신고").
bool hasEFiledRow(const std::vector<TaxIssueRow>& rows);

TaxDeletionOutcome deleteTaxInvoices(Connection& db, std::vector<TaxIssueRow>& rows,
                                     const TaxDeletionContext& ctx, TaxDeleteQuestions& q);

// Takes back the invoices of a run's ticked rows, each once, sparing one already sent through
// the maker's service (its remote row stands); the rows of a taken-back invoice show "미발행".
// The codes taken back; one that failed to go is told and keeps its rows.
QStringList takeBackTaxInvoices(Connection& db, std::vector<TaxIssueRow>& rows);
