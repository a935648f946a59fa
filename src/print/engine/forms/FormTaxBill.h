#pragma once
// The blank tax invoice "(별지 제11호 서식)" on plain paper, in inches: the supplier's copy in red
// above, the recipient's copy in blue below, a black dashed cut line between. The exempt variant
// is the invoice without tax ("계    산    서").

// left12: left margin in twelfths of an inch; top6: top margin in sixths of an inch.
// copies 0 both copies and the cut line, 1 the supplier's copy, 2 the recipient's copy (below).
void printFormTaxBill(double left12, double top6, bool exempt, int copies);
// One copy with its origin at (left, top) inches.
void printFormTaxBillSub(double left, double top, int colour, bool supplierCopy, bool exempt);
