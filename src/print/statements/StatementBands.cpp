/*
 * Holds one map from layout kind to factory for the whole program, starting from the built-in
 * layouts and changed by registering or removing kinds. A run asks for its kind and gets whatever
 * its factory builds at that moment.
 */
#include "print/statements/StatementBands.h"

#include <map>

#include "print/statements/StatementLayouts.h"

namespace {
std::map<int, StatementBandFactory>& registry() {
    // Built at first use, so a registration made during start-up already finds the built-in
    // layouts and overrides them.
    static std::map<int, StatementBandFactory> r = builtInStatementLayouts();
    return r;
}
}  // namespace

void registerStatementBands(int kind, StatementBandFactory factory) {
    // Storing an empty factory would make hasStatementBands answer true and makeStatementBands
    // throw when calling it.
    if (!factory) {
        registry().erase(kind);
        return;
    }
    registry()[kind] = std::move(factory);
}
void unregisterStatementBands(int kind) { registry().erase(kind); }
bool hasStatementBands(int kind) { return registry().count(kind) != 0; }
StatementBandFactory statementBandFactory(int kind) {
    const auto it = registry().find(kind);
    return it == registry().end() ? StatementBandFactory() : it->second;
}
bool anyStatementBands() { return !registry().empty(); }
std::unique_ptr<StatementBandSet> makeStatementBands(int kind) {
    const auto it = registry().find(kind);
    return it == registry().end() ? nullptr : it->second();
}
