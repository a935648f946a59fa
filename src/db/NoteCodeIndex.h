#pragma once
// billnote.code names one note: the table's key in the structure; in a file whose table lacks
// that key a unique index is made at start-up. Duplicate numbers already in the file stop the
// index (nothing is deleted or renamed): the user is told which numbers, the program starts,
// and the saves keep checking duplicates inside their transactions.
#include <QStringList>

class Connection;

// True when a unique index (or the key) covers billnote.code alone.
bool noteCodeIsUnique(Connection& db);
// Up to `limit` numbers held by more than one note.
QStringList duplicateNoteCodes(Connection& db, int limit = 10);
// Makes the index when it is missing and possible; false when duplicates kept it from being made
// (after the message). Read-only files and files without the table are left alone.
bool ensureNoteCodeUnique(Connection& db);
