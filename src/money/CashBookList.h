#pragma once
// Reading the cash book: the balance carried forward before a date, the rows of a period with
// their running balance, and the names of the bank books and cards the rows are booked to.
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "money/CashBookRecord.h"

class Connection;

// Which amounts a list shows (the window's "수입지출", "수입만", "지출만").
enum class CashBookSide { Both, IncomeOnly, OutlayOnly };

struct CashBookFilter {
    QString from;  // "YYYY-MM-DD", both days included
    QString to;
    int office = -1;  // -1 every office
    // A LIKE pattern as typed ("%" and "_" keep their meaning), "" for every account. The
    // carried-forward balance takes it as an exact name.
    QString account;
    QString detail;  // contained in the detail, literally; "" for any
    CashBookSide side = CashBookSide::Both;
};

struct CashBookLine {
    CashBookRecord row;
    double balance = 0;  // carried forward plus every listed row up to this one
};

struct CashBookListing {
    double carried = 0;
    std::vector<CashBookLine> lines;  // by date, then code
    double incomeTotal = 0;
    double outlayTotal = 0;
};

// The sum of income - outlay of the rows dated before startDate: kind 0, subCode 0, an account
// of blanks and office -1 put no condition of their own. Throws DbError.
double cashBookPrevBalance(Connection& db, const QString& startDate, int kind, qint64 subCode,
                           const QString& accountName, int officeCode);
// The same on the main database; a failure shows "Error n (...) in procedure
// GetCashBookPrevBaln of Module modCashBook_Link" and gives 0.
double getCashBookPrevBaln(const QString& startDate, int kind, qint64 subCode, const QString& accountName,
                           int officeCode);

// The rows of the filter below the balance carried forward to its first day. Throws DbError.
CashBookListing loadCashBook(Connection& db, const CashBookFilter& f);

// The visible bank books of an office and the visible cards, read once for a window.
struct CashSubCodes {
    struct Item {
        qint64 code = 0;
        QString text;  // as the sub-code combo shows it
        QString name;  // as a listed row shows it
    };
    std::vector<Item> bankBooks;  // by bkname, then name
    std::vector<Item> cards;      // by name
    // The name of a row's sub-code: "현금" for cash, the bank book's bkname and name, the card's
    // name; "" when the code is not among them.
    QString nameOf(int kind, qint64 subCode) const;
};
// Throws DbError.
CashSubCodes loadCashSubCodes(Connection& db, int office);

// Every account name, by name. Throws DbError.
QStringList accountNames(Connection& db);
