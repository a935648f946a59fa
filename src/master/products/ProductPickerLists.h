#pragma once
// The picker's other look-ups: its class list and the marks of earlier trades and price changes.
#include <QString>
#include <QStringList>
#include <optional>

#include "db/Connection.h"

// The small classes (code, name, fullpath) under a path prefix ("" = all), with the assigned-classes
// filter of a customer and side when assignedOnly; by name or by path.
Recordset pickerClassList(Connection& db, const QString& pathPrefix, bool assignedOnly,
                          const QString& customer, int side, bool byName);
// Products of the customer's earlier lines (returns and free-text lines left out) whose line name
// holds the word, newest line first; only the newest unless all. Side 1 sales, 0 purchases, else none.
QStringList earlierTradedProducts(Connection& db, int side, const QString& customer, const QString& word,
                                  bool all);
// The newest purchase price minus the one before (returns left out); nothing with fewer than two
// purchases or an unchanged price.
std::optional<double> purchasePriceChange(Connection& db, const QString& productCode);
