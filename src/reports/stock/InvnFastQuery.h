#pragma once
// The current stock as the running stock holds it: one line per office, storehouse and product
// with its office's base prices, the open order balance per product, and the rows of the list
// with "[소 계]" per product and the "[합 계]" row. No widget.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/BoxPieces.h"

class Connection;

struct InvnFastFilter {
    int office = 0;  // 0: every office
    int storehouse = 0;
    bool viewZero = true;      // rows with stock 0 too
    bool viewNoStock = false;  // products of every stock kind
    QString pcode;             // one chosen product: no name, location or class condition
    QStringList codes;         // a multi-selection: the same
    QString namePattern;       // a LIKE pattern as typed
    QString loadPlace;         // compared without case
    QString classPath;
};

struct InvnFastLine {
    QString clscode, clsname, pcode, code2, bcode, pname, norm, unit, oname;
    int scode = 0;
    QString sname;
    double packqnt = 0, qnt = 0, buyprice = 0, saleprice = 0;
};

// Ordered by class name, class, name, specification, product and storehouse. Throws DbError.
std::vector<InvnFastLine> readInvnFast(Connection& db, const InvnFastFilter& f);

// Which order sides count: purchase orders add, customer orders subtract.
struct OrderSides {
    bool purchase = false;
    bool customer = false;
    bool any() const { return purchase || customer; }
};
// The open quantity of the main lines still open, per product, over the sides asked; nothing
// when no order line counts. Throws DbError.
std::optional<QHash<QString, double>> readOpenOrderBalances(Connection& db, OrderSides sides, int office);

enum class FastRowKind { Data, Subtotal, Total };

struct InvnFastRow {
    FastRowKind kind = FastRowKind::Data;
    InvnFastLine line;
    std::optional<BoxPieces> boxes;
    std::optional<double> orderBalance;  // on the product's first row only
    std::optional<double> amount;        // stock times purchase price
};

struct InvnFastShow {
    bool subtotals = true;
    bool oneLineSubtotal = false;
    bool useBoxes = false;
    bool hideBuyPrice = false;  // no purchase price or stock amount in any row
};

std::vector<InvnFastRow> invnFastRows(const std::vector<InvnFastLine>& lines,
                                      const std::optional<QHash<QString, double>>& balances,
                                      const InvnFastShow& show);
