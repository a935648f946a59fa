#pragma once
// The statement layouts of the program, as band-set factories per layout kind.
#include <map>

#include "print/engine/PrnOutput.h"
#include "print/statements/StatementBands.h"

std::map<int, StatementBandFactory> builtInStatementLayouts();
// The half-page and full-page families' kinds.
inline constexpr int kA4HalfKinds[] = {0, 1, 10, 15, 16, 22, 23, 30};
inline constexpr int kA4AllKinds[] = {2, 3, 7, 8, 11, 18, 19, 20, 21};
inline constexpr int kReceiptKinds[] = {9, 13};
inline constexpr int kDotLongKinds[] = {4, 12, 14, 27};
inline constexpr int kDotShortKinds[] = {5, 6, 24, 29};
inline constexpr int kOwnFormKinds[] = {28, 31};

// The last column and line a form prints on.
struct StatementFormReach {
    double column, line;
};
// The paper of a statement's print document: A4 for the A4 kinds; the printer's paper for the
// continuous forms and the roll, whose page in a PDF file is as wide as the form's last column
// (the roll: 80 mm wide and as long as the statement's rows). Margins in inches.
PrnPageSize statementPageSize(int kind, double marginLeft, double marginTop, int statementRows);
// The rows a roll statement of lines takes from the top of its page.
int receiptRows(int kind, int lines, bool twoRows);
