#pragma once
// Stock at a date and the report scratch copies of products and storehouses.
#include <QString>
#include <vector>

#include "services/BalanceAtDate.h"

class Connection;

struct StockAtDateRow {
    QString pcode;
    double qnt = 0;    // quantity before the date
    double price = 0;  // purchase price of the user's office, for products with a base row
    bool fromBase = false;
};

// Every product's quantity in one office and storehouse before the date: the lots of the greatest
// base month of invn_base not after the date plus the stock movements from that month's first day
// to the day before the date. Hidden products, free-text lines and zero quantities are left out;
// with a customer code purchases and sales count only for that customer. Line kind 1 never moves
// stock. Each movement table is summed per product over its covering index (office, storehouse,
// date, product, quantity) and the products are joined once. With includeHidden hidden products
// are listed too. Throws DbError.
std::vector<StockAtDateRow> stockAtDate(Connection& db, const QString& date, int office, int storehouse,
                                        const QString& custCode, int currentOffice,
                                        bool includeHidden = false);

// Rebuilds invnlist of rpt from stockAtDate (pcode, indate "", preqnt, price). False after a
// failure that was shown.
bool getStockList(Connection& db, Connection& rpt, const QString& date, int office, int storehouse,
                  const QString& custCode, int currentOffice, bool includeHidden = false);

// Copies the products of the user's office (with class and office prices) into tmp_product while
// it is empty; hidden products only with includeHidden.
void loadTmpProduct(Connection& db, Connection& rpt, int currentOffice, bool includeHidden,
                    const ProgressFn& progress = {});
// Copies the visible storehouses into tmp_shouse while it is empty.
void loadTmpSHouse(Connection& db, Connection& rpt);
// Makes tmp_product and tmp_shouse afresh in one transaction of rpt, with the hidden products
// when asked. Throws DbError.
void refreshTmpCopies(Connection& db, Connection& rpt, int currentOffice, bool includeHidden,
                      const ProgressFn& progress = {});
