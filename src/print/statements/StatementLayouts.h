#pragma once
// The statement layouts of the program, as band-set factories per layout kind.
#include <map>

#include "print/statements/StatementBands.h"

std::map<int, StatementBandFactory> builtInStatementLayouts();
// The half-page and full-page families' kinds.
inline constexpr int kA4HalfKinds[] = {0, 1, 10, 15, 16, 22, 23, 30};
inline constexpr int kA4AllKinds[] = {2, 3, 7, 8, 11, 18, 19, 20, 21};
