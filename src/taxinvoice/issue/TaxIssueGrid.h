#pragma once
// The tax invoice list grid: its 25 columns, the one fill of a row from a TaxIssueRow, the sum
// rows, and the cells the user may edit read back into the rows.
#include <QColor>
#include <vector>

#include "taxinvoice/TaxIssueRow.h"

class ProgramOptions;
class SpreadGrid;

// Headers, widths, number cells, the mark column and the hidden columns; columns 7 to 14
// editable and light green.
void setupTaxIssueGrid(SpreadGrid& g, const ProgramOptions& o);
// Columns 7 to 14 editable and light green (the unissued list), or locked and white.
void setTaxIssueEditable(SpreadGrid& g, bool editable);
// The colours of a row: light yellow when ticked, else its own (sum rows keep theirs).
void colourTaxIssueRow(SpreadGrid& g, int row, bool ticked, bool editable);
void fillTaxIssueRow(SpreadGrid& g, int row, const TaxIssueRow& r);
// Fills the list: the rows, a subtotal after each group of one key column (customer code, or
// the invoice code in the issued list), the total last. Each grid row carries the index of its
// row in the answer as its row id, so that a sort by a header keeps rows and cells together.
std::vector<TaxIssueRow> fillTaxIssueList(SpreadGrid& g, std::vector<TaxIssueRow> lines, bool issuedView,
                                          const ProgramOptions& o);
// The row a grid row shows, with its tick and the cells of columns 7 to 14 as the user left them.
TaxIssueRow readTaxIssueRow(const SpreadGrid& g, int row, const std::vector<TaxIssueRow>& rows);
// The index in rows of a grid row, -1 when none.
int taxIssueRowIndex(const SpreadGrid& g, int row, const std::vector<TaxIssueRow>& rows);
// Writes what the making gave a row: issue date, serial, invoice code, book and issue.
void writeMadeCells(SpreadGrid& g, int row, const TaxIssueRow& r);

inline QColor taxEditableColor() { return QColor(224, 255, 224); }
inline QColor taxTickedColor() { return QColor(254, 254, 186); }
