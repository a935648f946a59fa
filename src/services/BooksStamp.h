#pragma once
// What a connection's database was at a moment, to tell whether what was read from it still holds.
#include <QString>

class Connection;

// Another connection's commit changes the data version, this connection's own writes the count
// of changes; a file put in its place (a restore, then the connection opened again) its times
// and size.
struct BooksStamp {
    const void* connection = nullptr;
    QString path;
    qint64 version = -1, changes = -1;
    qint64 size = -1, made = -1, modified = -1;
    bool operator==(const BooksStamp&) const = default;
};
// Throws DbError.
BooksStamp booksStamp(Connection& db);
