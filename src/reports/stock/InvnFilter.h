#pragma once
// The choices of the daily stock report: what its builders read (the stock filter) and what
// its row model shows.
#include <QString>

#include "services/StockFilter.h"

struct InvnShow {
    bool perCost = false;      // one row per unit cost too ("단가별")
    bool viewZero = true;      // rows whose end quantity is 0 too
    bool viewNoStock = false;  // products that are not stock-managed too
    bool ioOnly = false;       // only rows with a receipt or an issue in the period
    QString loadPlace;         // the storage location chosen ("" for all), compared without case
    QString chargeUser;        // only the products this user is in charge of ("" for all)
    bool hideBuyPrice = false;
    bool useBoxes = false;
    bool oneLineSubtotal = false;  // a group of one row gets its subtotal too
};

struct InvnFilter {
    StockFilter build;
    InvnShow show;
    bool fastView = false;  // the quantity-only build
};
