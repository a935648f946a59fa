#pragma once
// Settings of a connection for one long piece of work, put back as they were when it ends.
#include "db/Connection.h"

// A page cache of cacheKib while the work lasts, and, with memoryJournals, the journals of
// savepoints and statements kept in memory rather than spilled to a temporary file page by
// page (the connection holds no temporary tables, which a change of temp_store would drop).
class LongWork {
public:
    LongWork(Connection& db, qint64 cacheKib, bool memoryJournals = false);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

private:
    Connection& m_db;
    qint64 m_cacheBefore = 0;
    qint64 m_tempStoreBefore = -1;  // -1: left as it was
};
