#pragma once
// The grid set-up of the sheets on the by-date tab's rules (the by-date tab, the delivery
// report): their product code columns, merged columns and number columns.
#include <initializer_list>

#include "reports/DayRows.h"

class SpreadGrid;

// The code columns "전표_표시상품코드" shows (bit 1 the base code, 2 the second code, 4 the barcode
// while barcodes are used); hideAll hides all three. A column 0 is left alone.
void setProductCodeColumns(SpreadGrid& g, int base, int code2, int barcode, bool hideAll = false);
// The merged columns, the number columns with the program's decimals (the memo while memos are
// summed), and without boxes the boxes and pieces hidden, their width given to name and size.
void designDaySheet(SpreadGrid& g, const DayColumns& k, std::initializer_list<int> merged);
