#pragma once
// Checks of a database file before it is kept as a backup or put in place by a restore.
#include <QString>

struct DatabaseCheck {
    bool ok = false;
    int version = -1;          // structure version, -1 when unknown
    bool hasPassword = false;  // the file keeps a database password hash
    QString error;             // why it failed, in Korean
};

class IntegrityCheck;

// SQLite's full integrity check (on several connections) and the structure
// version, which must be one this program opens (not newer than its own).
DatabaseCheck checkDatabaseFile(const QString& path);
// The same with an integrity check of the file already started, waited for here.
DatabaseCheck checkDatabaseFile(const QString& path, IntegrityCheck& integrity);
// Whether the password opens the file (true when it keeps none).
bool databasePasswordOpens(const QString& path, const QString& password);
// A journal beside the file that SQLite would have to roll back first.
bool hasHotJournal(const QString& dbPath);
