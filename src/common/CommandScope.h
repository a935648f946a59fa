#pragma once
// One command of the user (a menu entry, a click, a key, a window opening). While it runs, the
// notice that another PC holds the books is told once, and a list whose read was refused in it
// says nothing of being empty. Scopes nest: a click in a dialog that a command opened is a
// command of its own. Work a command queues for later (a window's first steps once it shows)
// continues it through current(). Per thread.
#include <QString>
#include <memory>

class CommandScope {
public:
    struct State;
    using Handle = std::shared_ptr<State>;
    // A new command.
    CommandScope();
    // Continues the command of the handle (a new one for an empty handle).
    explicit CommandScope(const Handle& same);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
    // The command running now; empty outside every command.
    static Handle current();
};

// Commands open on this thread.
int commandDepth();
// Shows text in an information box unless the current command already told that the books are
// busy; read marks the command's read as refused. Outside a command every call shows its box.
void tellBooksBusy(const QString& text, bool read);
// The current command told that the books are busy.
bool busyToldInCommand();
// A read of the current command was refused (outside a command: since the last one ended).
bool readRefusedInCommand();
