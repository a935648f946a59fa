#include "db/DbErrorText.h"

#include <sqlite3.h>

bool databaseWasReplaced(const DbError& e) { return e.code() == SQLITE_READONLY_DBMOVED; }

QString shownText(const DbError& e) {
    if (databaseWasReplaced(e)) return e.message();
    return QStringLiteral("Error ") + QString::number(e.code()) + QStringLiteral(": ") + e.message();
}
