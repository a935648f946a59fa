#include "db/Statistics.h"

#include <sqlite3.h>

#include "db/Connection.h"

bool optimizeStatistics(Connection& db) {
    sqlite3* h = db.handle();
    if (!h || db.isReadOnly() || db.transactionDepth() > 0) return false;
    sqlite3_busy_timeout(h, 0);
    const int rc =
        sqlite3_exec(h, "PRAGMA analysis_limit = 1000; PRAGMA optimize;", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(h, 30000);  // as the connection opens
    return rc == SQLITE_OK;
}
