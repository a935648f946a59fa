#pragma once
// Set-product making: while set makings replace the stock of set products, a sale of a set is
// recorded as one making per day, office, storehouse and set (makelist_m kind 3) with its
// component rows (makelist_d), and the components' stock moves instead. Every step of one call
// runs in one transaction: a failed write shows its box, nothing of the call stays, and the
// answer is false.
#include <QString>

// Quantity change of a sales line of a set product (negative for a reversal), in the office
// of the line (-1 = the user's office).
bool autoMakingSetProd(const QString& dealDate, const QString& prodCode, double qty, int storehouse,
                       const QString& memo = QString(), int office = -1);
// Merges qty into the day's making of the set, or makes a new one.
bool saveMakeList(const QString& dealDate, const QString& setCode, double qty, int storehouse, int makeKind,
                  const QString& memo = QString(), int office = -1);

namespace svc {
// autoMakingSetProd inside the caller's transaction: a failure throws DbError (a failed write
// has shown its box and throws ReportedDbError).
void applySetMaking(const QString& dealDate, const QString& prodCode, double qty, int storehouse,
                    int office = -1);
}  // namespace svc
