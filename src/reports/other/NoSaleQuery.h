#pragma once
// The sales customers that bought nothing in a period: customer conditions choose the candidates,
// line conditions decide which sales lines count, a candidate without a counted line is listed.
#include <QString>
#include <QStringList>
#include <vector>

class Connection;

struct NoSaleFilter {
    // lines
    QString dateFrom, dateTo;  // "YYYY-MM-DD", both included
    int storehouse = 0;        // 0 all
    QString productCode;       // a chosen product, else
    QString productPattern;    // a typed name taken as the whole LIKE pattern
    QString classPath;         // a class's full path, its sub-classes included; empty for all
    QString lineCharge;        // the person recorded on the line ("실적:")
    // customers
    int office = 0;  // 0 all; else that office's customers and the shared ones
    QString custCode;
    QStringList custCodes;  // a multi-selection
    int group = 0;          // 0 all
    QString custCharge;     // the customer's person in charge ("담당:")
    QString findColumns;    // a search field's columns ("c.telno1,c.hpno")
    QString findWord;
    QString findMode;  // the mode combo's caption
};

struct NoSaleRecord {
    QString code, compname, compalias, gname, ceoname, rname, telno1, hpno, fax, compsn;
    double balance = 0;
    double billday = 0;
    QString zipcode, addr1, addr2, status, item, email, loginid, bigo, note, taxmode, telno2, telno3, telno4;
    double limitbaln = 0;
};

// Ordered by short name, name and code. Throws DbError.
std::vector<NoSaleRecord> readNoSaleList(Connection& db, const NoSaleFilter& f);
