#pragma once
// The office grids: the list window's and the picker's columns, their set-up and one row fill
// used by the search and by the write-back after a save.
#include <QList>

#include "master/offices/OfficeRecord.h"

class SpreadGrid;

enum class OfficeCol { Code = 1, Name, RegNo, Ceo, Contact, Address, Material, Memo, Count = Memo };
enum class OfficePickCol { Code = 1, Name, Ceo, Contact, Address, Memo, Count = Memo };
inline int col(OfficeCol c) { return int(c); }
inline int col(OfficePickCol c) { return int(c); }

void setUpOfficeListGrid(SpreadGrid& g);
// material: the text of "원재료" ("보기" in rows the dialog wrote, else empty).
void fillOfficeListRow(SpreadGrid& g, int row, const OfficeRecord& r, const QString& material = QString());
void setUpOfficePickerGrid(SpreadGrid& g);
void fillOfficePickerRow(SpreadGrid& g, int row, const OfficeRecord& r);
