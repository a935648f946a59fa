#pragma once
// The in-and-out ledger's line queries: one SELECT per movement kind over the stock filter's
// conditions, joined by UNION ALL in kind order, every value bound; and the names the ledger
// looks up.
#include <QHash>
#include <QStringList>
#include <vector>

#include "reports/stock/InvnIOLedger.h"
#include "services/StockFilter.h"

class Connection;

struct InvnIOFilter {
    StockFilter build;      // period, office, storehouse, product, name, class, VAT
    QStringList customers;  // purchases and sales of these customers only; empty for all
};

// The products' order of the line lists, the order compareIOProducts follows.
QString ioProductOrder();
// The line query of kinds first..last with its bound values.
QString invnIOLinesSql(const InvnIOFilter& f, int first, int last, QVariantList& params);
// The lines of kinds first..last, ordered by product, date, kind and code. Throws DbError.
std::vector<IOLine> readInvnIOLines(Connection& db, const InvnIOFilter& f, int first, int last);
// Office, storehouse and sale-type names. Throws DbError.
IONames readIONames(Connection& db);
