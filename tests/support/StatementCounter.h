/*
 * Registers itself as the connection's trace callback and adds one per event.
 */
#pragma once
// Counts the statements a connection runs while it lives (SQLite's statement trace).
#include <sqlite3.h>

#include "db/Connection.h"

class StatementCounter {
public:
    explicit StatementCounter(Connection& db) : m_db(db.handle()) {
        // A connection holds one trace callback, so this replaces any other. SQLite keeps the raw
        // this pointer, hence no copying.
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCounter::traced, this);
    }
    ~StatementCounter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    int count() const { return m_count; }

private:
    static int traced(unsigned, void* self, void*, void*) {
        ++static_cast<StatementCounter*>(self)->m_count;
        return 0;
    }
    sqlite3* m_db;
    int m_count = 0;
};
