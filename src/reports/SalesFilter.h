#pragma once
// The analysis window's filter panel as the queries read it, and who asks.
#include <QString>
#include <QStringList>

struct SalesFilter {
    QString from, to;       // "YYYY-MM-DD"
    int taxInvoice = 0;     // 0 all, 1 not issued, 2 issued
    int statement = 0;      // 0 all, 1 not issued, 2 issued
    int office = 0;         // 0 every office
    int storehouse = 0;     // 0 every storehouse
    QString customer;       // one customer code
    int site = 0;           // construction site, only with one customer
    QStringList customers;  // multi-selection, when no one code is chosen
    int group = -1;         // customer group, -1 none
    int personColumn = 0;   // 0 the customer's person, 1 the person credited, 2 who entered
    QString person;
    bool ownLinesOnly = false;
    bool adminExempt = true;
    QString product;         // one product code
    QString productPattern;  // a typed name pattern, used as typed
    QString loadPlace;
    QString classPath;   // fullpath of a small class
    int productTax = 0;  // 0 all, 1 exempt only, 2 taxable only
    int returns = 0;     // 0 with returns, 1 without, 2 returns only
    QString findField, findWord, findMode;

    // who asks
    QString userCode;
    int businessType = 0;
    int currentOffice = 1;
};
