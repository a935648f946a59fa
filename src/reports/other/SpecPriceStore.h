#pragma once
// The special prices (special_price) or special discounts (special_dc) of one side: the list of a
// period on their first day of validity, and the deletion of one row by its key.
#include <QString>
#include <QStringList>
#include <vector>

class Connection;

struct SpecPriceFilter {
    bool discounts = false;  // special_dc, else special_price
    int side = 1;
    QString dateFrom, dateTo;
    QString custCode;
    QStringList custCodes;  // a multi-selection; without either the office's and the shared customers
    int office = 1;
    QString productCode;
    QString productPattern;  // matched against the product master's name as the whole LIKE pattern
};

struct SpecPriceRecord {
    QString pcode, name, norm, ccode, compalias;
    double amount = 0;
    QString sdate, edate;
    qint64 code = 0;
};

QString specPriceTable(bool discounts);
// Throws DbError.
std::vector<SpecPriceRecord> readSpecPrices(Connection& db, const SpecPriceFilter& f);
// The number of rows deleted (0 when another PC deleted it first). Throws DbError.
int deleteSpecPrice(Connection& db, bool discounts, qint64 code);
