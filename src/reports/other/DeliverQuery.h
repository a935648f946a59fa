#pragma once
// The delivery report's query: sales lines with their delivery data, as they are or summed per
// day and customer, per day and product or per day, customer and product (the line kind always
// a group key). Lines of free text or of a customer without a person row are listed too.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "reports/SalesCondition.h"
#include "reports/other/DeliverFilter.h"

class Connection;

struct DeliverLine {
    QString code, dealdate, ccode, compsn, compname, compalias;
    QString dename, denick, dezip, deaddr1, deaddr2, detel, dehp, message;
    QString pcode, code2, bcode, pname, pnorm, unit, prnbigo, dealtime;
    QString caddr1, caddr2, ctel, chp;               // the customer, in sums
    QString uname, uaddr1, uaddr2, utel, uhp, uzip;  // the customer's person in charge
    bool hasPerson = false;
    QString firstName;  // sum type 1: the group's first line, with its specification
    double packqnt = 0, qnt = 0, price = 0, amount = 0, tax = 0, dc = 0, total = 0;
    int scode = 0, gatype = 0, receipttype = 0, delivertype = 0, count = 1;
    int printOx = 0;  // no mark reads 0
};

// The common condition: the analysis window's pieces over s, c, p, pc and d, then the office
// customers, the search text, the delivery kind and the waybill mark; every value bound.
SqlCondition buildDeliverCondition(const DeliverFilter& f);
// The whole statement of the sum type.
SqlCondition deliverStatement(const DeliverFilter& f);
// Runs it in one short read; throws DbError. `room`: the lines to make room for at once (the
// last read's count), so that the list is not moved as it grows.
std::vector<DeliverLine> readDeliverLines(Connection& db, const DeliverFilter& f, size_t room = 0);

// Marks the lines' waybills issued (print_ox = 1) in one transaction; throws DbError, and then
// nothing is marked. Answers the lines changed.
int markWaybillsIssued(Connection& db, const QStringList& lineCodes);
