#pragma once
// Assignments of products (custprodmatch) or small product classes (custpclassmatch) to
// customers, per side (0 purchases, 1 sales): the lists of the assignment windows and the tick
// and untick of one row for one customer or several. Customer lists go to SQL as bound values.
// Every method throws DbError on a failed statement.
#include <QString>
#include <QStringList>

class Connection;
class Recordset;

enum class MatchKind { Product, SmallClass };

// Which rows a list shows.
enum class MatchState { All = 0, Assigned = 1, Unassigned = 2 };

struct MatchFilter {
    QString customer;  // the one customer whose ticks are shown ("" shows none ticked)
    int side = 1;
    MatchState state = MatchState::All;
    int office = 1;
    bool withSets = false;  // products: set products listed
    QString smallClass;     // products: the small class, or
    QString pathPrefix;     // the class path prefix ("" = all)
    QString findColumns, findText, findMode;
    QString supplier;  // products: main supplier
    int orderBy = 1;   // 0 by code, else by name
};

class CustomerMatchStore {
public:
    CustomerMatchStore(Connection& db, MatchKind kind) : m_db(db), m_kind(kind) {}

    // Products: code, code2, bcode, pname, norm, bigo, buyprice, saleprice, bmanage, cpcode.
    // Classes: bname, mname, name, code, cpcode.
    Recordset list(const MatchFilter& f);

    // Assigns key to every customer of the list that lacks it on the side. With one customer
    // (not a multi-selection) true when the row is there afterwards; with several true once the
    // statement ran. False for an empty list.
    bool assign(const QStringList& customers, bool multiple, const QString& key, int side);
    // Removes the assignment for every customer of the list; the rows deleted.
    int unassign(const QStringList& customers, const QString& key, int side);

private:
    QString table() const;
    QString keyColumn() const;

    Connection& m_db;
    MatchKind m_kind;
};
