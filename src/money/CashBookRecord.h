#pragma once
// One cash-book row (table cashbook): money in or out, booked to an account (by its name) and
// to a means of payment.
#include <QString>

// The means of payment of a row (column ctype).
enum CashKind { CashMoney = 1, CashBankBook = 2, CashCard = 3 };

// "현금", "통장", "카드"; "" for any other value.
QString cashKindText(int kind);

struct CashBookRecord {
    qint64 code = 0;
    int ocode = 1;
    QString sdate;  // "YYYY-MM-DD"
    int ctype = CashMoney;
    qint64 subcode = 1;  // 1 for cash, the bankbook or crcard code otherwise
    QString acntname;    // the account's name, not its code
    QString detail;
    double income = 0;
    double outlay = 0;
    QString uname;  // who used the money, at most 50 characters
    QString cname;  // where it was used, at most 50 characters
    int transfer = 0;
    QString regucode;
};

// The columns of a row that the cash book window changes one at a time.
enum class CashBookField { Date, Account, Detail, User, Place, Outlay, Income, Transfer };
