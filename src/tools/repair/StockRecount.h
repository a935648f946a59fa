#pragma once
// The movement totals of every stock key (product, office, storehouse): opening stock,
// purchases, transfers, adjustments, makings and sales, added up in fixed point.
#include <QHash>
#include <QString>

#include "common/Fixed4.h"

namespace repair {
// The statement of the nine grouped sources, ordered by product, office, storehouse.
QString stockTotalsSql();
// Key text "product|office|storehouse".
inline QString stockKey(const QString& product, qint64 office, qint64 house) {
    return product + QLatin1Char('|') + QString::number(office) + QLatin1Char('|') + QString::number(house);
}
// Throws DbError.
QHash<QString, Fixed4> readStockTotals();
}  // namespace repair
