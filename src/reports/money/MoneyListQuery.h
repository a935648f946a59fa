#pragma once
// The money reports' queries: the receipts or payments of a period, one receipt re-read by code,
// the management kinds, the sites, the cash book entries with the bank-book and card names and
// the promissory notes. Every value is bound; each list is one statement.
#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_map>
#include <vector>

class Connection;

struct ReceiptListFilter {
    int side = 1;  // 1 receipts (receive), 0 payments (payment)
    QString dateFrom, dateTo;
    QString custCode;              // one customer, wins over the rest
    QStringList custCodes;         // a multi-selection, wins over the office
    int office = 0;                // the customers' office (0 all); shared customers count for every office
    QString charge;                // person in charge
    bool chargeOfReceipt = false;  // the receipt's own person instead of the customer's
    int payKind = 0;               // 0 all
    std::optional<QString> userType;
    int order = 0;  // 0 by name, 1 by code, 2 by date
    QString table() const { return side == 0 ? QStringLiteral("payment") : QStringLiteral("receive"); }
};

struct ReceiptListRecord {
    qint64 code = 0;
    QString dealdate, ccode, compalias;
    double amount = 0, dc = 0, fee = 0, savepoint = 0, usepoint = 0;
    int type = 0;
    QString submemo, userstype, subcode, bigo, charge, uname, regucode, deallistno;
    qint64 gcode = 0;
    QString expiredate;  // the note's due date (kind 2), empty without a note row
};

// The period's receipts or payments in the filter's order; records without a person in charge,
// or whose person was deleted, are listed with an empty name. Throws DbError.
std::vector<ReceiptListRecord> readReceiptList(Connection& db, const ReceiptListFilter& f);
// One record by its code; nullopt when there is none. Throws DbError.
std::optional<ReceiptListRecord> readReceiptRecord(Connection& db, int side, qint64 code);
// The distinct management kinds of the side's table, in order. Throws DbError.
QStringList readReceiptUserTypes(Connection& db, int side);
// Site names by code: of the chosen customer(s), or all. Throws DbError.
std::unordered_map<qint64, QString> readSiteNames(Connection& db, const ReceiptListFilter& f);

struct CashReportFilter {
    QString dateFrom, dateTo;
    int office = 0;           // 0 all offices
    QString account, detail;  // contained in the account name / description
    int incomeOutlay = 2;     // 0 income only, 1 outlay only, 2 both
    int kind = 0;             // CashKind, 0 all
    int subcode = 0;          // bank book or card, 0 all
    bool hideTransfer = false;
};

struct CashBookEntry {
    QString acntname, sdate, detail;
    int ctype = 0, subcode = 0;
    double income = 0, outlay = 0;
};

// The entries in account, date and code order. Throws DbError.
std::vector<CashBookEntry> readCashBookEntries(Connection& db, const CashReportFilter& f);
// The settlement texts by code: bank books as "bank name account name", cards by name (hidden
// ones included). Throws DbError.
struct CashSettlementNames {
    std::unordered_map<int, QString> bankBooks, cards;
};
CashSettlementNames readCashSettlementNames(Connection& db);

struct NoteListFilter {
    int side = 1;      // BillSide: 1 receivable, 0 payable
    QString noteNo;    // a literal prefix; when given it overrides dates, states and side
    int dateKind = 1;  // 0 none, 1 due, 2 deal, 3 issue, 4 processing
    QString dateFrom, dateTo;
    int state = 0;  // receivables: 0 all, i = outtype i - 1; payables: 1 due today or later, 2 before
    QString today;  // "yyyy-MM-dd", the payables' state rule
    int office = 0;
    int kind = 0;  // NoteKind, 0 all
};

struct NoteListRecord {
    QString dealdate, expiredate, issuedate, code, compalias, bkname, publisher, backsign, bigo;
    double amount = 0;
    int outtype = 0;
    QString outdate, outbigo;
    double outamount = 0;
};

// The office's visible notes of known customers, by deal date, due date and number. Throws DbError.
std::vector<NoteListRecord> readNoteList(Connection& db, const NoteListFilter& f);
