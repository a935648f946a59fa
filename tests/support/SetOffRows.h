#pragma once
// One half of a set-off (kind 7) written straight into the books as another PC's program wrote
// it: the receipt or payment row and the customer's running balance it lowers.
#include <QLatin1String>
#include <QString>

#include "db/MainDb.h"

inline void insertSetOffHalf(const char* table, const QString& ccode, double amount, const QString& date) {
    mainDb().exec(
        QStringLiteral("INSERT INTO ") + QLatin1String(table) +
            QStringLiteral(" (ocode, dealdate, ccode, amount, dc, type, expiredate, fee, subcode, submemo,"
                           " charge, bigo, regucode, gcode, savepoint, usepoint)"
                           " VALUES (1, ?, ?, ?, 0, 7, '0000-00-00', 0, '', '', '', '', '00', 0, 0, 0)"),
        {date, ccode, amount});
    mainDb().exec(
        QLatin1String(table) == QLatin1String("receive")
            ? QStringLiteral("UPDATE customer SET curn_baln_sale = curn_baln_sale - ? WHERE code = ?")
            : QStringLiteral("UPDATE customer SET curn_baln_buy = curn_baln_buy - ? WHERE code = ?"),
        {amount, ccode});
}
