#pragma once
// Record notices held on a connection's open transaction: sent after the outermost commit, one a
// record in the order first queued (see fold), and dropped with the transaction level they were
// queued in when it rolls back. While a batch is open, what its transactions commit is gathered and sent as
// one notice per record kind (without a code: many records of the kind changed) when the batch closes.
#include <vector>

#include "common/RecordNotices.h"

class NoticeQueue {
public:
    // Queued at the given transaction depth; at depth 0 it goes out at once (or to the batch).
    void queue(RecordNotices& to, const RecordChange& change, bool removed, int depth);
    void levelBegun();
    void levelCommitted(int depthAfter);
    void levelRolledBack(int depthAfter);
    // Forgets what was queued (the connection closed).
    void clear();

    void batchBegin() { ++m_batchDepth; }
    void batchEnd();

private:
    struct Entry {
        RecordNotices* to;
        RecordChange change;
        bool removed;
    };
    static std::vector<Entry> fold(std::vector<Entry> entries);
    void deliver(std::vector<Entry> entries);
    static void send(const Entry& e);

    std::vector<Entry> m_pending;
    std::vector<size_t> m_marks;  // per open level: where its notices begin
    int m_batchDepth = 0;
    std::vector<Entry> m_batched;  // one per notices object, kind and signal
};
