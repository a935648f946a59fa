/*
 * Takes the maintenance lock out of a database with two statements on its options table, the
 * token's delete running only once the reason's update has succeeded. The path overload opens the
 * file, lends its connection to the other overload and closes it.
 */
#include "tools/backupjobs/LockRowsDrop.h"

#include <sqlite3.h>

#include <QFile>

#include "db/SystemLock.h"

namespace {

bool run(sqlite3* db, const char* sql, const QString& option) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    const QByteArray name = option.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    // An UPDATE or DELETE that matches no row also ends in SQLITE_DONE, so books that held no lock
    // count as success.
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok;
}

}  // namespace

bool dropMaintenanceLock(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'options'", -1,
                           &st, nullptr) != SQLITE_OK)
        return false;
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return false;
    return run(db, "UPDATE options SET optvalue = '0' WHERE optname = ? AND optvalue <> '0'",
               lockReasonOption()) &&
           run(db, "DELETE FROM options WHERE optname = ?", lockTokenOption());
}

bool dropMaintenanceLock(const QString& path) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
              SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(db, 30000);
        ok = dropMaintenanceLock(db);
    }
    // Runs after a failed open too, since SQLite usually hands back a handle even then; closing
    // null does nothing.
    sqlite3_close_v2(db);
    return ok;
}
