#pragma once
// The customer picker's list grid: its columns, their set-up and one row fill used by the list
// and by the refresh after a save.
#include <QHash>
#include <QList>

#include "master/customers/CustomerList.h"

class SpreadGrid;

enum class CustCol {
    GCode = 1,
    Group,
    Code,
    CompName,
    Alias,
    Ceo,
    Charge,
    Phone,
    Address,
    Memo,
    Office,
    Count = Office
};
inline int col(CustCol c) { return int(c); }

// Headers, widths, merges and the columns hidden at first (group code, company name, office).
void setUpCustomerGrid(SpreadGrid& g);
// Writes one row; the office column only when names are given.
void fillCustomerRow(SpreadGrid& g, int row, const CustomerListRow& r,
                     const QHash<int, QString>* offices = nullptr);
// The grid holds exactly the rows.
void fillCustomerRows(SpreadGrid& g, const QList<CustomerListRow>& rows,
                      const QHash<int, QString>* offices = nullptr);
