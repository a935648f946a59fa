#pragma once
// Small look-ups and the one write of the line displays: the stock of a line's product, the
// quantity of the customer's last deal of a product, a vehicle's fare, and the line memo.
#include <QString>

class Connection;

// Sum of the current stock of a product in a storehouse (of one office unless shared); 0 when none.
double lineStock(Connection& db, const QString& product, int storehouse, int office, bool sharedStock);
// Quantity of the customer's last sale of the product with a quantity above 0; 0 when none.
double lastDealQty(Connection& db, const QString& customer, const QString& product);
// The fare of a delivery vehicle; 0 for code 0 or an unknown vehicle.
double delCarFare(Connection& db, qint64 car);
// Stores the memo of one line; the rows changed.
int saveLineMemo(Connection& db, int side, const QString& lineCode, const QString& memo);
