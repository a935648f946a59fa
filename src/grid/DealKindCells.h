#pragma once
// Cells of provisional slip lines: a line kind (gatype) shown as numbers in parentheses.
// Kind 1 (provisional delivery) marks the quantity, kind 2 (provisional sale) the amounts.
// A parenthesized cell becomes a right-aligned text cell, so sums over the column leave it out;
// getSpreadCellValue still reads its number.
#include <vector>

class SpreadGrid;

// The cell becomes a right-aligned text cell showing "(" + its text + ")".
void parenthesizeCell(SpreadGrid& g, int col, int row);
// Kind 1: the quantity cell in parentheses (none when qtyCol is -1); kind 2: every amount cell.
void parenthesizeDealKindCells(SpreadGrid& g, int row, int lineKind, int qtyCol,
                               const std::vector<int>& amountCols);
// Kind 1: the quantity shown in blue; kind 2: the quantity and the amounts in parentheses.
void markDealKindCells(SpreadGrid& g, int row, int lineKind, int qtyCol, const std::vector<int>& amountCols);
// The cell's text as a number once "(", ")" and "," are taken out; 0 when it is no number.
double getSpreadCellValue(const SpreadGrid& g, int col, int row);
