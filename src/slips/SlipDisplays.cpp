/*
 * Fetches single values for the line displays, each with one scalar query, and updates the memo of
 * a line.
 */
#include "slips/SlipDisplays.h"

#include "db/Connection.h"
#include "slips/SlipList.h"

double lineStock(Connection& db, const QString& product, int storehouse, int office, bool sharedStock) {
    // Shared stock leaves the office out of the condition, so the rows of every office in that
    // storehouse are summed.
    if (sharedStock)
        return db
            .scalar(QStringLiteral("SELECT SUM(qnt) FROM invn_real WHERE scode = ? AND pcode = ?"),
                    {storehouse, product})
            .toDouble();
    return db
        .scalar(QStringLiteral("SELECT SUM(qnt) FROM invn_real WHERE scode = ? AND pcode = ? AND ocode = ?"),
                {storehouse, product, office})
        .toDouble();
}

double lastDealQty(Connection& db, const QString& customer, const QString& product) {
    if (product == QLatin1String("000000") || customer.isEmpty()) return 0;
    // Among sales on the same latest date, the highest code decides.
    return db
        .scalar(QStringLiteral("SELECT qnt FROM sale WHERE qnt > 0 AND ccode = ? AND pcode = ? AND tcode = 1 "
                               "ORDER BY dealdate DESC, code DESC LIMIT 1"),
                {customer, product})
        .toDouble();
}

double delCarFare(Connection& db, qint64 car) {
    if (car == 0) return 0;
    return db.scalar(QStringLiteral("SELECT fare FROM delcar WHERE code = ?"), {car}).toDouble();
}

int saveLineMemo(Connection& db, int side, const QString& lineCode, const QString& memo) {
    // A table name cannot be a bound parameter, so slipTable supplies one of two fixed names; memo
    // and code are bound.
    return db.exec(
        QStringLiteral("UPDATE ") + slipTable(side) + QStringLiteral(" SET prnbigo = ? WHERE code = ?"),
        {memo, lineCode});
}
