#pragma once
// The run of the clearing of old slips: the administrator's refusal and the checks first (the run
// goes on only when they pass, and the system lock they set is cleared at its end), then per
// target the archive of the rows to go (once per run), the carry-forward and the deletions in
// one transaction.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tools/clearing/ClearPartArchiveFile.h"
#include "tools/clearing/ClearPartChecks.h"

class Connection;

namespace clearpart {

// What the run tells the window. checkpoint is called before each step by its name ("archive",
// "Transfer_RecvPay", "delete receive", ...); tests make a step fail by throwing there.
struct RunSink {
    std::function<void(const QString&)> log;
    std::function<void(int bar, int value, int maximum)> progress;
    std::function<void(const QString&)> caption;
    std::function<void(const QString& step)> checkpoint;
    std::function<void()> started;  // the checks passed, the run begins
};

struct RunRequest {
    QString cutOff;       // "YYYY-MM-DD"
    QString custCode;     // empty: all customers
    QList<int> selected;  // target numbers
    QString userCode;     // regucode of carried cash-book rows
    QString archiveFolder;
    int currentOffice = 1;
    bool usePoints = false;
    // for the checks
    QString password;  // the administrator's password as typed
    QDate today;
    ConnectedPcCounter connectedPcs;
};

struct RunResult {
    CheckResult check;        // the checks' outcome; nothing ran unless it is Passed
    QString archivePath;      // the archive kept, empty when none
    QList<int> done, failed;  // targets committed / rolled back or skipped
};

RunResult runClearing(Connection& db, Connection& rpt, const RunRequest& req, const RunSink& sink);

// The deletes of a target's lines before the cut-off (the first parameter), of one customer (the
// second) when oneCustomer is set and the table has customers.
QStringList deleteStatements(int target, bool oneCustomer);

// The carry-forward steps and deletions, within the caller's transaction; throw DbError.
void transferRecvPay(Connection& db, const RunRequest& req, const RunSink& sink);
void transferBaln(Connection& db, Connection& rpt, const RunRequest& req, const RunSink& sink);
void transferPoint(Connection& db, const RunRequest& req, const RunSink& sink);
void transferCashBook(Connection& db, const RunRequest& req, const RunSink& sink);
// Stock: the quantities before the cut-off of every office and storehouse (hidden products too)
// are read before the deletions and written into the opening rows after them.
struct StockCarry {
    struct Pair {
        int office = 0, storehouse = 0;
        std::vector<std::pair<QString, double>> quantities;  // by product
    };
    std::vector<Pair> pairs;
};
StockCarry readStockBefore(Connection& db, Connection& rpt, const RunRequest& req, const RunSink& sink);
void writeStockOpenings(Connection& db, const StockCarry& carry, const RunRequest& req, const RunSink& sink);
// The deletions of a target (orders, estimates, slips or cash book) with their log lines.
void deleteOldRows(Connection& db, int target, const RunRequest& req, const RunSink& sink);

// The archive of the rows to go, filled from db into its part, unnamed until the clearing commits;
// null after a failure (shown, the part removed). The parts of killed runs go first.
std::unique_ptr<ArchiveFile> makeArchive(Connection& db, const RunRequest& req, const RunSink& sink);

}  // namespace clearpart
