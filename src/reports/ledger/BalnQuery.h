#pragma once
// The receivables and payables computation: every admitted customer (and site) with the balance
// carried into the period from the ledger's carried-balance service, the period's slips and
// money from grouped queries, written into the scratch table balnlist in one transaction; the
// display read of balnlist, the month set of the split window and the last money dates.
// Every value is bound; the functions throw DbError.
#include <QHash>
#include <vector>

#include "reports/ledger/BalnRows.h"
#include "services/LedgerBalance.h"

struct BalnRecord {
    QString ccode, cname, calias, tel, ceoname, compsn, addr1, addr2, bigo;
    double prebaln = 0;
    QString dname;
    qint64 gcode = 0;
    QString gname, billday;
    double suply = 0, vat = 0, dc = 0, tot = 0, recv = 0, baln = 0;
};

// Empties balnlist on rpt and writes the rows of the filter's period (dateFrom to dateTo).
void createBalnList(Connection& main, Connection& rpt, const LedgerFilter& f);

struct BalnDisplay {
    bool hideIdle = true;   // without carried balance and without movements
    bool withZero = false;  // also rows whose balance is 0
    int order = 1;          // 0 by code, else by short name
};
std::vector<BalnRecord> readBalnList(Connection& rpt, const BalnDisplay& d);

// The months of the split window per customer: slips positive, money (amount + dc + usepoint)
// negative; per site in the site mode.
BalnMonthSet readBalnMonths(Connection& main, const LedgerFilter& f, const SplitWindow& w);

// The key of a customer (and site) in the maps below.
inline QString balnKey(const QString& ccode, qint64 gcode) {
    return ccode + QChar(0x1f) + QString::number(gcode);
}
// The last money date of every admitted customer (per site in the site mode), offsets left out.
QHash<QString, QString> readLastMoneyDates(Connection& main, const LedgerFilter& f);
