#pragma once
// Brings the business database up to the structure this program expects (version 69).
#include <functional>

#include "db/SystemLock.h"

class Connection;

struct UpgradeHooks {
    // Copies the database file aside first; autoCopyOldVerDB when empty.
    std::function<bool(const QString& databaseFile)> backup;
};

// The start-up's entry. Current version: true at once. Newer database: the reinstall warning,
// appState().reinstallNeeded set, false. Older (or no version row): a copy of the file, the
// check that this PC is alone, the system lock, then every step in one transaction with the
// version written inside it; a failure rolls all of it back and answers false, so that the file
// is as it was and the next start tries again. The lock is lifted after the run.
bool upgradeDatabaseStructure(Connection& db, const ConnectedPcCounter& connectedPcs,
                              const UpgradeHooks& hooks = {});

// The same, counting the PCs connected to the database file of `db` (getConnectedDBUsersNum).
bool upgradeDatabaseStructure(Connection& db);

// The stored version: the leading number of row 'main', rounded half to even; 0 without a row.
// Throws DbError when it cannot be read.
int storedDatabaseVersion(Connection& db, bool* hasRow = nullptr);
