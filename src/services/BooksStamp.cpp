/*
 * Fills a stamp from the connection's handle and path, two SQLite counters and the file's size and
 * times, so that two stamps can be compared.
 */
#include "services/BooksStamp.h"

#include <QDateTime>
#include <QFileInfo>

#include "db/Connection.h"

BooksStamp booksStamp(Connection& db) {
    BooksStamp s;
    s.connection = db.handle();
    s.path = db.path();
    s.version = db.scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
    s.changes = db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
    const QFileInfo file(s.path);
    s.size = file.size();
    // Some file systems keep no birth time; -1 then stands for it.
    s.made = file.birthTime().isValid() ? file.birthTime().toMSecsSinceEpoch() : -1;
    s.modified = file.lastModified().toMSecsSinceEpoch();
    return s;
}
