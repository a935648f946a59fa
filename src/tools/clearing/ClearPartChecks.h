#pragma once
// The clearing of old slips: its targets, the start date (the oldest row) and the checks that
// guard a run, ending with the system lock of reason 2.
#include <QDate>
#include <QList>
#include <QString>

#include "db/SystemLock.h"

class Connection;

namespace clearpart {

enum Target { Orders = 1, Estimates = 2, Slips = 3, CashBook = 5 };
// The targets in list order.
QList<int> targetsInOrder();
QString targetCaption(int target);
// Word of a start-date source (1 to 11); "??" for another number.
QString sourceWord(int source);

struct StartDate {
    QString date;  // the text found (today when none)
    QString word;  // the source's word, empty when no row gave a date
    bool valid = false;
    QString caption() const { return date + QStringLiteral(" (") + word + QLatin1Char(')'); }
};
// The oldest row of every source (selected empty) or of the sources of the selected targets, of
// the customer when one is given.
StartDate findStartDate(Connection& db, const QString& custCode, const QList<int>& selected,
                        const QDate& today);
// The cut-off date proposed: the first day of the month three months after the start date; the
// first of January of this year when the start date is not a date.
QString proposedCutOff(const StartDate& start, const QDate& today);

struct Request {
    QString userCode;
    QString password;
    QString cutOff;       // "YYYY-MM-DD" as typed
    QList<int> selected;  // target numbers
    QString custCode;     // empty: all customers
    QDate today;
};

enum class Outcome {
    Passed,         // every check passed; the lock is set
    Refused,        // a check failed and said so
    WrongPassword,  // the password was not the administrator's
    NothingChosen,  // no target selected
    RepairWanted,   // the repair window is to be opened
};

struct CheckResult {
    Outcome outcome = Outcome::Refused;
    StartDate start;  // of the selection, once read
    bool startRead = false;
};

// The checks in their order; messages and questions go through the presenter. The last check sets
// the system lock, which the caller clears after the run.
CheckResult checkRequest(Connection& db, const Request& req, const ConnectedPcCounter& connectedPcs);

// The connected PCs of the business database file (the data folder's).
ConnectedPcCounter databasePcCounter();

}  // namespace clearpart
