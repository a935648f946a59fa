#pragma once
// The numbered multiple prices of one product and side in one office, as the multiple-price
// picker lists them: row n is price number n, named by the option "다중단가명_" + three digits
// or "n번 단가".
#include <QString>
#include <vector>

class Connection;
class ProgramOptions;

struct MultiPriceRow {
    QString name;
    bool stored = false;  // the product has this price
    int rule = 0;
    double value = 0;
    double unitPrice = 0;
};

struct MultiPriceSheet {
    bool productFound = false;
    QString title;         // name (size)
    double basePrice = 0;  // by MultiPriceBasis; 0 without a row of the office
    std::vector<MultiPriceRow> rows;
};

// The price count of a side is its highest price number over all products and offices. Throws DbError.
MultiPriceSheet loadMultiPrices(Connection& db, const QString& prodCode, int side, int office,
                                const ProgramOptions& options);
