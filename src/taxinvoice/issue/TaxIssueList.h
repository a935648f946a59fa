#pragma once
// The sales lines no tax invoice covers yet, of one office and period, summed per customer
// (집계), listed per line (상세) or summed per product (상품별). Every value is bound.
#include <QString>
#include <vector>

#include "taxinvoice/TaxIssueRow.h"

class Connection;

struct TaxIssueFilter {
    QString fromDate, toDate;  // "YYYY-MM-DD"
    int office = 1;            // the user's office
    QString custCode;          // one customer; then siteCode limits to one of its sites
    qint64 siteCode = 0;
    QString chargeCode;    // the person in charge, used when no customer is chosen
    bool skipZero = true;  // 거래금액0제외
    int vat = 0;           // 0 all, 1 taxed, 2 exempt
    tax::Grouping grouping = tax::Grouping::PerCustomer;
    bool bySite = false;  // 현장별 (only with the site feature on)
};

// The rows in list order (no sum rows). Each row carries the codes of the lines it stands for;
// with skipZero a taxed row also carries its customer's lines of total 0, which it does not
// show. Throws DbError.
std::vector<TaxIssueRow> listUnissuedTaxLines(Connection& db, const TaxIssueFilter& f);
