#pragma once
// While a write transaction is open (db/Connection holds and releases), the boxes and notices of
// common/messages are kept and shown in order when the last hold ends, so that no box waits for
// the user while other PCs wait for the books. A question cannot wait for its answer: it is asked
// at once. Per thread; holds nest.
#include <QStringList>
#include <cstddef>

void holdMessages();
void releaseMessages();
// The holds open on this thread.
int messageHolds();

// A piece of work's own hold: what is shown from its start is kept (with every other hold's) and,
// at its end, shown once no hold is left (release) or forgotten (discard, or the scope left
// without either). Per thread.
class MessageScope {
public:
    MessageScope();
    ~MessageScope();
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

    // Ends the hold; answers the texts held since its start, in order.
    QStringList release();
    // Ends the hold and forgets what was held since its start.
    void discard();

private:
    std::size_t m_mark;
    bool m_open = true;
};
