#pragma once
// The office grids: the list window's and the picker's columns, their set-up and the one row
// fill used by the search and by the write-back after a save.
#include <QList>

#include "master/offices/OfficeRecord.h"

class SpreadGrid;

enum class OfficeCol { Code = 1, Name, RegNo, Ceo, Contact, Address, Material, Memo, Count = Memo };
enum class OfficePickCol { Code = 1, Name, Ceo, Contact, Address, Memo, Count = Memo };
inline int col(OfficeCol c) { return int(c); }
inline int col(OfficePickCol c) { return int(c); }

// Columns of an office grid; 0 where the grid has none.
struct OfficeColumns {
    int code = 0, name = 0, regNo = 0, ceo = 0, contact = 0, address = 0, material = 0, memo = 0;
};
OfficeColumns officeListColumns();
OfficeColumns officePickerColumns();

void setUpOfficeListGrid(SpreadGrid& g);
void setUpOfficePickerGrid(SpreadGrid& g);
// Writes the office into the row, each column the grid has; material: the text of "원재료"
// ("보기" in rows the dialog wrote, else empty).
void fillOfficeRow(SpreadGrid& g, int row, const OfficeRecord& r, const OfficeColumns& c,
                   const QString& material = QString());
// The grid holds exactly these offices.
void fillOfficeRows(SpreadGrid& g, const QList<OfficeRecord>& rows, const OfficeColumns& c);
