#pragma once
// The movement totals of every stock key (product, office, storehouse): opening stock,
// purchases, transfers, adjustments, makings and sales, added up in fixed point.
#include <QtGlobal>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/Fixed4.h"

class Connection;

namespace repair {

// Product codes compare without case (ASCII), as the code columns do: the product is kept in
// lower case.
struct StockKey {
    std::string product;
    qint64 office = 0;
    qint64 house = 0;
    friend bool operator==(const StockKey&, const StockKey&) = default;
};

struct StockKeyHash {
    size_t operator()(const StockKey& k) const {
        size_t h = std::hash<std::string_view>()(k.product);
        h ^= size_t(k.office) * 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= size_t(k.house) * 0xc2b2ae3d27d4eb4fULL + (h << 6) + (h >> 2);
        return h;
    }
};

using StockTotals = std::unordered_map<StockKey, Fixed4, StockKeyHash>;

// Sets k.product to the code in lower case (ASCII letters only).
void setStockProduct(StockKey& k, std::string_view code);

// Each source's quantities are summed per key as its grouped sum would be (a null office or
// storehouse is a key of its own there), and each of those sums is rounded into the key's total.
// Throws DbError.
StockTotals readStockTotals(Connection& db);

}  // namespace repair
