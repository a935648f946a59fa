#pragma once
// What statements print beside their lines: the customer's current and previous receivable, the
// remaining quantities of provisional deliveries, and the change of a line's price against the
// customer's previous deal of the product. GUI-free; every value is bound.
#include <QString>

class Connection;
struct StatementRow;

struct BalanceInputs {
    int printBalance = 0;  // 0: no balances (both stay 0)
    int finalBalance = 0;  // the running balance, whatever the statement's date
    int prevBalanceMethod = 0;
    int autoOffset = 1;  // the purchases of a customer of both sides are set off
    int layout = 0;
    QString periodFrom, periodTo;  // the window's period
    QString dateTo;                // the statement's last date
    QString today;                 // "YYYY-MM-DD"
    QString moneyTable = QStringLiteral("receive");
    double sumTotal = 0;  // the statement's total
    double sumRecv = 0;   // the receipts of a balance-only statement's dates
};

struct StatementBalances {
    double current = 0;
    double previous = 0;
};

// The balances of the statement of the row. Throws DbError.
StatementBalances calcStatementBalances(Connection& db, const BalanceInputs& in, const StatementRow& row);

// "[잔량]name(spec):quantity,..." of the statement's provisional products (kind 1 delivered less
// the other kinds, all of the customer's dates); "" for no number or no provisional line.
// table is the slip table of the side; the customer's lines are read there. Throws DbError.
QString prnLeftVirtualSale(Connection& db, const QString& table, const QString& dealListNo);

// The customer's previous price of the product before the date (0 when none) and, in mark, "첫거래"
// for a first deal (when firstTradeMark) or "(+)"/"(-)" with the difference against price.
struct PrevPriceQuery {
    QString table = QStringLiteral("sale");
    QString dealDate, ccode, pcode;
    double price = 0;
    bool sample = false;
    bool firstTradeMark = true;
    int priceDecimals = 0;
};
double getPrevSalePrice(Connection& db, const PrevPriceQuery& q, QString& mark);
