#pragma once
// The free-text memo of a customer (customer.note): read, write, and the search over every
// customer's memo with the lines of its result list.
#include <QList>
#include <QString>

class Connection;

struct MemoHit {
    QString code, compname, note;
};

class CustomerMemo {
public:
    explicit CustomerMemo(Connection& db) : m_db(db) {}
    // "" for none. Throws DbError.
    QString load(const QString& code);
    // Stores the text without leading and trailing blanks; the rows changed. Throws DbError.
    int save(const QString& code, const QString& text);
    // "*": every non-empty memo; else the memos holding the word as typed. Every office and
    // hidden customers too; by alias, name and code. Throws DbError.
    QList<MemoHit> find(const QString& word);

private:
    Connection& m_db;
};

// The result line: code, blank, the name in exactly 20 CP949 bytes, " : ", the memo on one line.
QString memoFindLine(const MemoHit& hit);
