#pragma once
// The stock adjustments of a period for their list, with bound parameters.
#include <QString>
#include <vector>

class Connection;

struct InvnEditFilter {
    QString from, to;  // "YYYY-MM-DD", both included
    int office = 0;    // 0: every office
    int storehouse = 0;
    QString pcode;
    int kind = 0;  // 0 all, 1 increases only, 2 decreases only
};

struct InvnEditLine {
    qint64 code = 0;
    QString date, pcode, pname, norm;
    int scode = 0;
    QString sname;
    double price = 0, qnt = 0;
    QString bigo;
};

// Ordered by date, product name, specification, product, storehouse and code. Throws DbError.
std::vector<InvnEditLine> readInvnEdits(Connection& db, const InvnEditFilter& f);
