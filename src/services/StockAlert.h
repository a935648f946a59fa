#pragma once
// Warns when the stock available for a product falls below a needed quantity (out of stock) or
// leaves the product's safety range in the office. True exactly when the out-of-stock box was
// shown. Only stock-managed products (bmanage 1) are looked at; a missing stock row counts 0.
#include <QString>

bool alertStock(const QString& prodCode, int office, int storehouse, double neededQty);
