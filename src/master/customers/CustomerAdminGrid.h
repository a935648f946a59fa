#pragma once
// The customer list window's grid: its 27 columns, their set-up and the one row fill used by
// the list query and by the refresh after a save.
#include <QList>

#include "master/customers/CustomerAdminList.h"

class SpreadGrid;

enum class AdminCol {
    Code = 1,
    Code2,
    CompName,
    Alias,
    Group,
    Ceo,
    Charge,
    Phone,
    Mobile,
    Fax,
    CompSn,
    Balance,
    BillDay,
    Zip,
    Addr1,
    Addr2,
    Status,
    Item,
    Email,
    LoginId,
    Memo1,
    Memo2,
    TaxMode,
    Tel2,
    Tel3,
    Tel4,
    Limit,
    Count = Limit
};
inline int col(AdminCol c) { return int(c); }

// Headers, widths, number cells, multi-row selection and the columns hidden at first.
void setUpCustomerAdminGrid(SpreadGrid& g);
// Writes one row; a hidden customer's row in red.
void fillCustomerAdminRow(SpreadGrid& g, int row, const CustomerAdminRow& r);
void fillCustomerAdminRows(SpreadGrid& g, const QList<CustomerAdminRow>& rows);
