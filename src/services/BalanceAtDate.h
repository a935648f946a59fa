#pragma once
// Customer balances at a date: the balance of the greatest base month of cust_base not after the
// date, plus the slip totals (line kind not 2) less receipts or payments (amount + dc + usepoint)
// from that month's first day.
#include <QString>
#include <functional>

class Connection;

// Progress of a long computation: (steps done, steps in all); false asks to stop where allowed.
using ProgressFn = std::function<bool(int done, int total)>;

// Base months on mainDb(); a failure shows the trapped-error box and gives "".
QString getLastMonBaseCust(const QString& date);
QString getLastMonBaseInvn(const QString& date);

// One customer's balance on side 0 (purchases) or 1 (sales) up to and including toDate; other
// sides give 0. With fromDate no base is read and movements count from it; with a statement
// number only rows with deallistno up to it. Throws DbError.
double getCustBalanceAt(Connection& db, const QString& custCode, int side, const QString& toDate,
                        const QString& fromDate = QString(), const QString& statementNo = QString());

// Sum of amount (with withDc amount + dc) of receipts (kind 1) or payments: by statement number when
// the dates are equal and a number is given, else of dateFrom alone (empty dateTo) or the period.
// Throws DbError.
double getSumRecv(Connection& db, const QString& dateFrom, const QString& dateTo, const QString& custCode,
                  int kind, const QString& statementNo, bool withDc);
// The same on mainDb(); a failure shows the trapped-error box and gives 0.
double getSumRecv(const QString& dateFrom, const QString& dateTo, const QString& custCode, int kind,
                  const QString& statementNo, bool withDc);

struct CustPrevRequest {
    QString date;                // balances before this day
    QString custCode;            // one customer, or empty
    int side = 2;                // 0 purchases, 1 sales, 2 both
    bool asTotal = false;        // one row "000000" with the sums
    bool bothSidesOnly = false;  // customers that buy and sell (part 2)
    QString charge;              // person in charge, empty = any
    bool chargeOnSlip = false;   // the charge of the slip or receipt instead of the customer's
    int office = 0;              // -1 the user's office, below 1 all offices
    QString codeCondition;       // SQL fragment after the customer's code (a multi-selection), or empty
    int currentOffice = 1;       // the user's office
};

// Rebuilds the report table prevbaln of rpt: each customer's balances before the date (the side
// not asked keeps its base value). False after a failure that was shown.
bool getCustPrev(Connection& db, Connection& rpt, const CustPrevRequest& req,
                 const ProgressFn& progress = {});
