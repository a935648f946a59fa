#pragma once
// The columns of a customer row as the store reads and writes them, with their values bound.
#include <QSet>
#include <QString>
#include <QVariantList>

#include "master/customers/CustomerRecord.h"

class Recordset;

struct RowStatement {
    QString sql;
    QVariantList params;
    QSet<int> masked;  // positions of secret values (registration number, order password)
};

// The columns the store reads (never the order password).
QString customerSelectColumns();
CustomerRecord customerFromRow(const Recordset& rs, int row);

// The INSERT of a new customer: running balances equal to the opening ones, an empty order password.
RowStatement customerInsert(const CustomerRecord& r, const QString& regdate, const QString& now,
                            bool withBonus);
// The UPDATE of an edited customer: the running balances move by the change of the opening
// balances; code, regdate and the order password stay.
RowStatement customerUpdate(const CustomerRecord& r, const QString& now, bool withBonus);
