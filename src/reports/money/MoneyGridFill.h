#pragma once
// Writes the rows of a money report into its grid in one pass.
#include <vector>

#include "reports/money/MoneyListRows.h"

class SpreadGrid;

// Data and subtotal rows, then the total row appended as a pinned row; no rows at all leaves the
// grid empty.
void fillMoneyRows(SpreadGrid& g, const std::vector<MoneyRow>& rows);
// The cells of one row written over row r.
void writeMoneyRow(SpreadGrid& g, int r, const MoneyRow& row);
