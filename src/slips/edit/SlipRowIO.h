#pragma once
// A grid row of the slip as the line store's row values, and back; the stored value a column
// stands for; the split of a row's quantity into boxes and pieces.
#include <optional>

#include "slips/edit/SlipEditHost.h"
#include "slips/edit/SlipEditOptions.h"

// The row's values (its deal date is the slip month and the day of column 5).
SlipRow readSlipRow(const SlipEditHost& host, int row);
// Writes the values the store computed or read back into the row.
void showSlipRow(SlipEditHost& host, int row, const SlipRow& values);
// The stored value of a column; none for a column that stores nothing.
std::optional<SlipField> slipFieldOfColumn(int col);
// Boxes and pieces of the row's quantity (nothing without boxes, or with direct box input
// unless forced).
void splitBoxPieces(SlipEditHost& host, int row, bool force, const SlipEditOptions& o);
// The deal date of a row: the slip month and the day of column 5 as two digits.
QString slipRowDealDate(const SlipEditHost& host, int row);
