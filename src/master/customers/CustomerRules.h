#pragma once
// Field rules of the customer window that need no database: the short name, registration
// numbers and the stored forms of dates and postal codes.
#include <QString>

#include "common/Checks.h"
#include "common/CompanyName.h"

// The short name to store: the typed one, else the name without its marks, else the name.
QString defaultAlias(const QString& name, const QString& alias);

// The postal code cut to 7 bytes of the Korean code page (a cut double-byte character becomes a blank).
QString storedZipcode(const QString& zip);
// "" -> "0000-00-00"; and back: a text that is not a valid date -> "".
QString storedDate(const QString& date);
QString shownDate(const QString& stored);
