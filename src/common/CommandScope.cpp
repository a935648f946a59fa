#include "common/CommandScope.h"

#include <vector>

#include "common/messages.h"

struct CommandScope::State {
    bool busy = false;
    bool readRefused = false;
};

namespace {

// What was told outside every command (since the last one ended), then the open commands.
thread_local CommandScope::State t_outside;
thread_local std::vector<CommandScope::Handle> t_commands;

CommandScope::State& told() { return t_commands.empty() ? t_outside : *t_commands.back(); }

}  // namespace

CommandScope::CommandScope() : CommandScope(Handle()) {}

CommandScope::CommandScope(const Handle& same) {
    // a command of the user: what was left outside every command before it is stale
    if (t_commands.empty()) t_outside = State{};
    t_commands.push_back(same ? same : std::make_shared<State>());
}

CommandScope::~CommandScope() {
    if (!t_commands.empty()) t_commands.pop_back();
}

CommandScope::Handle CommandScope::current() { return t_commands.empty() ? Handle() : t_commands.back(); }

int commandDepth() { return int(t_commands.size()); }

void tellBooksBusy(const QString& text, bool read) {
    CommandScope::State& state = told();
    if (read) state.readRefused = true;
    if (!t_commands.empty() && state.busy) return;
    state.busy = true;
    msgInfo(text);
}

bool readRefusedInCommand() { return told().readRefused; }

bool busyToldInCommand() { return !t_commands.empty() && told().busy; }
