#pragma once
// The lines a statement can carry, read with one query per side: unissued sales lines (or
// purchase returns) of a period, the lines of statements issued in a period, the lines of one
// statement, or the transfers between offices and storehouses. Every value is bound.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "print/statements/StatementRow.h"

class Connection;

// The sending and receiving office and storehouse of a transfer; office 0 = no transfer.
struct TransferCodes {
    int ocodeOut = 0, scodeOut = 0, ocodeIn = 0, scodeIn = 0;
    bool active() const { return ocodeOut != 0; }
};

struct StatementFilter {
    int busiMode = 1;        // 1 sales (sale), 0 purchase returns (buy, negative quantities)
    bool sample = false;     // slip types other than 1
    TransferCodes transfer;  // set: the transfer list (invn_move)
    int office = 1;          // the login office
    QString autoDealNo;      // set: exactly the lines of this statement
    bool issuedView = false;
    bool returnedView = false;       // unissued returns dated before the period as well
    QString fromDate, toDate;        // "YYYY-MM-DD"
    QString customer;                // one customer code
    int site = 0;                    // with one customer: its site (gcode)
    QStringList customers;           // the multi-selection, used when no single customer
    int firstSort = 0;               // 0 by customer name, 1 by statement number (issued view only)
    int secondSort = 0;              // 0 line code, 1 product, 2 loading place, 3 registration order
    bool registrationOrder = false;  // the second sort's item 3 is "등록순"

    // Shared values the fill reads.
    bool remarkTyped = false;  // 비고직접입력: the remark column stays empty
    bool vehicleRemark = false;
    bool sites = false;
    int useBoxes = 0;
    int boxDirectInput = 0;
};

// The slip table and the money table of a filter.
QString statementTable(const StatementFilter& f);
QString statementMoneyTable(const StatementFilter& f);

// Boxes and pieces of a line by the box rule.
void applyBoxRule(StatementRow& r, double qnt, double packQnt, double boxQnt, double pieceQnt, int useBoxes,
                  int boxDirectInput);

class StatementList {
public:
    explicit StatementList(Connection& db) : m_db(db) {}
    // The lines in list order. Throws DbError.
    std::vector<StatementRow> query(const StatementFilter& f);
    // The statement of the sales and purchase list with its values.
    static QString saleSql(const StatementFilter& f, QVariantList& params);

private:
    std::vector<StatementRow> saleLines(const StatementFilter& f);
    std::vector<StatementRow> transferLines(const StatementFilter& f);
    Connection& m_db;
};

// The number of statements in a list: each change of the number from the row before counts.
int countStatements(const std::vector<StatementRow>& lines);
