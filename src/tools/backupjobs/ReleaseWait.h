#pragma once
// Whether the business program has let go of its database: the lock files under <db>.pcs.
#include <QString>

// True when no program of this PC (everyPc: of any PC) holds a lock file of the database.
bool databaseReleased(const QString& dbPath, bool everyPc);
