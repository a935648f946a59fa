#pragma once
// The safety-stock list: per product (and purchase price) the summed stock beside the largest
// safety quantities of its offices, with the order quantity that refills it. No widget.
#include <QString>
#include <optional>
#include <vector>

class Connection;

enum class SafeListKind : int { All = 0, Managed = 1, Short = 2 };

struct SafeStockFilter {
    SafeListKind kind = SafeListKind::Short;
    int office = 0;  // 0: every office, each stock row with its own office's product data
    int storehouse = 0;
    QString classPath;
    QString supplier;  // the product's own supplier
};

struct SafeStockLine {
    QString pcode, code2, bcode, pname, norm;
    double packqnt = 0, buyprice = 0, safeqnt = 0, safeqntmax = 0, sumqnt = 0;
};

// Ordered by name, specification and code. Throws DbError.
std::vector<SafeStockLine> readSafeStock(Connection& db, const SafeStockFilter& f);

// The target: the maximum when above 0, else the minimum.
double safeTarget(const SafeStockLine& l);
// The target less the stock when that is above 0; nothing otherwise.
std::optional<double> safeOrderQty(const SafeStockLine& l);
