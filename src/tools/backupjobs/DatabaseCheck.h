#pragma once
// Checks of a database file before it is kept as a backup or put in place by a restore.
#include <QString>

struct DatabaseCheck {
    bool ok = false;
    int version = -1;          // structure version, -1 when unknown
    bool hasPassword = false;  // the file keeps a database password hash
    QString error;             // why it failed, in Korean
    // The tables holding rows whose parent row is missing (SQLite's foreign key check), in Korean;
    // empty when every row has its parent. The books are otherwise sound.
    QString orphans;
    // SQLite's error when its foreign key check could not run (a parent key without its unique
    // index): writes to the tables concerned fail.
    QString keyCheckError;
};

class IntegrityCheck;

// SQLite's full integrity check (on several connections), its foreign key check and the structure
// version, which must be one this program opens (not newer than its own).
DatabaseCheck checkDatabaseFile(const QString& path);
// The same with an integrity check of the file already started, waited for here.
DatabaseCheck checkDatabaseFile(const QString& path, IntegrityCheck& integrity);
// The words for books whose rows lost their parent, naming the tables (orphans of a check).
QString orphanRowsText(const QString& orphans);
// The words for books whose foreign key check could not run, with SQLite's error.
QString keyCheckErrorText(const QString& error);
// What a check found of the books' parent rows: the key check's error or the orphans' words, "" for none.
QString keyWarning(const DatabaseCheck& check);
// Whether the password opens the file (true when it keeps none).
bool databasePasswordOpens(const QString& path, const QString& password);
// A journal beside the file that SQLite would have to roll back first.
bool hasHotJournal(const QString& dbPath);
// Puts a file nobody else has open in the journal mode the program uses (DELETE), books kept in
// WAL mode among them.
void useRollbackJournal(const QString& path);
// Removes a database file with the side files SQLite may have made beside it.
void removeDatabaseFile(const QString& path);
