#pragma once
// The line grid of the estimate window: its columns and the column identifiers that name the
// estimate_d column an edit changes.
#include <QString>

#include "estimates/EstimateRecord.h"

class SpreadGrid;

namespace esticol {
enum Col { No = 1, Name, Spec, Unit, Qty, Price, Amount, Vat, Total, Remark, Seq, PCode, GrandTotal };
inline constexpr int Count = GrandTotal;
}  // namespace esticol

struct LineAmountRules;

// Columns, formats, the row formula of column 9 and the identifiers (the grid keeps its rows).
void designEstimateGrid(SpreadGrid& g);
// The line field of a grid column, false for a column without one.
bool estimateLineField(int col, EstimateLineField& field);
// The line of a grid row as the cells hold it.
EstimateLine estimateLineOfRow(const SpreadGrid& g, int row);
// Puts a stored line into a grid row (column 9 computes itself).
void fillEstimateRow(SpreadGrid& g, int row, const EstimateLine& line);
