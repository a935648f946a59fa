#include "common/AppState.h"

namespace {
AppState& instance() {
    static AppState s;
    return s;
}
}  // namespace

AppState& appState() { return instance(); }

void resetAppState() { instance() = AppState(); }
