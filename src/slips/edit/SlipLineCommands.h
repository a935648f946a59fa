#pragma once
// Commands on stored slip lines beside the cell edit: the date change of one line, its move to
// another storehouse and the look-up of a statement number. Each line's change is one write
// transaction that reads the line as stored, so the grid's cells never decide the effects.
#include <QString>
#include <optional>

class Connection;

struct LineDateChange {
    bool ok = false;
    QString newCode;
    QString why;  // shown by the caller when not ok
};

// Gives the line the new deal date and a code of that day (made under the lock); a sales line
// that moves stock takes its set making from the old date to the new one.
LineDateChange changeLineDate(Connection& db, int side, const QString& code, const QString& newDate,
                              const QString& userCode);
// Moves the line to another storehouse; a line that moves stock takes its quantity (and set
// making) from the old storehouse to the new one in the line's office. False when no line changed.
bool moveLineStorehouse(Connection& db, int side, const QString& code, int newHouse);

struct DealNoHit {
    QString dealDate, customerCode, customerName;
};
// The first line group of a statement number (dashes removed by the caller).
std::optional<DealNoHit> findDealNo(Connection& db, int side, const QString& dealNo);
