#pragma once
// Set-product making: while set makings replace the stock of set products, a sale of a set is
// recorded as one making per day, office, storehouse and set (makelist_m kind 3) with its
// component rows (makelist_d), and the components' stock moves instead. Every step of one call
// runs in one transaction: a failed write shows its box, nothing of the call stays, and the
// answer is false.
#include <QString>

// Quantity change of a sales line of a set product (negative for a reversal).
bool autoMakingSetProd(const QString& dealDate, const QString& prodCode, double qty, int storehouse,
                       const QString& memo = QString());
// Merges qty into the day's making of the set, or makes a new one.
bool saveMakeList(const QString& dealDate, const QString& setCode, double qty, int storehouse, int makeKind,
                  const QString& memo = QString());
