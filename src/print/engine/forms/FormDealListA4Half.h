#pragma once
// The blank half-page trading statement on plain paper, in inches: the supplier's copy in red,
// a black cut line and the recipient's copy in blue; the title and copy captions come from the
// job's statement texts (defaults "거 래 명 세 표", "(공급자 보관용)", "(공급받는자 보관용)").

// left12: left margin in twelfths of an inch; top6: top margin in sixths of an inch.
// copies 0 both copies and the cut line, 1 the supplier's copy, 2 the recipient's copy (at the
// upper origin); withRemarks adds the remarks column.
void printFormDealListA4Half(double left12, double top6, bool withRemarks, int copies);
// One copy with its origin at (left, top) inches.
void printFormDealListA4HalfSub(double left, double top, int colour, bool supplierCopy, bool withRemarks);
