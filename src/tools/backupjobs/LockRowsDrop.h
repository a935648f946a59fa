#pragma once
// The maintenance lock the books held when they were copied (a clearing or an upgrade running on
// the books in use) is no lock of the copy: a backup's copy and the books a restore puts in place
// hold none, and never the token of the run that set it.
#include <QString>

struct sqlite3;

// Clears the lock's reason and removes its token row in the open database. False on a failure
// (books without the options table hold no lock: true).
bool dropMaintenanceLock(sqlite3* db);
// The same on a database file.
bool dropMaintenanceLock(const QString& path);
