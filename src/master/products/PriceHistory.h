#pragma once
// The price history of a product for one customer: the slip lines of one side in a period,
// newest first, and where their price changes.
#include <QString>
#include <vector>

class Connection;

// One slip line, newest first.
struct PriceLine {
    QString date;
    double price = 0;
    double qnt = 0;
};
struct ShownPriceLine {
    PriceLine line;
    bool changed = false;  // the price differs from the line listed above it (the first line too)
};
// The lines shown: with onlyChanges only the first (newest) line of each run of equal prices;
// otherwise every line, the changed ones marked.
std::vector<ShownPriceLine> priceHistoryRows(const std::vector<PriceLine>& lines, bool onlyChanges);

struct PriceHistoryProduct {
    bool found = false;
    QString title;     // name (size)
    double price = 0;  // the product's own price of the side in the office
};
// side: 0 purchases (buy, buyprice), 1 sales (sale, saleprice). Both throw DbError.
PriceHistoryProduct priceHistoryProduct(Connection& db, const QString& prodCode, int side, int office);
// The lines of customer and product dated from .. to (both included), newest first, then by line code.
std::vector<PriceLine> priceHistoryLines(Connection& db, int side, const QString& custCode,
                                         const QString& prodCode, const QString& from, const QString& to);
