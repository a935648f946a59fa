#pragma once
// Statement numbers (deallistno) of the ticked rows of the statement list: numbering, stamping
// the receipts of a reprinted statement, deleting numbers and taking a first issue back. Each
// statement is one write transaction (BEGIN IMMEDIATE): its serial is drawn, its lines and that
// day's receipts stamped, or nothing of it stays. Rows stop at the first balance-only row.
// The numbered or freed lines are announced as edited slips, one notice for a whole run.
#include <QString>
#include <QStringList>
#include <vector>

#include "print/statements/StatementRow.h"

class Connection;

struct NumberingContext {
    QString table = QStringLiteral("sale");          // sale, buy or invn_move
    QString moneyTable = QStringLiteral("receive");  // receive or payment
    int office = 1;                                  // receipts are stamped for this office
    QString userCode = QStringLiteral("00");         // the last two characters of every number
    bool daily = false;                              // 거래명세표_일별새로발행: a number per day
    bool announce = true;                            // record-change notices for the lines
};

struct NumberingOutcome {
    QStringList lineCodes;  // lines numbered or freed
    QStringList numbers;    // statements numbered or freed
    int failures = 0;       // statements left as they were
    // A line was numbered by another PC since the list was read: its statement was left as it
    // was and the list should be read again.
    bool takenElsewhere = false;
};

// "다른 PC에서 방금 명세표 번호를 부여한 자료가 있습니다. 목록을 다시 조회합니다."
QString statementTakenElsewhereText();

class StatementNumbering {
public:
    StatementNumbering(Connection& db, NumberingContext ctx) : m_db(db), m_ctx(std::move(ctx)) {}

    // Numbers the ticked rows, one number per run of ticked rows with one customer text (and,
    // daily, one date); the rows get their numbers. A statement one of whose lines another PC
    // numbered meanwhile is left as it was, told once with statementTakenElsewhereText().
    NumberingOutcome issue(std::vector<StatementRow>& rows);
    // Reprint: receipts of the statement's day without a number take the statement's number
    // (sales only).
    void stampReprintReceipts(const std::vector<StatementRow>& rows);
    // Takes the numbers off the ticked rows' lines and frees the receipts of those numbers.
    NumberingOutcome remove(std::vector<StatementRow>& rows);
    // Takes back every number met on the ticked rows: all its lines (listed or not) and receipts.
    NumberingOutcome cancel(std::vector<StatementRow>& rows);

    // The message that refuses a deletion, "" when it may go on (edit lock of 기능제한_전표수정).
    static QString deletionRefusal(int editLock, const QString& userCode);

private:
    bool sales() const { return m_ctx.table == QLatin1String("sale"); }
    QVariant lineKey(const QString& slipCode) const;
    // Queued on the open transaction.
    void announce(const QStringList& codes) const;
    Connection& m_db;
    NumberingContext m_ctx;
};

// "yymmdd" of a "YYYY-MM-DD" date.
QString statementNumberPrefix(const QString& date);
// "@@@@@@-@@@@-@@" as the slip window shows a number; a single blank when there is none.
QString formatStatementNumber(const QString& number);
