#pragma once
// The builders of invnlist in the report scratch database. Each reads what it needs from the
// business database in one short read transaction, computes in memory and writes invnlist with
// one prepared statement in one transaction; tmp_product and tmp_shouse are made afresh with the
// filter's hidden-product choice. Line kind 1 moves no stock unless provisional line kinds are in
// use. A build answers false after a failure that was shown, or while another build runs.
#include "services/BalanceAtDate.h"
#include "services/StockFilter.h"

class Connection;

// One row per first-in-first-out lot (pcode, scode, indate, preqnt, inqnt, outqnt, curqnt,
// price, amount): the lots of the greatest base month not after the start plus every movement
// from that month's first day to the end, offices pooled, valued with or without VAT.
bool buildFifoStock(Connection& db, Connection& rpt, const StockFilter& f, int priceDecimals);

// One row per product and storehouse with the quantities only (indate "0000-00-00", no cost).
bool buildStockQuantities(Connection& db, Connection& rpt, const StockFilter& f);

// One row per product with the quantity carried into the period (pcode, indate "", preqnt); an
// empty start means the opening stock. Transfers count only with an office or storehouse chosen.
bool buildCarriedForward(Connection& db, Connection& rpt, const StockFilter& f);
