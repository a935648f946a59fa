#pragma once
// The grid of the purchase invoice window: its 14 columns, the fill from the lines with the
// subtotals per customer (or per invoice) and the total, and the ticked rows read back.
#include <vector>

#include "taxinvoice/purchase/PurchaseTaxList.h"

class ProgramOptions;
class SpreadGrid;

namespace buycol {
enum Col {
    Mark = 1,
    Cust,
    IssueDate,
    Serial,
    DealDate,
    Item,
    Unit,
    Qnt,
    Price,
    Supply,
    Vat,
    Total,
    LineCode,
    TaxNo
};
inline constexpr int Count = TaxNo;
}  // namespace buycol

void setupPurchaseTaxGrid(SpreadGrid& g, const ProgramOptions& o);
// The lines, the total row "[합 계]" and a subtotal "[소 계]" after each customer (each invoice
// in the processed list). Each line row carries the index of its line as its row id.
void fillPurchaseTaxGrid(SpreadGrid& g, const std::vector<PurchaseTaxLine>& lines, bool processed);
// The index in lines of a grid row, -1 on a sum row or outside the grid.
int purchaseLineIndex(const SpreadGrid& g, int row, size_t lineCount);
