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
    explicit operator bool() const { return ok; }
};

struct LineMove {
    bool ok = false;
    QString why;  // a refusal (closed month) the caller shows; empty when no line changed
    explicit operator bool() const { return ok; }
};

// Gives the line the new deal date and a code of that day (made under the lock); a sales line
// that moves stock takes its set making from the old date to the new one. A line of a closed
// month, or a new date in one, is refused (the closing month read under the lock).
LineDateChange changeLineDate(Connection& db, int side, const QString& code, const QString& newDate,
                              const QString& userCode);
// Moves the line to another storehouse; a line that moves stock takes its quantity (and set
// making) from the old storehouse to the new one in the line's office. Not ok when no line
// changed or the line's month is closed. Throws DbError.
LineMove moveLineStorehouse(Connection& db, int side, const QString& code, int newHouse);

struct DealNoHit {
    QString dealDate, customerCode, customerName;
};
// The first line group of a statement number (dashes removed by the caller).
std::optional<DealNoHit> findDealNo(Connection& db, int side, const QString& dealNo);
