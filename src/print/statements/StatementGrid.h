#pragma once
// The statement list grid: its 32 columns, and the one fill of a row from a StatementRow.
#include <vector>

#include "print/statements/StatementRow.h"

class ProgramOptions;
class SpreadGrid;

// Headers, widths, number cells, merging and hidden columns of the list.
void setupStatementGrid(SpreadGrid& g, const ProgramOptions& o);
// Writes the row's cells; lines of kinds 1 and 2 show their quantity or amounts in parentheses.
void fillStatementRow(SpreadGrid& g, int row, const StatementRow& r);
// Fills the list: the lines, the total row (with "건수: " in the issued view), the subtotals
// after each group and the balance-only rows below the total. Gives the rows as listed.
std::vector<StatementRow> fillStatementList(SpreadGrid& g, std::vector<StatementRow> lines,
                                            std::vector<StatementRow> balances, bool issuedView,
                                            bool transfer, const ProgramOptions& o);
