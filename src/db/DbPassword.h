#pragma once
// The database password. SQLite has no file password: a salted PBKDF2-HMAC-SHA256 hash of it is
// kept in a small table of the file, and a connection refuses a file whose hash does not match.
// The file itself is not encrypted.
#include <QString>

class Connection;

// True when the file keeps a password hash.
bool hasDatabasePassword(Connection& c);
// True when the file keeps no hash, or when the password matches it.
bool checkDatabasePassword(Connection& c, const QString& password);
// Stores the hash of a new password; an empty password removes it.
void setDatabasePassword(Connection& c, const QString& password, int iterations = 120000);
