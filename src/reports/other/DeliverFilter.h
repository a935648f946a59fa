#pragma once
// The delivery report's filter panel as its query reads it: the slip-line filters it shares with
// the analysis window, and its own delivery, waybill and layout choices.
#include <QString>

#include "reports/SalesFilter.h"

// The fields of "거래처검색:" (cmbSearch(0)).
enum class DeliverSearch { All, Recipient, Phone, Address, Message, Memo };

struct DeliverFilter {
    // period, office, storehouse, customers, person, product, class, returns, statement and
    // invoice state as the analysis window reads them
    SalesFilter lines;
    DeliverSearch searchField = DeliverSearch::All;
    QString searchText;     // typed, keeps its own LIKE wildcards
    int deliveryKind = 0;   // 0 all, 1 courier, 2 direct, 3 own, 4 unspecified (0 or 4)
    int issued = 0;         // 0 all, 1 not issued (0 or no mark), 2 issued
    bool zeroOnly = false;  // only lines whose total is 0
    QString memo;           // the line memo holds it (its own wildcards kept)
    int sumType = 0;        // 0 lines, 1 customer, 2 product, 3 customer and product
    int sort = 0;           // lines: 0 by customer, 1 by entry time, -1 none
};
