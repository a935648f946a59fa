/*
 * Holds record notices until the outermost transaction commits, then folds them and passes them
 * on. Marks in the pending list tell which notices belong to which open level, so begin, commit
 * and rollback calls must mirror the transaction's own levels. Delivery either announces at once
 * or, during a batch, merges by kind until the batch ends.
 */
#include "db/NoticeQueue.h"

#include <algorithm>
#include <utility>

void NoticeQueue::queue(RecordNotices& to, const RecordChange& change, bool removed, int depth) {
    // Keeps only a pointer to the receiver, which must stay alive until the notice is sent or
    // dropped.
    Entry e{&to, change, removed};
    if (depth > 0)
        m_pending.push_back(std::move(e));
    else
        deliver({std::move(e)});
}

namespace {

bool sameRecord(const RecordChange& a, const RecordChange& b) { return a.kind == b.kind && a.code == b.code; }

}  // namespace

// What one commit queued, a notice a record in first-seen order: a removal wins over the saves
// before it, a save after a removal is an edit (the record was there before and is there after),
// and later saves keep the first one's mode (an addition then an edit stays an addition).
std::vector<NoticeQueue::Entry> NoticeQueue::fold(std::vector<Entry> entries) {
    std::vector<Entry> folded;
    for (Entry& e : entries) {
        auto same = std::find_if(folded.begin(), folded.end(), [&e](const Entry& f) {
            return f.to == e.to && sameRecord(f.change, e.change);
        });
        if (same == folded.end()) {
            folded.push_back(std::move(e));
        } else if (e.removed) {
            same->removed = true;
            same->change = std::move(e.change);
        } else if (same->removed) {
            same->removed = false;
            same->change = std::move(e.change);
            same->change.mode = ChangeMode::Edited;
        } else {
            // The flag sticks: one save that set it is enough for the folded notice.
            same->change.setProduct = same->change.setProduct || e.change.setProduct;
        }
    }
    return folded;
}

// With 3 notices pending the mark is 3; if the level then queues 2 more and rolls back, the list
// is cut to 3 again.
void NoticeQueue::levelBegun() { m_marks.push_back(m_pending.size()); }

void NoticeQueue::levelCommitted(int depthAfter) {
    // An inner commit drops just the mark. Its notices now count as the outer level's and go if
    // that one rolls back.
    if (!m_marks.empty()) m_marks.pop_back();
    if (depthAfter > 0) return;
    std::vector<Entry> done;
    // Emptied before delivery, so a receiver that queues new notices does not change the list
    // being sent.
    done.swap(m_pending);
    m_marks.clear();
    deliver(fold(std::move(done)));
}

void NoticeQueue::levelRolledBack(int depthAfter) {
    if (!m_marks.empty()) {
        // The smaller size is taken so that resize can only shorten the list.
        m_pending.resize(std::min(m_pending.size(), m_marks.back()));
        m_marks.pop_back();
    }
    if (depthAfter == 0) {
        m_pending.clear();
        m_marks.clear();
    }
}

void NoticeQueue::clear() {
    m_pending.clear();
    m_marks.clear();
}

void NoticeQueue::deliver(std::vector<Entry> entries) {
    if (m_batchDepth == 0) {
        for (const Entry& e : entries) send(e);
        return;
    }
    for (Entry& e : entries) {
        bool merged = false;
        for (Entry& b : m_batched)
            if (b.to == e.to && b.change.kind == e.change.kind && b.removed == e.removed) {
                // An addition and an edit of the same kind go out as one edit.
                if (b.change.mode != e.change.mode) b.change.mode = ChangeMode::Edited;
                merged = true;
                break;
            }
        if (merged) continue;
        // The merged notice stands for the whole kind, so the code and flag of its first record
        // are dropped.
        e.change.code.clear();
        e.change.setProduct = false;
        m_batched.push_back(std::move(e));
    }
}

void NoticeQueue::batchEnd() {
    // Batches nest: going from 2 to 1 sends nothing, going from 1 to 0 sends what was gathered.
    if (m_batchDepth > 0 && --m_batchDepth > 0) return;
    std::vector<Entry> batched;
    // The depth is already 0 here, so notices raised by receivers go out directly instead of into
    // this list.
    batched.swap(m_batched);
    for (const Entry& e : batched) send(e);
}

void NoticeQueue::send(const Entry& e) {
    if (e.removed)
        e.to->announceRemoved(e.change.kind, e.change.code);
    else
        e.to->announceSaved(e.change.kind, e.change.code, e.change.mode, e.change.setProduct);
}
