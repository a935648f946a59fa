#pragma once
// The builders of invnlist in the report scratch database. Each reads what it needs from the
// business database in one short read transaction, computes in memory and writes invnlist with
// one prepared statement in one transaction; tmp_product and tmp_shouse are made afresh with the
// filter's hidden-product choice. Line kind 1 moves no stock unless provisional line kinds are in
// use. A build answers false after a failure that was shown, or while another build runs.
#include <QHash>
#include <functional>
#include <optional>

#include "services/BalanceAtDate.h"
#include "services/StockFilter.h"

class Connection;

// What a build tells while it runs: a stage's title with its number of steps (0 when not known
// beforehand), then each step (a line read or walked). Either callback may be empty. A build that
// writes tmp_product afresh begins with the stage "자료 준비중(상품)...", one step per product.
struct BuildProgress {
    std::function<void(const QString& title, qint64 steps)> stage;
    std::function<void()> step;
    void begin(const QString& title, qint64 steps = 0) const {
        if (stage) stage(title, steps);
    }
    void advance() const {
        if (step) step();
    }
};

// One row per first-in-first-out lot (pcode, scode, indate, preqnt, inqnt, outqnt, curqnt,
// price, amount): the lots of the greatest base month not after the start plus every movement
// from that month's first day to the end, offices pooled, valued with or without VAT.
// Stages "자료 처리중(기초)...", "(입고)..." and "(출고)...".
bool buildFifoStock(Connection& db, Connection& rpt, const StockFilter& f, int priceDecimals,
                    const BuildProgress& progress = {});

// One row per product and storehouse with the quantities only (indate "0000-00-00", no cost).
// Stages "자료 처리중(기초)...", then "(이월입고)...", "(이월출고)...", "(기간입고)..." and
// "(기간출고)...": the incoming parts before the outgoing ones, the carried days before the period.
bool buildStockQuantities(Connection& db, Connection& rpt, const StockFilter& f,
                          const BuildProgress& progress = {});

// One row per product with the quantity carried into the period (pcode, indate "", preqnt); an
// empty start means the opening stock. Transfers count only with an office or storehouse chosen.
// Stages "자료 처리중(기초 STEP1)..." (the base month) and "(기초 STEP2)..." (the movements).
bool buildCarriedForward(Connection& db, Connection& rpt, const StockFilter& f,
                         const BuildProgress& progress = {});
// The same quantities in memory by product code, with the same stages; no scratch table or copy
// is written. Empty after a failure that was shown, or while another build runs.
std::optional<QHash<QString, double>> carriedForward(Connection& db, const StockFilter& f,
                                                     const BuildProgress& progress = {});
