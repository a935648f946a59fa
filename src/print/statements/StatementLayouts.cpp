#include "print/statements/StatementLayouts.h"

#include "print/statements/StatementA4All.h"
#include "print/statements/StatementA4Half.h"

std::map<int, StatementBandFactory> builtInStatementLayouts() {
    std::map<int, StatementBandFactory> m;
    for (int kind : kA4HalfKinds) m[kind] = [kind] { return std::make_unique<A4HalfBands>(kind); };
    for (int kind : kA4AllKinds) m[kind] = [kind] { return std::make_unique<A4AllBands>(kind); };
    return m;
}
