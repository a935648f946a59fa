#pragma once
// The by-date tab's lines: slip lines of a period as they are, or summed per day and customer,
// per day and product, or per day, customer and product (the line kind always a group key).
#include <QString>
#include <vector>

#include "reports/SalesCondition.h"

class Connection;

struct ByDateOptions {
    int kind = 0;           // 0 lines, 1 customer, 2 product, 3 customer and product
    int sort = 0;           // kind 0: 0 by customer, 1 by time, -1 none
    bool zeroOnly = false;  // only lines whose total is 0
    QString memo;           // lines whose memo holds it
};

struct DateLine {
    QString dealdate, ccode, compsn, compalias;
    QString pname, pnorm, code, pcode, code2, bcode, unit;
    QString prnbigo, dealtime;
    QString firstName;  // kind 1: the product of the group's first line, with its specification
    double packqnt = 0, qnt = 0, price = 0, dc = 0, tax = 0, amount = 0, total = 0;
    int gatype = 0, scode = 0, count = 1;
};

// The statement of the kind with its bound values (table "sale" or "buy").
SqlCondition byDateStatement(const QString& table, const SalesFilter& f, const ByDateOptions& o);
// Runs it in one read; throws DbError.
std::vector<DateLine> readByDateLines(Connection& db, const QString& table, const SalesFilter& f,
                                      const ByDateOptions& o);
