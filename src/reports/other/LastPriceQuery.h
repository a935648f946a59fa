#pragma once
// The last deal of every product and customer of one side in a period: its date, and the price and
// quantity of the line with the greatest code among the lines of that date.
#include <QString>
#include <QStringList>
#include <vector>

class Connection;

struct LastPriceFilter {
    int side = 1;  // 1 sales, 0 purchases
    QString dateFrom, dateTo;
    QString custCode;
    QStringList custCodes;  // a multi-selection; without either only the office's lines count
    int office = 1;
    QString productCode;
    QString productPattern;  // a typed name taken as the whole LIKE pattern
};

struct LastPriceRecord {
    QString pcode, pname, pnorm, ccode, compalias;
    double price = 0;
    QString lastdate;
    double qnt = 0;
};

// Ordered by name, specification, product code, short name and customer code. Throws DbError.
std::vector<LastPriceRecord> readLastPrices(Connection& db, const LastPriceFilter& f);
