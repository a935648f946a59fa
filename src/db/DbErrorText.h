#pragma once
// What a box tells of a failed statement.
#include <QString>

#include "db/Connection.h"

// The database file was replaced under the connection (a restore, a copy by hand): nothing is
// written any more, and the error's message is the Korean notice.
bool databaseWasReplaced(const DbError& e);
// "Error n: description", or the notice alone for a replaced file.
QString shownText(const DbError& e);
