#pragma once
// The ledger's period sets: the slip lines (each line, or their sums per product, day or month),
// the receipts or payments and the construction sites, ordered by customer and site so that the
// list reads them by merge. Every value is bound.
#include <vector>

#include "services/LedgerBalance.h"

struct LedgerLine {
    QString ccode, dealdate, prnbigo;
    int gatype = 0;
    qint64 gcode = 0;
    QString pcode, pcode2, bcode, pname, pnorm, punit;
    double price = 0, packqnt = 0, qnt = 0, weight = 0, amount = 0, tax = 0, dc = 0, total = 0;
    double saleprice = 0;  // business type 3, layout 0
};

struct LedgerMoney {
    QString ccode;
    qint64 gcode = 0;
    QString dealdate;
    int type = 0;
    double dc = 0, amount = 0, usepoint = 0;
    QString bigo, submemo;
};

struct LedgerSite {
    QString ccode;
    qint64 code = 0;
    QString constname;
};

// The period's slip lines of the filter's layout. Throws DbError.
LedgerSql ledgerLinesSql(const LedgerFilter& f);
std::vector<LedgerLine> readLedgerLines(Connection& db, const LedgerFilter& f);
// The period's receipts or payments; empty with a product filter. Throws DbError.
LedgerSql ledgerMoneySql(const LedgerFilter& f);
std::vector<LedgerMoney> readLedgerMoney(Connection& db, const LedgerFilter& f);
// The sites of the chosen customers, or of the current office. Throws DbError.
std::vector<LedgerSite> readLedgerSites(Connection& db, const LedgerFilter& f);
